/*
 * Reads and writes files of fixed-length records numbered from 1, with offsets computed as
 * recordLength × (recordNo − 1) in 64-bit arithmetic. Reads give no value unless the whole range
 * is present. Writes build the complete new file in memory and hand it to ReplaceFile.
 */
#include "platform/record_file.h"

#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>

namespace zv::platform {

// A count of 0 passes every check and gives an empty array for an existing file, while a missing
// file still gives no value.
std::optional<QByteArray> ReadRecords(const QString& path, int recordLength, int count)
{
    if (recordLength <= 0 || count < 0)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 want = qint64(recordLength) * count;
    if (file.size() < want)
        return std::nullopt;
    QByteArray data = file.read(want);
    if (data.size() != want)
        return std::nullopt;
    return data;
}

std::optional<QByteArray> ReadRecord(const QString& path, int recordLength, int recordNo)
{
    if (recordNo < 1)
        return std::nullopt;
    QFile file(path);
    if (recordLength <= 0 || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Example: length 16 and record 3 give offset 32, so the file must hold at least 48 bytes.
    const qint64 offset = qint64(recordLength) * (recordNo - 1);
    if (file.size() < offset + recordLength || !file.seek(offset))
        return std::nullopt;
    QByteArray data = file.read(recordLength);
    if (data.size() != recordLength)
        return std::nullopt;
    return data;
}

std::optional<QByteArray> ContentsWithRecords(const QString& path, int recordLength, const QByteArray& data,
                                              int recordNo)
{
    if (recordLength <= 0 || recordNo < 1 || data.size() % recordLength != 0)
        return std::nullopt;
    QByteArray contents;
    const QFileInfo info(path);
    if (info.exists()) {
        // A path that exists but is not a regular file, or cannot be read, gives no value, so the
        // write fails rather than replacing it.
        const std::optional<QByteArray> old = info.isFile() ? ReadWholeFile(path) : std::nullopt;
        if (!old)
            return std::nullopt;
        contents = *old;
    }
    const qint64 offset = qint64(recordLength) * (recordNo - 1);
    // The old contents stay around the new records: a write never shortens the file.
    if (contents.size() < offset + data.size())
        contents.resize(offset + data.size(), '\0');
    // Example: a 10-byte file, length 8, one record at number 3: offset 16, contents grown to 24
    // with zeros at bytes 10..15, then bytes 16..23 replaced.
    contents.replace(offset, data.size(), data);
    return contents;
}

bool WriteRecords(const QString& path, int recordLength, const QByteArray& data, int recordNo)
{
    const std::optional<QByteArray> contents = ContentsWithRecords(path, recordLength, data, recordNo);
    return contents && ReplaceFile(path, *contents);
}

}  // namespace zv::platform
