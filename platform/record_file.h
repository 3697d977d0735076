#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zv::platform {

// Files of fixed-length records, numbered from 1.
// A read never creates a file, and a short file gives no record (not zeros).
// A write creates a missing file and never shortens an existing one. It replaces the file whole
// once the new contents are on disk, so a write that fails (a full disk) leaves the old file as it
// was rather than half overwritten.

std::optional<QByteArray> ReadRecord(const QString& path, int recordLength, int recordNo = 1);

// Reads records 1..count in one go; no value when the file holds fewer.
std::optional<QByteArray> ReadRecords(const QString& path, int recordLength, int count);

// Writes data (a whole number of records) starting at record recordNo; records between the end
// of a shorter file and recordNo become zeros.
bool WriteRecords(const QString& path, int recordLength, const QByteArray& data, int recordNo = 1);

// The whole contents of a file, read at once; no value when it cannot be read (or does not exist).
std::optional<QByteArray> ReadWholeFile(const QString& path);

// Replaces the file by contents, in the same way: the old file stays until the new one is whole.
bool ReplaceFile(const QString& path, const QByteArray& contents);

}  // namespace zv::platform
