/*
 * Exercises saving, opening and starting data sets as a pair of files: one fixed-size settings
 * record and a channel file whose name ChannelFileName derives from the data file's name. init
 * gives each test a fresh TestHome folder and reset global data, and replaces the main window's
 * redraw hook with a counter, so tests can check when the grid would be refreshed. Failure cases
 * capture DataState before the call, expect one scripted "file error." box, and compare the state
 * afterwards. modifiedCheck is driven by the kEdits table: it saves a snapshot, applies one edit
 * and compares IsDataModified with that edit's expected flag.
 */
#include <QtTest>

#include "core/data_compare.h"
#include "core/data_snapshot.h"
#include "core/frequency_text.h"
#include "data_file_fixture.h"
#include "tests/support/scripted_msgbox.h"

using namespace zv::core;
using zv::test::Channel;
using zv::test::DataState;
using zv::test::FillWorkingChannels;
using zv::test::Settings;
using zv::test::WritePair;

namespace {

qint64 FileSize(const QString& path)
{
    return QFileInfo(path).size();
}

// Channel numbers of the first RadioData.CHCount table entries, in table order, so tests check
// both which entries survived and their order.
QList<int16_t> ChannelNumbers()
{
    QList<int16_t> numbers;
    for (int i = 0; i < RadioData.CHCount; ++i)
        numbers.append(CHData[i].CHNo);
    return numbers;
}

// Edits of the working data, each with whether it counts as a modification.
struct Edit {
    // Row name for the data-driven modifiedCheck test.
    const char* name;
    // Mutates the global working data directly after the snapshot has been taken.
    void (*apply)();
    // Expected IsDataModified result; false marks edits the comparison must ignore, such as
    // trailing spaces, text after a NUL, code characters beyond their count or the same channels
    // reordered.
    bool modifies;
};

// Edits assume the state modifiedCheck builds: three channels, DTMF code 3 as "1234" with CodeLen
// 4, and 5-tone item 7 as "12" with CodeLen 1. So Code[6] = '9' and "12" becoming "19" touch only
// characters past the stored length.
const Edit kEdits[] = {
    {"trailing space in a channel name", [] { CHData[1].CHName = QStringLiteral("CH1    "); }, false},
    {"name cut before a NUL", [] { CHData[1].CHName = QStringLiteral("CH1") + QChar(0) + QStringLiteral("XYZ"); }, false},
    {"channel name", [] { CHData[1].CHName = QStringLiteral("CH9"); }, true},
    {"channel power", [] { CHData[2].TxPower = 2; }, true},
    {"channel PTT-ID flag", [] { CHData[2].OptSigPttID = 1; }, true},
    {"channel DCS high bit (codec only)", [] { CHData[2].En_CDCSS_Hi = 1; }, false},
    {"same channels in another order", [] { std::swap(CHData[0], CHData[2]); std::swap(CHData[1], CHData[3]); }, false},
    {"channel renumbered", [] { CHData[1].CHNo = 150; }, true},
    {"channel added", [] { AddCHData(99, QStringLiteral("150")); }, true},
    {"current band", [] { BandCode = 52; }, true},
    {"DTMF code digit within its count",
     [] { auto& m = RadioData.FunData.DTMF.CodeList[3]; m.Code = QStringLiteral("12345"); m.CodeLen = 5; }, true},
    {"DTMF code digit beyond its count",
     [] { RadioData.FunData.DTMF.CodeList[3].Code[6] = u'9'; }, false},
    {"DTMF decode response", [] { RadioData.FunData.DTMF.DecodeResponse = 2; }, true},
    {"2-tone tone table", [] { RadioData.FunData.TwoTone.ToneFreq[2] = 7000; }, true},
    {"2-tone item name", [] { RadioData.FunData.TwoTone.Items[4].Name = QStringLiteral("FIRE"); }, true},
    {"2-tone item in use", [] { RadioData.FunData.TwoTone.Items[4].EmptyFlag = 0; }, true},
    {"5-tone item name", [] { RadioData.FunData.FiveTone.Items[7].Name = QStringLiteral("BASE"); }, true},
    {"5-tone PTT-ID emptied", [] { RadioData.FunData.FiveTone.PTTIDEnd.EmptyFlag = 1; }, true},
    {"5-tone code beyond its count", [] { RadioData.FunData.FiveTone.Items[7].Code = QStringLiteral("19"); }, false},
    {"power-on text with trailing spaces", [] { RadioData.FunData.Option.PowerOnText = QStringLiteral("Welcome   "); }, false},
    {"option word", [] { RadioData.FunData.Option.Opt22 = 1; }, true},
    {"book index (renumbered by sorting)", [] { RadioData.CommuBook[5].Index = 99; }, false},
    {"book name", [] { RadioData.CommuBook[5].Name = QStringLiteral("BOB"); }, true},
    {"scan byte", [] { RadioData.FunData.Scan.DwellTime = 9; }, true},
    {"decode time", [] { RadioData.DecodeTime = 7; }, true},
};

}  // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private:
    // Temporary home folder, recreated in init and dropped in cleanup; path() resolves names
    // inside it.
    std::unique_ptr<zv::test::TestHome> m_home;
    // Counts calls to MainWindow().ReShowListByData, that is, how often the code under test asked
    // for a redraw.
    int m_redraws = 0;

    QString path(const QString& name) const { return m_home->file(name); }

    // New data with three memory channels, saved as "x.dat".
    void SavedWorkingData()
    {
        NewData();
        FillWorkingChannels(3);
        // A failing QVERIFY here returns only from this helper, not from the calling test.
        QVERIFY(SaveDataFile(path(QStringLiteral("x.dat"))));
    }

