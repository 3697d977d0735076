#pragma once
#include <functional>

class QWidget;

namespace zv::platform {

// Runs handler when the focus leaves control (or a widget inside it) for another control of the
// same window: by Tab, by Enter, by a click or because code moved it. A move to a menu, a message
// box or another window does not count, nor does the focus coming back from one.
// The handler may take the focus back (control->setFocus()), also after showing a message; while
// a handler runs, the focus moves it causes run no lost-focus handler. A handler that takes the
// focus back refuses the move: when a mouse press made it, the rest of that click (press, moves,
// release) reaches no control, so that no button acts and no grid cell opens. Ends with the control.
void OnLostFocus(QWidget* control, std::function<void()> handler);

}  // namespace zv::platform
