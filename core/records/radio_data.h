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
// Where the 5-tone special-call composer puts its code: 0 the code list's current row, 1 the PTT-ID
// code at the start of a transmission, 2 the one at its end. The 5-tone dialog sets it.
extern int16_t SpecialCallKind;
extern OptionDataType OptionEdit;     // edit copy of the option dialog
extern CommuBookType CommuBookEdit;   // edit copy of the communication book dialog, the unit of a book file
extern CHDataType CHEdit;             // work copy of the channel the channel dialog edits
extern EMGDataType EMGData;           // embedded information of the radio last read

// The channel table: the used entries are CHData[0 .. RadioData.CHCount - 1], compact, in the
// order they were added. Slots above the count keep whatever they held.
using CHTableType = std::array<CHDataType, kCHTableSize>;
extern CHTableType CHData;
extern CHTableType CHDataSaved;  // the snapshot's channels, RadioDataSaved.CHCount of them

// The entry number of the channel the dialogs address: the channel grid sets it to its row before
// it opens the channel dialog; the report's channel section reads it as it stands.
extern int16_t CurCHNo;

// Every record above back to its all-zero start state, CurCHNo and SpecialCallKind to 0.
void ResetRecords();

}  // namespace zv::core
