#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/records/five_tone_record.h"

namespace zv::fivetone {

// The 5-tone tone standards by stored index: fifteen fixed ones and the user-defined one (index 15,
// core::kUserToneStandard), whose digit frequencies are FiveToneDataType::UserToneFreq.
struct FiveToneStandard {
    const char* name;                            // the list text; empty for the user-defined entry
    std::array<const char*, core::kUserToneCount> digitHz;  // digits 0..9, A..F; "" where none
    int toneTime;                                // default tone time, ms
};

inline constexpr int kFiveToneStandardCount = 16;
inline constexpr int kDefaultToneTime = 70;

extern const std::array<FiveToneStandard, kFiveToneStandardCount> FiveToneStandards;

// The standard a list text names: the first fixed name equal to it, case counting; any other text
// (the user-defined standard's own name, an empty text) gives the user-defined standard.
int StandardIndexByName(const QString& name);

// The default tone time of the standard a list text names (70 for the user-defined standard).
int DefaultToneTime(const QString& name);

// The sixteen names in index order, the last being the user-defined standard's (language text 3102).
QStringList StandardNames();

// A frequency in tenths of a hertz as the user-defined standard shows it: one decimal, no digit
// before the point below 1 Hz. 24000 gives "2400.0", 2885 "288.5", 0 ".0", -1 "-.1".
QString TenthsText(int16_t tenths);

// The description of a standard for the info box: 21 lines, each ending in CR LF: the name, the
// frequency heading (text 60085 and "(Hz)"), one line per digit (the digit, a space, its
// frequency), the default tone time (text 60086, "(ms) ", the time), then text 60087 with " A" and
// text 60088 with " E". The user-defined standard's frequencies come from userToneFreq.
QString StandardInfoText(const QString& name, const std::array<int16_t, core::kUserToneCount>& userToneFreq);

}  // namespace zv::fivetone
