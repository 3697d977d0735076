#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace zv::core {

// Frequencies and offsets counted in whole units of 10 Hz, the unit of the stored 9-digit form.
// All frequency rules work on these integers, so that no floating-point error creeps into a
// comparison or a raster remainder.
using TenHz = int64_t;

inline constexpr TenHz kTenHzPerMHz = 100000;

// Values are held within +-kTenHzLimit (10^10 MHz): far outside every band, and far from
// overflowing when two of them are added or subtracted.
inline constexpr TenHz kTenHzLimit = 1'000'000'000'000'000;

// The value of a numeric text (as platform::IsNumeric decides) in units of 10 Hz, with "." as the
// decimal separator whatever the user's locale. A plain decimal text is converted exactly, its
// digits beyond the fifth decimal rounded half to even ("145.000125" gives 14500012); a text with
// an exponent goes through a double. No value when the text is not numeric.
std::optional<TenHz> TextToTenHz(const QString& text);

// whole + "." + fraction as an exact decimal in MHz, rounded half to even to 10 Hz. Both views hold
// ASCII digits only; either may be empty.
TenHz DecimalDigitsToTenHz(QStringView whole, QStringView fraction);

// MHz as a double, rounded half to even to 10 Hz; NaN gives 0.
TenHz MhzToTenHz(double mhz);
double TenHzToMhz(TenHz value);

// "000.00000" with minWholeDigits = 3, "0.00000" with 1; a negative value gets a leading "-".
QString FormatTenHz(TenHz value, int minWholeDigits);

// The shortest decimal text: 13600000 gives "136", 17399750 gives "173.9975".
QString FormatTenHzPlain(TenHz value);

}  // namespace zv::core
