#pragma once
#include <QIcon>

namespace zv::ui {

// The program's icon: the main window's, the About box's picture.
QIcon AppIcon();

}  // namespace zv::ui
