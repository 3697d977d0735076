#pragma once
#include <QString>

namespace zv::core {

// New data takes its settings from the band init files in "Init/" of the program folder: one data
// file pair per model and band, "<RadioModel>_<BandCode>.dat", and "ZV-614_7.dat" as the fallback.

// "Init/<RadioModel>_<BandCode>.dat" in the program folder; empty when the model name could not be
// part of a file name.
QString BandInitFilePath();
QString FallbackInitFilePath();

// Loads the current band's init file when it exists, else the fallback.
void LoadInitData();

// The settings and channels of a band's init file become the working data and the snapshot;
// the current band stays. Unless FactoryFres or ForceInit is set, only its "VFO" entry is kept.
// A file that cannot be read leaves the working data as it is and makes it the snapshot.
void LoadBandInitFile(const QString& path);

// The settings of the fallback init file, with the current band and only its default channel,
// become the working data and the snapshot. A file that cannot be read leaves the working data as
// it is and makes it the snapshot.
void LoadInitFile(const QString& path);

}  // namespace zv::core
