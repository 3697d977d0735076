// Every file the program (and its simulated radio) writes, on a disk that fills up: a writer either
// writes its files whole or leaves them exactly as they were, never cut and never empty, and leaves
// nothing else behind. Each writer runs in a child whose files may grow only to a few bytes, for a
// new name and over earlier files, in a folder that takes new files and in one that takes none
// (where the writer must write in place); and once more without the limit, which must succeed
// wherever a file can be written at all.

#include "core/commu_book_file.h"
#include "core/data_file_pair.h"
#include "core/program_settings.h"
#include "core/records/record_defaults.h"
#include "link/test_data.h"
#include "platform/forms/system_printer.h"
#include "platform/port_names.h"
#include "platform/user_settings.h"
#include "tools/radio-sim/radio_memory.h"
#include "ui/channels/batch_fun.h"

#include "support/size_limited_child.h"
#include "support/test_home.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPrinter>
#include <QTest>
#include <functional>

using namespace zv;

namespace {

struct Writer {
    const char* name;
    // A file size that the write goes past after it has changed bytes of the earlier files, so that
    // it fails part way.
    qint64 sizeLimit;
    // The files it writes, relative to the program folder and all in one folder, each with what
    // it holds in the rows over earlier files.
    QList<std::pair<QString, QByteArray>> files;
    // Writes them; true when it says it did.
    std::function<bool(const QString& home)> write;
};

bool WriteDataFiles(const QString& home)
{
    core::RadioDataType data;
    core::InitFunData(data);
    data.CHCount = 3;
    std::vector<core::CHDataType> channels(3);
    for (int i = 0; i < 3; ++i)
        channels[size_t(i)].CHNo = int16_t(i + 1);
    const QString path = home + QStringLiteral("/x.dat");
    std::vector<platform::FileContents> testData;
    return link::AddTestDataByDataFile(path, link::TestBlock{1, 2, 3}, testData)
           && core::WriteDataFilePair(path, data, channels, testData);
}

bool WritePdfReport(const QString& home)
{
    platform::SystemPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(home + QStringLiteral("/report.pdf"));
    printer.Print(QStringLiteral("RV915 Radio Programming Information"));
    try {
        printer.EndDoc();
        return true;
    } catch (const platform::PrinterError&) {
        return false;
    }
}

const QList<Writer>& Writers()
{
    static const QList<Writer> writers = {
        // The channel file fits, the data file does not: the pair must still come back whole.
        {"data file pair with its test-data file", 400,
         {{"x.fre", QByteArray(2 * 108, 'F')}, {"x.dat", QByteArray(8620, 'D')}, {"x.ted", "old test"}},
         WriteDataFiles},
        {"test-data file of the test-data dialog", 4, {{"t.ted", "old test"}},
         [](const QString& home) { return link::SaveTestDataFile(home + QStringLiteral("/t.ted"), link::TestBlock{7}); }},
        {"communication book export", 4, {{"book.cb", QByteArray(100, 'B')}},
         [](const QString& home) { return core::WriteCommuBookFile(home + QStringLiteral("/book.cb"), core::CommuBookType{}); }},
        {"batch edit items BatchFun.ini", 4, {{"BatchFun.ini", QByteArray("\1\0\1\0\1", 5)}},
         [](const QString&) {
             ui::InitBatchFun();
             return ui::WriteBatchFun();
         }},
        {"feature flags Setting.ini", 4, {{"Setting.ini", QByteArray("\1\0\0\0", 4)}},
         [](const QString&) {
             core::DTMFEnabled = 1;
             return core::WriteFeatureFlags();
         }},
        {"start-up settings mysetup.ini", 21, {{"language/mysetup.ini", "[language]\r\ncomPort=1\r\n"}},
         [](const QString&) { return core::WriteMySetupKey(QStringLiteral("comPort"), QStringLiteral("5")); }},
        {"window placement", 20, {{"config/ZV614/RV915.ini", "[Settings]\nMainTop=15\n"}},
         [](const QString&) {
             platform::SaveSetting(QStringLiteral("RV915"), QStringLiteral("Settings"), QStringLiteral("MainTop"),
                                   QStringLiteral("30"));
             // The writer says nothing; the file tells.
             return platform::GetSetting(QStringLiteral("RV915"), QStringLiteral("Settings"), QStringLiteral("MainTop"))
                    == QLatin1String("30");
         }},
        {"port overrides ports.ini (the simulated radio's port)", 20,
         {{"config/ZV614/ports.ini", "[ports]\nCOM50=/dev/ttyAMA0\n"}},
         [](const QString&) { return platform::SetPortOverride(41, QStringLiteral("/dev/pts/4")); }},
        {"simulated radio's memory (and the sample radio)", 4, {{"radio.bin", QByteArray(100, 'M')}},
         [](const QString& home) {
             QString error;
             return sim::SaveMemory(home + QStringLiteral("/radio.bin"), sim::FactoryMemory(), &error);
         }},
        {"report printed to a PDF file", 12, {{"report.pdf", "%PDF-1.4 an earlier report\n"}}, WritePdfReport},
    };
    return writers;
}

// Every entry of a folder (hidden ones too) with its bytes.
QMap<QString, QByteArray> FolderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not a file>"));
    }
    return contents;
}

}  // namespace

