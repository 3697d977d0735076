#pragma once

class QDialog;
class QWidget;

namespace zv::platform {

// What Enter does on a focused push button of the dialog.
enum class EnterOnButton {
    Presses,     // presses the button, as Space does
    MovesFocus,  // moves the focus on, as everywhere else: for the dialogs whose keyboard turns
                 // every Enter into a step to the next control, OK and Cancel included
};

// The keyboard of the program's dialogs: Enter moves to the next control in tab order (an open
// drop-down list keeps Enter for itself) and never presses a button by surprise (no button is a
// default button); Esc is Cancel, as QDialog does. The labels' access keys go with the names the
// labels give their controls, so the controls are named here too (NameControls). Call once, after
// the dialog's controls exist.
void InstallDialogKeys(QDialog* dialog, EnterOnButton onButton = EnterOnButton::Presses);

// Moves the focus from a control to the next one in its window's tab order that is enabled,
// visible and takes the focus by Tab, as Enter does. Nothing happens when there is none.
void FocusNext(QWidget* from);

}  // namespace zv::platform
