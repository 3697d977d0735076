/*
 * Serializes the whole radio configuration by chaining the field and sub-record codecs on one
 * writer or reader. Both directions must keep the same order (BandCode, function data, CHCount,
 * communication book, DecodeTime), or every later field shifts.
 */
#include "core/records/radio_data_record.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

void WriteRadioData(ByteWriter& out, const RadioDataType& data)
{
    out.I16(data.BandCode);
    WriteFunData(out, data.FunData);
    out.I16(data.CHCount);
    WriteCommuBook(out, data.CommuBook);
    out.U8(data.DecodeTime);
}

QByteArray WriteRadioData(const RadioDataType& data)
{
    ByteWriter out;
    WriteRadioData(out, data);
    return out.Bytes();
}

RadioDataType ReadRadioData(ByteReader& in)
{
    RadioDataType data;
    data.BandCode = in.I16();
    data.FunData = ReadFunData(in);
    data.CHCount = in.I16();
    data.CommuBook = ReadCommuBook(in);
    data.DecodeTime = in.U8();
    return data;
}

RadioDataType ReadRadioData(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadRadioData(in);
}

}  // namespace zv::core
