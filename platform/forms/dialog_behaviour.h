#pragma once

class QDialog;
class QWidget;

namespace zv::platform {

// The keyboard of the program's dialogs: Enter moves to the next control in tab order and never
// presses a button by surprise (no button is a default button); Esc is Cancel, as QDialog does.
// Call once, after the dialog's controls exist.
void InstallDialogKeys(QDialog* dialog);

}  // namespace zv::platform