class TestFileWriters : public QObject {
    Q_OBJECT

private slots:
    void writtenWholeOrLeftAsItWas_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("refusesNewFiles");
        for (int i = 0; i < Writers().size(); ++i)
            for (const bool earlier : {false, true})
                for (const bool refuses : {false, true})
                    QTest::addRow("%s, %s, %s", Writers()[i].name, earlier ? "over earlier files" : "new name",
                                  refuses ? "folder takes no new files" : "folder takes new files")
                        << i << earlier << refuses;
    }
    void writtenWholeOrLeftAsItWas()
    {
        QFETCH(int, writer);
        QFETCH(bool, earlier);
        QFETCH(bool, refusesNewFiles);
        const Writer& w = Writers()[writer];
        test::TestHome home(false);
        const QString folder = QFileInfo(home.file(w.files.first().first)).path();
        QVERIFY(QDir().mkpath(folder));
        for (const auto& [name, bytes] : w.files)
            if (earlier)
                home.writeFile(name, bytes);
        const QMap<QString, QByteArray> before = FolderContents(folder);
        std::optional<test::ReadOnlyFolder> readOnly;
        if (refusesNewFiles)
            readOnly.emplace(folder);

        auto run = [&](qint64 limit) {
            return test::RunInChild(limit, [&] {
                       if (refusesNewFiles)
                           test::RefuseNewFilesInChild(folder);
                       return w.write(home.path()) ? QByteArray("written") : QByteArray("failed");
                   }).value_or("the child did not end normally");
        };

        QCOMPARE(run(w.sizeLimit), QByteArray("failed"));
        QCOMPARE(FolderContents(folder), before);

        // Without the limit: written, unless there is a new file to make where none can be made.
        const bool writable = earlier || !refusesNewFiles;
        QCOMPARE(run(test::kNoSizeLimit), QByteArray(writable ? "written" : "failed"));
        const QMap<QString, QByteArray> after = FolderContents(folder);
        if (!writable) {
            QCOMPARE(after, before);
            return;
        }
        QStringList names = before.keys();
        for (const auto& [name, bytes] : w.files) {
            const QString entry = QFileInfo(name).fileName();
            QVERIFY2(after.contains(entry) && after.value(entry) != before.value(entry), qPrintable(entry));
            if (!names.contains(entry))
                names.append(entry);
        }
        names.sort();
        QCOMPARE(after.keys(), names);  // nothing else left behind
    }
};

QTEST_MAIN(TestFileWriters)
#include "tst_file_writers.moc"
