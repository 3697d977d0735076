// The communication book in the radio image: IDs and names byte by byte, in the book's order.
#include <QtTest>

#include "core/code_helpers.h"
#include "core/records/record_defaults.h"
#include "link/image/commu_book_block.h"
#include "platform/ansi_text.h"
#include "signalling_fixture.h"

using namespace zv;
using zv::test::Bytes;
using zv::test::Ended;
using zv::test::FreshImage;

namespace {

// These are the only two image ranges the book may write; ChangedOutside returns -1 when no byte
// outside them differs.
const link::ImageRange kBookBlocks[] = {link::kCommuBookIDs, link::kCommuBookNames};

// Each entry's Index is its position, and its ID and Name are NUL texts of the field widths, which
// is how the packer sees an unused slot.
core::RadioDataType EmptyBook()
{
    core::RadioDataType data;
    for (int n = 0; n < core::kCommuBookCount; ++n) {
        data.CommuBook[size_t(n)].Index = int16_t(n);
        data.CommuBook[size_t(n)].ID = core::NulText(core::kCommuBookIDWidth);
        data.CommuBook[size_t(n)].Name = core::NulText(core::kCommuBookNameWidth);
    }
    return data;
}

}  // namespace

class TestCommuBookBlock : public QObject {
    Q_OBJECT

private slots:
    void roundTripOfAFullBook()
    {
        core::RadioDataType data = test::RichSignalling();
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataByDTMFCommuBook(data, image));
        QCOMPARE(data.CommuBook, test::RichBook());  // already in order: the sort keeps it
        // FreshImage is called again for the reference, so any byte the packer wrote outside the
        // two book blocks would show up as a difference.
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kBookBlocks), -1);

        core::RadioDataType back;
        // back starts as a default object, so every value compared afterwards must have come from
        // the image.
        link::SetDTMFCommuBookByCommData(image, back);
        QCOMPARE(back.CommuBook, data.CommuBook);
    }

    void anEmptyBookIsAllZero()
    {
        core::RadioDataType data = EmptyBook();
        link::Image image = FreshImage();
        // Filling with 0x5A separates bytes the packer wrote as zero from bytes it never touched.
        image.fill(0x5A);
        QVERIFY(link::SetCommDataByDTMFCommuBook(data, image));
        // The IDs take 640 bytes from 0x1980, five bytes for each entry; the names sit at 0x1C00
        // in eight-byte slots, of which only seven bytes are written.
        QCOMPARE(Bytes(image, 0x1980, 640), QByteArray(640, '\0'));
        for (int n = 0; n < core::kCommuBookCount; ++n) {
            QCOMPARE(Bytes(image, 0x1C00 + 8 * n, 7), QByteArray(7, '\0'));
            QCOMPARE(image[size_t(0x1C07 + 8 * n)], uint8_t(0x5A));  // never written
        }
    }

    void ids_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("five digits") << "12345" << QByteArray("12345") << "12345";
        QTest::newRow("three digits") << Ended(QStringLiteral("123"), 5) << QByteArray("123\0\0", 5) << "123";
        // Trailing spaces become NUL bytes, so "123  " is stored exactly like an ID that ends
        // after three characters.
        QTest::newRow("spaces after the digits") << "123  " << QByteArray("123\0\0", 5) << "123";
        QTest::newRow("empty") << Ended(QString(), 5) << QByteArray(5, '\0') << "";
        // This row and the three below expect an ID that is not a plain run of leading digits to
        // be stored as five zero bytes, which reads back as empty.
        QTest::newRow("a letter") << "12A  " << QByteArray(5, '\0') << "";
        QTest::newRow("a space inside") << "12 3 " << QByteArray(5, '\0') << "";
        QTest::newRow("a number that is not digits") << "1.5  " << QByteArray(5, '\0') << "";
        QTest::newRow("a leading blank") << " 12  " << QByteArray(5, '\0') << "";
    }
    void ids()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        core::RadioDataType data = EmptyBook();
        data.CommuBook[0].ID = id;
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataByDTMFCommuBook(data, image));
        // Entry 0's ID occupies the first five bytes of the ID block.
        QCOMPARE(Bytes(image, 0x1980, 5), bytes);

        core::RadioDataType back;
        link::SetDTMFCommuBookByCommData(image, back);
        // TrimFixStr is applied before the compare, so the row only fixes the visible characters
        // and not how the field is padded.
        QCOMPARE(core::TrimFixStr(back.CommuBook[0].ID), readBack);
    }

    void names()
    {
        core::RadioDataType data = EmptyBook();
        data.CommuBook[0].ID = QStringLiteral("1    ");
        data.CommuBook[0].Name = Ended(QStringLiteral("BOB"), 7);
        data.CommuBook[1].ID = QStringLiteral("2    ");
        data.CommuBook[1].Name = QStringLiteral("A B    ");
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataByDTMFCommuBook(data, image));
        // "BOB" is 42 4F 42 followed by zeros. In "A B    " the inner space stays 0x20 while the
        // trailing blanks become 0, and each slot's eighth byte follows the seven name bytes.
        QCOMPARE(Bytes(image, 0x1C00, 16), QByteArray::fromHex("424f420000000000" "4120420000000000"));

        core::RadioDataType back;
        link::SetDTMFCommuBookByCommData(image, back);
        QCOMPARE(back.CommuBook[0].Name, Ended(QStringLiteral("BOB"), 7));
        // The trailing spaces that were written as zeros read back as the ended form of "A B", not
        // as the spaces that were given.
        QCOMPARE(back.CommuBook[1].Name, Ended(QStringLiteral("A B"), 7));
    }

    // What a radio may hold: IDs ended by any non-digit, names ended by 0xFF or by the field.
    void readingTheRadio_data()
    {
        QTest::addColumn<QByteArray>("idBytes");
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // On reading, a non-digit ends the ID, so "12A34" keeps only "12".
        QTest::newRow("a letter ends the ID") << QByteArray("12A34") << QByteArray("AB\0\0\0\0\0\0", 8)
                                              << Ended(QStringLiteral("12"), 5) << Ended(QStringLiteral("AB"), 7);
        // All-0xFF bytes, as in erased memory, read back as an empty ID and an empty name.
        QTest::newRow("erased") << QByteArray(5, '\xFF') << QByteArray(8, '\xFF') << Ended(QString(), 5)
                                << Ended(QString(), 7);
        // Only seven of the eight name bytes are kept, so "ABCDEFGH" becomes "ABCDEFG".
        QTest::newRow("eight name bytes") << QByteArray("54321") << QByteArray("ABCDEFGH")
                                          << QStringLiteral("54321") << QStringLiteral("ABCDEFG");
        // A 0xFF byte ends the name, so "XY\xFFZZZZZ" gives "XY".
        QTest::newRow("name ended by 0xFF") << QByteArray("9\0\0\0\0", 5) << QByteArray("XY\xFFZZZZZ")
                                            << Ended(QStringLiteral("9"), 5) << Ended(QStringLiteral("XY"), 7);
    }
    void readingTheRadio()
    {
        QFETCH(QByteArray, idBytes);
        QFETCH(QByteArray, nameBytes);
        QFETCH(QString, id);
        QFETCH(QString, name);
        link::Image image = FreshImage();
        // Entry 127 is the last slot: its ID starts at 0x1980 + 635 and its name at 0x1C00 + 1016.
        std::copy(idBytes.begin(), idBytes.end(), image.begin() + 0x1980 + 5 * 127);
        std::copy(nameBytes.begin(), nameBytes.end(), image.begin() + 0x1C00 + 8 * 127);
        // Starting from full data checks that reading overwrites the old entry and sets its Index,
        // rather than leaving earlier values in place.
        core::RadioDataType data = test::RichSignalling();
        link::SetDTMFCommuBookByCommData(image, data);
        QCOMPARE(data.CommuBook[127].ID, id);
        QCOMPARE(data.CommuBook[127].Name, name);
        QCOMPARE(data.CommuBook[127].Index, int16_t(127));
    }

    // The book goes out sorted by call ID, and stays sorted in the radio data.
    void theBookIsSortedBeforeItIsPacked()
    {
        core::RadioDataType data = EmptyBook();
        // The expected order below is "10", "12345", "123", "2", then the empty ID. IDs compare
        // character by character, an ID that begins another longer one comes after it ("12345"
        // before "123"), and the empty ID comes last.
        const char* ids[] = {"2", "10", "", "123", "12345"};
        for (int n = 0; n < 5; ++n) {
            data.CommuBook[size_t(n)].ID = Ended(QString::fromLatin1(ids[n]), 5);
            data.CommuBook[size_t(n)].Name = Ended(QStringLiteral("N%1").arg(n), 7);
        }
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataByDTMFCommuBook(data, image));
        QCOMPARE(Bytes(image, 0x1980, 25), QByteArray("10\0\0\0" "12345" "123\0\0" "2\0\0\0\0" "\0\0\0\0\0", 25));
        // Each name moves with its ID, so the names come out as N1, N4, N3, N0, N2.
        QCOMPARE(Bytes(image, 0x1C00, 40), QByteArray("N1\0\0\0\0\0\0" "N4\0\0\0\0\0\0" "N3\0\0\0\0\0\0"
                                                      "N0\0\0\0\0\0\0" "N2\0\0\0\0\0\0", 40));
        // After the sort, every Index is renumbered to the entry's new position.
        for (int n = 0; n < core::kCommuBookCount; ++n)
            QCOMPARE(data.CommuBook[size_t(n)].Index, int16_t(n));
    }

    void aNameCharacterOfTwoBytesIsRefusedAfterTheSort()
    {
        core::RadioDataType data = EmptyBook();
        data.CommuBook[0].ID = Ended(QStringLiteral("9"), 5);
        data.CommuBook[1].ID = Ended(QStringLiteral("1"), 5);
        // This is a character that takes two bytes under the Chinese code page, which the
        // seven-byte name field is expected to refuse.
        data.CommuBook[1].Name = QString::fromUtf8("\u4E2D");
        link::Image image = FreshImage();
        // The code page is changed only around the call and reset right after it, so later tests
        // see the default again.
        platform::SetAnsiCodePageChinese(true);
        const bool packed = link::SetCommDataByDTMFCommuBook(data, image);
        platform::SetAnsiCodePageChinese(false);
        QVERIFY(!packed);
        // The sort has already changed the radio data even though packing failed: the ID "1" from
        // entry 1 is now first.
        QCOMPARE(core::TrimFixStr(data.CommuBook[0].ID), QStringLiteral("1"));
        // A refused book leaves the image unchanged outside the two book blocks.
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kBookBlocks), -1);
    }
};

QTEST_GUILESS_MAIN(TestCommuBookBlock)
#include "tst_commu_book_block.moc"
