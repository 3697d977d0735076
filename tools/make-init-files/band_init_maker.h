#pragma once
#include <QString>
#include <cstdint>

namespace zv::tools {

// Writes the init file pair of one band into folder, named "<RadioModel>_<code>.dat": the default
// settings, the band code, and the one "VFO" channel at the middle of the receive band, on the
// band's base raster. Changes the program-wide records and the current band.
bool WriteBandInitFile(const QString& folder, int16_t code);

}  // namespace zv::tools
