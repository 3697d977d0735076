#pragma once

class QWidget;

namespace zv::core {

// Captions of a dialog's standard buttons, found by their names. Each returns false when the
// form has no control of that name (every dialog that calls them has it).
bool SetOKCancelCaption(QWidget* form);   // CommandOK: text 101, CommandCancel: text 102
bool SetCloseCaption(QWidget* form);      // CommandClose: "&Close" in the current language
bool SetHelpCaption(QWidget* form);       // CommandHelp: "&Help" in the current language
bool SetCloseHelpCaption(QWidget* form);

}  // namespace zv::core
