#pragma once
#include <QString>

namespace zv::core {

// The model the program speaks for: "ZV-614" at start, then the model each identification reply
// of the radio reports. The identification check, the port search, the report header and the
// name of the band init file use it.
inline constexpr const char* kDefaultRadioModel = "ZV-614";

extern QString RadioModel;

void ResetRadioModel();

}  // namespace zv::core
