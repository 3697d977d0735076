/*
 * Copies the scan and alarm records to fixed offsets from the starts of their blocks and back,
 * field by field with no checks. Channel and group fields pass through ChannelToByte and
 * ByteToChannel; every other byte is copied as it is. The packer and the unpacker of each block
 * must keep the same offsets, because nothing else ties a byte to its field.
 */
#include "link/image/scan_alarm_blocks.h"

#include "core/code_helpers.h"

namespace zv::link {

namespace {

// Entry numbers as the image holds them: minus one, with "no channel" as 255 and back.
uint8_t ChannelToByte(uint8_t entry)
{
    // entry - 1 is computed in int, so entry 0 gives -1 rather than wrapping inside uint8_t;
    // IntToByte turns it into the image's no-channel byte, and entry 12 becomes 11.
    return uint8_t(core::IntToByte(int16_t(entry - 1)));
}

uint8_t ByteToChannel(uint8_t byte)
{
    // byte + 1 is computed in int too: 255 gives 256, which IntToByte brings back to 0, and 11
    // gives 12.
    return uint8_t(core::IntToByte(int16_t(byte + 1)));
}

}  // namespace

void SetCommDataByScan(const core::RadioDataType& data, Image& image)
{
    const core::ScanDataType& scan = data.FunData.Scan;
    const int a = kScanBlock.first;
    // Offsets 0x0 to 0xD make the 14 bytes of the scan block.
    image[a + 0x0] = scan.ScanMode;
    image[a + 0x1] = scan.PriorityMode;
    image[a + 0x2] = scan.RevertCH;
    image[a + 0x3] = scan.LookBackTimeA;
    image[a + 0x4] = scan.LookBackTimeB;
    image[a + 0x5] = scan.RxResumeDelay;
    image[a + 0x6] = scan.TxResumeDelay;
    image[a + 0x7] = scan.ScanType;
    image[a + 0x8] = scan.ScanEntryTone;
    image[a + 0x9] = scan.DwellTime;
    // The two priority group and channel pairs are the only converted fields of the scan block.
    image[a + 0xA] = ChannelToByte(scan.PriorityGroup1);
    image[a + 0xB] = ChannelToByte(scan.PriorityCH1);
    image[a + 0xC] = ChannelToByte(scan.PriorityGroup2);
    image[a + 0xD] = ChannelToByte(scan.PriorityCH2);
}

void SetScanByCommData(const Image& image, core::RadioDataType& data)
{
    core::ScanDataType& scan = data.FunData.Scan;
    const int a = kScanBlock.first;
    scan.ScanMode = image[a + 0x0];
    scan.PriorityMode = image[a + 0x1];
    scan.RevertCH = image[a + 0x2];
    scan.LookBackTimeA = image[a + 0x3];
    scan.LookBackTimeB = image[a + 0x4];
    scan.RxResumeDelay = image[a + 0x5];
    scan.TxResumeDelay = image[a + 0x6];
    scan.ScanType = image[a + 0x7];
    scan.ScanEntryTone = image[a + 0x8];
    scan.DwellTime = image[a + 0x9];
    // The same four offsets as the packer, converted back to entry numbers.
    scan.PriorityGroup1 = ByteToChannel(image[a + 0xA]);
    scan.PriorityCH1 = ByteToChannel(image[a + 0xB]);
    scan.PriorityGroup2 = ByteToChannel(image[a + 0xC]);
    scan.PriorityCH2 = ByteToChannel(image[a + 0xD]);
}

void SetCommDataByAlert(const core::RadioDataType& data, Image& image)
{
    const core::AlertDataType& alert = data.FunData.Alert;
    const int a = kAlertBlock.first;
    image[a + 0x0] = alert.AlarmType;
    image[a + 0x1] = alert.IDCodeType;
    image[a + 0x2] = alert.IDCodeIndex;
    image[a + 0x3] = alert.AlarmTime;
    image[a + 0x4] = alert.AlarmTxTime;
    image[a + 0x5] = alert.AlarmRxTime;
    image[a + 0x6] = alert.AlarmCHSelect;
    // Offset 0x7 is skipped, so the byte between AlarmCHSelect and AlarmCH keeps whatever the
    // image held.
    image[a + 0x8] = ChannelToByte(alert.AlarmCH);
    image[a + 0x9] = alert.AlarmCycle;
    image[a + 0xA] = alert.LoneWorkerAutoDetect;
    image[a + 0xB] = alert.PreAlertTime;
    image[a + 0xC] = alert.LoneWorkerTime;
}

void SetAlertByCommData(const Image& image, core::RadioDataType& data)
{
    core::AlertDataType& alert = data.FunData.Alert;
    const int a = kAlertBlock.first;
    alert.AlarmType = image[a + 0x0];
    alert.IDCodeType = image[a + 0x1];
    alert.IDCodeIndex = image[a + 0x2];
    alert.AlarmTime = image[a + 0x3];
    alert.AlarmTxTime = image[a + 0x4];
    alert.AlarmRxTime = image[a + 0x5];
    alert.AlarmCHSelect = image[a + 0x6];
    // AlarmCH is the only converted field of the alarm block.
    alert.AlarmCH = ByteToChannel(image[a + 0x8]);
    alert.AlarmCycle = image[a + 0x9];
    alert.LoneWorkerAutoDetect = image[a + 0xA];
    alert.PreAlertTime = image[a + 0xB];
    alert.LoneWorkerTime = image[a + 0xC];
}

}  // namespace zv::link
