#pragma once
#include <QString>
#include <functional>

namespace zv::platform {

// Message boxes as the program asks for them: buttons and icon codes, and the answer codes.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The title of message boxes that the program opens without one of its own.
inline const char* const kAppTitle = "RV915";

struct MsgBoxRequest {
    QString text;
    int buttons = vbOKOnly;  // low nibble of the style
    int icon = 0;            // icon bits of the style
    QString title;           // never empty: kAppTitle when the caller gave none
};

// Shows a message box and returns the answer (a MsgBoxResult).
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// Where message boxes go: the widget layer installs the real dialog at start, tests install a script.
// With no handler the box answers with its first button (OK, Abort, Yes or Retry).
using MsgBoxHandler = std::function<int(const MsgBoxRequest&)>;
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);  // returns the previous handler

}  // namespace zv::platform
