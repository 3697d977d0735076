#include "core/frequency_raster.h"

#include "core/band.h"
#include "core/frequency_units.h"
#include "core/language.h"
#include "platform/msgbox.h"

#include <algorithm>

namespace zv::core {

namespace {

constexpr int kOutOfRangeTextId = 2001;

constexpr TenHz kRaster625 = 625;    // 6.25 kHz
constexpr TenHz kRaster2500 = 2500;  // 25 kHz
constexpr TenHz kRaster833 = 833;    // 8.33 kHz

struct Limits {
    TenHz low;
    TenHz high;
};

Limits RxLimits()
{
    return {MhzToTenHz(RxFreLow), MhzToTenHz(RxFreHigh)};
}

Limits TxLimits()
{
    return {MhzToTenHz(TxFreLow), MhzToTenHz(TxFreHigh)};
}

void WarnOutOfRange(int16_t warn)
{
    if (warn != 0)
        platform::MsgBox(GetLangText(kOutOfRangeTextId), platform::vbOKOnly | platform::vbExclamation);
}

TenHz ClampAndAlign(TenHz f, Limits limits, int16_t warn)
{
    if (f < limits.low) {
        WarnOutOfRange(warn);
        return limits.low;
    }
    if (f > limits.high) {
        WarnOutOfRange(warn);
        return limits.high;
    }
    // Moving 24.99 kHz up never passes the high limit of a band of the table; stay inside
    // whatever the limits are.
    return std::min(AlignFrom(f, limits.low), limits.high);
}

QString CheckFreTextIn(const QString& value, Limits limits, int16_t warn)
{
    const auto f = TextToTenHz(value);
    if (!f) {
        WarnOutOfRange(warn);
        return FormatTenHz(limits.low, 3);
    }
    return FormatTenHz(ClampAndAlign(*f, limits, warn), 3);
}

}  // namespace

// The remainders below keep the sign of the distance (C++ %), so a value under the origin
// follows the same arithmetic as one above it.
TenHz AlignFrom(TenHz f, TenHz origin)
{
    const TenHz base = BandBaseRaster(BandCode);
    const TenHz g = f - origin;
    const TenHz h = g % base;
    if (h == 0 || g % kRaster625 == 0)
        return f;
    const TenHz g2 = g % kRaster2500;
    if (g2 % kRaster833 != 0)
        return f - h;
    // g2 is 833, 1666 or 2499: the first two are the 8.33 kHz points, 24.99 kHz belongs to the
    // next 25 kHz point.
    return g2 / kRaster833 == 3 ? f + 1 : f;
}

double AlignRxFre(double frequency, int16_t /*step*/)
{
    return TenHzToMhz(AlignFrom(MhzToTenHz(frequency), RxLimits().low));
}

double AlignTxFre(double frequency, int16_t /*step*/)
{
    return TenHzToMhz(AlignFrom(MhzToTenHz(frequency), TxLimits().low));
}

double CheckRxFre(double frequency, int16_t /*step*/, int16_t warn)
{
    return TenHzToMhz(ClampAndAlign(MhzToTenHz(frequency), RxLimits(), warn));
}

double CheckTxFre(double frequency, int16_t /*step*/, int16_t warn)
{
    return TenHzToMhz(ClampAndAlign(MhzToTenHz(frequency), TxLimits(), warn));
}

QString CheckRxFreText(const QString& value, int16_t /*step*/, int16_t warn)
{
    return CheckFreTextIn(value, RxLimits(), warn);
}

QString CheckTxFreText(const QString& value, int16_t /*step*/, int16_t warn)
{
    return CheckFreTextIn(value, TxLimits(), warn);
}

QString CheckFreText(const QString& value, int16_t step, int16_t isRx, int16_t warn)
{
    return isRx != 0 ? CheckRxFreText(value, step, warn) : CheckTxFreText(value, step, warn);
}

double WarnRxFreLow(int16_t warn)
{
    WarnOutOfRange(warn);
    return RxFreLow;
}

double WarnTxFreLow(int16_t warn)
{
    WarnOutOfRange(warn);
    return TxFreLow;
}

TxOffsetResult GetTxFreByOffset(const QString& offset, const QString& rx, int16_t direction, int16_t /*step*/,
                                int16_t warn)
{
    const auto offsetValue = TextToTenHz(offset);
    const auto rxValue = TextToTenHz(rx);
    if (!offsetValue || !rxValue)
        return {FormatTenHz(0, 3), direction};

    const bool plus = direction == 0 || direction == 2;
    const TenHz tx = ClampAndAlign(plus ? *rxValue + *offsetValue : *rxValue - *offsetValue, TxLimits(), warn);
    TenHz difference = plus ? tx - *rxValue : *rxValue - tx;
    if (difference < 0) {
        difference = -difference;
        direction = plus ? 1 : 2;
    } else if (direction == 0 && difference != 0) {
        // "No offset" would make the radio send on the RX frequency, which the check has just
        // moved: the offset that remains needs its own direction.
        direction = 2;
    } else if (!plus) {
        direction = 1;  // any other direction subtracts: it is minus
    }
    return {FormatTenHz(difference, 3), direction};
}

}  // namespace zv::core
