#pragma once
#include <QString>
#include <cstdint>

namespace zv::platform {

// The system's default locale ID, taken from the environment (LC_ALL, then LC_MESSAGES, then LANG):
// zh_CN gives 0x0804, zh_TW 0x0404, zh_HK 0x0C04, en_US 0x0409; what is unknown gives 0x0409.
uint32_t SystemDefaultLCID();

// The locale ID of a POSIX locale name such as "zh_CN.UTF-8".
uint32_t LcidOfLocaleName(const QString& name);

}  // namespace zv::platform
