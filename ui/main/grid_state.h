#pragma once
#include <cstdint>

namespace zv::ui {

// The channel-grid cell being edited: its row (the entry number) and its column (the field code of
// SetCHFieldValue). Set whenever the grid opens an in-cell editor or asks for the channel dialog;
// the grid also sets core::CurCHNo, the entry number every commit and the channel dialog address.
// They keep their values from one opening to the next.
extern int16_t CurGridRow;
extern int16_t CurGridCol;

// One paste flag for each grid of the main window (only grid 0, the channel grid, is shown): set
// (-1) by every copy and cut in that grid, cleared by new data. Paste acts only while it is set.
inline constexpr int kGridCount = 3;
extern int16_t CHClipFilled[kGridCount];

// Clears the three paste flags; new data calls it through DataHooks().ClearChannelClipFlags.
void ClearCHClipFilled();

// Everything above, and core::CurCHNo, as at start.
void ResetGridState();

}  // namespace zv::ui
