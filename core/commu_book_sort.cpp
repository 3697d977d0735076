#include "core/commu_book_sort.h"

#include "core/code_helpers.h"

namespace zv::core {

namespace {

constexpr int kBlankPlace = 0xA;    // a space in the ID
constexpr int kEndedPlace = 0xB;    // a place after the ID has ended
constexpr int kUnexpected = 0xF;    // any character that is not a hexadecimal digit

int PlaceValue(QChar c)
{
    const int value = HexDigitValue(c);
    return value < 0 ? kUnexpected : value;
}

// The ID field's five places read as one hexadecimal number: spaces count as A, the places after
// the first NUL as B.
int SortKey(const QString& id)
{
    QString places = id.leftJustified(kCommuBookIDWidth, QLatin1Char(' '), true);
    places.replace(QLatin1Char(' '), QLatin1Char('A'));
    places = TrimFixStr(places);
    int key = 0;
    for (int i = 0; i < kCommuBookIDWidth; ++i)
        key = key * 16 + (i < places.size() ? PlaceValue(places.at(i)) : kEndedPlace);
    return key;
}

}  // namespace

void SortCommuBook(CommuBookType& book)
{
    std::array<int, kCommuBookCount> keys{};
    for (int p = 0; p < kCommuBookCount; ++p)
        keys[size_t(p)] = SortKey(book[size_t(p)].ID);

    // Exchange sort: it fixes where entries with equal keys end up, which the radio and the book
    // dialog have always shown.
    for (size_t i = 0; i + 1 < book.size(); ++i) {
        for (size_t j = i + 1; j < book.size(); ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(book[i], book[j]);
            }
        }
    }
    for (int k = 0; k < kCommuBookCount; ++k)
        book[size_t(k)].Index = int16_t(k);
}

}  // namespace zv::core
