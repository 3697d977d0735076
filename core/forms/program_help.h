#pragma once
#include "platform/forms/context_help.h"

namespace zv::core {

// The help file of the current interface language, with the texts that say why it cannot be
// shown: what the Help menu and every dialog's F1 open.
platform::HelpFile ProgramHelpFile();

}  // namespace zv::core
