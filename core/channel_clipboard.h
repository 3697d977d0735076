#pragma once
#include <cstdint>

#include "core/records/channel_record.h"

namespace zv::core {

// The one-entry channel clipboard of the channel grid. It holds a channel exactly when its Used
// is 1. Only copy and cut change it; new data and loading a file leave it as it is.
// ResetChannelTable() (core/channel_table.h) empties it.
extern CHDataType CHClip;

// The channel grid is grid 0; the other grids have no channels, so the three operations do
// nothing for them.
inline constexpr int16_t kChannelGrid = 0;

// A channel in use is copied whole into the clipboard; copying any other entry number (absent,
// or present but not in use) empties the clipboard by setting only its Used to 0.
void CopyCH(int16_t grid, int16_t CHNo);

// A copy followed by the deletion of the channel when it was copied.
void CutCH(int16_t grid, int16_t CHNo);

// With a channel in the clipboard: overwrites the entry with that number in its place, or appends
// the clipboard as a new entry when there is none (nothing happens when the table is full); either
// way the entry gets the number CHNo, while the clipboard keeps its own, so one copy can be pasted
// to many rows. With an empty clipboard the paste deletes the channel CHNo.
void PasteCH(int16_t grid, int16_t CHNo);

}  // namespace zv::core
