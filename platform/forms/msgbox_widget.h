#pragma once

namespace zv::platform {

// Routes MsgBox to a real modal QMessageBox. Installed once by the program at start.
void InstallWidgetMsgBox();

}  // namespace zv::platform
