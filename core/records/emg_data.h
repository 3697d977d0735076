#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace zv::core {

// The production and dealer information embedded in the radio. It is read from the radio, shown
// and printed; it is never stored in a file or written to the radio, so it has no file layout.
// The widths are those of the texts as the radio's block holds them.

inline constexpr int kEMGDateWidth = 16;  // SerialNumber, the dates, DealerCode, Seller
inline constexpr int kMaintainedReasonWidth = 96;
inline constexpr int kManufactureCodeWidth = 8;
inline constexpr int kUserCodeWidth = 4;

struct EMGDataType {
    int16_t EMGBand = 0;  // band code reported by the radio
    QString SerialNumber;
    QString ProductionDate;
    QString MaintainedDate;
    QString MaintainedReason;
    QString FirmwareVersion;  // shown by the viewer, never read from the radio
    QString AreaCode;
    QString ManufactureCode;
    QString UserCode;
    QString DealerCode;
    QString StockDate;
    QString SellDate;
    QString Seller;

    bool operator==(const EMGDataType&) const = default;
};

// The defaults for a given day: serial number yyyyMMdd"00000001", the dates as the system's short
// date text then NUL, padded with spaces, manufacture code MM"-1-E-1".
void InitEMGData(EMGDataType& emg, const QDate& today);
// The same on the program-wide EMGData, for today.
void InitEMGData();

}  // namespace zv::core
