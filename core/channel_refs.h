#pragma once
#include <cstdint>

namespace zv::core {

// The option, alarm and scan records hold channel references, and channels and the alarm record
// hold indexes into the 2-tone and 5-tone code lists. After channels or code lists change, these
// procedures re-point every such reference that names nothing to something that exists. All of
// them work on RadioData and the channel table.

// Re-points the channel references, in this order:
// - the option record's channel (Opt2, entry number - 1; 200 "PA", 201 "PB"), and
// - the alarm channel and the two scan priority channels (entry numbers, 0 = none).
// A reference to an entry that exists stays; the option record may name "PA" and "PB", the others
// name memory channels only. Any other reference becomes the last memory channel in table order,
// or 0 when the table holds none. A stored 0 of the alarm and scan references means none and
// stays 0. Redraws nothing.
void CheckFunCHRef();

// The first item of the list in use (empty flag 0), scanning from index 0; the default when none
// is in use.
int16_t GetFirstTwoToneItem(int16_t defaultIndex);
int16_t GetFirstFiveToneItem(int16_t defaultIndex);

// The index when it addresses an item of the list that is in use, else the replacement. An index
// outside the list (such as one read from a damaged file or radio) counts as an item not in use.
int16_t CheckTwoToneIndex(int16_t index, int16_t replacement);
int16_t CheckFiveToneIndex(int16_t index, int16_t replacement);

// Every channel whose optional signalling is 2-tone (5-tone) and whose code index names no item in
// use gets the first item in use, or 0 when no item is; then the main window redraws the channel
// table. Channels with other signalling keep their indexes.
void CheckCHToneCodeRef();

// With a 5-tone alarm ID code (IDCodeType 2), an index that names no 5-tone item in use becomes the
// first item in use, or 0. A DTMF ID code is a code memory number and stays as it is.
void CheckAlertToneRef();

}  // namespace zv::core
