/*
 * Converts the DTMF settings between the record and the image in both directions. Each code is a
 * count byte plus two hexadecimal digits per byte. One packer and one unpacker serve the four
 * named codes and the sixteen code memories. Out-of-range settings are replaced by defaults both
 * ways, and the reader also repairs two bytes in the image.
 */
#include "core/code_helpers.h"
#include "link/image/block_writer.h"
#include "link/image/image_fields.h"
#include "link/image/two_tone_dtmf_blocks.h"

namespace zv::link {

using core::DTMFDataType;

namespace {

constexpr int kMinDigit = 10;  // separator and group code: A, B, C, D, *, #
constexpr int kMaxDigit = 15;
constexpr int kDefaultSeparator = 14;  // *
constexpr int kDefaultGroupCode = 10;  // A
// A group-code byte of 255 means no group code. The packer writes it for any value outside 10..15,
// and the reader accepts it.
constexpr int kGroupCodeOff = 255;
constexpr int kMaxDecodeResponse = 2;
constexpr int kMaxFirstDelay = 250;
constexpr int kOwnIDAddress = 0x02E7;

// One digit code: the address of its digit bytes and of its count byte, and its room in digits,
// which is also the width of its record field.
struct CodeField {
    QString DTMFDataType::*code;
    int16_t DTMFDataType::*count;
    int digits;
    int length;
    int room;
};

// The order the codes are packed and unpacked in: PTT-ID begin and end, kill, stun.
const CodeField kCodeFields[] = {
    {&DTMFDataType::PTTIDBegin, &DTMFDataType::PTTIDBeginLen, 0x0340, 0x034C, core::kDTMFCodeWidth},
    {&DTMFDataType::PTTIDEnd, &DTMFDataType::PTTIDEndLen, 0x0350, 0x035C, core::kDTMFCodeWidth},
    {&DTMFDataType::KillCode, &DTMFDataType::KillLen, 0x02F0, 0x02F7, core::kDTMFKillCodeWidth},
    {&DTMFDataType::StunCode, &DTMFDataType::StunLen, 0x02F8, 0x02FF, core::kDTMFKillCodeWidth},
};
// Memory i starts at 0x0400 + 16i: for i = 2 that is 0x0420, with its count byte at 0x042C.
constexpr int kCodeMemorySize = 16;  // M1..M16 from 0x0400, count byte at +12
constexpr int kCodeMemoryCountOffset = 12;

bool IsSignallingDigit(int value)
{
    return value >= kMinDigit && value <= kMaxDigit;
}

// A count outside 0..room is an empty code.
int CountOrEmpty(int count, int room)
{
    return (count < 0 || count > room) ? 0 : count;
}

void PackCode(const QString& code, int count, int room, int digitsAddress, int countAddress,
              BlockWriter& out)
{
    const int length = CountOrEmpty(count, room);
    QString digits = core::TrimFixStr(code);
    // For example, count 3 and code "12" become "120", then "1200". The count byte is 3, and the
    // pairs 1 2 and 0 0 fill two bytes. Digits beyond the count are never sent, because only
    // (length + 1) / 2 pairs are written.
    if (digits.size() < length)
        digits = digits.leftJustified(length, QLatin1Char('0'));
    if (digits.size() % 2 != 0)
        digits += QLatin1Char('0');
    out.Byte(countAddress, length);
    for (int i = 0; i < (length + 1) / 2; ++i)
        out.HexPair(digitsAddress + i, digits.at(2 * i), digits.at(2 * i + 1));
}

void UnpackCode(const Image& image, int room, int digitsAddress, int countAddress, QString& code,
                int16_t& count)
{
    // A count byte above room reads as an empty code, so a damaged byte never pulls in digits
    // beyond the field.
    const int length = CountOrEmpty(image[size_t(countAddress)], room);
    count = int16_t(length);
    QString digits = DigitPairs(image, digitsAddress, (length + 1) / 2).left(length);
    // The NUL ends a code that is shorter than its field.
    if (digits.size() < room)
        digits += QChar(0);
    code = FixedText(digits, room);
}

void PackOwnID(const QString& id, BlockWriter& out)
{
    for (int i = 0; i < core::kDTMFIDWidth; ++i) {
        // id.at(i) needs at least kDTMFIDWidth characters. A digit is stored as its value 0..9,
        // and any other character is passed as -1.
        const char16_t c = id.at(i).unicode();
        out.Byte(kOwnIDAddress + i, (c >= u'0' && c <= u'9') ? c - u'0' : -1);
    }
}

QString UnpackOwnID(const Image& image)
{
    QString id;
    for (int i = 0; i < core::kDTMFIDWidth; ++i) {
        const uint8_t value = image[size_t(kOwnIDAddress + i)];
        // A single byte above 9 turns the whole ID into "000" rather than a partial text.
        if (value > 9)
            return QStringLiteral("000");
        id += QChar(u'0' + value);
    }
    return id;
}

}  // namespace

bool SetCommDataByDTMF(core::RadioDataType& data, Image& image)
{
    const DTMFDataType& d = data.FunData.DTMF;
    BlockWriter out(image, {kDTMFBlock, kDTMFPttIDBlock, kDTMFCodeMemories});
    // An invalid separator is sent as * (14) and an invalid group code as 255. A decode response
    // above 2 and a first delay above 250 are sent as 0.
    out.Byte(0x02E0, IsSignallingDigit(d.Separator) ? d.Separator : kDefaultSeparator);
    out.Byte(0x02E1, IsSignallingDigit(d.GroupCode) ? d.GroupCode : kGroupCodeOff);
    out.Byte(0x02E2, d.DecodeResponse > kMaxDecodeResponse ? 0 : d.DecodeResponse);
    out.Byte(0x02E3, d.PreSendDelay);
    out.Byte(0x02E4, d.FirstDelay > kMaxFirstDelay ? 0 : d.FirstDelay);
    out.Byte(0x02E5, d.ResetTime);
    // Returning here, before the ID is normalised, leaves the record's DTMFID unchanged.
    if (!out.Ok())
        return false;

    // The ID as sent (three digits, or "000") goes back into the record, even when a later field
    // fails.
    const QString ownID = core::NormalisedDTMFID(d.DTMFID);
    data.FunData.DTMF.DTMFID = ownID;
    PackOwnID(ownID, out);

    out.Byte(0x02ED, d.SideTone);
    out.Byte(0x02EE, d.PostSendDelay);
    out.Byte(0x02EF, d.PauseTime);
    for (const CodeField& f : kCodeFields)
        PackCode(d.*f.code, d.*f.count, f.room, f.digits, f.length, out);
    for (int i = 0; i < core::kDTMFCodeCount; ++i) {
        const core::DTMFCodeItemType& item = d.CodeList[size_t(i)];
        const int address = kDTMFCodeMemories.first + kCodeMemorySize * i;
        PackCode(item.Code, item.CodeLen, core::kDTMFCodeWidth, address,
                 address + kCodeMemoryCountOffset, out);
    }
    return out.Ok();
}

void SetDTMFByCommData(Image& image, core::RadioDataType& data)
{
    // Works on a copy that is assigned back at the end, so fields the image does not hold keep
    // their values.
    DTMFDataType d = data.FunData.DTMF;

    const uint8_t separator = image[0x02E0];
    d.Separator = IsSignallingDigit(separator) ? separator : kDefaultSeparator;
    const uint8_t group = image[0x02E1];
    // Unlike the packer, which sends an invalid group code as 255, the reader turns an invalid
    // byte into A (10), not into off.
    d.GroupCode = (IsSignallingDigit(group) || group == kGroupCodeOff) ? group : kDefaultGroupCode;
    // Out-of-range values are repaired in the image itself, then read.
    if (image[0x02E2] > kMaxDecodeResponse)
        image[0x02E2] = 0;
    d.DecodeResponse = image[0x02E2];
    d.PreSendDelay = image[0x02E3];
    if (image[0x02E4] > kMaxFirstDelay)
        image[0x02E4] = 0;
    d.FirstDelay = image[0x02E4];
    d.ResetTime = image[0x02E5];

    d.DTMFID = UnpackOwnID(image);

    d.SideTone = image[0x02ED];
    d.PostSendDelay = image[0x02EE];
    d.PauseTime = image[0x02EF];

    for (const CodeField& f : kCodeFields)
        UnpackCode(image, f.room, f.digits, f.length, d.*f.code, d.*f.count);
    for (int i = 0; i < core::kDTMFCodeCount; ++i) {
        core::DTMFCodeItemType& item = d.CodeList[size_t(i)];
        const int address = kDTMFCodeMemories.first + kCodeMemorySize * i;
        UnpackCode(image, core::kDTMFCodeWidth, address, address + kCodeMemoryCountOffset,
                   item.Code, item.CodeLen);
    }
    data.FunData.DTMF = d;
}

}  // namespace zv::link
