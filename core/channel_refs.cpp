/*
 * Repairs references after channels or tone code lists change. Channel references in the function
 * data are checked with IsCHExist and fall back to the last memory channel from GetValidCHNo. Tone
 * indexes are checked against the EmptyFlag of the 2-tone and 5-tone items and fall back to the
 * first item in use. Only CheckCHToneCodeRef edits channels, and it then asks the main window to
 * redraw.
 */
#include "core/channel_refs.h"

#include "core/channel_table.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"

namespace zv::core {

namespace {

constexpr int16_t kOptSignalTwoTone = 2;
constexpr int16_t kOptSignalFiveTone = 3;
constexpr uint8_t kIDCodeFiveTone = 2;

// The last memory channel in table order, 0 when there is none.
int16_t LastMemoryChannel()
{
    // No memory channel has number 0, so GetValidCHNo never matches it and returns the last memory
    // channel number it saw, or 0.
    return GetValidCHNo(0);
}

bool IsMemoryChannel(int entryNo)
{
    return entryNo >= 1 && entryNo <= MemCHCount;
}

// The option record names its channel as entry number - 1, "PA" and "PB" included.
int16_t ValidOptionChannel(int16_t position)
{
    // Example: Opt2 4 names entry 5. If entry 5 is an existing memory channel, 4 stays; otherwise
    // a last memory channel 12 gives 11. With no memory channel the result is 0.
    const int entryNo = position + 1;
    const bool named = IsMemoryChannel(entryNo) || entryNo == CHNoPA || entryNo == CHNoPB;
    if (named && IsCHExist(int16_t(entryNo)))
        return position;
    const int16_t last = LastMemoryChannel();
    return last > 0 ? int16_t(last - 1) : int16_t(0);
}

// An entry number of a memory channel, 0 for none.
uint8_t ValidChannelEntry(uint8_t entryNo)
{
    if (entryNo == 0)
        return 0;
    // Example: with AlarmCH 9 missing and memory channels 3 and 7 in that table order, the result
    // is 7.
    if (IsMemoryChannel(entryNo) && IsCHExist(entryNo))
        return entryNo;
    return uint8_t(LastMemoryChannel());
}

template <typename Items>
int16_t FirstItemInUse(const Items& items, int16_t defaultIndex)
{
    for (int i = 0; i < int(items.size()); ++i) {
        // EmptyFlag 0 marks an item in use; the scan returns the lowest such index.
        if (items[i].EmptyFlag == 0)
            return int16_t(i);
    }
    return defaultIndex;
}

template <typename Items>
int16_t ItemInUseOr(const Items& items, int16_t index, int16_t replacement)
{
    const bool inList = index >= 0 && index < int(items.size());
    // The range check comes first, so a damaged index never reads outside the list.
    return inList && items[index].EmptyFlag == 0 ? index : replacement;
}

}  // namespace

void CheckFunCHRef()
{
    FunDataType& fun = RadioData.FunData;
    fun.Option.Opt2 = ValidOptionChannel(fun.Option.Opt2);
    fun.Alert.AlarmCH = ValidChannelEntry(fun.Alert.AlarmCH);
    fun.Scan.PriorityCH1 = ValidChannelEntry(fun.Scan.PriorityCH1);
    fun.Scan.PriorityCH2 = ValidChannelEntry(fun.Scan.PriorityCH2);
}

int16_t GetFirstTwoToneItem(int16_t defaultIndex)
{
    return FirstItemInUse(RadioData.FunData.TwoTone.Items, defaultIndex);
}

int16_t GetFirstFiveToneItem(int16_t defaultIndex)
{
    return FirstItemInUse(RadioData.FunData.FiveTone.Items, defaultIndex);
}

int16_t CheckTwoToneIndex(int16_t index, int16_t replacement)
{
    return ItemInUseOr(RadioData.FunData.TwoTone.Items, index, replacement);
}

int16_t CheckFiveToneIndex(int16_t index, int16_t replacement)
{
    return ItemInUseOr(RadioData.FunData.FiveTone.Items, index, replacement);
}

void CheckCHToneCodeRef()
{
    // Both replacements are computed once, because the loop changes only channels and never the
    // lists. With no item in use they are 0.
    const int16_t firstTwoTone = GetFirstTwoToneItem(0);
    const int16_t firstFiveTone = GetFirstFiveToneItem(0);
    const int count = UsedCHCount();
    for (int i = 0; i < count; ++i) {
        CHDataType& ch = CHData[i];
        // Only the code field of the channel's own signalling kind is checked; the other field
        // keeps whatever it holds.
        if (ch.OptSignal == kOptSignalTwoTone)
            ch.TwoToneCode = CheckTwoToneIndex(ch.TwoToneCode, firstTwoTone);
        else if (ch.OptSignal == kOptSignalFiveTone)
            ch.FiveToneCode = CheckFiveToneIndex(ch.FiveToneCode, firstFiveTone);
    }
    RequestReShowListByData();
}

void CheckAlertToneRef()
{
    AlertDataType& alert = RadioData.FunData.Alert;
    if (alert.IDCodeType == kIDCodeFiveTone)
        alert.IDCodeIndex = uint8_t(CheckFiveToneIndex(alert.IDCodeIndex, GetFirstFiveToneItem(0)));
}

}  // namespace zv::core
