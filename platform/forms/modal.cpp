/*
 * Keeps one process-wide hook that, when set, runs each dialog in place of exec(); SetModalHook
 * swaps it and returns the old one.
 */
#include "platform/forms/modal.h"

#include <QDialog>

namespace zv::platform {

namespace {
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}
}  // namespace

int ShowModal(QDialog& dialog)
{
    if (Hook())
        return Hook()(dialog);
    return dialog.exec();
}

ModalHook SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace zv::platform
