/*
 * Feeds damaged and random versions of one valid pair to the readers. Each open must either be
 * refused with exactly one "file error." box and no change to the working data, or succeed with a
 * sound, unmodified channel table. initTestCase builds the cases once from a fixed seed. Each test
 * installs them in turn, either as the file being opened or as the band-7 init file NewData reads.
 * The box handler installed in init adds 1 per "file error." and 1000 for any other message, so a
 * single count checks both.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "core/code_helpers.h"
#include "core/data_compare.h"
#include "data_file_fixture.h"
#include "platform/msgbox.h"

using namespace zv::core;
using zv::test::Channel;
using zv::test::DataState;
using zv::test::Settings;
using zv::test::WritePair;

namespace {

// Twelve numbered channels, 1 to 12, plus the CHNoVFO entry.
constexpr int kValidChannels = 13;

// Uses the caller's generator, so the fixed seed fixes these bytes too.
QByteArray RandomBytes(QRandomGenerator& rng, int size)
{
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

// What the readers must make of a file: refuse it, or (when it happens to be well-formed) open it.
enum class Outcome { Refused, EitherWay, Opens };

struct Case {
    QString name;
    QByteArray data;      // the data file
    QByteArray channels;  // its channel file
    // What OpenDataFile must do with this pair; for EitherWay, whichever result occurs is still
    // checked.
    Outcome outcome;
};

// Channel table invariants that everything after an open relies on.
bool TableSound()
{
    // The count must fit the table, and entry numbers must be unique and within 1..CHNoVFO.
    if (RadioData.CHCount < 0 || RadioData.CHCount > kCHTableSize)
        return false;
    QSet<int16_t> seen;
    for (int i = 0; i < RadioData.CHCount; ++i) {
        const int16_t no = CHData[i].CHNo;
        if (no < 1 || no > CHNoVFO || seen.contains(no))
            return false;
        // Frequencies the grid can show: nine digits, or the empty RX marker.
        const auto nineDigits = [](const QString& f) { return f.size() == 9 && IsDecimalDigits(f); };
        if (!(nineDigits(CHData[i].RxFre) || CHData[i].RxFre == QLatin1String("FFFFFFFFF"))
            || !nineDigits(CHData[i].TxOffset))
            return false;
        seen.insert(no);
    }
    return true;
}

}  // namespace

class TestDataFileFuzz : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<zv::test::TestHome> m_home;
    QList<Case> m_cases;
    int m_boxes = 0;
    // The handler in place before init; cleanup restores it.
    zv::platform::MsgBoxHandler m_previous;

    // Writes the case's data bytes to dataPath and its channel bytes to the derived name, creating
    // folders first. value() throws if dataPath yields no channel name.
    void Install(const QString& dataPath, const Case& c)
    {
        QDir().mkpath(QFileInfo(dataPath).path());
        for (const auto& [path, bytes] : {std::pair{dataPath, c.data},
                                          std::pair{ChannelFileName(dataPath).value(), c.channels}}) {
            QFile file(path);
            // Truncate, so a longer earlier case leaves no trailing bytes.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        }
    }

private slots:
    void initTestCase()
    {
        // One valid pair, then its damaged forms; a fixed seed makes every run the same.
        QRandomGenerator rng(0x5A614);
        std::vector<CHDataType> channels;
        for (int no = 1; no < kValidChannels; ++no)
            channels.push_back(Channel(int16_t(no)));
        channels.push_back(Channel(CHNoVFO));
        RadioDataType settings = Settings(48, 3);
        settings.CHCount = kValidChannels;
        const QByteArray data = WriteRadioData(settings);
        QByteArray fre;
        for (const CHDataType& ch : channels)
            fre += WriteCHData(ch);

        m_cases.append({"valid", data, fre, Outcome::Opens});
        // Bytes after the records the count needs are ignored, so a longer channel file still
        // opens.
        m_cases.append({"longer channel file", data, fre + RandomBytes(rng, 500), Outcome::Opens});
        m_cases.append({"zero-filled channel file", data, QByteArray(fre.size(), '\0'), Outcome::Refused});
        m_cases.append({"empty files", {}, {}, Outcome::Refused});
        // A zeroed record may or may not decode to acceptable settings, so either outcome is
        // allowed.
        m_cases.append({"zero-filled data file", QByteArray(data.size(), '\0'), fre, Outcome::EitherWay});
        for (int i = 0; i < 16; ++i) {
            // bounded(n) yields 0..n-1, so every cut is strictly shorter than the record.
            const int size = int(rng.bounded(data.size()));
            m_cases.append({QStringLiteral("data cut to %1").arg(size), data.left(size), fre, Outcome::Refused});
        }
        for (int i = 0; i < 8; ++i) {
            // At least one extra byte.
            const int extra = 1 + int(rng.bounded(4096));
            m_cases.append({QStringLiteral("data %1 too long").arg(extra), data + RandomBytes(rng, extra), fre,
                            Outcome::Refused});
        }
        for (int i = 0; i < 16; ++i) {
            const int size = int(rng.bounded(fre.size()));
            m_cases.append({QStringLiteral("channels cut to %1").arg(size), data, fre.left(size), Outcome::Refused});
        }
        // A random record of the right size might happen to parse.
        for (int i = 0; i < 32; ++i)
            m_cases.append({QStringLiteral("random data %1").arg(i), RandomBytes(rng, data.size()), fre,
                            Outcome::EitherWay});
        for (int i = 0; i < 32; ++i)
            m_cases.append({QStringLiteral("random channels %1").arg(i), data,
                            RandomBytes(rng, int(rng.bounded(2 * fre.size()))), Outcome::Refused});
        // Random channel count that fits, over random channel records.
        for (int i = 0; i < 16; ++i) {
            RadioDataType counted = settings;
            // Counts run from 0 to kCHTableSize inclusive; only a count of 0 needs no valid
            // channel record, so only it must open.
            counted.CHCount = int16_t(rng.bounded(kCHTableSize + 1));
            m_cases.append({QStringLiteral("random channels, count %1").arg(counted.CHCount),
                            WriteRadioData(counted), RandomBytes(rng, kCHDataSize * kCHTableSize),
                            counted.CHCount == 0 ? Outcome::Opens : Outcome::Refused});
        }
    }

    void init()
    {
        m_home = std::make_unique<zv::test::TestHome>();
        zv::test::ResetDataState();
        m_boxes = 0;
        // Every box is answered OK; the counter tells a file error apart from any other message.
        m_previous = zv::platform::SetMsgBoxHandler([this](const zv::platform::MsgBoxRequest& request) {
            if (request.text == QLatin1String("file error."))
                ++m_boxes;
            else
                m_boxes += 1000;  // no other message is expected
            return int(zv::platform::vbOK);
        });
    }
    void cleanup()
    {
        zv::platform::SetMsgBoxHandler(std::move(m_previous));
        zv::test::ResetDataState();
        m_home.reset();
    }

    void openEitherRefusesAndKeepsEverythingOrOpensSoundData()
    {
        for (const Case& c : std::as_const(m_cases)) {
            const QString path = m_home->file(QStringLiteral("f.dat"));
            Install(path, c);
            // Each case starts from a freshly opened and edited work file, so a refused open has
            // unsaved work to keep.
            NewData();
            QVERIFY(WritePair(m_home->file(QStringLiteral("work.dat")), Settings(7, 1), {Channel(4)}));
            QVERIFY(OpenDataFile(m_home->file(QStringLiteral("work.dat"))));
            CHData[0].CHName = QStringLiteral("EDITED");
            const DataState before = DataState::Capture();
            // Reset after the work-file steps, so only boxes from the open under test count.
            m_boxes = 0;

            const bool opened = OpenDataFile(path);

            QVERIFY2(c.outcome != Outcome::Refused || !opened, qPrintable(c.name));
            QVERIFY2(c.outcome != Outcome::Opens || opened, qPrintable(c.name));
            // A successful open must be silent and leave a sound, unmodified table named after the
            // opened file.
            if (opened) {
                QVERIFY2(m_boxes == 0, qPrintable(c.name));
                QVERIFY2(TableSound(), qPrintable(c.name));
                QVERIFY2(!IsDataModified(), qPrintable(c.name));
                QCOMPARE(DataFileName, path);
            } else {
                // A refusal shows exactly one box and changes nothing.
                QVERIFY2(m_boxes == 1, qPrintable(c.name));
                QVERIFY2(DataState::Capture() == before, qPrintable(c.name));
            }
        }
    }

    void newDataSurvivesAnyBandInitFile()
    {
        for (const Case& c : std::as_const(m_cases)) {
            // Whatever the band-7 init file holds, NewData must not show a box or leave an unsound
            // table.
            Install(m_home->file(QStringLiteral("Init/ZV-614_7.dat")), c);
            NewData();
            QVERIFY2(m_boxes == 0, qPrintable(c.name));
            QVERIFY2(TableSound(), qPrintable(c.name));
            QVERIFY2(!IsDataModified(), qPrintable(c.name));
            // The band comes from the file name, not from the file's contents.
            QCOMPARE(BandCode, int16_t(7));
        }
    }

    void newDataSurvivesAnyFallbackInitFile()
    {
        // Band 52 has no init file, so NewData takes the fallback path while the damaged band-7
        // file is in place.
        BandCode = 52;
        BandText = GetBandText(52);
        SetFreLimitByBand();
        for (const Case& c : std::as_const(m_cases)) {
            Install(m_home->file(QStringLiteral("Init/ZV-614_7.dat")), c);
            NewData();
            QVERIFY2(m_boxes == 0, qPrintable(c.name));
            // Whatever that file holds, the result is a single CHNoVFO entry.
            QCOMPARE(RadioData.CHCount, int16_t(1));
            QCOMPARE(CHData[0].CHNo, CHNoVFO);
            QVERIFY2(!IsDataModified(), qPrintable(c.name));
            QCOMPARE(BandCode, int16_t(52));
        }
    }
};

QTEST_GUILESS_MAIN(TestDataFileFuzz)
#include "tst_data_file_fuzz.moc"
