/*
 * Builds one band's init file pair from freshly reset program-wide records: it sets the current
 * band and its limits, loads default settings, adds the default channel, snaps its receive
 * frequency down onto the band raster, and writes the records as
 * "<folder>/<RadioModel>_<code>.dat".
 */
#include "band_init_maker.h"

#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file_pair.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/numbers.h"

#include <span>

namespace zv::tools {

using namespace zv::core;

namespace {

// Moves a stored frequency down onto the band's base raster, counted from the lower RX limit.
QString AlignedDown(const QString& stored, int16_t code)
{
    const qint64 f = stored.toLongLong();
    const auto low = static_cast<qint64>(platform::RoundHalfEven(RxFreLow * 100000.0));
    // Keeps whole raster steps above the low limit. For example, with low 13600000, raster 250 and
    // f 15500125, the remainder is 125, giving 15500000.
    const qint64 aligned = f - (f - low) % BandBaseRaster(code);
    return QStringLiteral("%1").arg(aligned, kFreTextWidth, 10, QLatin1Char('0'));
}

}  // namespace

bool WriteBandInitFile(const QString& folder, int16_t code)
{
    ResetRecords();
    BandCode = code;
    BandText = GetBandText(code);
    if (!SetFreLimitByBand())
        return false;

    InitFunData();
    RadioData.BandCode = code;
    // Starting from zero channels makes the default channel the only record, so the written span
    // holds just that one.
    RadioData.CHCount = 0;
    if (!AddDefaultCH())
        return false;
    CHData[0].RxFre = AlignedDown(CHData[0].RxFre, code);

    const QString path = QStringLiteral("%1/%2_%3.dat").arg(folder, RadioModel, QString::number(code));
    return WriteDataFilePair(path, RadioData, std::span<const CHDataType>(CHData.data(), RadioData.CHCount));
}

}  // namespace zv::tools
