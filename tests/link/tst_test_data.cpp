// Factory test mode: the marker file that opens it, and the calibration block that travels with the
// data files as a ".ted" file and takes part in the snapshot and the modified check.

#include "../core/data_file_fixture.h"
#include "core/data_compare.h"
#include "core/data_file.h"
#include "core/data_file_hooks.h"
#include "link/factory_words.h"
#include "link/link_state.h"
#include "link/test_data.h"

#include "support/test_home.h"

#include <QFile>
#include <QTest>

using namespace zv;

namespace {

// Fills a test block with bytes that count up from first; Block(0x40) holds 0x40, 0x41 and so on,
// wrapping past 0xFF. Each call site uses a different start, so the compares show which block a
// copy came from.
link::TestBlock Block(uint8_t first)
{
    link::TestBlock block{};
    for (int i = 0; i < link::kTestDataLen; ++i)
        block[size_t(i)] = uint8_t(first + i);
    return block;
}

}  // namespace

class TestTestData : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function; resetting the data, link and test-data globals keeps one
    // test's blocks, paths and mode from leaking into the next.
    void init()
    {
        test::ResetDataState();
        link::ResetLinkState();
        link::ResetTestData();
    }

    // The match is case-sensitive. Trailing spaces and a NUL end the phrase, but a leading space
    // or a CR LF after it do not match. Only the first 128 bytes are read, so text after them is
    // ignored, while the same text one byte earlier spoils the match.
    void markerFileOpensTestMode_data()
    {
        const QByteArray phrase(link::kTestModeMarkerPhrase);
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("testMode");
        QTest::newRow("the phrase") << true << phrase << true;
        QTest::newRow("trailing spaces and a line end") << true << phrase + "    " << true;
        QTest::newRow("cut at a NUL") << true << phrase + QByteArray(1, '\0') + "anything" << true;
        QTest::newRow("other case") << true << phrase.toLower() << false;
        QTest::newRow("a leading space") << true << " " + phrase << false;
        QTest::newRow("a line end after it") << true << phrase + "\r\n" << false;
        QTest::newRow("longer than 128 bytes: only the first 128 count")
            << true << phrase + QByteArray(96, ' ') + "more text" << true;
        QTest::newRow("longer than 128 bytes, text within them") << true << phrase + QByteArray(95, ' ') + "x" << false;
        QTest::newRow("empty") << true << QByteArray() << false;
        QTest::newRow("missing") << false << QByteArray() << false;
    }
    void markerFileOpensTestMode()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(bool, testMode);
        test::TestHome home;
        if (exists)
            home.writeFile("TestData.ini", content);
        // The block and the mode are set beforehand. The compares then show that CheckTestMode
        // decides the mode afresh and clears both blocks, whether the file opens test mode or not.
        link::TestData = Block(1);
        link::TestMode = 1;
        link::CheckTestMode();
        QCOMPARE(link::TestMode != 0, testMode);
        QCOMPARE(link::TestData, link::TestBlock{});
        QCOMPARE(link::TestDataFile, link::TestBlock{});
    }

    // The last four characters are replaced with ".ted": "/a/x.data" loses "data" and becomes
    // "/a/x..ted". "x.da" becomes just ".ted". A name shorter than four characters gives an empty
    // string.
    void tedFileNames_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("ted");
        QTest::newRow("dat") << "/a/x.dat" << "/a/x.ted";
        QTest::newRow("other extension") << "/a/x.data" << "/a/x..ted";
        QTest::newRow("four characters") << "x.da" << ".ted";
        QTest::newRow("three characters") << "x.d" << "";
    }
    void tedFileNames()
    {
        QFETCH(QString, data);
        QFETCH(QString, ted);
        QCOMPARE(link::TestDataFileOf(data), ted);
    }

    // In test mode the block is saved beside the data file, restored on open, and a change to it
    // counts as a change of the data.
    void blockTravelsWithTheDataFile()
    {
        test::TestHome home;
        // NewData takes the snapshot that IsDataModified compares against. Once the hooks are
        // installed in test mode, changing TestData after that snapshot makes the data count as
        // modified.
        link::InstallTestDataHooks();
        link::TestMode = 1;
        core::NewData();
        link::TestData = Block(0x40);
        QVERIFY(core::IsDataModified());

        const QString x = home.file("x.dat");
        QVERIFY(core::SaveDataFile(x));
        QVERIFY(!core::IsDataModified());
        // The ".ted" beside x.dat holds the block's 16 bytes, and TestDataPath now names that
        // file.
        QCOMPARE(home.readFile("x.ted"), QByteArray(reinterpret_cast<const char*>(Block(0x40).data()), 16));
        QCOMPARE(link::TestDataPath, home.file("x.ted"));

        // The block is changed before opening, so the compare shows that opening restored it from
        // x.ted and took a fresh snapshot.
        link::TestData = Block(0x90);
        QVERIFY(core::OpenDataFile(x));
        QCOMPARE(link::TestData, Block(0x40));
        QVERIFY(!core::IsDataModified());

        // A data file without a ".ted" keeps the block of the data opened last.
        QVERIFY(core::SaveDataFile(home.file("y.dat")));
        // The y.ted written by the save is deleted, so opening y.dat finds no ".ted". TestData
        // then becomes TestDataFile (0x20), not the current TestData (0x10).
        QVERIFY(QFile::remove(home.file("y.ted")));
        link::TestData = Block(0x10);
        link::TestDataFile = Block(0x20);
        QVERIFY(core::OpenDataFile(home.file("y.dat")));
        QCOMPARE(link::TestData, Block(0x20));

        // Saving into a longer ".ted" keeps its further bytes.
        home.writeFile("z.ted", QByteArray(20, 'z'));
        // z.ted starts with 20 bytes. Saving overwrites the first 16 and keeps the size, so the
        // last four 'z' remain.
        QVERIFY(core::SaveDataFile(home.file("z.dat")));
        QCOMPARE(home.readFile("z.ted").size(), 20);
        QCOMPARE(home.readFile("z.ted").right(4), QByteArray("zzzz"));
    }

    // Outside test mode, setting the block does not mark the data modified. Saving writes no
    // ".ted", and opening ignores one that exists.
    void outsideTestModeNoTedFileIsTouched()
    {
        test::TestHome home;
        link::InstallTestDataHooks();
        link::TestMode = 0;
        core::NewData();
        link::TestData = Block(0x40);
        QVERIFY(!core::IsDataModified());
        QVERIFY(core::SaveDataFile(home.file("x.dat")));
        QVERIFY(!QFile::exists(home.file("x.ted")));
        home.writeFile("x.ted", QByteArray(16, '\x55'));
        QVERIFY(core::OpenDataFile(home.file("x.dat")));
        QCOMPARE(link::TestData, Block(0x40));
    }

    // The three bytes of the file fill buffer[0..2], and buffer[3] keeps 0x83 from Block(0x80). A
    // missing file returns false, and TestDataPath still names s.ted afterwards.
    void shortTedFileGivesItsBytes()
    {
        test::TestHome home;
        home.writeFile("s.ted", QByteArray("\x01\x02\x03", 3));
        link::TestBlock buffer = Block(0x80);
        QVERIFY(link::LoadTestDataFile(home.file("s.ted"), buffer));
        QCOMPARE(buffer[0], uint8_t(1));
        QCOMPARE(buffer[2], uint8_t(3));
        QCOMPARE(buffer[3], uint8_t(0x83));
        QVERIFY(!link::LoadTestDataFile(home.file("missing.ted"), buffer));
        QCOMPARE(link::TestDataPath, home.file("s.ted"));
    }
};

QTEST_GUILESS_MAIN(TestTestData)
#include "tst_test_data.moc"
