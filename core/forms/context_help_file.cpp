/*
 * Connects a form's F1 key to the help file of the current language.
 */
#include "core/forms/context_help_file.h"

#include "core/language.h"

namespace zv::core {

platform::HelpFile LanguageHelpFile()
{
    return {HelpFilePath(), GetLangText(2030), GetLangText(2031)};
}

void InstallLanguageHelp(QWidget* form, int formHelpID)
{
    platform::SetHelpContextID(form, formHelpID);
    // The function itself, not its result, is passed, so the file and its texts are looked up each
    // time help is asked for.
    platform::InstallContextHelp(form, LanguageHelpFile);
}

}  // namespace zv::core
