/*
 * Converts the function settings to and from one byte stream. Options, scan and alert settings
 * each have a stream writer and reader plus QByteArray wrappers. Option settings are 23 16-bit
 * words, the power-on text, the password switch and the password. Scan settings are 14 single
 * bytes and alert settings 12. WriteFunData and ReadFunData chain the parts in a fixed order on
 * one shared writer or reader: DTMF, two-tone, five-tone, option, scan, alert. Each part therefore
 * starts where the previous one ended. The two chains must list the parts in the same order,
 * because a read done in any other order would take one part's bytes as another's.
 */
#include "core/records/function_records.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

// 23 words (46 bytes) come before the power-on text; this list must stay in step with the pointer
// list in ReadOptionData.
void WriteOptionData(ByteWriter& out, const OptionDataType& o)
{
    for (int16_t word : {o.Opt0, o.Opt1, o.Opt2, o.Opt3, o.Opt4, o.Opt5, o.Opt6, o.Opt7, o.Opt8,
                         o.Opt9, o.Opt10, o.Opt11, o.Opt12, o.TailElimination, o.Opt14,
                         o.FunctionOperation, o.InnerFunctionOperation, o.InitKeys, o.Opt18,
                         o.Opt19, o.Opt20, o.Opt21, o.Opt22})
        out.I16(word);
    out.Text(o.PowerOnText, kPowerOnTextWidth);
    out.I16(o.PowerOnPassWordOn);
    out.Text(o.PowerOnPassWord, kPowerOnPassWordWidth);
}

QByteArray WriteOptionData(const OptionDataType& option)
{
    ByteWriter out;
    WriteOptionData(out, option);
    return out.Bytes();
}

// Reads through pointers so the field order is written once, in the same sequence as
// WriteOptionData.
OptionDataType ReadOptionData(ByteReader& in)
{
    OptionDataType o;
    for (int16_t* word : {&o.Opt0, &o.Opt1, &o.Opt2, &o.Opt3, &o.Opt4, &o.Opt5, &o.Opt6, &o.Opt7,
                          &o.Opt8, &o.Opt9, &o.Opt10, &o.Opt11, &o.Opt12, &o.TailElimination,
                          &o.Opt14, &o.FunctionOperation, &o.InnerFunctionOperation, &o.InitKeys,
                          &o.Opt18, &o.Opt19, &o.Opt20, &o.Opt21, &o.Opt22})
        *word = in.I16();
    o.PowerOnText = in.Text(kPowerOnTextWidth);
    o.PowerOnPassWordOn = in.I16();
    o.PowerOnPassWord = in.Text(kPowerOnPassWordWidth);
    return o;
}

OptionDataType ReadOptionData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadOptionData(in);
}

// Each of the 14 fields is one byte.
void WriteScanData(ByteWriter& out, const ScanDataType& s)
{
    for (uint8_t b : {s.ScanMode, s.PriorityMode, s.RevertCH, s.LookBackTimeA, s.LookBackTimeB,
                      s.RxResumeDelay, s.TxResumeDelay, s.ScanType, s.ScanEntryTone, s.DwellTime,
                      s.PriorityGroup1, s.PriorityCH1, s.PriorityGroup2, s.PriorityCH2})
        out.U8(b);
}

QByteArray WriteScanData(const ScanDataType& scan)
{
    ByteWriter out;
    WriteScanData(out, scan);
    return out.Bytes();
}

// Must list the same 14 fields in the same order as WriteScanData.
ScanDataType ReadScanData(ByteReader& in)
{
    ScanDataType s;
    for (uint8_t* b : {&s.ScanMode, &s.PriorityMode, &s.RevertCH, &s.LookBackTimeA,
                       &s.LookBackTimeB, &s.RxResumeDelay, &s.TxResumeDelay, &s.ScanType,
                       &s.ScanEntryTone, &s.DwellTime, &s.PriorityGroup1, &s.PriorityCH1,
                       &s.PriorityGroup2, &s.PriorityCH2})
        *b = in.U8();
    return s;
}

ScanDataType ReadScanData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadScanData(in);
}

// Each of the 12 fields is one byte.
void WriteAlertData(ByteWriter& out, const AlertDataType& a)
{
    for (uint8_t b : {a.AlarmType, a.IDCodeType, a.IDCodeIndex, a.AlarmTime, a.AlarmTxTime,
                      a.AlarmRxTime, a.AlarmCHSelect, a.AlarmCH, a.AlarmCycle,
                      a.LoneWorkerAutoDetect, a.PreAlertTime, a.LoneWorkerTime})
        out.U8(b);
}

QByteArray WriteAlertData(const AlertDataType& alert)
{
    ByteWriter out;
    WriteAlertData(out, alert);
    return out.Bytes();
}

// Must list the same 12 fields in the same order as WriteAlertData.
AlertDataType ReadAlertData(ByteReader& in)
{
    AlertDataType a;
    for (uint8_t* b : {&a.AlarmType, &a.IDCodeType, &a.IDCodeIndex, &a.AlarmTime,
                       &a.AlarmTxTime, &a.AlarmRxTime, &a.AlarmCHSelect, &a.AlarmCH,
                       &a.AlarmCycle, &a.LoneWorkerAutoDetect, &a.PreAlertTime,
                       &a.LoneWorkerTime})
        *b = in.U8();
    return a;
}

AlertDataType ReadAlertData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadAlertData(in);
}

// Every part is written straight after the previous one, with no padding or length prefix between
// parts.
void WriteFunData(ByteWriter& out, const FunDataType& fun)
{
    WriteDTMFData(out, fun.DTMF);
    WriteTwoToneData(out, fun.TwoTone);
    WriteFiveToneData(out, fun.FiveTone);
    WriteOptionData(out, fun.Option);
    WriteScanData(out, fun.Scan);
    WriteAlertData(out, fun.Alert);
}

QByteArray WriteFunData(const FunDataType& fun)
{
    ByteWriter out;
    WriteFunData(out, fun);
    return out.Bytes();
}

// The shared reader carries its position from one part to the next, so this sequence must match
// WriteFunData.
FunDataType ReadFunData(ByteReader& in)
{
    FunDataType fun;
    fun.DTMF = ReadDTMFData(in);
    fun.TwoTone = ReadTwoToneData(in);
    fun.FiveTone = ReadFiveToneData(in);
    fun.Option = ReadOptionData(in);
    fun.Scan = ReadScanData(in);
    fun.Alert = ReadAlertData(in);
    return fun;
}

// Reads the whole function block from the start of the given bytes.
FunDataType ReadFunData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadFunData(in);
}

}  // namespace zv::core
