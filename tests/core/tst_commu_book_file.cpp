// The communication book's cell rules (what a cell stores, which keys it takes) and its book file.
#include <QtTest>

#include "core/commu_book_cell.h"
#include "core/commu_book_file.h"
#include "core/records/record_defaults.h"
#include "support/test_home.h"

using namespace zv;
using namespace zv::core;

namespace {

// A book whose every entry differs from the next, Index deliberately not the position.
CommuBookType NumberedBook()
{
    CommuBookType book;
    for (int n = 0; n < kCommuBookCount; ++n) {
        // The Index runs from 1000 to 1127, so a reader that used positions in place of stored
        // values would fail the equality check.
        book[size_t(n)].Index = int16_t(1000 + n);
        // The fields go through BookCellField, so they already hold their stored form, padding
        // included. That lets the read-back book compare equal.
        book[size_t(n)].ID = BookCellField(kBookIDColumn, QString::number(n));
        book[size_t(n)].Name = BookCellField(kBookNameColumn, QStringLiteral("N%1").arg(n));
    }
    return book;
}

}  // namespace

class TestCommuBookFile : public QObject {
    Q_OBJECT

private slots:
    // ID fields are five characters and name fields seven. Shorter text, after its trailing spaces
    // are removed, gets a NUL and then spaces up to the full width. An empty ID gets two NULs.
    // Text is cut at an embedded NUL.
    void cellFields_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("short ID gets one NUL") << kBookIDColumn << "123" << QByteArray::fromHex("3132330020");
        QTest::newRow("full ID unchanged") << kBookIDColumn << "12345" << QByteArray("12345");
        QTest::newRow("empty ID: two NULs") << kBookIDColumn << "" << QByteArray::fromHex("0000202020");
        QTest::newRow("trailing spaces go first") << kBookIDColumn << "12   " << QByteArray::fromHex("3132002020");
        QTest::newRow("short name gets one NUL") << kBookNameColumn << "AB" << QByteArray::fromHex("41420020202020");
        QTest::newRow("full name unchanged") << kBookNameColumn << "ABC 123" << QByteArray("ABC 123");
        QTest::newRow("empty name: one NUL") << kBookNameColumn << "" << QByteArray::fromHex("00202020202020");
        QTest::newRow("cut at the NUL") << kBookNameColumn << QStringLiteral("AB") + QChar(0) + "CD"
                                        << QByteArray::fromHex("41420020202020");
        QTest::newRow("no other column") << 0 << "12" << QByteArray();
    }
    void cellFields()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        // The comparison is on Latin-1 bytes, so embedded NULs and the padding count toward
        // equality.
        QCOMPARE(BookCellField(column, text).toLatin1(), stored);
    }

    // BookCellKey returns the key to accept, possibly changed, or 0 to reject it. The copy, paste,
    // cut and Enter controls are rejected in both columns, while backspace and DEL pass.
    void cellKeys_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("taken");
        const int id = kBookIDColumn, name = kBookNameColumn;
        for (int column : {id, name}) {
            // The prefix keeps the row names of the two columns apart.
            const QByteArray c = column == id ? "ID " : "name ";
            QTest::newRow(c + "Ctrl+C") << column << 3 << 0;
            QTest::newRow(c + "Ctrl+V") << column << 22 << 0;
            QTest::newRow(c + "Ctrl+X") << column << 24 << 0;
            QTest::newRow(c + "Enter") << column << 13 << 0;
            QTest::newRow(c + "Backspace") << column << 8 << 8;
            QTest::newRow(c + "DEL") << column << 127 << 127;
            QTest::newRow(c + "above 127") << column << 0xE9 << 0;
            QTest::newRow(c + "digit") << column << int('7') << int('7');
        }
        // The ID column takes only digits.
        QTest::newRow("ID letter") << id << int('a') << 0;
        QTest::newRow("ID space") << id << int(' ') << 0;
        QTest::newRow("ID backslash") << id << int('\\') << 0;
        // The name column upper-cases small letters and takes capitals, digits and the space, but
        // no punctuation.
        QTest::newRow("name small letter") << name << int('a') << int('A');
        QTest::newRow("name capital") << name << int('Z') << int('Z');
        QTest::newRow("name space") << name << int(' ') << int(' ');
        QTest::newRow("name backslash") << name << int('\\') << 0;
        QTest::newRow("name tilde") << name << int('~') << 0;
        QTest::newRow("name punctuation") << name << int('-') << 0;
    }
    void cellKeys()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(int, taken);
        QCOMPARE(BookCellKey(column, key), taken);
    }

    // Entry n at 14n: Index little-endian, then the ID and name bytes as held, NULs and spaces too.
    void writesANewFileEntryByEntry()
    {
        test::TestHome home;
        const CommuBookType book = NumberedBook();
        QVERIFY(WriteCommuBookFile(home.file("book.cb"), book));
        const QByteArray bytes = home.readFile("book.cb");
        // 1792 bytes is 128 entries of 14: 2 bytes of Index, 5 of ID and 7 of name.
        QCOMPARE(bytes.size(), 1792);
        // Entry 0 holds Index 1000, then "0" padded to five characters and "N0" padded to seven.
        QCOMPARE(bytes.mid(0, 14), QByteArray::fromHex("e803") + QByteArray("0\0   N0\0    ", 12));
        // The last entry starts at 14×127 = 1778 and holds Index 1127.
        QCOMPARE(bytes.mid(14 * 127, 14), QByteArray::fromHex("6704") + QByteArray("127\0 N127\0  ", 12));
        QCOMPARE(*ReadCommuBookFile(home.file("book.cb")), book);
    }

    // Writing over a longer file replaces its first 1792 bytes; reading such a file takes them.
    void aLongerFileKeepsItsTail()
    {
        test::TestHome home;
        // 3000 bytes of filler are longer than one book, so any tail that survives can be seen.
        const QByteArray old(3000, '\x5A');
        home.writeFile("long.cb", old);
        QVERIFY(WriteCommuBookFile(home.file("long.cb"), NumberedBook()));
        const QByteArray bytes = home.readFile("long.cb");
        // The size stays at 3000, so the write does not truncate the file.
        QCOMPARE(bytes.size(), 3000);
        QCOMPARE(bytes.mid(1792), old.mid(1792));
        QCOMPARE(*ReadCommuBookFile(home.file("long.cb")), NumberedBook());
    }

    // A missing file, a file shorter than 1792 bytes, and a folder all give no book.
    void unreadableFilesGiveNoBook_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("missing") << "missing.cb" << QByteArray();
        QTest::newRow("100 bytes") << "short.cb" << QByteArray(100, '1');
        QTest::newRow("one byte short") << "short.cb" << QByteArray(1791, '1');
        QTest::newRow("a folder") << "folder.cb" << QByteArray();
    }
    void unreadableFilesGiveNoBook()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        test::TestHome home;
        // The missing and folder rows have empty contents, so no file is written for them.
        if (!contents.isEmpty())
            home.writeFile(name, contents);
        if (name == QLatin1String("folder.cb"))
            QVERIFY(QDir(home.path()).mkdir(name));
        const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(!ReadCommuBookFile(home.file(name)));
        // A failed read must not create or remove anything in the folder.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (!contents.isEmpty())
            QCOMPARE(home.readFile(name), contents);
    }

    void aFolderThatCannotTakeTheFileFails()
    {
        test::TestHome home;
        // The parent folders do not exist, so the write has to fail.
        QVERIFY(!WriteCommuBookFile(home.file("no/such/folder/book.cb"), NumberedBook()));
        // The failed write must not have created any of the missing folders.
        QVERIFY(!QFile::exists(home.file("no")));
    }
};

QTEST_GUILESS_MAIN(TestCommuBookFile)
#include "tst_commu_book_file.moc"
