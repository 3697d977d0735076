#pragma once
#include <functional>

class QDialog;

namespace zv::platform {

// Shows a dialog modally and returns its result. Every modal dialog of the program goes through
// here, so that a test can take the dialog over: the hook gets the loaded dialog, acts on it as a
// user would, and returns the result in place of exec().
int ShowModal(QDialog& dialog);

using ModalHook = std::function<int(QDialog&)>;
ModalHook SetModalHook(ModalHook hook);  // returns the previous hook

}  // namespace zv::platform
