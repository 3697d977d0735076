/*
 * Gives the current language's help file and its two failure texts, looked up on each call.
 */
#include "core/forms/program_help.h"

#include "core/language.h"

namespace zv::core {

platform::HelpFile ProgramHelpFile()
{
    return {HelpFilePath(), GetLangText(2030), GetLangText(2031)};
}

}  // namespace zv::core
