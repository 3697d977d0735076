#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zv::platform {

// Files of fixed-length records, numbered from 1.
// A read never creates a file, and a short file gives no record (not zeros).
// A write creates a missing file and never shortens an existing one.

std::optional<QByteArray> ReadRecord(const QString& path, int recordLength, int recordNo = 1);

// Reads records 1..count in one go; no value when the file holds fewer.
std::optional<QByteArray> ReadRecords(const QString& path, int recordLength, int count);

// Writes data (a whole number of records) starting at record recordNo.
bool WriteRecords(const QString& path, int recordLength, const QByteArray& data, int recordNo = 1);

}  // namespace zv::platform
