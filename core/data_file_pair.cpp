/*
 * Reads and writes the data file pair. The data file holds one RadioDataType record of exactly
 * kRadioDataSize bytes. The channel file beside it takes its name from the data path with the last
 * three characters swapped for "fre". Reading takes the record first and then its CHCount channel
 * records, and rejects the pair unless every channel number is unique within 1..CHNoVFO and every
 * frequency field is well formed. Writing encodes both, keeps any channel records past the new
 * ones, and passes every file, companions included, to one platform::ReplaceFiles call.
 */
#include "core/data_file_pair.h"

#include "core/code_helpers.h"
#include "core/frequency_text.h"
#include "platform/byte_codec.h"
#include "platform/record_file.h"
#include "platform/whole_file.h"

#include <QFileInfo>
#include <algorithm>
#include <bitset>

namespace zv::core {

namespace {

const QLatin1String kChannelSuffix("fre");

bool ChannelNumbersSound(const std::vector<CHDataType>& channels)
{
    // There is one bit per possible number 0..CHNoVFO, and a second channel with the same number
    // rejects the whole file.
    std::bitset<CHNoVFO + 1> seen;
    for (const CHDataType& ch : channels) {
        if (ch.CHNo < 1 || ch.CHNo > CHNoVFO || seen.test(ch.CHNo))
            return false;
        seen.set(ch.CHNo);
    }
    return true;
}

// RX is nine decimal digits or the empty marker, TX nine decimal digits: anything else would show
// "Not IsNumeric" at every redraw of the grid and could not be sent to the radio.
bool ChannelFrequenciesSound(const std::vector<CHDataType>& channels)
{
    return std::all_of(channels.begin(), channels.end(), [](const CHDataType& ch) {
        const bool rx = ch.RxFre == QLatin1String(kEmptyFreData)
                     || (ch.RxFre.size() == kFreTextWidth && IsDecimalDigits(ch.RxFre));
        const bool tx = ch.TxOffset.size() == kFreTextWidth && IsDecimalDigits(ch.TxOffset);
        return rx && tx;
    });
}

}  // namespace

std::optional<QString> ChannelFileName(const QString& dataPath)
{
    // A path of three characters or fewer has no extension to swap.
    if (dataPath.size() <= 3)
        return std::nullopt;
    const QString name = dataPath.left(dataPath.size() - 3) + kChannelSuffix;
    const QFileInfo data(dataPath);
    const QFileInfo channel(name);
    // The name is refused when it would leave the data file's folder or name the data file itself;
    // a data path "x.fre" would map onto itself.
    if (channel.fileName().isEmpty() || channel.absolutePath() != data.absolutePath()
        || channel.absoluteFilePath() == data.absoluteFilePath())
        return std::nullopt;
    return name;
}

std::optional<std::vector<CHDataType>> LoadFreFile(const QString& dataPath, int count)
{
    const std::optional<QString> name = ChannelFileName(dataPath);
    if (!name || count < 0 || count > kCHTableSize)
        return std::nullopt;
    std::vector<CHDataType> channels;
    if (count == 0)
        return channels;  // nothing to read: the channel file need not exist
    const std::optional<QByteArray> bytes = platform::ReadRecords(*name, kCHDataSize, count);
    if (!bytes)
        return std::nullopt;
    platform::ByteReader in(*bytes);
    channels.reserve(count);
    for (int i = 0; i < count; ++i)
        channels.push_back(ReadCHData(in));
    if (!ChannelNumbersSound(channels) || !ChannelFrequenciesSound(channels))
        return std::nullopt;
    return channels;
}

std::optional<RadioDataType> ReadDataRecord(const QString& dataPath)
{
    const QFileInfo info(dataPath);
    // A file of any other size, even one byte longer, is refused before any byte of it is decoded.
    if (!info.isFile() || info.size() != kRadioDataSize)
        return std::nullopt;
    const std::optional<QByteArray> record = platform::ReadRecord(dataPath, kRadioDataSize);
    if (!record)
        return std::nullopt;
    return ReadRadioData(*record);
}

std::optional<DataFilePair> ReadDataFilePair(const QString& dataPath)
{
    const std::optional<RadioDataType> data = ReadDataRecord(dataPath);
    if (!data)
        return std::nullopt;
    DataFilePair pair;
    pair.data = *data;
    // The count comes from the record just read, so the channel file is read only once the data
    // record has been accepted.
    auto channels = LoadFreFile(dataPath, pair.data.CHCount);
    if (!channels)
        return std::nullopt;
    pair.channels = std::move(*channels);
    return pair;
}

bool WriteDataFilePair(const QString& dataPath, const RadioDataType& data, std::span<const CHDataType> channels,
                       const std::vector<platform::FileContents>& companions)
{
    const std::optional<QString> channelName = ChannelFileName(dataPath);
    if (!channelName || channels.size() > size_t(kCHTableSize))
        return false;
    const QByteArray record = WriteRadioData(data);
    platform::ByteWriter out;
    for (const CHDataType& ch : channels)
        WriteCHData(out, ch);
    // Both sizes are checked before any file is touched, so a record of the wrong size writes
    // nothing.
    if (record.size() != kRadioDataSize || out.Size() != int(channels.size()) * kCHDataSize)
        return false;
    // The channel file keeps any records after the new ones; the data file holds its one record
    // and nothing else.
    const std::optional<QByteArray> channelFile = platform::ContentsWithRecords(*channelName, kCHDataSize, out.Bytes());
    if (!channelFile)
        return false;
    // The channel file, the data file and any companion such as the ".ted" file go to ReplaceFiles
    // in one call.
    std::vector<platform::FileContents> files{{*channelName, *channelFile}, {dataPath, record}};
    files.insert(files.end(), companions.begin(), companions.end());
    return platform::ReplaceFiles(files);
}

}  // namespace zv::core
