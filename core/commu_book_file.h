#pragma once
#include <QString>
#include <optional>

#include "core/records/commu_book_record.h"

namespace zv::core {

// A communication book file: one record of 1792 bytes at the start of the file, the 128 entries
// in book order with their Index, nothing before or after them. One book file can go into any
// number of radios through the book dialog.

// The book of a file, read from its first 1792 bytes. No value when the file is missing, cannot be
// read or is shorter than a book; a longer file is read from its start (our export writes into
// longer files and leaves their tail). Reading never creates a file.
std::optional<CommuBookType> ReadCommuBookFile(const QString& path);

// Writes the book as it stands (no sorting, Index as held) into the first 1792 bytes of the file:
// a new file is 1792 bytes long, a longer one keeps what lies after the book. False when the file
// cannot be written; the file is then as it was.
bool WriteCommuBookFile(const QString& path, const CommuBookType& book);

}  // namespace zv::core
