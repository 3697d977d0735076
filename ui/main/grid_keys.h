#pragma once
#include <Qt>

namespace zv::ui {

// What one key on a grid did to the channel table.
struct GridKeyResult {
    bool ctrlAlone = false;     // the key came with Ctrl and no other modifier
    bool clipboardKey = false;  // Ctrl+C, Ctrl+X or Ctrl+V: the grid consumes the key
    bool rowChanged = false;    // the row's channel may have changed: redraw it
};

// The clipboard keys on a grid's current row (the entry number): Ctrl+C copies the row's channel
// into the program's one-entry channel clipboard, Ctrl+X cuts it, Ctrl+V pastes it, but only once
// something was copied or cut in that grid since new data. Only Ctrl alone counts (Shift, Alt or
// Meta with it: nothing happens); the letter's case does not. Every key with Ctrl alone ends by
// re-pointing the channel references of the settings to channels that exist. The system
// clipboard is never touched.
GridKeyResult ChannelClipboardKey(int grid, int key, Qt::KeyboardModifiers modifiers, int row);

}  // namespace zv::ui
