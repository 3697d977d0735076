/*
 * Keeps the current data file name and its untitled state, and runs the file commands on them. New
 * data rebuilds defaults from the band's init file. Save writes the working RadioData and its
 * CHCount channels as the data file pair and then takes the snapshot. Open reads a pair into
 * RadioDataSaved and CHDataSaved and copies it into the working data with LoadDataSnapshot.
 * Factory test data takes part through DataHooks only while TestMode is set.
 */
#include "core/data_file.h"

#include "core/band.h"
#include "core/band_init_file.h"
#include "core/channel_table.h"
#include "core/data_file_hooks.h"
#include "core/data_file_pair.h"
#include "core/data_snapshot.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/msgbox.h"

#include <algorithm>
#include <span>

namespace zv::core {

QString DataFileName = QString::fromLatin1(kNewDataFileName);
int16_t IsUntitled = -1;
QString CommuBookFile = QString::fromLatin1(kNewCommuBookFileName);

namespace {

bool InTestMode()
{
    return DataHooks().TestMode && DataHooks().TestMode();
}

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

}  // namespace

void ShowFileError()
{
    // Any language other than Chinese gets the English text.
    platform::MsgBox(MsgFileError[LangIndex == kChinese ? kChinese : kEnglish], platform::vbOKOnly);
}

void NewData()
{
    Run(DataHooks().ClearRadioStatus);
    Run(DataHooks().ClearChannelClipFlags);
    IsUntitled = -1;
    DataFileName = QString::fromLatin1(kNewDataFileName);
    CommuBookFile = QString::fromLatin1(kNewCommuBookFileName);
    InitFunData();
    // The channel count goes to zero before AddDefaultCH, so the new table begins with the channel
    // that call adds.
    RadioData.CHCount = 0;
    AddDefaultCH();
    LoadInitData();
}

void NewDataFile()
{
    NewData();
    RequestReShowListByData();
}

bool SaveDataFile(const QString& path)
{
    RadioDataType data = RadioData;
    data.BandCode = BandCode;
    // A CHCount outside 0..kCHTableSize is clamped, so -2 writes no channels and the stored
    // CHCount matches the channels written.
    const int count = std::clamp<int>(data.CHCount, 0, kCHTableSize);
    data.CHCount = int16_t(count);
    // In factory test mode the ".ted" file goes with the pair: the three change together or not at all.
    std::vector<platform::FileContents> testData;
    const bool withTestData = InTestMode() && DataHooks().AddTestDataFile;
    // If the test-data file cannot be prepared, the pair is not written at all.
    bool written = !withTestData || DataHooks().AddTestDataFile(path, testData);
    written = written && WriteDataFilePair(path, data, std::span<const CHDataType>(CHData.data(), count), testData);
    if (!written) {
        ShowFileError();
        return false;
    }
    if (withTestData && DataHooks().TestDataFileSaved)
        DataHooks().TestDataFileSaved(path);
    // Only now that everything is on disk does the data count as saved.
    SaveDataSnapshot();
    DataFileName = path;
    IsUntitled = 0;
    return true;
}

bool SaveDataFile()
{
    return SaveDataFile(DataFileName);
}

bool OpenDataFile(const QString& path)
{
    const std::optional<DataFilePair> pair = ReadDataFilePair(path);
    if (!pair) {
        ShowFileError();
        return false;
    }
    RadioDataSaved = pair->data;
    // The file's channels fill the start of CHDataSaved; the entries past the file's count keep
    // what they held.
    std::copy(pair->channels.begin(), pair->channels.end(), CHDataSaved.begin());
    if (InTestMode() && DataHooks().LoadTestDataByDataFile)
        DataHooks().LoadTestDataByDataFile(path);
    LoadDataSnapshot();
    DataFileName = path;
    IsUntitled = 0;
    RequestReShowListByData();
    return true;
}

bool OpenDataFile()
{
    return OpenDataFile(DataFileName);
}

void ResetDataFile()
{
    DataFileName = QString::fromLatin1(kNewDataFileName);
    IsUntitled = -1;
    CommuBookFile = QString::fromLatin1(kNewCommuBookFileName);
}

}  // namespace zv::core
