/*
 * Reads and writes a communication book file as a single record of kCommuBookSize bytes, through
 * the platform record helpers and the book record's ReadCommuBook and WriteCommuBook.
 */
#include "core/commu_book_file.h"

#include "platform/record_file.h"

namespace zv::core {

std::optional<CommuBookType> ReadCommuBookFile(const QString& path)
{
    const std::optional<QByteArray> record = platform::ReadRecord(path, kCommuBookSize, 1);
    if (!record)
        return std::nullopt;
    return ReadCommuBook(*record);
}

bool WriteCommuBookFile(const QString& path, const CommuBookType& book)
{
    return platform::WriteRecords(path, kCommuBookSize, WriteCommuBook(book), 1);
}

}  // namespace zv::core
