#pragma once
#include "platform/forms/context_help.h"

class QWidget;

namespace zv::core {

// The help file of the current language, with the texts that say why it cannot be shown (2030:
// missing, 2031: nothing opens it). Looked up when help is asked for, so it follows the language.
platform::HelpFile LanguageHelpFile();

// F1 in the form opens that file at the focused control's help number (see InstallContextHelp);
// the form's own number is set with it, 0 for none.
void InstallLanguageHelp(QWidget* form, int formHelpID);

}  // namespace zv::core
