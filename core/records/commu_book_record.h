#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace zv::platform {
class ByteWriter;
class ByteReader;
}

namespace zv::core {

// The communication book: 128 entries of call ID and name. The same 1792 bytes are the book's part
// of the radio data record and the whole of a book file.

inline constexpr int kCommuBookCount = 128;
inline constexpr int kCommuBookIDWidth = 5;
inline constexpr int kCommuBookNameWidth = 7;

inline constexpr int kCommuBookItemSize = 14;
inline constexpr int kCommuBookSize = 1792;  // kCommuBookCount x kCommuBookItemSize

struct CommuBookItemType {
    int16_t Index = 0;  // entry number 0..127; renumbered when the book is sorted for the radio
    QString ID;         // 5 characters: call ID digits
    QString Name;       // 7 characters: A-Z, 0-9 and space

    bool operator==(const CommuBookItemType&) const = default;
};

using CommuBookType = std::array<CommuBookItemType, kCommuBookCount>;

void WriteCommuBookItem(platform::ByteWriter& out, const CommuBookItemType& item);
CommuBookItemType ReadCommuBookItem(platform::ByteReader& in);

void WriteCommuBook(platform::ByteWriter& out, const CommuBookType& book);
QByteArray WriteCommuBook(const CommuBookType& book);
CommuBookType ReadCommuBook(platform::ByteReader& in);
CommuBookType ReadCommuBook(const QByteArray& bytes);

}  // namespace zv::core
