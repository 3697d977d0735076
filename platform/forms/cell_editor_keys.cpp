/*
 * Tells whether a key reaching a grid came from one of its own cell editors; if so, moving keys
 * are eaten and the rest are passed on.
 */
#include "platform/forms/cell_editor_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace zv::platform {

bool HandleKeyFromCellEditor(const QAbstractItemView* grid, QKeyEvent* event)
{
    const QWidget* focus = QApplication::focusWidget();
    // Focus on the grid itself, or outside it, means the key belongs to the grid.
    if (!focus || focus == grid || !grid->isAncestorOf(focus))
        return false;
    switch (event->key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        event->accept();
        break;
    default:
        event->ignore();
    }
    return true;
}

}  // namespace zv::platform
