#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace zv::platform {

// Numbers in texts are always read and written with "." as the decimal separator, whatever the
// user's locale says: a frequency typed as "145.5" means the same on every machine.

// The number at the start of the text, after leading blanks; 0 when there is none ("12ab" gives 12,
// "ab" gives 0, "&H1F" gives 31).
double Val(const QString& text);

// True when the whole text (blanks around it allowed) is one decimal number, e.g. "12", "-1.5", "1e3".
bool IsNumeric(const QString& text);

// The text's number, when it is numeric.
std::optional<double> ParseNumber(const QString& text);

// A numeric text rounded half to even into a 16-bit integer; no value when the text is not
// numeric or the number does not fit.
std::optional<int16_t> ToInt16(const QString& text);

// Rounds half to even, the rounding of the program's integer conversions.
double RoundHalfEven(double value);

// Fixed-point text with the given number of decimals, "." as separator.
QString FormatFixed(double value, int decimals);

}  // namespace zv::platform
