#pragma once
#include "ui/main/main_window_hooks.h"

class QWidget;

namespace zv::ui {

// The platform's open and save dialogs for the data files, over the given window. The save
// dialog adds ".dat" to a name typed without an extension.
FileDialogs PlatformFileDialogs(QWidget* parent);

}  // namespace zv::ui
