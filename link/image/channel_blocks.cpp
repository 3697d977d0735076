/*
 * Packs the channel table into the image and unpacks it back. Each channel's record sits at the
 * address CHRecordAddress gives. Entries up to kLastMappedEntry also own one bit in each of the
 * in-use and scan-skip bitmaps, and channels 1 to core::MemCHCount own a code in the PTT ID block.
 * SetCommDataByFrequency runs PackEntry over the table through one BlockWriter limited to these
 * blocks. SetFrequencyByCommData walks every channel number and rebuilds the table with
 * UnpackEntry.
 */
#include "link/image/channel_blocks.h"

#include "core/code_helpers.h"
#include "link/image/block_writer.h"
#include "link/image/image_fields.h"

#include <algorithm>

namespace zv::link {

namespace {

using core::CHDataType;

constexpr int kLastMappedEntry = core::CHNoPB;  // "VFO" has no bitmap bits
constexpr int kFreDigitsSent = 8;               // the 10 Hz digit stays behind

bool HasPttIDCode(int CHNo)
{
    return CHNo >= 1 && CHNo <= core::MemCHCount;
}

int PttIDAddress(int CHNo)
{
    return kCHPttIDCodes.first + kCHPttIDSize * (CHNo - 1);
}

// Eight digits as four bytes of two digits each.
void PackFreDigits(BlockWriter& out, int address, const QString& digits)
{
    // Digits "43512500" give the bytes 0x43, 0x51, 0x25, 0x00; a digit that is not hexadecimal
    // fails the writer.
    for (int i = 0; i < kFreDigitsSent / 2; ++i)
        out.HexPair(address + i, digits.at(2 * i), digits.at(2 * i + 1));
}

// The 10 Hz digit the radio does not keep follows from the 100 Hz digit: points of the 6.25 kHz
// raster end in 62.5 or 87.5 (digit 2 or 7, then 5), the 8.33 kHz points in 33.3 or 66.6, and
// every other point in 0.
QChar TenHzDigit(QChar hundredHz)
{
    switch (hundredHz.unicode()) {
    case u'2':
    case u'7':
        return QLatin1Char('5');
    case u'3':
        return QLatin1Char('3');
    case u'6':
        return QLatin1Char('6');
    default:
        return QLatin1Char('0');
    }
}

void PackEntry(const CHDataType& ch, int address, BlockWriter& out)
{
    const int n = ch.CHNo - 1;
    // The packer only clears bits: a cleared in-use bit marks the entry used and a cleared
    // scan-skip bit marks it scanned, so the bits of entries absent from the table stay as the
    // image had them.
    if (ch.CHNo <= kLastMappedEntry) {
        if (ch.Used < 0 || ch.Used > 1 || ch.ScanSkip < 0 || ch.ScanSkip > 1)
            out.Fail();
        if (ch.Used == 1)
            out.ClearMapBit(kCHInUseMap, n);
        if (ch.ScanSkip == 0)
            out.ClearMapBit(kCHScanSkipMap, n);
    }

    QString rx = core::TrimFixStr(ch.RxFre);
    // An empty RX is packed as four 0xFF bytes.
    if (rx.isEmpty())
        rx = QStringLiteral("FFFFFFFF");
    // A short RX is padded with zeros on the right, so "1450" sends "14500000"; the nine digits
    // "145000625" send only their first eight, leaving the 10 Hz digit behind.
    PackFreDigits(out, address + 0, rx.leftJustified(kFreDigitsSent, QLatin1Char('0')));
    // The offset is taken as stored, untrimmed: spaces in it are no digits.
    PackFreDigits(out, address + 4, FixedText(ch.TxOffset, core::kFreTextWidth));

    // The ninth bit of a code goes in a one-bit field: 0x1A3 packs as bit 1 and low byte 0xA3,
    // while a code of 512 or more fails the writer.
    const int enHi = ch.En_CDCSS / 256;
    const int deHi = ch.De_CDCSS / 256;
    // Direction 1 packs as code 2 and direction 2 as code 3; 0 or less packs as 0, so code 1 is
    // never written.
    const int offsetCode = ch.OffsetDir <= 0 ? 0 : ch.OffsetDir + 1;
    out.Byte(address + 8, ch.StepIndex);
    out.Bits(address + 9, {{ch.TxInhibit, 0, 1}, {ch.Reverse, 1, 1}, {ch.Bandwidth, 2, 2},
                           {ch.En_CDCSS_Inv, 4, 1}, {enHi, 5, 1}, {ch.PttIDDecode, 6, 1}});
    out.Bits(address + 10, {{offsetCode, 0, 2}, {ch.TxPower, 2, 2}, {ch.De_CDCSS_Inv, 4, 1},
                            {deHi, 5, 1}, {ch.Compander, 6, 1}, {ch.Talkaround, 7, 1}});
    out.Bits(address + 11, {{ch.En_CTC_Type, 0, 2}, {ch.De_CTC_Type, 2, 2}, {ch.DTMFCode, 4, 4}});
    out.Byte(address + 12, ch.En_CTCSS);
    out.Byte(address + 13, ch.De_CTCSS);
    out.Byte(address + 14, ch.En_CDCSS % 256);
    out.Byte(address + 15, ch.De_CDCSS % 256);
    out.Byte(address + 16, ch.OptSignal);
    out.Byte(address + 17, ch.TwoToneCode);
    out.Byte(address + 18, ch.FiveToneCode);

    const QString name = core::TrimFixStr(ch.CHName);
    // An empty name is filled with 0x00, any other with spaces.
    out.Text(address + 19, name, core::kCHNameWidth, name.isEmpty() ? 0x00 : 0x20);

    out.Byte(address + 26, ch.BusyLock);
    out.Byte(address + 27, ch.Spare124);
    out.Bits(address + 28, {{ch.DTMFPttID, 0, 4}, {ch.FiveTonePttID, 4, 4}});
    out.Byte(address + 29, ch.SqlMode);
    out.Byte(address + 30, ch.Scrambler);

    if (HasPttIDCode(ch.CHNo)) {
        // The trimmed code is padded with '0' to full size, and each character becomes its digit
        // value in its own byte, 'A' giving 10; a character that is not hexadecimal gives -1,
        // which fails the writer.
        const QString code = core::TrimFixStr(ch.PttIDCode).leftJustified(kCHPttIDSize, QLatin1Char('0'));
        for (int j = 0; j < kCHPttIDSize; ++j)
            out.Byte(PttIDAddress(ch.CHNo) + j, HexDigitValue(code.at(j)));
    }
}

// Trims the stored name and, when it is shorter than the field, appends one NUL character before
// FixedText fits it to the width.
QString UnpackName(const Image& image, int address)
{
    QString text;
    for (int i = 0; i < core::kCHNameWidth; ++i)
        text += AnsiChar(image[address + i]);
    text = core::TrimFixStr(text);
    if (text.size() < core::kCHNameWidth)
        text += QChar(0);
    return FixedText(text, core::kCHNameWidth);
}

// A code byte that is no digit value (above 15) is set to 0 in the image first, then read as 0.
QString UnpackPttIDCode(Image& image, int CHNo)
{
    static const char kDigits[] = "0123456789ABCDEF";
    QString code;
    for (int j = 0; j < kCHPttIDSize; ++j) {
        // The byte is taken by reference, so the repair to 0 writes into the image.
        uint8_t& digit = image[PttIDAddress(CHNo) + j];
        if (digit > 15)
            digit = 0;
        code += QLatin1Char(kDigits[digit]);
    }
    return code;
}

// The fields the record carries, over ch. False when the RX is not a frequency: no entry.
bool UnpackEntry(const Image& image, int address, CHDataType& ch)
{
    // The RX must read as decimal digits or the record is no entry; a TX offset that does not is
    // taken as zero instead.
    const QString rx = DigitPairs(image, address + 0, 4);
    if (!core::IsDecimalDigits(rx))
        return false;
    QString tx = DigitPairs(image, address + 4, 4);
    if (!core::IsDecimalDigits(tx))
        tx = QStringLiteral("00000000");
    // Each frequency gets back its 10 Hz digit: RX digits "14500062" end in '2', giving
    // "145000625".
    ch.RxFre = rx + TenHzDigit(rx.back());
    ch.TxOffset = tx + TenHzDigit(tx.back());

    const uint8_t b9 = image[address + 9];
    const uint8_t b10 = image[address + 10];
    const uint8_t b11 = image[address + 11];
    ch.StepIndex = image[address + 8];
    ch.TxInhibit = b9 & 1;
    ch.Reverse = (b9 >> 1) & 1;
    ch.Bandwidth = (b9 >> 2) & 3;
    ch.En_CDCSS_Inv = (b9 >> 4) & 1;
    ch.En_CDCSS_Hi = (b9 >> 5) & 1;
    ch.PttIDDecode = (b9 >> 6) & 1;

    // Codes 0 and 1 both read as no offset, so the packed codes 2 and 3 read back as directions 1
    // and 2.
    static constexpr int16_t kOffsetDir[4] = {0, 0, 1, 2};  // code 1 is no offset
    ch.OffsetDir = kOffsetDir[b10 & 3];
    // Power code 3 reads as 2.
    ch.TxPower = int16_t(std::min((b10 >> 2) & 3, 2));
    ch.De_CDCSS_Inv = (b10 >> 4) & 1;
    ch.De_CDCSS_Hi = (b10 >> 5) & 1;
    ch.Compander = (b10 >> 6) & 1;
    ch.Talkaround = (b10 >> 7) & 1;

    ch.En_CTC_Type = b11 & 3;
    ch.De_CTC_Type = (b11 >> 2) & 3;
    ch.DTMFCode = (b11 >> 4) & 0x0F;
    ch.En_CTCSS = image[address + 12];
    ch.De_CTCSS = image[address + 13];
    ch.En_CDCSS = int16_t(ch.En_CDCSS_Hi * 256 + image[address + 14]);
    ch.De_CDCSS = int16_t(ch.De_CDCSS_Hi * 256 + image[address + 15]);
    ch.OptSignal = image[address + 16];
    ch.TwoToneCode = image[address + 17];
    ch.FiveToneCode = image[address + 18];

    ch.CHName = UnpackName(image, address + 19);

    const uint8_t b28 = image[address + 28];
    ch.BusyLock = image[address + 26];
    ch.Spare124 = image[address + 27];
    ch.DTMFPttID = b28 & 0x0F;
    ch.FiveTonePttID = (b28 >> 4) & 0x0F;
    ch.SqlMode = image[address + 29];
    ch.Scrambler = image[address + 30];
    return true;
}

}  // namespace

std::optional<int> CHRecordAddress(int CHNo)
{
    if (HasPttIDCode(CHNo))
        return kCHRecords.first + kCHRecordSize * (CHNo - 1);
    switch (CHNo) {
    case core::CHNoPA:
        return kCHRecordPA.first;
    case core::CHNoPB:
        return kCHRecordPB.first;
    case core::CHNoVFO:
        return kCHRecordVFO.first;
    default:
        return std::nullopt;
    }
}

// A count outside the table size, or a channel number with no record, gives false at once, and
// packing stops at the first failed store. What was stored before a failure stays in the image.
bool SetCommDataByFrequency(const core::CHTableType& table, int count, Image& image)
{
    if (count < 0 || count > core::kCHTableSize)
        return false;
    BlockWriter out(image, {kCHInUseMap, kCHScanSkipMap, kCHRecordPB, kCHRecordPA, kCHRecordVFO,
                            kCHPttIDCodes, kCHRecords});
    for (int i = 0; i < count && out.Ok(); ++i) {
        const std::optional<int> address = CHRecordAddress(table[i].CHNo);
        if (!address)
            return false;
        PackEntry(table[i], *address, out);
    }
    return out.Ok();
}

// Each found entry starts as a copy of the slot it will fill, so fields the record does not carry,
// such as the PTT ID code of channels without one, keep the slot's old value.
void SetFrequencyByCommData(Image& image, core::CHTableType& table, int16_t& count)
{
    count = 0;
    for (int CHNo = 1; CHNo <= core::CHNoVFO; ++CHNo) {
        const int n = CHNo - 1;
        // A set in-use bit marks an empty entry, which is skipped; entries above kLastMappedEntry
        // have no bit and are always read.
        if (CHNo <= kLastMappedEntry && EmptyBit(image, kCHInUseMap.first, n))
            continue;
        CHDataType ch = table[count];
        ch.CHNo = int16_t(CHNo);
        ch.Used = 1;
        if (CHNo <= kLastMappedEntry)
            ch.ScanSkip = EmptyBit(image, kCHScanSkipMap.first, n);  // set = skipped
        // A record whose RX is no frequency leaves count unchanged, so the next entry takes the
        // slot.
        if (!UnpackEntry(image, *CHRecordAddress(CHNo), ch))
            continue;
        if (HasPttIDCode(CHNo))
            ch.PttIDCode = UnpackPttIDCode(image, CHNo);
        table[count++] = ch;
    }
}

}  // namespace zv::link
