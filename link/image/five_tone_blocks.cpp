#include "link/image/five_tone_blocks.h"

#include "core/code_helpers.h"
#include "link/image/block_writer.h"
#include "link/image/image_fields.h"

#include <algorithm>

namespace zv::link {

using core::FiveToneDataType;
using core::FiveToneDecItemType;
using core::FiveToneItemType;
using core::TrimFixStr;

namespace {

constexpr int kOwnIDAddress = 0x0325;
constexpr int kOwnIDRoom = 5;  // one digit per byte, 0x0325..0x0329
constexpr int kPTTIDBeginAddress = 0x0360;
constexpr int kPTTIDEndAddress = 0x0370;

// Item records (code-list items and the two PTT-ID records): A+1 standard, A+2 digit count,
// A+3 tone time, then two digits per byte from A+4; list items end with a name at A+24.
constexpr int kPTTIDRecordSize = 16;
constexpr int kPTTIDCodeRoom = 24;  // A+4..A+15
constexpr int kListItemSize = 32;
constexpr int kListItemCodeRoom = 40;  // A+4..A+23
constexpr int kItemCodeOffset = 4;
constexpr int kItemNameOffset = 24;
constexpr int kMinToneTime = 30;
constexpr int kMaxToneTime = 100;
constexpr uint8_t kDefaultToneTime = 70;

// Information codes: A+0 function, A+1 response, A+2 digit count, then one digit per byte from
// A+3; the name at A+16.
constexpr int kInfoCodeSize = 32;
constexpr int kInfoCodeOffset = 3;
constexpr int kInfoCodeRoom = core::kFiveToneDecCodeWidth;  // A+3..A+14
constexpr int kInfoNameOffset = 16;

// The user tone editor keeps 288.5..3106.0 Hz. A radio word too large for the signed record field
// reads as the top of that range instead of wrapping to a negative frequency, which no write could
// then send.
constexpr int kUserToneMax = 31060;

const QChar kRepeatDigit = QLatin1Char('E');

uint8_t ToneTimeOrDefault(int toneTime)
{
    return (toneTime < kMinToneTime || toneTime > kMaxToneTime) ? kDefaultToneTime
                                                                  : uint8_t(toneTime);
}

// The digits that count: the code padded with the repeat digit and cut to its digit count.
QString CountedDigits(const QString& code, int count)
{
    return TrimFixStr(code).leftJustified(count, kRepeatDigit, true);
}

ImageRange RecordAt(int address, int size)
{
    return {address, address + size - 1};
}

bool Within(ImageRange block, ImageRange record)
{
    return record.first >= block.first && record.last <= block.last;
}

ImageRange ItemRecord(int address, bool withName)
{
    return RecordAt(address, withName ? kListItemSize : kPTTIDRecordSize);
}

ImageRange ItemBlock(bool withName)
{
    return withName ? kFiveToneItems : kFiveTonePttIDBlock;
}

int InfoCodeAddress(int index)
{
    return kFiveToneInfoCodes.first + kInfoCodeSize * index;
}

int ItemAddress(int index)
{
    return kFiveToneItems.first + kListItemSize * index;
}

void PackOwnID(const FiveToneDataType& f, BlockWriter& out)
{
    // The own ID has five digit bytes; a longer count has no room.
    if (f.FiveToneIDLen > kOwnIDRoom)
        out.Fail();
    const QString id = TrimFixStr(f.FiveToneID);
    for (int pos = 0; pos < kOwnIDRoom; ++pos) {
        int value = 0;
        if (pos < f.FiveToneIDLen) {
            const char16_t c = pos < id.size() ? id.at(pos).unicode() : u' ';
            value = (c >= u'0' && c <= u'9') ? c - u'0' : -1;
        }
        out.Byte(kOwnIDAddress + pos, value);
    }
}

// One digit per byte, as packed. A byte that is no digit turns the whole ID into zeros of its
// length: read digit by digit, a byte such as 12 would give two characters, and the next write
// would send other digits than the radio holds.
QString UnpackOwnID(const Image& image, int count)
{
    QString id;
    for (int pos = 0; pos < count; ++pos) {
        const uint8_t value = image[size_t(kOwnIDAddress + pos)];
        if (value > 9) {
            id = QString(count, QLatin1Char('0'));
            break;
        }
        id += QChar(u'0' + value);
    }
    id += QChar(0);
    return FixedText(id, core::kFiveToneIDWidth);
}

void PackHeader(const core::RadioDataType& data, BlockWriter& out)
{
    const FiveToneDataType& f = data.FunData.FiveTone;
    out.Byte(0x0320, f.Spare0);
    out.Byte(0x0321, f.DecodeResponse);
    out.Byte(0x0322, f.ToneStandard);
    out.Byte(0x0323, f.FiveToneIDLen);
    out.Byte(0x0324, f.ToneTime);
    PackOwnID(f, out);
    out.Byte(0x032B, f.PreSendDelay);
    out.Byte(0x032C, f.PostSendDelay);
    out.Byte(0x032D, f.PauseTime);
    out.Byte(0x032E, f.ResetTime);
    out.Byte(0x032F, f.FirstDelay);
    out.Byte(0x0330, f.SideTone);
    out.Byte(0x0331, f.Separator);
    out.Byte(0x0332, f.PauseCode);
    out.Byte(0x0333, f.PauseCodeTime);
    out.Byte(0x0334, data.DecodeTime);
    out.Byte(0x0335, f.PauseFirstDelay);
}

void UnpackHeader(const Image& image, FiveToneDataType& f, uint8_t& decodeTime)
{
    f.Spare0 = image[0x0320];
    f.DecodeResponse = image[0x0321];
    f.ToneStandard = image[0x0322];
    f.FiveToneIDLen = std::min<uint8_t>(image[0x0323], kOwnIDRoom);
    f.ToneTime = image[0x0324];
    f.FiveToneID = UnpackOwnID(image, f.FiveToneIDLen);
    f.PreSendDelay = image[0x032B];
    f.PostSendDelay = image[0x032C];
    f.PauseTime = image[0x032D];
    f.ResetTime = image[0x032E];
    f.FirstDelay = image[0x032F];
    f.SideTone = image[0x0330];
    f.Separator = image[0x0331];
    f.PauseCode = image[0x0332];
    f.PauseCodeTime = image[0x0333];
    decodeTime = image[0x0334];
    f.PauseFirstDelay = image[0x0335];
}

// Element i at 0x03C0 + 2i, low byte first.
void PackUserTones(const FiveToneDataType& f, BlockWriter& out)
{
    for (int i = 0; i < core::kUserToneCount; ++i) {
        const int freq = f.UserToneFreq[size_t(i)];
        if (freq < 0)
            out.Fail();
        out.Byte(kUserToneTable.first + 2 * i, freq % 256);
        out.Byte(kUserToneTable.first + 2 * i + 1, freq / 256);
    }
}

void UnpackUserTones(const Image& image, FiveToneDataType& f)
{
    for (int i = 0; i < core::kUserToneCount; ++i) {
        const int word = image[size_t(kUserToneTable.first + 2 * i)]
                       + 256 * image[size_t(kUserToneTable.first + 2 * i + 1)];
        f.UserToneFreq[size_t(i)] = int16_t(word > 0x7FFF ? kUserToneMax : word);
    }
}

}  // namespace

bool SetCommDataByInfoCode(const FiveToneDecItemType& code, int address, Image& image)
{
    const ImageRange record = RecordAt(address, kInfoCodeSize);
    if (!Within(kFiveToneInfoCodes, record))
        return false;
    BlockWriter out(image, {record});
    out.Byte(address, code.DecodeFunction);
    out.Byte(address + 1, code.DecodeResponse);
    if (code.CodeLen > kInfoCodeRoom)
        out.Fail();
    out.Byte(address + 2, code.CodeLen);
    const QString digits = CountedDigits(code.Code, code.CodeLen);
    for (int i = 0; i < code.CodeLen && out.Ok(); ++i)
        out.Byte(address + kInfoCodeOffset + i, HexDigitValue(digits.at(i)));
    out.Text(address + kInfoNameOffset, TrimFixStr(code.Name), core::kFiveToneNameWidth, 0x00);
    return out.Ok();
}

void SetInfoCodeByCommData(const Image& image, int address, FiveToneDecItemType& code)
{
    if (!Within(kFiveToneInfoCodes, RecordAt(address, kInfoCodeSize)))
        return;
    // An erased record (0xFF) reads as an empty code.
    const auto field = [&](int offset) {
        const uint8_t byte = image[size_t(address + offset)];
        return byte == 0xFF ? uint8_t(0) : byte;
    };
    code.DecodeFunction = field(0);
    code.DecodeResponse = field(1);
    code.CodeLen = std::min<uint8_t>(field(2), kInfoCodeRoom);
    // One digit per byte; a byte above 15 gives its two hexadecimal digits.
    QString digits;
    for (int i = 0; i < code.CodeLen; ++i)
        digits += QString::number(image[size_t(address + kInfoCodeOffset + i)], 16).toUpper();
    code.Code = FixedText(digits.left(code.CodeLen), core::kFiveToneDecCodeWidth);
    QString name = AnsiTextUntil(image, address + kInfoNameOffset, core::kFiveToneNameWidth, true);
    if (name.endsWith(QChar(0)))
        name.chop(1);
    code.Name = FixedText(name, core::kFiveToneNameWidth);
}

bool SetCommDataByFiveToneItem(const FiveToneItemType& item, int address, bool withName,
                               Image& image)
{
    const ImageRange record = ItemRecord(address, withName);
    if (!Within(ItemBlock(withName), record))
        return false;
    BlockWriter out(image, {record});
    out.Byte(address + 1, item.ToneStandard);
    if (item.CodeLen > (withName ? kListItemCodeRoom : kPTTIDCodeRoom))
        out.Fail();
    out.Byte(address + 2, item.CodeLen);
    out.Byte(address + 3, ToneTimeOrDefault(item.ToneTime));
    QString digits = CountedDigits(item.Code, item.CodeLen);
    if (digits.size() % 2 != 0)
        digits += kRepeatDigit;  // an odd count ends with E in the low nibble
    for (int i = 0; 2 * i < digits.size() && out.Ok(); ++i)
        out.HexPair(address + kItemCodeOffset + i, digits.at(2 * i), digits.at(2 * i + 1));
    if (withName) {
        const QString name = TrimFixStr(item.Name);
        out.Text(address + kItemNameOffset, name, core::kFiveToneNameWidth,
                 name.isEmpty() ? 0x00 : 0x20);
    }
    return out.Ok();
}

void SetFiveToneItemByCommData(const Image& image, int address, bool withName,
                               FiveToneItemType& item)
{
    if (!Within(ItemBlock(withName), ItemRecord(address, withName)))
        return;
    const int room = withName ? kListItemCodeRoom : kPTTIDCodeRoom;
    item.ToneStandard = image[size_t(address + 1)];
    item.CodeLen = uint8_t(std::min<int>(image[size_t(address + 2)], room));
    item.ToneTime = ToneTimeOrDefault(image[size_t(address + 3)]);
    const QString digits = DigitPairs(image, address + kItemCodeOffset, (item.CodeLen + 1) / 2);
    item.Code = FixedText(digits.left(item.CodeLen), core::kFiveToneCodeWidth);
    if (withName)
        item.Name = FixedText(AnsiTextUntil(image, address + kItemNameOffset,
                                             core::kFiveToneNameWidth, true),
                               core::kFiveToneNameWidth);
}

bool SetCommDataBy5Tone(const core::RadioDataType& data, Image& image)
{
    const FiveToneDataType& f = data.FunData.FiveTone;
    {
        BlockWriter out(image, {kFiveToneHeader, kUserToneTable});
        PackHeader(data, out);
        PackUserTones(f, out);
        if (!out.Ok())
            return false;
    }
    if (!SetCommDataByFiveToneItem(f.PTTIDBegin, kPTTIDBeginAddress, false, image)
        || !SetCommDataByFiveToneItem(f.PTTIDEnd, kPTTIDEndAddress, false, image))
        return false;
    for (int j = 0; j < core::kFiveToneDecCount; ++j) {
        if (!SetCommDataByInfoCode(f.DecCodes[size_t(j)], InfoCodeAddress(j), image))
            return false;
    }
    BlockWriter map(image, {kFiveToneInUseMap});
    for (int k = 0; k < core::kFiveToneItemCount; ++k) {
        const FiveToneItemType& item = f.Items[size_t(k)];
        // The in-use bit is all an item's flag can say: 0 in use, 1 empty.
        if (item.EmptyFlag != 0 && item.EmptyFlag != 1)
            return false;
        if (item.EmptyFlag == 0)
            map.ClearMapBit(kFiveToneInUseMap, k);
        if (!map.Ok() || !SetCommDataByFiveToneItem(item, ItemAddress(k), true, image))
            return false;
    }
    return true;
}

void Set5ToneByCommData(const Image& image, core::RadioDataType& data)
{
    FiveToneDataType f = data.FunData.FiveTone;
    UnpackHeader(image, f, data.DecodeTime);
    UnpackUserTones(image, f);
    SetFiveToneItemByCommData(image, kPTTIDBeginAddress, false, f.PTTIDBegin);
    SetFiveToneItemByCommData(image, kPTTIDEndAddress, false, f.PTTIDEnd);
    for (int j = 0; j < core::kFiveToneDecCount; ++j)
        SetInfoCodeByCommData(image, InfoCodeAddress(j), f.DecCodes[size_t(j)]);
    for (int k = 0; k < core::kFiveToneItemCount; ++k) {
        FiveToneItemType& item = f.Items[size_t(k)];
        item.EmptyFlag = EmptyBit(image, kFiveToneInUseMap.first, k) ? 1 : 0;
        SetFiveToneItemByCommData(image, ItemAddress(k), true, item);
    }
    data.FunData.FiveTone = f;
}

}  // namespace zv::link
