#pragma once
#include <QByteArray>
#include <cstdint>

#include "core/records/commu_book_record.h"
#include "core/records/function_records.h"

namespace zv::platform {
class ByteWriter;
class ByteReader;
}

namespace zv::core {

// The whole radio configuration except the channels and the embedded information: the one record
// of a data file.

inline constexpr int kRadioDataSize = 8620;

struct RadioDataType {
    int16_t BandCode = 0;   // band of the data
    FunDataType FunData;
    int16_t CHCount = 0;    // used entries of the channel table, 0..203 when sound
    CommuBookType CommuBook;
    uint8_t DecodeTime = 0; // 5-tone decode time, list index 0..200 (0..2000 in steps of 10)

    bool operator==(const RadioDataType&) const = default;
};

void WriteRadioData(platform::ByteWriter& out, const RadioDataType& data);
QByteArray WriteRadioData(const RadioDataType& data);
// Total: missing bytes read as 0 and every value, CHCount included, is kept as stored. Callers
// check the length and CHCount before they use the record.
RadioDataType ReadRadioData(platform::ByteReader& in);
RadioDataType ReadRadioData(const QByteArray& bytes);

}  // namespace zv::core
