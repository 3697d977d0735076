/*
 * Copies the working radio record and its channels into the saved snapshot and back again, running
 * the test-data hook first when test mode is on. Only the first CHCount channels are copied, so
 * channel entries past them keep what they held on both sides.
 */
#include "core/data_snapshot.h"

#include "core/band.h"
#include "core/data_file_hooks.h"
#include "core/records/radio_data.h"

#include <algorithm>

namespace zv::core {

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

// Example: a stored count of 300 copies kCHTableSize entries and a negative count copies none, so
// a bad CHCount can never run past either table.
int ChannelCount(const RadioDataType& data)
{
    return std::clamp<int>(data.CHCount, 0, kCHTableSize);
}

}  // namespace

void SaveDataSnapshot()
{
    if (InTestMode())
        Run(DataHooks().SaveTestDataSnapshot);
    RadioData.BandCode = BandCode;
    RadioDataSaved = RadioData;
    std::copy_n(CHData.begin(), ChannelCount(RadioData), CHDataSaved.begin());
}

void LoadDataSnapshot()
{
    if (InTestMode())
        Run(DataHooks().LoadTestDataSnapshot);
    RadioData = RadioDataSaved;
    // The band text and limits are derived from the restored code; they are not kept in the
    // snapshot themselves.
    BandCode = RadioData.BandCode;
    BandText = GetBandText(BandCode);
    SetFreLimitByBand();
    std::copy_n(CHDataSaved.begin(), ChannelCount(RadioData), CHData.begin());
}

}  // namespace zv::core
