#pragma once
#include <functional>

#include "ui/main/main_window_hooks.h"

namespace zv::link {
class CommEngine;
}

namespace zv::ui {

// The radio commands of the main window. Each sets CommMode and opens the port through the engine;
// every way that does not start a conversation leaves CommMode 0 and the port closed.

// Shows the progress dialog modally; its load sends the first frame and the conversation's end
// closes it.
using ShowProgress = std::function<void(link::CommEngine&)>;

// The save question (as for New), the port, the confirmation, then the read under the progress
// dialog. The end of the conversation adopts the data and redraws the window. False when the
// read did not start.
bool ReadFromRadio(link::CommEngine& engine, const FileDialogs& dialogs, const ShowProgress& showProgress);

// The port, the confirmation, the radio data packed into a fresh image, then the write under the
// progress dialog. A packing failure (its message shown) sends nothing.
bool WriteToRadio(link::CommEngine& engine, const ShowProgress& showProgress);

// The embedded information: the port, a fresh image and the first frame, then back at once; the
// conversation runs on the port's events and shows the viewer when it succeeds.
bool ReadRMGDataFromRadio(link::CommEngine& engine);

}  // namespace zv::ui
