/*
 * Picks and loads the init data for new data. The current model and band name a file in the Init
 * folder of the program folder; when that name is unusable or no such file exists, the fallback
 * file is read instead. A pair that was read gets the current band and its channel count, is
 * stored as the snapshot, may have test data loaded from the same path, and then becomes the
 * working data through LoadDataSnapshot. A failed read saves the working data as the snapshot
 * instead. The fallback keeps only its settings and rebuilds the channel table from the default
 * channel.
 */
#include "core/band_init_file.h"

#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file_hooks.h"
#include "core/data_file_pair.h"
#include "core/data_snapshot.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <algorithm>

namespace zv::core {

namespace {

const QLatin1String kFallbackInitFile("Init/ZV-614_7.dat");

// The model comes from the radio's identification reply; it names a file only when it cannot
// reach outside the folder.
bool UsableInFileName(const QString& model)
{
    // Rejecting empty names, "." and "..", path separators and NUL keeps the result a plain file
    // name inside Init.
    return !model.isEmpty() && model != QLatin1String(".") && model != QLatin1String("..")
           && !model.contains(QLatin1Char('/')) && !model.contains(QLatin1Char('\\'))
           && !model.contains(QChar(0));
}

void LoadTestData(const QString& path)
{
    const DataFileHooks& hooks = DataHooks();
    // Either hook may be unset. Test data is loaded only when the mode hook exists and returns
    // true, and the loader exists.
    if (hooks.TestMode && hooks.TestMode() && hooks.LoadTestDataByDataFile)
        hooks.LoadTestDataByDataFile(path);
}

// Puts a pair that was read into the snapshot, with the current band.
void StoreInSnapshot(DataFilePair& pair)
{
    pair.data.BandCode = BandCode;
    pair.data.CHCount = int16_t(pair.channels.size());
    RadioDataSaved = pair.data;
    // Slots of CHDataSaved past the copied channels keep their former contents.
    std::copy(pair.channels.begin(), pair.channels.end(), CHDataSaved.begin());
}

}  // namespace

QString BandInitFilePath()
{
    if (!UsableInFileName(RadioModel))
        return QString();
    return platform::ProgramPath(QStringLiteral("Init/%1_%2.dat").arg(RadioModel, QString::number(BandCode)));
}

QString FallbackInitFilePath()
{
    return platform::ProgramPath(kFallbackInitFile);
}

void LoadInitData()
{
    const QString path = BandInitFilePath();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        LoadBandInitFile(path);
    else
        LoadInitFile(FallbackInitFilePath());
}

void LoadBandInitFile(const QString& path)
{
    std::optional<DataFilePair> pair = ReadDataFilePair(path);
    if (!pair) {
        SaveDataSnapshot();
        return;
    }
    // vfo.assign replaces rather than appends, so only the last VFO entry in the file survives. A
    // file without a VFO entry leaves the channel list empty.
    if (FactoryFres == 0 && ForceInit == 0) {
        std::vector<CHDataType> vfo;
        for (const CHDataType& ch : pair->channels) {
            if (ch.CHNo == CHNoVFO)
                vfo.assign(1, ch);
        }
        pair->channels = std::move(vfo);
    }
    StoreInSnapshot(*pair);
    LoadTestData(path);
    LoadDataSnapshot();
}

void LoadInitFile(const QString& path)
{
    // Only the fallback's settings are used, so its channel file is not needed.
    const std::optional<RadioDataType> data = ReadDataRecord(path);
    if (!data) {
        SaveDataSnapshot();
        return;
    }
    DataFilePair pair{*data, {}};
    StoreInSnapshot(pair);
    LoadTestData(path);
    LoadDataSnapshot();
    // Zeroing the count makes AddDefaultCH put the VFO entry into slot 0. The second
    // SaveDataSnapshot makes that one-channel table the snapshot as well.
    RadioData.CHCount = 0;
    AddDefaultCH();
    SaveDataSnapshot();
}

}  // namespace zv::core
