/*
 * Packs a style into a MsgBoxRequest and passes it to the single installed handler; with no
 * handler it logs a warning and answers with the box's first button.
 */
#include "platform/msgbox.h"

#include <QDebug>

namespace zv::platform {

namespace {
MsgBoxHandler& Handler()
{
    static MsgBoxHandler handler;
    return handler;
}

int FirstButton(int buttons)
{
    switch (buttons) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
}  // namespace

int MsgBox(const QString& text, int style, const QString& title)
{
    MsgBoxRequest request;
    request.text = text;
    // The low four bits pick the buttons and the bits worth 16, 32 and 64 pick the icon: vbYesNo |
    // vbQuestion = 36 gives buttons 4 and icon 32.
    request.buttons = style & 0x0F;
    request.icon = style & 0x70;
    request.title = title.isEmpty() ? QString::fromLatin1(kAppTitle) : title;
    if (Handler())
        return Handler()(request);
    qWarning().noquote() << "message box without a display:" << request.title << "-" << text;
    return FirstButton(request.buttons);
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler)
{
    MsgBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

}  // namespace zv::platform
