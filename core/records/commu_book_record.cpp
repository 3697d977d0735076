/*
 * Converts the communication book to and from bytes. Each entry is an index followed by a 5-byte
 * ID and a 7-byte name, 14 bytes in all. The book writers and readers walk all 128 entries in
 * array order, giving the 1792 bytes that a book file and the book's part of the radio record both
 * use.
 */
#include "core/records/commu_book_record.h"

#include "platform/byte_codec.h"

namespace zv::core {

using platform::ByteReader;
using platform::ByteWriter;

// 2 + 5 + 7 = 14 bytes, the value of kCommuBookItemSize.
void WriteCommuBookItem(ByteWriter& out, const CommuBookItemType& item)
{
    out.I16(item.Index);
    out.Text(item.ID, kCommuBookIDWidth);
    out.Text(item.Name, kCommuBookNameWidth);
}

CommuBookItemType ReadCommuBookItem(ByteReader& in)
{
    CommuBookItemType item;
    item.Index = in.I16();
    item.ID = in.Text(kCommuBookIDWidth);
    item.Name = in.Text(kCommuBookNameWidth);
    return item;
}

void WriteCommuBook(ByteWriter& out, const CommuBookType& book)
{
    for (const CommuBookItemType& item : book)
        WriteCommuBookItem(out, item);
}

QByteArray WriteCommuBook(const CommuBookType& book)
{
    ByteWriter out;
    WriteCommuBook(out, book);
    return out.Bytes();
}

// Fills every one of the 128 entries, whether or not the source held data for it.
CommuBookType ReadCommuBook(ByteReader& in)
{
    CommuBookType book;
    for (CommuBookItemType& item : book)
        item = ReadCommuBookItem(in);
    return book;
}

CommuBookType ReadCommuBook(const QByteArray& bytes)
{
    ByteReader in(bytes);
    return ReadCommuBook(in);
}

}  // namespace zv::core
