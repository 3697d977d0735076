/*
 * Converts the 5-tone settings to and from a byte stream. Decode items and tone items each have a
 * paired writer and reader. WriteFiveToneData lays out the header values, the 8 decode items, the
 * PTT ID begin and end items, the 100 items and the 16 user tone frequencies. ReadFiveToneData
 * reads them back in the same order. Fields held as uint8_t go out as single bytes and int16_t
 * fields as 2 bytes, so changing a field's type moves everything after it. The totals follow from
 * that: 22 bytes per decode item, 53 per item and 5641 for the whole record, the values of the
 * size constants in the header.
 */
#include "core/records/five_tone_record.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

// 3 single bytes + 12 + 7 text bytes = 22.
void WriteFiveToneDecItem(ByteWriter& out, const FiveToneDecItemType& item)
{
    out.U8(item.DecodeFunction);
    out.U8(item.DecodeResponse);
    out.U8(item.CodeLen);
    out.Text(item.Code, kFiveToneDecCodeWidth);
    out.Text(item.Name, kFiveToneNameWidth);
}

FiveToneDecItemType ReadFiveToneDecItem(ByteReader& in)
{
    FiveToneDecItemType item;
    item.DecodeFunction = in.U8();
    item.DecodeResponse = in.U8();
    item.CodeLen = in.U8();
    item.Code = in.Text(kFiveToneDecCodeWidth);
    item.Name = in.Text(kFiveToneNameWidth);
    return item;
}

// EmptyFlag is 2 bytes but the next four are 1 byte each: 2 + 4 + 40 + 7 = 53.
void WriteFiveToneItem(ByteWriter& out, const FiveToneItemType& item)
{
    out.I16(item.EmptyFlag);
    out.U8(item.Spare2);
    out.U8(item.ToneStandard);
    out.U8(item.CodeLen);
    out.U8(item.ToneTime);
    out.Text(item.Code, kFiveToneCodeWidth);
    out.Text(item.Name, kFiveToneNameWidth);
}

FiveToneItemType ReadFiveToneItem(ByteReader& in)
{
    FiveToneItemType item;
    item.EmptyFlag = in.I16();
    item.Spare2 = in.U8();
    item.ToneStandard = in.U8();
    item.CodeLen = in.U8();
    item.ToneTime = in.U8();
    item.Code = in.Text(kFiveToneCodeWidth);
    item.Name = in.Text(kFiveToneNameWidth);
    return item;
}

// The header takes 27 bytes: 5 single bytes, the 6-byte ID, 4 single bytes and 6 integers.
void WriteFiveToneData(ByteWriter& out, const FiveToneDataType& fiveTone)
{
    out.U8(fiveTone.Spare0);
    out.U8(fiveTone.DecodeResponse);
    out.U8(fiveTone.ToneStandard);
    out.U8(fiveTone.FiveToneIDLen);
    out.U8(fiveTone.ToneTime);
    out.Text(fiveTone.FiveToneID, kFiveToneIDWidth);
    out.U8(fiveTone.ResetTime);
    out.U8(fiveTone.PreSendDelay);
    out.U8(fiveTone.PostSendDelay);
    out.U8(fiveTone.PauseTime);
    // FirstDelay follows PauseTime directly: there is no alignment byte in files.
    out.I16(fiveTone.FirstDelay);
    out.I16(fiveTone.PauseCodeTime);
    out.I16(fiveTone.PauseCode);
    out.I16(fiveTone.PauseFirstDelay);
    out.I16(fiveTone.SideTone);
    out.I16(fiveTone.Separator);
    // 8 decode items x 22 = 176 bytes, ending at offset 203.
    for (const FiveToneDecItemType& item : fiveTone.DecCodes)
        WriteFiveToneDecItem(out, item);
    WriteFiveToneItem(out, fiveTone.PTTIDBegin);
    WriteFiveToneItem(out, fiveTone.PTTIDEnd);
    // 2 PTT ID items and 100 items at 53 bytes each: 203 + 106 + 5300 = 5609; the 16 frequencies
    // add 32 bytes, giving 5641.
    for (const FiveToneItemType& item : fiveTone.Items)
        WriteFiveToneItem(out, item);
    for (int16_t freq : fiveTone.UserToneFreq)
        out.I16(freq);
}

QByteArray WriteFiveToneData(const FiveToneDataType& fiveTone)
{
    ByteWriter out;
    WriteFiveToneData(out, fiveTone);
    return out.Bytes();
}

// Must mirror WriteFiveToneData field for field.
FiveToneDataType ReadFiveToneData(ByteReader& in)
{
    FiveToneDataType fiveTone;
    fiveTone.Spare0 = in.U8();
    fiveTone.DecodeResponse = in.U8();
    fiveTone.ToneStandard = in.U8();
    fiveTone.FiveToneIDLen = in.U8();
    fiveTone.ToneTime = in.U8();
    fiveTone.FiveToneID = in.Text(kFiveToneIDWidth);
    fiveTone.ResetTime = in.U8();
    fiveTone.PreSendDelay = in.U8();
    fiveTone.PostSendDelay = in.U8();
    fiveTone.PauseTime = in.U8();
    // PauseTime sits at offset 14, so FirstDelay starts at the odd offset 15.
    fiveTone.FirstDelay = in.I16();
    fiveTone.PauseCodeTime = in.I16();
    fiveTone.PauseCode = in.I16();
    fiveTone.PauseFirstDelay = in.I16();
    fiveTone.SideTone = in.I16();
    fiveTone.Separator = in.I16();
    for (FiveToneDecItemType& item : fiveTone.DecCodes)
        item = ReadFiveToneDecItem(in);
    fiveTone.PTTIDBegin = ReadFiveToneItem(in);
    fiveTone.PTTIDEnd = ReadFiveToneItem(in);
    for (FiveToneItemType& item : fiveTone.Items)
        item = ReadFiveToneItem(in);
    for (int16_t& freq : fiveTone.UserToneFreq)
        freq = in.I16();
    return fiveTone;
}

FiveToneDataType ReadFiveToneData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadFiveToneData(in);
}

}  // namespace zv::core
