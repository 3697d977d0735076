#include "ui/fivetone/logic/user_tone_text.h"

#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace zv::fivetone {

namespace {

constexpr double kLowestHz = 288.5;
constexpr double kHighestHz = 3106.0;

}  // namespace

QString RepairUserToneText(const QString& text)
{
    const auto hz = platform::ParseNumber(text);
    if (!hz || *hz < kLowestHz)
        return QStringLiteral("288.5");
    if (*hz > kHighestHz)
        return QStringLiteral("3106.0");
    return text;
}

std::optional<int16_t> UserToneValue(const QString& text)
{
    const auto hz = platform::ParseNumber(text);
    if (!hz)
        return std::nullopt;
    // A decimal text that ends in 5 hundredths is an exact half in tenths, though its binary value
    // may lie a hair to either side: settle the product to millionths before rounding.
    const double tenths = std::round(*hz * 10.0 * 1e6) / 1e6;
    const double rounded = platform::RoundHalfEven(tenths);
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(rounded);
}

}  // namespace zv::fivetone
