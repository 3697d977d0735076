/*
 * Answers MsgBox requests with a modal QMessageBox over the active window. The request's button
 * set and icon become Qt's standard buttons and icon, and the button clicked is turned back into
 * the request's answer code. InstallWidgetMsgBox registers the handler through SetMsgBoxHandler.
 */
#include "platform/forms/msgbox_widget.h"

#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace zv::platform {

namespace {

// Pairs each Qt button with the answer it returns, in the order shown; an unknown set falls back
// to a lone OK, so the list is never empty and front() and back() below always have a pair.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon IconOf(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ShowWidgetMsgBox(const MsgBoxRequest& request)
{
    QMessageBox box(IconOf(request.icon), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const auto buttons = ButtonsOf(request.buttons);
    for (const auto& [button, answer] : buttons)
        box.addButton(button);
    // The first pair is the default, so Enter answers OK, Abort, Yes or Retry, depending on the
    // set.
    box.setDefaultButton(buttons.front().first);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& [button, answer] : buttons)
        if (button == clicked)
            return answer;
    // Closed with Esc or the window's close box: the cancel-like answer when there is one.
    for (const auto& [button, answer] : buttons)
        if (answer == vbCancel || answer == vbNo)
            return answer;
    // Only AbortRetryIgnore and the lone OK reach here, so closing them answers Ignore or OK.
    return buttons.back().second;
}

}  // namespace

void InstallWidgetMsgBox()
{
    SetMsgBoxHandler(&ShowWidgetMsgBox);
}

}  // namespace zv::platform
