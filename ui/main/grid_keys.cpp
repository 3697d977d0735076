/*
 * Turns Ctrl+C, Ctrl+X and Ctrl+V on a grid into copy, cut and paste of that row's channel. It
 * keeps a per-grid flag for whether anything was copied or cut, and reports through GridKeyResult
 * what the caller must consume or redraw.
 */
#include "ui/main/grid_keys.h"

#include "core/channel_clipboard.h"
#include "core/channel_refs.h"
#include "ui/main/grid_state.h"

namespace zv::ui {

GridKeyResult ChannelClipboardKey(int grid, int key, Qt::KeyboardModifiers modifiers, int row)
{
    GridKeyResult result;
    // Masking out KeypadModifier lets Ctrl still count as alone for keypad keys.
    if (grid < 0 || grid >= kGridCount || (modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return result;
    result.ctrlAlone = true;
    const auto entryNo = int16_t(row);
    result.clipboardKey = key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
    switch (key) {
    case Qt::Key_C:
        // A value of -1 marks this grid's clipboard as filled; Ctrl+V does nothing while it is
        // zero.
        CHClipFilled[grid] = -1;
        core::CopyCH(int16_t(grid), entryNo);
        break;
    case Qt::Key_V:
        if (CHClipFilled[grid]) {
            core::PasteCH(int16_t(grid), entryNo);
            result.rowChanged = true;
        }
        break;
    case Qt::Key_X:
        CHClipFilled[grid] = -1;
        core::CutCH(int16_t(grid), entryNo);
        result.rowChanged = true;
        break;
    default:
        break;
    }
    core::CheckFunCHRef();
    return result;
}

}  // namespace zv::ui
