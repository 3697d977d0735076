#pragma once
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "core/records/channel_record.h"
#include "core/records/radio_data_record.h"
#include "platform/whole_file.h"

namespace zv::core {

// A data file pair on disk: the data file (one record of 8620 bytes, nothing else) and its
// channel file (records of 108 bytes, as many as the data file's CHCount; a channel file may
// hold more records after them, which are ignored).

// The channel file of a data file: its name with the last three characters replaced by "fre"
// ("abc.dat" gives "abc.fre", "abc.data" gives "abc.dfre"). No value when that is the data file
// itself or a file outside the data file's folder.
std::optional<QString> ChannelFileName(const QString& dataPath);

struct DataFilePair {
    RadioDataType data;
    std::vector<CHDataType> channels;  // data.CHCount entries
};

// The data file's record alone; no value unless the file is exactly one record long.
std::optional<RadioDataType> ReadDataRecord(const QString& dataPath);

// Reads and checks a pair: the data file must be exactly one record long, its channel count lie
// in 0..203 and the channel file hold that many entries with distinct entry numbers 1..203, each
// with an RX frequency of nine decimal digits or "FFFFFFFFF" and a TX offset of nine decimal digits.
// No value when anything is missing or wrong; no file is created.
std::optional<DataFilePair> ReadDataFilePair(const QString& dataPath);

// Writes the channels (channels.size() of them) and the data record (data.CHCount is written as
// given), and any companion files with them (the test-data file), as one: when any of them cannot
// be written whole, every file keeps what it had and no new one is left behind. An existing data
// file is cut to its one record, a channel file keeps any records after the new ones.
bool WriteDataFilePair(const QString& dataPath, const RadioDataType& data, std::span<const CHDataType> channels,
                       const std::vector<platform::FileContents>& companions = {});

// The channel file alone: count entries of the data file's channel file, checked as above.
std::optional<std::vector<CHDataType>> LoadFreFile(const QString& dataPath, int count);

}  // namespace zv::core
