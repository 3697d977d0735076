#pragma once
#include <QString>

class QLineEdit;

namespace zv::platform {

enum TextFilterOption : int {
    kDropClipboardKeys = 1,  // Ctrl+C, Ctrl+V and Ctrl+X do nothing
    kAsciiOnly = 2,          // characters above 127 are refused
    kUpperCase = 4,          // letters become capitals
};

// What a filtered box keeps of a text: characters above 127 removed, letters upper-cased.
QString FilterText(const QString& text, int options);

// Filters a text box. The filter acts on keys and on the text itself, so that paste, drag-and-drop
// and input methods cannot get around it; a text the program sets stays as it is set.
void InstallTextFilter(QLineEdit* box, int options);

// The right-button context menu of a text box: hooked boxes have none while their form is open.
void HookTextMenu(QLineEdit* box);
void UnhookTextMenu(QLineEdit* box);

}  // namespace zv::platform
