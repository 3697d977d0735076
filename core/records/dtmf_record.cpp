/*
 * Converts the DTMF settings to and from a byte stream. The 16 code memories come first, each a
 * 24-character code followed by its length. After them come the PTT ID begin and end codes, the
 * kill and stun codes, and the single-value settings in declaration order. The reader follows the
 * writer field for field, so the two must be changed together. The QByteArray overloads let a DTMF
 * block stand alone, while the stream versions let it sit inside a larger record such as the one
 * built by WriteFunData.
 */
#include "core/records/dtmf_record.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

// 24 text bytes + 2 = 26, the value of kDTMFCodeItemSize.
void WriteDTMFCodeItem(ByteWriter& out, const DTMFCodeItemType& item)
{
    out.Text(item.Code, kDTMFCodeWidth);
    out.I16(item.CodeLen);
}

DTMFCodeItemType ReadDTMFCodeItem(ByteReader& in)
{
    DTMFCodeItemType item;
    item.Code = in.Text(kDTMFCodeWidth);
    item.CodeLen = in.I16();
    return item;
}

void WriteDTMFData(ByteWriter& out, const DTMFDataType& dtmf)
{
    // 16 items of 26 bytes fill the first 416 bytes.
    for (const DTMFCodeItemType& item : dtmf.CodeList)
        WriteDTMFCodeItem(out, item);
    out.Text(dtmf.PTTIDBegin, kDTMFCodeWidth);
    out.I16(dtmf.PTTIDBeginLen);
    out.Text(dtmf.PTTIDEnd, kDTMFCodeWidth);
    out.I16(dtmf.PTTIDEndLen);
    // Kill and stun codes use the 14-byte width, not the 24 of the other codes.
    out.Text(dtmf.KillCode, kDTMFKillCodeWidth);
    out.I16(dtmf.KillLen);
    out.Text(dtmf.StunCode, kDTMFKillCodeWidth);
    out.I16(dtmf.StunLen);
    // PTTIDMode is stored in files too.
    out.I16(dtmf.ANI);
    out.I16(dtmf.SendTime);
    out.I16(dtmf.PTTIDMode);
    // Byte running total: 416 + 26 + 26 + 16 + 16 + 6 = 506 before the 3-byte ID, then 9 integers
    // (18 bytes) give the 527 of kDTMFDataSize.
    out.Text(dtmf.DTMFID, kDTMFIDWidth);
    out.I16(dtmf.Separator);
    out.I16(dtmf.GroupCode);
    out.I16(dtmf.DecodeResponse);
    out.I16(dtmf.FirstDelay);
    out.I16(dtmf.PreSendDelay);
    out.I16(dtmf.ResetTime);
    out.I16(dtmf.PostSendDelay);
    out.I16(dtmf.PauseTime);
    out.I16(dtmf.SideTone);
}

QByteArray WriteDTMFData(const DTMFDataType& dtmf)
{
    ByteWriter out;
    WriteDTMFData(out, dtmf);
    return out.Bytes();
}

// Must read in exactly the order WriteDTMFData writes.
DTMFDataType ReadDTMFData(ByteReader& in)
{
    DTMFDataType dtmf;
    for (DTMFCodeItemType& item : dtmf.CodeList)
        item = ReadDTMFCodeItem(in);
    dtmf.PTTIDBegin = in.Text(kDTMFCodeWidth);
    dtmf.PTTIDBeginLen = in.I16();
    dtmf.PTTIDEnd = in.Text(kDTMFCodeWidth);
    dtmf.PTTIDEndLen = in.I16();
    dtmf.KillCode = in.Text(kDTMFKillCodeWidth);
    dtmf.KillLen = in.I16();
    dtmf.StunCode = in.Text(kDTMFKillCodeWidth);
    dtmf.StunLen = in.I16();
    dtmf.ANI = in.I16();
    dtmf.SendTime = in.I16();
    dtmf.PTTIDMode = in.I16();
    dtmf.DTMFID = in.Text(kDTMFIDWidth);
    dtmf.Separator = in.I16();
    dtmf.GroupCode = in.I16();
    dtmf.DecodeResponse = in.I16();
    dtmf.FirstDelay = in.I16();
    dtmf.PreSendDelay = in.I16();
    dtmf.ResetTime = in.I16();
    dtmf.PostSendDelay = in.I16();
    dtmf.PauseTime = in.I16();
    dtmf.SideTone = in.I16();
    return dtmf;
}

DTMFDataType ReadDTMFData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadDTMFData(in);
}

}  // namespace zv::core
