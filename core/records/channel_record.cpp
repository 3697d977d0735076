/*
 * Converts a channel table entry to and from its fixed-length byte record. The writer puts out the
 * three leading integers, the three texts, 36 more 16-bit integers and the PTT ID code. The reader
 * takes them back in exactly the same order. The QByteArray overloads wrap the stream versions,
 * which can also be called on a shared reader or writer to place a channel inside a larger record.
 * The field order is the file layout, so reordering a field or leaving one out shifts every later
 * byte.
 */
#include "core/records/channel_record.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

// 3 integers (6 bytes) + 9 + 9 + 7 text bytes + 36 integers (72 bytes) + 5 text bytes = 108, the
// size of kCHDataSize.
void WriteCHData(ByteWriter& out, const CHDataType& ch)
{
    out.I16(ch.CHNo);
    out.I16(ch.Used);
    out.I16(ch.ScanSkip);
    out.Text(ch.RxFre, kFreTextWidth);
    out.Text(ch.TxOffset, kFreTextWidth);
    out.Text(ch.CHName, kCHNameWidth);
    // This list must match the pointer list in ReadCHData item by item.
    for (int16_t v : {ch.StepIndex, ch.TxInhibit, ch.Bandwidth, ch.En_CDCSS_Inv, ch.En_CDCSS_Hi,
                      ch.SigRelation, ch.Spare68, ch.Spare70, ch.OffsetDir, ch.TxPower,
                      ch.Talkaround, ch.De_CDCSS_Inv, ch.De_CDCSS_Hi, ch.Compander, ch.Spare84,
                      ch.En_CTC_Type, ch.De_CTC_Type, ch.En_CTCSS, ch.De_CTCSS, ch.En_CDCSS,
                      ch.De_CDCSS, ch.OptSignal, ch.Spare100, ch.TwoToneCode, ch.FiveToneCode,
                      ch.OptSigPttID, ch.Reverse, ch.Scrambler, ch.DTMFPttID, ch.FiveTonePttID,
                      ch.SqlMode, ch.DTMFCode, ch.ExtraDisplay, ch.BusyLock, ch.Spare124,
                      ch.PttIDDecode})
        out.I16(v);
    out.Text(ch.PttIDCode, kPttIDCodeWidth);
}

// Returns the bytes of one channel, suitable as one record of a channel file.
QByteArray WriteCHData(const CHDataType& ch)
{
    ByteWriter out;
    WriteCHData(out, ch);
    return out.Bytes();
}

CHDataType ReadCHData(ByteReader& in)
{
    CHDataType ch;
    ch.CHNo = in.I16();
    ch.Used = in.I16();
    ch.ScanSkip = in.I16();
    ch.RxFre = in.Text(kFreTextWidth);
    ch.TxOffset = in.Text(kFreTextWidth);
    ch.CHName = in.Text(kCHNameWidth);
    for (int16_t* v : {&ch.StepIndex, &ch.TxInhibit, &ch.Bandwidth, &ch.En_CDCSS_Inv,
                       &ch.En_CDCSS_Hi, &ch.SigRelation, &ch.Spare68, &ch.Spare70, &ch.OffsetDir,
                       &ch.TxPower, &ch.Talkaround, &ch.De_CDCSS_Inv, &ch.De_CDCSS_Hi,
                       &ch.Compander, &ch.Spare84, &ch.En_CTC_Type, &ch.De_CTC_Type, &ch.En_CTCSS,
                       &ch.De_CTCSS, &ch.En_CDCSS, &ch.De_CDCSS, &ch.OptSignal, &ch.Spare100,
                       &ch.TwoToneCode, &ch.FiveToneCode, &ch.OptSigPttID, &ch.Reverse,
                       &ch.Scrambler, &ch.DTMFPttID, &ch.FiveTonePttID, &ch.SqlMode, &ch.DTMFCode,
                       &ch.ExtraDisplay, &ch.BusyLock, &ch.Spare124, &ch.PttIDDecode})
        *v = in.I16();
    ch.PttIDCode = in.Text(kPttIDCodeWidth);
    return ch;
}

// Reads one channel from the start of the given bytes.
CHDataType ReadCHData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadCHData(in);
}

}  // namespace zv::core
