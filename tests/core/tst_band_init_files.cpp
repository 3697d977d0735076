/*
 * Checks the per-band init files that the build places in an Init folder beside the program.
 * Before each test they are copied into a fresh test home's Init folder. The tests check three
 * things. Every band has a .dat and a .fre file of the record sizes. NewData for each band gives
 * the default record plus the same VFO entry AddDefaultCH builds. Opening each band's .dat file
 * sets BandCode and BandText to that band.
 */
#include <QtTest>

#include "core/data_compare.h"
#include "data_file_fixture.h"
#include "platform/numbers.h"

using namespace zv::core;

// The band init files the build writes into the program folder's "Init/".
class TestBandInitFiles : public QObject {
    Q_OBJECT
private:
    // Recreated in init and released in cleanup after the data state is reset.
    std::unique_ptr<zv::test::TestHome> m_home;

    // The folder is found relative to the executable's directory.
    static QString BuiltInitFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../Init"); }

    // Sets all three band globals, limits included, as the band tests do. A failed check here
    // returns only from this helper.
    void SelectBand(int16_t code)
    {
        BandCode = code;
        BandText = GetBandText(code);
        QVERIFY(SetFreLimitByBand());
    }

private slots:
    void initTestCase()
    {
        // Stops the whole run early when the built folder is absent.
        QVERIFY2(QFileInfo(BuiltInitFolder()).isDir(), "the build writes Init/ beside the program");
    }

    void init()
    {
        m_home = std::make_unique<zv::test::TestHome>();
        zv::test::ResetDataState();
        // The copies are made per test, so a test that changes a file leaves the next test the
        // built originals.
        QDir().mkpath(m_home->file(QStringLiteral("Init")));
        for (const QFileInfo& file : QDir(BuiltInitFolder()).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(file.absoluteFilePath(), m_home->file(QStringLiteral("Init/") + file.fileName())));
    }
    void cleanup()
    {
        zv::test::ResetDataState();
        m_home.reset();
    }

    void everyBandHasItsFilePair()
    {
        for (const BandEntry& band : BandTable) {
            const QString name = QStringLiteral("Init/ZV-614_%1").arg(band.code);
            QCOMPARE(QFileInfo(m_home->file(name + QStringLiteral(".dat"))).size(), qint64(kRadioDataSize));
            QCOMPARE(QFileInfo(m_home->file(name + QStringLiteral(".fre"))).size(), qint64(kCHDataSize));
        }
    }

    void newDataFromEachBandFileGivesTheDefaults_data()
    {
        QTest::addColumn<int>("code");
        for (const BandEntry& band : BandTable)
            QTest::newRow(qPrintable(QString::number(band.code))) << int(band.code);
    }
    void newDataFromEachBandFileGivesTheDefaults()
    {
        QFETCH(int, code);
        SelectBand(int16_t(code));
        // The "VFO" entry new data makes for this band, built without any file.
        RadioData.CHCount = 0;
        QVERIFY(AddDefaultCH());
        const CHDataType vfo = CHData[0];
        ResetRecords();

        NewData();

        // The defaults as a file holds them: texts at their full width.
        RadioDataType defaults;
        InitFunData(defaults);
        defaults.BandCode = int16_t(code);
        defaults.CHCount = 1;
        // The records are compared as written bytes, so text fields count at their full width.
        QCOMPARE(WriteRadioData(RadioData), WriteRadioData(defaults));
        QCOMPARE(RadioData.DecodeTime, uint8_t(2));
        QCOMPARE(BandCode, int16_t(code));
        QCOMPARE(CHData[0], vfo);
        // The VFO frequency's distance from the band's low edge, in the same units, must be a
        // whole number of rasters. For band 7, 155.00000 minus 136 gives 1900000 units.
        const qint64 low = qint64(zv::platform::RoundHalfEven(RxFreLow * 100000));
        QCOMPARE((CHData[0].RxFre.toLongLong() - low) % BandBaseRaster(code), 0);
        QVERIFY(!IsDataModified());
    }

    // Opening a band's .dat file must switch the globals to that band, whatever band was selected
    // before.
    void eachBandFileOpensWithItsOwnBand()
    {
        for (const BandEntry& band : BandTable) {
            QVERIFY(OpenDataFile(m_home->file(QStringLiteral("Init/ZV-614_%1.dat").arg(band.code))));
            QCOMPARE(BandCode, band.code);
            QCOMPARE(BandText, QString::fromLatin1(band.text));
        }
    }
};

QTEST_GUILESS_MAIN(TestBandInitFiles)
#include "tst_band_init_files.moc"
