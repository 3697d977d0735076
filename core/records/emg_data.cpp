/*
 * Fills the production and dealer information with defaults for a given day. DateField builds each
 * date field from the system's short date format, and InitEMGData(emg, today) uses it with fixed
 * codes to set every field. The no-argument overload applies this to the program-wide EMGData for
 * the current date.
 */
#include "core/records/emg_data.h"

#include <QLocale>

#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"

namespace zv::core {

namespace {
// A date field: the system's short date text, a NUL, then spaces to the field's width.
QString DateField(const QDate& day)
{
    // The NUL marks the end of the date text inside the fixed-width field.
    const QString text = QLocale::system().toString(day, QLocale::ShortFormat) + QChar(0);
    // Cuts to 16 characters, then pads with spaces; an 8-character date text gives 9 with the NUL,
    // followed by 7 spaces.
    return text.left(kEMGDateWidth).leftJustified(kEMGDateWidth, QLatin1Char(' '));
}
}  // namespace

void InitEMGData(EMGDataType& emg, const QDate& today)
{
    const QString date = DateField(today);
    emg.EMGBand = 0;
    // 8 date digits and 8 digits give 16 characters, the value of kEMGDateWidth.
    emg.SerialNumber = today.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00000001");
    emg.ProductionDate = date;
    emg.MaintainedDate = date;
    emg.MaintainedReason = NulText(kMaintainedReasonWidth);
    emg.FirmwareVersion = QStringLiteral("V1.01");
    emg.AreaCode = QStringLiteral("0595");
    // 2 month digits + "-1-E-1" = 8 characters, the value of kManufactureCodeWidth.
    emg.ManufactureCode = today.toString(QStringLiteral("MM")) + QStringLiteral("-1-E-1");
    emg.UserCode = QStringLiteral("001A");
    emg.DealerCode = NulText(kEMGDateWidth);
    emg.StockDate = date;
    emg.SellDate = date;
    emg.Seller = NulText(kEMGDateWidth);
}

void InitEMGData()
{
    InitEMGData(EMGData, QDate::currentDate());
}

}  // namespace zv::core
