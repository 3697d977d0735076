#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zv::platform {

// Files of fixed-length records, numbered from 1.
// A read never creates a file, and a short file gives no record (not zeros).
// A write creates a missing file and never shortens an existing one. It is written whole or not at
// all (platform/whole_file.h): a write that fails (a full disk) leaves the old file as it was.

std::optional<QByteArray> ReadRecord(const QString& path, int recordLength, int recordNo = 1);

// Reads records 1..count in one go; no value when the file holds fewer.
std::optional<QByteArray> ReadRecords(const QString& path, int recordLength, int count);

// Writes data (a whole number of records) starting at record recordNo; records between the end
// of a shorter file and recordNo become zeros.
bool WriteRecords(const QString& path, int recordLength, const QByteArray& data, int recordNo = 1);

// What WriteRecords would make of the file, for writing it together with others: its old bytes
// around the new records. No value when data is not a whole number of records, or the file exists
// but is no file or cannot be read.
std::optional<QByteArray> ContentsWithRecords(const QString& path, int recordLength, const QByteArray& data,
                                              int recordNo = 1);

}  // namespace zv::platform
