#pragma once
#include "core/startup.h"

namespace zv::app {

// Connects the subsystems that do not know one another. A lower library leaves what it needs of
// a higher one as a table of hooks; this fills the tables that the program fills, before the
// program starts:
// - the dialogs the main window opens (ui::MainHooks()),
// - what new data and the data files ask of the link (core::DataHooks()),
// - where message boxes go (platform::SetMsgBoxHandler),
// and returns the steps of the start (core::Main). The main window fills core::MainWindow(),
// the channel grid's DataHooks().ClearChannelClipFlags and its engine's hooks itself when it loads;
// the progress dialog fills the engine's ProgressView while it is loaded.
core::StartupSteps WireHooks();

}  // namespace zv::app