private slots:
    void init()
    {
        m_home = std::make_unique<zv::test::TestHome>();
        // The data under test is global and shared by all tests, so it is reset both before and
        // after each one.
        zv::test::ResetDataState();
        m_redraws = 0;
        // The hook is replaced so no window is needed and redraws are counted.
        MainWindow().ReShowListByData = [this] { ++m_redraws; };
    }
    void cleanup()
    {
        zv::test::ResetDataState();
        m_home.reset();
    }

    void saveWritesThePairAndAShorterSaveKeepsTheLongerChannelFile()
    {
        NewData();
        FillWorkingChannels(11);  // with the "VFO" entry: 12
        const QString x = path(QStringLiteral("x.dat"));
        QVERIFY(SaveDataFile(x));
        // The data file is a single 8620-byte record, and the channel file holds 108 bytes per
        // table entry: 12 entries here.
        QCOMPARE(FileSize(x), qint64(8620));
        QCOMPARE(FileSize(path(QStringLiteral("x.fre"))), qint64(12 * 108));
        // The saved bytes must equal WriteRadioData of the in-memory record.
        QCOMPARE(m_home->readFile(QStringLiteral("x.dat")), WriteRadioData(RadioData));
        QCOMPARE(DataFileName, x);
        QCOMPARE(IsUntitled, int16_t(0));
        QVERIFY(!IsDataModified());
        QCOMPARE(m_redraws, 0);  // saving does not redraw

        // Saving again under the current name with only 3 channels must not shorten the channel
        // file, which stays 12 records long.
        RadioData.CHCount = 3;
        const CHTableType three = CHData;
        QVERIFY(SaveDataFile());
        QCOMPARE(FileSize(path(QStringLiteral("x.fre"))), qint64(12 * 108));

        // ResetRecords clears the working tables, so the reopen proves the data came from disk.
        // Only the stored count of 3 channels is read back.
        ResetRecords();
        QVERIFY(OpenDataFile(x));
        QCOMPARE(RadioData.CHCount, int16_t(3));
        QVERIFY(std::equal(three.begin(), three.begin() + 3, CHData.begin()));
        QVERIFY(!IsDataModified());
        // Opening redraws once, unlike saving.
        QCOMPARE(m_redraws, 1);
    }

    void overwritingALongerDataFileCutsItToOneRecord()
    {
        // A 9000-byte leftover must be truncated to the single 8620-byte record, not overwritten
        // in place.
        m_home->writeFile(QStringLiteral("x.dat"), QByteArray(9000, 'z'));
        SavedWorkingData();
        QCOMPARE(FileSize(path(QStringLiteral("x.dat"))), qint64(8620));
    }

    void channelFileName_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("channel");  // empty: refused
        // The last three characters are replaced with "fre", so ".dat" gives ".fre" and ".data"
        // gives ".dfre". The rest of the name keeps its case.
        QTest::newRow("abc.dat") << "/f/abc.dat" << "/f/abc.fre";
        QTest::newRow("abc.data") << "/f/abc.data" << "/f/abc.dfre";
        QTest::newRow("upper case") << "/f/ABC.DAT" << "/f/ABC.fre";
        // Refused when the result names the data file itself, when replacing "/ab" would reach
        // into the parent folder, or when the name is too short or empty.
        QTest::newRow("itself") << "/f/abc.fre" << "";
        QTest::newRow("into the parent folder") << "/f/g/ab" << "";
        QTest::newRow("name too short") << "abc" << "";
        QTest::newRow("empty") << "" << "";
    }
    void channelFileName()
    {
        QFETCH(QString, data);
        QFETCH(QString, channel);
        // value_or turns a refusal (an empty optional) into the empty string the table uses.
        QCOMPARE(ChannelFileName(data).value_or(QString()), channel);
    }

    void failedSaveChangesNothingAndStaysModified_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("blocker");  // a folder standing where a file must go
        QTest::newRow("missing folder") << "none/x.dat" << "";
        // "x.fre" as the data name gives a channel name equal to itself, so the save is refused.
        QTest::newRow("name gives the data file itself") << "x.fre" << "";
        QTest::newRow("channel file not writable") << "x.dat" << "x.fre";
        QTest::newRow("data file not writable") << "x.dat" << "x.dat";
    }
    void failedSaveChangesNothingAndStaysModified()
    {
        QFETCH(QString, name);
        QFETCH(QString, blocker);
        // A folder standing at the target path makes opening that file for writing fail.
        if (!blocker.isEmpty())
            QVERIFY(QDir(m_home->path()).mkdir(blocker));
        NewData();
        FillWorkingChannels(2);
        // Captured after setup, so the comparison covers only what the failed save could have
        // changed.
        const DataState before = DataState::Capture();

        zv::test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("file error."));
        // The failure must be reported through exactly the scripted "file error." box.
        QVERIFY(!SaveDataFile(path(name)));

        QVERIFY(DataState::Capture() == before);
        QVERIFY(IsDataModified());
        // The save is all-or-nothing: when only the channel file cannot be written, the data file
        // is not created either.
        QVERIFY(!QFileInfo(path(QStringLiteral("x.dat"))).isFile());
        QVERIFY(!QFileInfo(path(QStringLiteral("x.fre"))).isFile());
    }

    void openAdoptsTheBandOfTheFile()
    {
        std::vector<CHDataType> channels{Channel(203), Channel(7)};
        QVERIFY(WritePair(path(QStringLiteral("b.dat")), Settings(52, 11), channels));
        NewData();
        QVERIFY(OpenDataFile(path(QStringLiteral("b.dat"))));
        // The file's band, 52, replaces the current band, and the frequency limits follow it: 350
        // to 489.995 MHz.
        QCOMPARE(BandCode, int16_t(52));
        QCOMPARE(BandText, GetBandText(52));
        QCOMPARE(RxFreLow, 350.0);
        QCOMPARE(TxFreHigh, 489.995);
        QCOMPARE(RadioData.FunData.Option.Opt3, int16_t(11));
        // Channels come back in file order, 203 before 7, without sorting.
        QCOMPARE(ChannelNumbers(), (QList<int16_t>{203, 7}));
        QCOMPARE(IsUntitled, int16_t(0));
        QVERIFY(!IsDataModified());
    }

    void openOfABandCodeOutsideTheTable()
    {
        QVERIFY(WritePair(path(QStringLiteral("b.dat")), Settings(9, 0), {}));
        QVERIFY(OpenDataFile(path(QStringLiteral("b.dat"))));
        QCOMPARE(BandCode, int16_t(9));
        // Band 9 is kept as the code, but its text and limits come from band 48's entry, with a
        // lower edge of 400 MHz.
        QCOMPARE(BandText, GetBandText(48));
        QCOMPARE(RxFreLow, 400.0);
        QVERIFY(!IsDataModified());
    }

    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        // Each row names one way to damage the pair. failedOpenChangesNothing builds a valid
        // three-entry pair and applies that single fault.
        for (const char* fault : {"data file missing", "data file empty", "data file short", "data file long",
                                  "count 204", "count -1", "channel file missing", "channel file short",
                                  "channel file zero-filled", "entry number twice", "entry number 204",
                                  "RX with a blank", "RX with a decimal point", "RX empty marker in lower case",
                                  "TX empty marker", "TX with a sign"})
            QTest::newRow(fault) << QString::fromLatin1(fault);
    }
    void failedOpenChangesNothing()
    {
        QFETCH(QString, fault);
        const QString y = path(QStringLiteral("y.dat"));
        std::vector<CHDataType> channels{Channel(1), Channel(2), Channel(203)};
        if (fault == QLatin1String("entry number twice"))
            channels[1].CHNo = 1;
        if (fault == QLatin1String("entry number 204"))
            channels[1].CHNo = 204;
        // Frequency fields that the grid would show as "Not IsNumeric" at every redraw.
        const QHash<QString, std::pair<QString, QString>> fields{
            {"RX with a blank", {"14500000 ", "000000000"}},
            {"RX with a decimal point", {"145.00000", "000000000"}},
            {"RX empty marker in lower case", {"fffffffff", "000000000"}},
            {"TX empty marker", {"014500000", "FFFFFFFFF"}},
            {"TX with a sign", {"014500000", "-00060000"}}};
        if (fields.contains(fault))
            std::tie(channels[1].RxFre, channels[1].TxOffset) = fields.value(fault);
        QVERIFY(WritePair(y, Settings(48, 5), channels));
        RadioDataType stored = Settings(48, 5);
        // The count is stored in the record itself: 204 and -1 must be refused, and 3 matches the
        // channel file.
        stored.CHCount = fault == QLatin1String("count 204") ? 204 : fault == QLatin1String("count -1") ? -1 : 3;
        const QByteArray record = WriteRadioData(stored);
        // The short case drops the last byte (8619 of 8620) and the long case adds one byte, so
        // only the exact size opens.
        const QHash<QString, QByteArray> dataBytes{{"data file empty", {}},
                                                  {"data file short", record.left(8619)},
                                                  {"data file long", record + '\0'}};
        // Rows without a data-file fault get the unchanged record.
        m_home->writeFile(QStringLiteral("y.dat"), dataBytes.value(fault, record));
        if (fault == QLatin1String("data file missing"))
            QFile::remove(y);
        if (fault == QLatin1String("channel file missing"))
            QFile::remove(path(QStringLiteral("y.fre")));
        if (fault == QLatin1String("channel file short"))
            m_home->writeFile(QStringLiteral("y.fre"), m_home->readFile(QStringLiteral("y.fre")).left(3 * 108 - 1));
        if (fault == QLatin1String("channel file zero-filled"))
            m_home->writeFile(QStringLiteral("y.fre"), QByteArray(3 * 108, '\0'));

        // The damaged y pair already exists. x.dat is then saved and edited, so the failed open
        // must keep that unsaved edit and the modified state.
        SavedWorkingData();
        CHData[1].CHName = QStringLiteral("EDITED");  // unsaved work
        const DataState before = DataState::Capture();

        zv::test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("file error."));
        QVERIFY(!OpenDataFile(y));

        QVERIFY(DataState::Capture() == before);
        QVERIFY(IsDataModified());
        // A refused open must not redraw.
        QCOMPARE(m_redraws, 0);
        if (fault == QLatin1String("data file missing"))
            QVERIFY(!QFileInfo::exists(y));  // reading never creates the file
        if (fault == QLatin1String("channel file missing"))
            QVERIFY(!QFileInfo::exists(path(QStringLiteral("y.fre"))));
    }

    void aChannelWithAnEmptyRxFrequencyOpens()
    {
        std::vector<CHDataType> channels{Channel(1), Channel(203)};
        // The RX field holds the empty-frequency marker; the open keeps it as nine uppercase 'F's.
        // In failedOpenChangesNothing, the lowercase marker and the marker in the TX field are
        // refused.
        channels[0].RxFre = QString::fromLatin1(kEmptyFreData);
        QVERIFY(WritePair(path(QStringLiteral("e.dat")), Settings(7, 0), channels));
        QVERIFY(OpenDataFile(path(QStringLiteral("e.dat"))));
        QCOMPARE(CHData[0].RxFre, QStringLiteral("FFFFFFFFF"));
    }

    void chineseMessage()
    {
        // Only the message text follows the language; the failure is the same missing-file open.
        SelectLanguage(kChinese);
        zv::test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("文件错误。"));
        QVERIFY(!OpenDataFile(path(QStringLiteral("none.dat"))));
    }

    void newDataKeepsOnlyTheVFOEntryOfTheBandFile_data()
    {
        QTest::addColumn<QList<int16_t>>("stored");
        QTest::addColumn<int>("factoryFres");
        QTest::addColumn<int>("forceInit");
        QTest::addColumn<QList<int16_t>>("expected");
        const QList<int16_t> three{1, 5, 203};
        // Unless FactoryFres is 1 or ForceInit is -1, a new data set keeps only entry 203 of the
        // band init file. When that file has no 203, the table is empty.
        QTest::newRow("only VFO kept") << three << 0 << 0 << QList<int16_t>{203};
        QTest::newRow("FactoryFres keeps all") << three << 1 << 0 << three;
        QTest::newRow("ForceInit keeps all") << three << 0 << -1 << three;
        QTest::newRow("no VFO entry: empty table") << QList<int16_t>{1, 5} << 0 << 0 << QList<int16_t>{};
    }
    void newDataKeepsOnlyTheVFOEntryOfTheBandFile()
    {
        QFETCH(QList<int16_t>, stored);
        QFETCH(int, factoryFres);
        QFETCH(int, forceInit);
        QFETCH(QList<int16_t>, expected);
        std::vector<CHDataType> channels;
        for (int16_t no : stored)
            channels.push_back(Channel(no, QStringLiteral("INIT%1").arg(no)));
        // The band inside the file does not count: the file name's band does.
        QVERIFY(WritePair(path(QStringLiteral("Init/ZV-614_7.dat")), Settings(0, 9), channels));
        FactoryFres = int16_t(factoryFres);
        ForceInit = int16_t(forceInit);
        // NewData reads the band init file from the Init folder of the test home.
        NewData();

        QCOMPARE(ChannelNumbers(), expected);
        // Kept entries are copied whole, names included, from the init file.
        for (int i = 0; i < RadioData.CHCount; ++i)
            QCOMPARE(CHData[i], Channel(CHData[i].CHNo, QStringLiteral("INIT%1").arg(CHData[i].CHNo)));
        // Option 9 comes from the file, but band 7 comes from the file name.
        QCOMPARE(RadioData.FunData.Option.Opt3, int16_t(9));
        QCOMPARE(BandCode, int16_t(7));
        QCOMPARE(RadioData.BandCode, int16_t(7));
        // A new data set is untitled and named "new.dat", and it counts as unmodified.
        QCOMPARE(DataFileName, QStringLiteral("new.dat"));
        QCOMPARE(IsUntitled, int16_t(-1));
        QVERIFY(!IsDataModified());
    }

    void newDataWithoutABandFileTakesTheFallbackSettings()
    {
        // Only band 7 has an init file, and the current band is 48. The result keeps band 48,
        // takes option 9 from the file, and keeps one entry, 203, whose RX frequency follows band
        // 48.
        QVERIFY(WritePair(path(QStringLiteral("Init/ZV-614_7.dat")), Settings(7, 9), {Channel(1), Channel(203)}));
        BandCode = 48;
        BandText = GetBandText(48);
        SetFreLimitByBand();
        NewData();
        QCOMPARE(RadioData.FunData.Option.Opt3, int16_t(9));
        QCOMPARE(BandCode, int16_t(48));
        QCOMPARE(RadioData.BandCode, int16_t(48));
        QCOMPARE(ChannelNumbers(), QList<int16_t>{203});
        QCOMPARE(CHData[0].RxFre, QStringLiteral("043500000"));  // the middle of 400..470 MHz
        QVERIFY(!IsDataModified());
    }

    void newDataWithoutInitFilesGivesTheDefaults()
    {
        int cleared = 0;
        // Both hooks are counted, to prove that NewDataFile clears the radio status and the
        // channel clip flags once each.
        DataHooks().ClearRadioStatus = [&] { ++cleared; };
        DataHooks().ClearChannelClipFlags = [&] { ++cleared; };
        DataFileName = QStringLiteral("/some/file.dat");
        IsUntitled = 0;
        CommuBookFile = QStringLiteral("/some/book.cb");
        // Opt3 is moved away from its default to prove the functional data is reinitialized.
        RadioData.FunData.Option.Opt3 = 4;
        NewDataFile();

        RadioDataType defaults;
        // The expected defaults come from InitFunData on a fresh record.
        InitFunData(defaults);
        QCOMPARE(RadioData.FunData, defaults.FunData);
        QCOMPARE(RadioData.DecodeTime, uint8_t(2));
        QCOMPARE(ChannelNumbers(), QList<int16_t>{203});
        QCOMPARE(CHData[0].RxFre, QStringLiteral("015500000"));
        QCOMPARE(DataFileName, QStringLiteral("new.dat"));
        // The book file name is reset along with the data file name.
        QCOMPARE(CommuBookFile, QStringLiteral("new.cb"));
        QCOMPARE(IsUntitled, int16_t(-1));
        QCOMPARE(cleared, 2);
        // NewDataFile redraws once.
        QCOMPARE(m_redraws, 1);
        QVERIFY(!IsDataModified());
    }

    void modifiedCheck_data()
    {
        QTest::addColumn<int>("edit");
        // One row per kEdits entry, named after it, passing its index.
        for (int i = 0; i < int(std::size(kEdits)); ++i)
            QTest::newRow(kEdits[i].name) << i;
    }
    void modifiedCheck()
    {
        QFETCH(int, edit);
        NewData();
        FillWorkingChannels(3);
        auto& code = RadioData.FunData.DTMF.CodeList[3];
        // The code is padded to its full field width with CodeLen 4, so characters past the count
        // exist and can be edited.
        code.Code = QStringLiteral("1234").leftJustified(kDTMFCodeWidth);
        code.CodeLen = 4;
        RadioData.FunData.FiveTone.Items[7].Code = QStringLiteral("12");
        RadioData.FunData.FiveTone.Items[7].CodeLen = 1;
        // The snapshot is the baseline IsDataModified compares against.
        SaveDataSnapshot();
        QVERIFY(!IsDataModified());

        kEdits[edit].apply();
        QCOMPARE(IsDataModified(), kEdits[edit].modifies);
    }

    void factoryTestDataTravelsWithTheFile()
    {
        QStringList calls;
        bool testDataSame = true;
        DataFileHooks& hooks = DataHooks();
        // In test mode, save and open also handle the factory test data through these hooks; their
        // calls are recorded in order.
        hooks.TestMode = [] { return true; };
        hooks.SaveTestDataSnapshot = [&] { calls << QStringLiteral("snapshot"); };
        hooks.LoadTestDataSnapshot = [&] { calls << QStringLiteral("restore"); };
        hooks.IsTestDataSame = [&] { return testDataSame; };
        // The last four characters are replaced, so "x.dat" becomes "x.ted".
        auto ted = [](const QString& name) { return name.left(name.size() - 4) + QStringLiteral(".ted"); };
        hooks.AddTestDataFile = [&](const QString& name, std::vector<zv::platform::FileContents>& files) {
            calls << QStringLiteral("add ") + QFileInfo(name).fileName();
            // The hook adds a 16-byte test-data file to the files written with the pair.
            files.push_back({ted(name), QByteArray(16, 'T')});
            return true;
        };
        hooks.TestDataFileSaved = [&](const QString& name) {
            // Records whether the channel file already exists when this hook runs, that is,
            // whether the pair was written first.
            calls << QStringLiteral("saved ") + QFileInfo(name).fileName()
                         + (QFileInfo::exists(ChannelFileName(name).value_or(QString())) ? " with its pair" : "");
        };
        hooks.LoadTestDataByDataFile = [&](const QString& name) { calls << QStringLiteral("read ") + QFileInfo(name).fileName(); };

        NewData();
        calls.clear();
        // IsTestDataSame returning false alone makes the data count as modified, even right after
        // NewData.
        testDataSame = false;
        QVERIFY(IsDataModified());
        testDataSame = true;

        QVERIFY(SaveDataFile(path(QStringLiteral("x.dat"))));
        // Order on save: test data is collected, the pair is written, then the snapshot is taken.
        QCOMPARE(calls, (QStringList{"add x.dat", "saved x.dat with its pair", "snapshot"}));
        QCOMPARE(m_home->readFile(QStringLiteral("x.ted")), QByteArray(16, 'T'));

        calls.clear();
        QVERIFY(OpenDataFile(path(QStringLiteral("x.dat"))));
        // Opening reads the test data by the data file's name, then restores the snapshot.
        QCOMPARE(calls, (QStringList{"read x.dat", "restore"}));

        // A test-data file that cannot be written fails the save: the pair is not written either,
        // and there is no snapshot.
        calls.clear();
        // A folder named z.ted blocks writing that file.
        QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("z.ted")));
        // This edit keeps the data modified, so the last check is not satisfied by the test-data
        // hook alone.
        CHData[0].TxPower = 1;
        zv::test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("file error."));
        QVERIFY(!SaveDataFile(path(QStringLiteral("z.dat"))));
        // The add hook runs, but neither "saved" nor "snapshot" follows.
        QCOMPARE(calls, QStringList{"add z.dat"});
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("z.dat"))));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("z.fre"))));
        // The current file name stays on the last successful save.
        QCOMPARE(DataFileName, path(QStringLiteral("x.dat")));
        QVERIFY(IsDataModified());
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_data_file.moc"
