/*
 * Encodes and decodes the 2-tone record: the header fields in fixed order, the tone table, then
 * the 32 items. PutWord and GetWord pass the unsigned 16-bit words through the codec's signed
 * big-endian calls by casting, so values above 32767 round-trip unchanged. Writer and reader
 * follow the same field sequence and must be changed together.
 */
#include "core/records/two_tone_record.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

namespace {
// The radio's 16-bit words: high byte first, unsigned.
void PutWord(ByteWriter& out, uint16_t v)
{
    // For example, 40000 is passed as -25536 and goes out as the bytes 0x9C, 0x40.
    out.I16BigEndian(int16_t(v));
}

uint16_t GetWord(ByteReader& in)
{
    return uint16_t(in.I16BigEndian());
}
}  // namespace

void WriteTwoToneItem(ByteWriter& out, const TwoToneItemType& item)
{
    // EmptyFlag uses the codec's plain I16 rather than the big-endian word used by the four fields
    // after it. An item is 2 + 4 x 2 + 7 = 17 bytes.
    out.I16(item.EmptyFlag);
    PutWord(out, item.Div1);
    PutWord(out, item.Div2);
    PutWord(out, item.Freq1);
    PutWord(out, item.Freq2);
    out.Text(item.Name, kTwoToneNameWidth);
}

TwoToneItemType ReadTwoToneItem(ByteReader& in)
{
    TwoToneItemType item;
    item.EmptyFlag = in.I16();
    item.Div1 = GetWord(in);
    item.Div2 = GetWord(in);
    item.Freq1 = GetWord(in);
    item.Freq2 = GetWord(in);
    item.Name = in.Text(kTwoToneNameWidth);
    return item;
}

void WriteTwoToneData(ByteWriter& out, const TwoToneDataType& twoTone)
{
    PutWord(out, twoTone.DecFreq1);
    PutWord(out, twoTone.DecFreq2);
    out.U8(twoTone.DecPair);
    PutWord(out, twoTone.DecDiv1);
    PutWord(out, twoTone.DecDiv2);
    out.U8(twoTone.ResetTime);
    out.U8(twoTone.DecodeResponse);
    out.U8(twoTone.SideTone);
    for (uint16_t tone : twoTone.ToneFreq)
        out.I16(int16_t(tone));  // the tone table alone is low byte first
    out.U8(twoTone.FirstToneTime);
    out.U8(twoTone.SecondToneTime);
    out.U8(twoTone.LongToneTime);
    out.U8(twoTone.ToneGapTime);
    for (const TwoToneItemType& item : twoTone.Items)
        WriteTwoToneItem(out, item);
}

QByteArray WriteTwoToneData(const TwoToneDataType& twoTone)
{
    ByteWriter out;
    WriteTwoToneData(out, twoTone);
    return out.Bytes();
}

TwoToneDataType ReadTwoToneData(ByteReader& in)
{
    TwoToneDataType twoTone;
    twoTone.DecFreq1 = GetWord(in);
    twoTone.DecFreq2 = GetWord(in);
    twoTone.DecPair = in.U8();
    twoTone.DecDiv1 = GetWord(in);
    twoTone.DecDiv2 = GetWord(in);
    twoTone.ResetTime = in.U8();
    twoTone.DecodeResponse = in.U8();
    twoTone.SideTone = in.U8();
    // Read with the plain I16 to match the low-byte-first write.
    for (uint16_t& tone : twoTone.ToneFreq)
        tone = uint16_t(in.I16());
    twoTone.FirstToneTime = in.U8();
    twoTone.SecondToneTime = in.U8();
    twoTone.LongToneTime = in.U8();
    twoTone.ToneGapTime = in.U8();
    // 24 header bytes plus 32 items of 17 bytes give the 568 bytes of kTwoToneDataSize.
    for (TwoToneItemType& item : twoTone.Items)
        item = ReadTwoToneItem(in);
    return twoTone;
}

TwoToneDataType ReadTwoToneData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadTwoToneData(in);
}

}  // namespace zv::core
