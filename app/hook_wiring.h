#pragma once
#include "core/startup.h"

namespace zv::app {

// Connects the subsystems that do not know one another. A lower floor declares what it needs of a
// higher one as a table of hooks; this fills, before the start, the tables that no window fills
// itself:
// - the dialogs the main window opens (ui::MainHooks()),
// - what new data and the data files ask of the link (core::DataHooks()),
// - where message boxes go (platform::SetMsgBoxHandler),
// and returns the steps of the start, for core::Main. The main window fills core::MainWindow(),
// DataHooks().ClearChannelClipFlags and its engine's hooks itself when it loads; the progress
// dialog fills the engine's ProgressView while it is loaded.
core::StartupSteps WireHooks();

}  // namespace zv::app
