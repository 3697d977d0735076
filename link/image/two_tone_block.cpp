/*
 * Packs and unpacks the 2-tone block: a header of decode words, times and a tone table, an in-use
 * bitmap, and items of 16 bytes each holding four words and a name at offset 8. The packer writes
 * through a BlockWriter given the three ranges and stops starting new items once Ok() is false.
 * The unpacker builds a fresh record from the image and replaces the stored one only at the end.
 */
#include "core/code_helpers.h"
#include "link/image/block_writer.h"
#include "link/image/image_fields.h"
#include "link/image/two_tone_dtmf_blocks.h"

namespace zv::link {

using core::TwoToneDataType;
using core::TwoToneItemType;

namespace {

constexpr int kItemSize = 16;
constexpr int kItemNameOffset = 8;
// The highest decode pair the unpacker accepts; anything above reads as 0.
constexpr uint8_t kMaxDecPair = 14;  // A-B .. D-C, then long A, long B, long C

// The decode words and the items' words go low byte first, the tone table A..D high byte first;
// the record holds plain values.
void PutLowFirst(BlockWriter& out, int address, uint16_t word)
{
    // Example: 0x1234 goes as 0x34 at address and 0x12 at address + 1.
    out.Byte(address, word & 0xFF);
    out.Byte(address + 1, word >> 8);
}

void PutHighFirst(BlockWriter& out, int address, uint16_t word)
{
    // Example: 0x1234 goes as 0x12 at address and 0x34 at address + 1.
    out.Byte(address, word >> 8);
    out.Byte(address + 1, word & 0xFF);
}

uint16_t LowFirst(const Image& image, int address)
{
    // Example: bytes 0x34, 0x12 read as 0x1234; HighFirst reads the same bytes as 0x3412.
    return uint16_t(image[size_t(address)] | image[size_t(address + 1)] << 8);
}

uint16_t HighFirst(const Image& image, int address)
{
    return uint16_t(image[size_t(address)] << 8 | image[size_t(address + 1)]);
}

int ItemAddress(int index)
{
    // Example: item 2 starts 32 bytes after the first item.
    return kTwoToneItems.first + kItemSize * index;
}

void PackHeader(const TwoToneDataType& t, BlockWriter& out)
{
    PutLowFirst(out, 0x0300, t.DecFreq1);
    PutLowFirst(out, 0x0302, t.DecFreq2);
    PutLowFirst(out, 0x0304, t.DecDiv1);
    PutLowFirst(out, 0x0306, t.DecDiv2);
    out.Byte(0x0308, t.DecodeResponse);
    out.Byte(0x0309, t.FirstToneTime);
    out.Byte(0x030A, t.SecondToneTime);
    out.Byte(0x030B, t.LongToneTime);
    out.Byte(0x030C, t.ToneGapTime);
    out.Byte(0x030D, t.ResetTime);
    out.Byte(0x030E, t.SideTone);
    out.Byte(0x030F, t.DecPair);
    // Tone n sits at 0x0310 + 2n, high byte first, unlike the decode words above it.
    for (int tone = 0; tone < core::kToneFreqCount; ++tone)
        PutHighFirst(out, 0x0310 + 2 * tone, t.ToneFreq[size_t(tone)]);
}

void UnpackHeader(const Image& image, TwoToneDataType& t)
{
    t.DecFreq1 = LowFirst(image, 0x0300);
    t.DecFreq2 = LowFirst(image, 0x0302);
    t.DecDiv1 = LowFirst(image, 0x0304);
    t.DecDiv2 = LowFirst(image, 0x0306);
    t.DecodeResponse = image[0x0308];
    t.FirstToneTime = image[0x0309];
    t.SecondToneTime = image[0x030A];
    t.LongToneTime = image[0x030B];
    t.ToneGapTime = image[0x030C];
    t.ResetTime = image[0x030D];
    t.SideTone = image[0x030E];
    // The only clamped header field; every other byte and word is taken as it is.
    t.DecPair = image[0x030F] > kMaxDecPair ? 0 : image[0x030F];
    for (int tone = 0; tone < core::kToneFreqCount; ++tone)
        t.ToneFreq[size_t(tone)] = HighFirst(image, 0x0310 + 2 * tone);
}

void PackItem(const TwoToneItemType& item, int address, BlockWriter& out)
{
    PutLowFirst(out, address, item.Div1);
    PutLowFirst(out, address + 2, item.Div2);
    PutLowFirst(out, address + 4, item.Freq1);
    PutLowFirst(out, address + 6, item.Freq2);
    const QString name = core::TrimFixStr(item.Name);
    // An empty name is padded with 0x00, a set one with spaces; the unpacker ends a name at 0x00
    // but not at a space, so a name like "AB" reads back with its spaces.
    out.Text(address + kItemNameOffset, name, core::kTwoToneNameWidth, name.isEmpty() ? 0x00 : 0x20);
}

void UnpackItem(const Image& image, int address, TwoToneItemType& item)
{
    item.Div1 = LowFirst(image, address);
    item.Div2 = LowFirst(image, address + 2);
    item.Freq1 = LowFirst(image, address + 4);
    item.Freq2 = LowFirst(image, address + 6);
    // Reading stops at 0x00 or 0xFF, then FixedText brings the name to kTwoToneNameWidth.
    item.Name = FixedText(
        AnsiTextUntil(image, address + kItemNameOffset, core::kTwoToneNameWidth, true),
        core::kTwoToneNameWidth);
}

}  // namespace

bool SetCommDataBy2Tone(const core::RadioDataType& data, Image& image)
{
    const TwoToneDataType& t = data.FunData.TwoTone;
    BlockWriter out(image, {kTwoToneHeader, kTwoToneInUseMap, kTwoToneItems});
    PackHeader(t, out);
    // Checking Ok() here stops the loop at the item after the first failure.
    for (int k = 0; k < core::kTwoToneItemCount && out.Ok(); ++k) {
        const TwoToneItemType& item = t.Items[size_t(k)];
        // The in-use bit is all an item's flag can say: 0 in use, 1 empty.
        if (item.EmptyFlag != 0 && item.EmptyFlag != 1)
            out.Fail();
        // Only an item in use touches its bit; an empty item leaves the bit as the image already
        // had it.
        if (item.EmptyFlag == 0)
            out.ClearMapBit(kTwoToneInUseMap, k);
        // Every item's words and name are written, whether it is in use or empty.
        PackItem(item, ItemAddress(k), out);
    }
    return out.Ok();
}

void Set2ToneByCommData(const Image& image, core::RadioDataType& data)
{
    // A fresh record, so no field of the old one survives the read.
    TwoToneDataType t;
    UnpackHeader(image, t);
    for (int k = 0; k < core::kTwoToneItemCount; ++k) {
        TwoToneItemType& item = t.Items[size_t(k)];
        // A set bit reads as EmptyFlag 1, a clear bit as 0.
        item.EmptyFlag = EmptyBit(image, kTwoToneInUseMap.first, k) ? 1 : 0;
        UnpackItem(image, ItemAddress(k), item);
    }
    // The whole record is replaced in one assignment after every field is read.
    data.FunData.TwoTone = t;
}

}  // namespace zv::link
