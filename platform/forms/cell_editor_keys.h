#pragma once

class QAbstractItemView;
class QKeyEvent;

namespace zv::platform {

// A key that an editor placed over a grid's cells left unused (Up in a one-line box) comes on to
// the grid. It must not move the current cell behind the editor's back: the moving keys are eaten
// and every other key is ignored, so that Esc and the like go on to the dialog. Returns true when
// the key came from such an editor and was dealt with so; the grid's own handling runs otherwise.
bool HandleKeyFromCellEditor(const QAbstractItemView* grid, QKeyEvent* event);

}  // namespace zv::platform
