// The order of the communication book: by call ID, entries kept whole, Index renumbered.
#include <QtTest>

#include <algorithm>

#include "core/commu_book_sort.h"
#include "core/records/record_defaults.h"

using namespace zv::core;

namespace {

// "ID" + NUL, padded with spaces to the field, as the book holds a shorter ID.
QString ID(const char* digits)
{
    QString id = QString::fromLatin1(digits);
    if (id.size() < kCommuBookIDWidth)
        id += QChar(0);
    return id.leftJustified(kCommuBookIDWidth, QLatin1Char(' '));
}

CommuBookType BookOf(std::initializer_list<std::pair<QString, QString>> entries)
{
    CommuBookType book;
    for (int n = 0; n < kCommuBookCount; ++n) {
        book[size_t(n)].Index = int16_t(n);
        book[size_t(n)].ID = NulText(kCommuBookIDWidth);
        book[size_t(n)].Name = NulText(kCommuBookNameWidth);
    }
    int n = 0;
    for (const auto& [id, name] : entries) {
        book[size_t(n)].ID = id;
        book[size_t(n)].Name = name.leftJustified(kCommuBookNameWidth, QLatin1Char(' '));
        ++n;
    }
    return book;
}

QStringList Names(const CommuBookType& book, int count)
{
    QStringList names;
    for (int n = 0; n < count; ++n)
        names << book[size_t(n)].Name.trimmed();
    return names;
}

// Every entry's texts, to check that none was lost or duplicated.
QStringList Contents(const CommuBookType& book)
{
    QStringList all;
    for (const CommuBookItemType& entry : book)
        all << entry.ID + QLatin1Char('|') + entry.Name;
    all.sort();
    return all;
}

void CheckIndexes(const CommuBookType& book)
{
    for (int n = 0; n < kCommuBookCount; ++n)
        QCOMPARE(book[size_t(n)].Index, int16_t(n));
}

}  // namespace

class TestCommuBookSort : public QObject {
    Q_OBJECT

private slots:
    // A shorter ID ranks after the longer IDs it begins; an empty one after every ID.
    void ordersByCallID()
    {
        CommuBookType book = BookOf({{ID("2"), "P0"}, {ID("10"), "P1"}, {ID(""), "P2"},
                                     {ID("123"), "P3"}, {ID("12345"), "P4"}});
        const CommuBookType before = book;
        SortCommuBook(book);
        QCOMPARE(Names(book, 5), QStringList({"P1", "P4", "P3", "P0", "P2"}));
        QCOMPARE(book[0].ID, ID("10"));  // texts untouched, NUL and spaces included
        QCOMPARE(Contents(book), Contents(before));
        CheckIndexes(book);

        const CommuBookType once = book;
        SortCommuBook(book);
        QVERIFY(book == once);
    }

    void theDefaultBookKeepsItsOrder()
    {
        CommuBookType book = BookOf({});
        for (int n = 0; n < kCommuBookCount; ++n)
            book[size_t(n)].Name = QStringLiteral("E%1").arg(n).leftJustified(7, QLatin1Char(' '));
        const CommuBookType before = book;
        SortCommuBook(book);
        QVERIFY(book == before);
    }

    // Equal keys are never exchanged directly, but a smaller key can carry one past the other:
    // the order the radio has always received.
    void equalIDsFollowTheExchangeSort()
    {
        CommuBookType book = BookOf({{ID("5"), "AA"}, {ID("5"), "BB"}, {ID("1"), "CC"}});
        SortCommuBook(book);
        QCOMPARE(Names(book, 3), QStringList({"CC", "BB", "AA"}));
    }

    // Five spaces rank after every digit ID and before the empty ones.
    void spacesRankBeforeEmptyIDs()
    {
        CommuBookType book = BookOf({{ID(""), "E"}, {QStringLiteral("     "), "S"}, {ID("99999"), "N"}});
        SortCommuBook(book);
        QCOMPARE(Names(book, 3), QStringList({"N", "S", "E"}));
    }

    // A book from a file the program did not write: any Index values, characters that are not
    // hexadecimal digits. Every entry comes out once, in a fixed order, renumbered.
    void foreignBooksLoseNothing()
    {
        CommuBookType book = BookOf({{ID("1x"), "X"},
                                     {ID("19"), "NINE"},
                                     {ID("1"), "ONE"},
                                     {QString::fromUtf8("1\u00E9"), "ACUTE"},
                                     {ID("2"), "TWO"},
                                     {QStringLiteral("12"), "SHORT"}});  // a field not padded
        for (int n = 0; n < kCommuBookCount; ++n)
            book[size_t(n)].Index = int16_t(n % 3 == 0 ? 0 : -n);
        const CommuBookType before = book;
        SortCommuBook(book);
        QCOMPARE(Names(book, 6), QStringList({"SHORT", "NINE", "ONE", "ACUTE", "X", "TWO"}));
        QCOMPARE(Contents(book), Contents(before));
        CheckIndexes(book);
    }
};

QTEST_GUILESS_MAIN(TestCommuBookSort)
#include "tst_commu_book_sort.moc"
