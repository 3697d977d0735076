/*
 * Keeps the factory test block and its file copies. CheckTestMode sets TestMode from the marker
 * file. The load and save functions move the 16 bytes between a buffer and ".ted" files named
 * after data files. InstallTestDataHooks hands these steps to the data-file code. TestData is the
 * working copy, and TestDataFile is the snapshot that IsTestDataSame compares it with to tell
 * whether it changed.
 */
#include "link/test_data.h"

#include "core/code_helpers.h"
#include "core/data_file_hooks.h"
#include "link/factory_words.h"
#include "link/link_state.h"
#include "platform/ansi_text.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"

#include <QFile>
#include <QFileInfo>

namespace zv::link {

TestBlock TestData{};
TestBlock TestDataFile{};
QString TestDataPath;

bool IsTestModeMarker(const QByteArray& fileStart)
{
    // A file shorter than 128 bytes is compared with what it has.
    const QString text = platform::FromAnsi(fileStart.left(kMarkerRecordLength));
    return core::TrimFixStr(text) == QLatin1String(kTestModeMarkerPhrase);
}

void CheckTestMode()
{
    TestData.fill(0);
    // The partner is cleared too, so the two compare equal after the check.
    TestDataFile = TestData;
    const QString path = platform::ProgramPath(QLatin1String(kTestModeMarkerFile));
    if (!QFileInfo::exists(path)) {
        TestMode = 0;
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;  // unreadable: the mode stays as it is
    TestMode = IsTestModeMarker(file.read(kMarkerRecordLength)) ? 1 : 0;
}

bool LoadTestDataFile(const QString& path, TestBlock& buffer)
{
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // An existing empty file still returns true and sets TestDataPath while leaving the buffer
    // untouched.
    const QByteArray bytes = file.read(kTestDataLen);
    for (int i = 0; i < bytes.size(); ++i)
        buffer[size_t(i)] = uint8_t(bytes[i]);
    TestDataPath = path;
    return true;
}

namespace {
QByteArray Record(const TestBlock& block)
{
    // The record is always the array's full 16 bytes.
    return QByteArray(reinterpret_cast<const char*>(block.data()), kTestDataLen);
}
}  // namespace

bool SaveTestDataFile(const QString& path, const TestBlock& buffer)
{
    if (path.isEmpty() || !platform::WriteRecords(path, kTestDataLen, Record(buffer)))
        return false;
    TestDataPath = path;
    return true;
}

QString TestDataFileOf(const QString& dataFileName)
{
    // The last 4 characters are replaced: "radio.dat" gives "radio.ted", and "abcd" gives ".ted".
    if (dataFileName.size() <= 3)
        return QString();
    return dataFileName.left(dataFileName.size() - 4) + QStringLiteral(".ted");
}

void LoadTestDataByDataFile(const QString& dataFileName)
{
    const QString path = TestDataFileOf(dataFileName);
    if (!path.isEmpty())
        LoadTestDataFile(path, TestDataFile);
}

bool AddTestDataByDataFile(const QString& dataFileName, const TestBlock& block, std::vector<platform::FileContents>& files)
{
    const QString path = TestDataFileOf(dataFileName);
    if (path.isEmpty())
        return true;
    // A nullopt means the existing file could not be read, and nothing is added to files.
    const std::optional<QByteArray> contents = platform::ContentsWithRecords(path, kTestDataLen, Record(block));
    if (!contents)
        return false;
    files.push_back({path, *contents});
    return true;
}

void InstallTestDataHooks()
{
    core::DataFileHooks& hooks = core::DataHooks();
    hooks.TestMode = [] { return TestMode != 0; };
    // Whole arrays are copied, so IsTestDataSame compares all 16 bytes.
    hooks.SaveTestDataSnapshot = [] { TestDataFile = TestData; };
    hooks.LoadTestDataSnapshot = [] { TestData = TestDataFile; };
    hooks.IsTestDataSame = [] { return TestData == TestDataFile; };
    hooks.LoadTestDataByDataFile = [](const QString& name) { LoadTestDataByDataFile(name); };
    // The files are written before the snapshot is taken: the block saved is the working one.
    hooks.AddTestDataFile = [](const QString& name, std::vector<platform::FileContents>& files) {
        return AddTestDataByDataFile(name, TestData, files);
    };
    hooks.TestDataFileSaved = [](const QString& name) {
        // Only the path is recorded here; the snapshot itself is taken by SaveTestDataSnapshot.
        if (const QString path = TestDataFileOf(name); !path.isEmpty())
            TestDataPath = path;
    };
}

void ResetTestData()
{
    TestData.fill(0);
    TestDataFile.fill(0);
    TestDataPath.clear();
}

}  // namespace zv::link
