#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace zv::fivetone {

// The frequency boxes of the user-defined tone standard: hertz with one decimal, 288.5 to 3106.0.

// The text a box keeps when the user leaves it: a text that is not a number, or a number below
// 288.5, becomes "288.5"; a number above 3106 becomes "3106.0"; any other number stays exactly as
// typed ("1000" stays "1000").
QString RepairUserToneText(const QString& text);

// The stored value of a box's text, in tenths of a hertz, rounded to the nearest whole number with
// exact halves going to the even neighbour ("300.25" gives 3002, "300.35" 3004). No value for a
// text that is not a number or does not fit.
std::optional<int16_t> UserToneValue(const QString& text);

}  // namespace zv::fivetone
