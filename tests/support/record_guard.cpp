/*
 * Turns the shared records into byte strings. RadioData and each CHData slot go through their
 * data-file writers, and EMGData is streamed field by field. RecordGuard keeps all three strings
 * from its construction so that Changed() can compare them.
 */
#include "support/record_guard.h"

#include "core/records/radio_data.h"

#include <QDataStream>
#include <QIODevice>

namespace zv::test {

namespace {

QByteArray RadioDataBytes()
{
    return core::WriteRadioData(core::RadioData);
}

QByteArray ChannelBytes()
{
    QByteArray bytes;
    for (const core::CHDataType& ch : core::CHData)
        bytes += core::WriteCHData(ch);
    return bytes;
}

QByteArray EMGBytes()
{
    const core::EMGDataType& e = core::EMGData;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // This field list decides which EMGData changes can be seen; a field left out of the stream
    // never shows in Changed().
    out << e.EMGBand << e.SerialNumber << e.ProductionDate << e.MaintainedDate << e.MaintainedReason
        << e.FirmwareVersion << e.AreaCode << e.ManufactureCode << e.UserCode << e.DealerCode << e.StockDate
        << e.SellDate << e.Seller;
    return bytes;
}

}  // namespace

QByteArray RecordBytes()
{
    return RadioDataBytes() + ChannelBytes() + EMGBytes();
}

RecordGuard::RecordGuard() : m_radioData(RadioDataBytes()), m_channels(ChannelBytes()), m_emg(EMGBytes()) {}

QString RecordGuard::Changed() const
{
    if (RadioDataBytes() != m_radioData)
        return QStringLiteral("RadioData");
    if (ChannelBytes() != m_channels)
        return QStringLiteral("CHData");
    if (EMGBytes() != m_emg)
        return QStringLiteral("EMGData");
    return {};
}

}  // namespace zv::test
