#pragma once
// Shared by the data file tests: a clean program state in a temporary program folder, a few data
// builders and a capture of everything a failed file operation must leave alone.
#include <QtTest>
#include <memory>
#include <span>
#include <vector>

#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/data_file_hooks.h"
#include "core/data_file_pair.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "tests/support/test_home.h"

namespace zv::test {

inline void ResetDataState()
{
    using namespace zv::core;
    ResetRecords();
    ResetBand();
    ResetRadioModel();
    ResetDataFile();
    ResetProgramSettings();
    DataHooks() = {};
    MainWindow() = {};
    SelectLanguage(kEnglish);
    InitMsgText();
}

// A channel in use with a recognisable name.
inline core::CHDataType Channel(int16_t no, const QString& name = QString())
{
    core::CHDataType ch;
    ch.CHNo = no;
    ch.Used = 1;
    ch.RxFre = QStringLiteral("014500000");
    ch.TxOffset = QStringLiteral("000000000");
    ch.CHName = (name.isEmpty() ? QStringLiteral("CH%1").arg(no) : name).leftJustified(core::kCHNameWidth, u' ', true);
    ch.PttIDCode = QStringLiteral("00000");
    ch.En_CTCSS = no % 51;
    return ch;
}

// Default settings with the given band code and a marker in Opt3.
inline core::RadioDataType Settings(int16_t band, int16_t marker)
{
    core::RadioDataType data;
    core::InitFunData(data);
    data.BandCode = band;
    data.FunData.Option.Opt3 = marker;
    return data;
}

inline bool WritePair(const QString& path, core::RadioDataType data, const std::vector<core::CHDataType>& channels)
{
    data.CHCount = int16_t(channels.size());
    QDir().mkpath(QFileInfo(path).path());
    return core::WriteDataFilePair(path, data, std::span<const core::CHDataType>(channels));
}

// Working data of n memory channels 1..n on top of new data (which holds the "VFO" entry).
inline void FillWorkingChannels(int n)
{
    for (int no = 1; no <= n; ++no) {
        core::CHData[core::RadioData.CHCount] = Channel(int16_t(no));
        ++core::RadioData.CHCount;
    }
}

struct DataState {
    core::RadioDataType data, saved;
    core::CHTableType channels, savedChannels;
    int16_t band = 0;
    QString bandText;
    double limits[4] = {};
    QString name;
    int16_t untitled = 0;

    static DataState Capture()
    {
        using namespace zv::core;
        return {RadioData, RadioDataSaved, CHData, CHDataSaved, BandCode, BandText,
                {RxFreLow, RxFreHigh, TxFreLow, TxFreHigh}, DataFileName, IsUntitled};
    }
    bool operator==(const DataState& o) const
    {
        return data == o.data && saved == o.saved && channels == o.channels && savedChannels == o.savedChannels
               && band == o.band && bandText == o.bandText && std::equal(limits, limits + 4, o.limits)
               && name == o.name && untitled == o.untitled;
    }
};

}  // namespace zv::test
