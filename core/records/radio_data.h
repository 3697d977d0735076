#pragma once
#include <array>

#include "core/records/channel_record.h"
#include "core/records/emg_data.h"
#include "core/records/radio_data_record.h"

namespace zv::core {

// The program-wide records. The program is single-threaded; every dialog and the radio link work
// on these.

extern RadioDataType RadioData;       // the working configuration
extern RadioDataType RadioDataSaved;  // its snapshot: as last created, opened, saved or read
extern FunDataType FunDataEdit;       // edit copy of the 2-tone, 5-tone and special-call dialogs
extern EMGDataType EMGData;           // embedded information of the radio last read

// The channel table: the used entries are CHData[0 .. RadioData.CHCount - 1], compact, in the
// order they were added. Slots above the count keep whatever they held.
using CHTableType = std::array<CHDataType, kCHTableSize>;
extern CHTableType CHData;
extern CHTableType CHDataSaved;  // the snapshot's channels, RadioDataSaved.CHCount of them

// Every record above back to its all-zero start state.
void ResetRecords();

}  // namespace zv::core
