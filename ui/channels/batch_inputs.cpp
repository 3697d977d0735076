#include "ui/channels/batch_inputs.h"

#include "core/band.h"
#include "core/frequency_raster.h"
#include "core/frequency_units.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

constexpr double kHighestRangeChannel = 199;
constexpr double kHighestStep = 1000;

core::TenHz TenHzOrZero(const QString& mhzText)
{
    return core::TextToTenHz(mhzText).value_or(0);
}

// Clamped to the band and aligned by the check, then aligned once more from RxFreLow: the RX and TX
// lower limits of every band differ by whole MHz, so both boxes end on the same raster points.
QString FrequencyRepair(const QString& text, int16_t checkAsRx)
{
    const QString checked = core::CheckFreText(text, 0, checkAsRx, 0);
    return core::FormatTenHz(core::AlignFrom(TenHzOrZero(checked), core::MhzToTenHz(core::RxFreLow)), 1);
}

}  // namespace

// Read as MHz, the same digits give the value in thousandths of 10 Hz, exactly.
core::TenHz KHzTextToTenHz(const QString& text)
{
    const core::TenHz thousandths = TenHzOrZero(text);
    core::TenHz whole = thousandths / 1000;
    const core::TenHz rest = thousandths % 1000;
    if (rest > 500 || (rest == 500 && whole % 2 != 0))
        ++whole;
    else if (rest < -500 || (rest == -500 && whole % 2 != 0))
        --whole;
    return whole;
}

QString RangeBoxText(const QString& text)
{
    const std::optional<double> value = platform::ParseNumber(text);
    if (!value || *value < 0)
        return QStringLiteral("0");
    if (*value > kHighestRangeChannel)
        return QStringLiteral("199");
    return QString::number(int(std::floor(*value)));
}

QString StepBoxText(const QString& text)
{
    const std::optional<double> value = platform::ParseNumber(text);
    return value && *value > kHighestStep ? QStringLiteral("1000") : text;
}

QString DefaultData(const QString& rData, const QString& rDef)
{
    return platform::IsNumeric(rData) ? rData : rDef;
}

double StepDataFre(double rData, int16_t isRx)
{
    const double origin = isRx != 0 ? core::RxFreLow : core::TxFreLow;
    return core::TenHzToMhz(core::AlignFrom(core::MhzToTenHz(rData), core::MhzToTenHz(origin)));
}

QString StepDataFree(const QString& rData)
{
    return core::FormatTenHz(core::AlignFrom(TenHzOrZero(rData), 0), 1);
}

QString StepData(const QString& rData)
{
    // FormatTenHzPlain writes m as m / 100000 and the step is v / 100 kHz: m = 1000 v.
    return core::FormatTenHzPlain(core::AlignFrom(KHzTextToTenHz(rData), 0) * 1000);
}

QString RepairBatchText(int index, const QString& text, const QString& startID)
{
    switch (index) {
    case kRxStart: return FrequencyRepair(text, -1);
    case kTxStart: return FrequencyRepair(text, 0);
    case kRxStep:
    case kTxStep: return StepData(text);
    case kTxOffset: return StepDataFree(text);
    case kDecodeInterval:
    case kEncodeInterval:
    case kStartID: return DefaultData(text, QStringLiteral("0"));
    case kIDStep: {
        // No more digits than the start ID has (at least one, so that the box is never empty).
        const QString step = DefaultData(text, QStringLiteral("0"));
        return step.left(std::max<qsizetype>(startID.size(), 1));
    }
    default: return text;
    }
}

}  // namespace zv::ui
