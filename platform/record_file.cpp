#include "platform/record_file.h"

#include <QFile>

namespace zv::platform {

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
    const qint64 offset = qint64(recordLength) * (recordNo - 1);
    if (file.size() < offset + recordLength || !file.seek(offset))
        return std::nullopt;
    QByteArray data = file.read(recordLength);
    if (data.size() != recordLength)
        return std::nullopt;
    return data;
}

bool WriteRecords(const QString& path, int recordLength, const QByteArray& data, int recordNo)
{
    if (recordLength <= 0 || recordNo < 1 || data.size() % recordLength != 0)
        return false;
    QFile file(path);
    // ReadWrite keeps the existing contents: a write never shortens the file.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    if (!file.seek(qint64(recordLength) * (recordNo - 1)))
        return false;
    if (file.write(data) != data.size())
        return false;
    return file.flush();
}

}  // namespace zv::platform
