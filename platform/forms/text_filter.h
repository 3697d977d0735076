#pragma once
#include <QString>

class QLineEdit;

namespace zv::platform {

enum TextFilterOption : int {
    kDropClipboardKeys = 1,  // the copy, cut and paste keys (Ctrl+C, Ctrl+X, Ctrl+V and the like) do nothing
    kAsciiOnly = 2,          // characters above 127 are refused
    kUpperCase = 4,          // letters become capitals
    kSelectAllOnFocus = 8,   // the whole text is selected when the box gets the focus (not when its
                             // window comes back to the front)
};

// Which characters a box takes. Every rule but Any also refuses characters above 127 and control
// characters (Backspace and the other editing keys still work).
enum class CharRule {
    Any,
    Digits,        // "0" to "9"
    DigitsAndDot,  // "0" to "9" and "."
    HexDigits,     // "0" to "9", "A" to "F", "a" to "f" (with kUpperCase the small ones become capitals)
    NameChars,     // printable characters (space to "}"), but not "\" and "~"
};

// What a filtered box keeps of a text: refused characters removed, letters upper-cased.
QString FilterText(const QString& text, int options, CharRule rule = CharRule::Any);

// Filters a text box. A refused key does nothing (a selection stays); text that arrives without a
// key (paste, drag-and-drop, an input method, QLineEdit::insert) keeps only what the filter lets
// through, and the box's signals see only the filtered text. A text the program sets with setText
// stays exactly as it is set, and a later edit filters only what it adds.
// The filter sits in the box's validator slot: a validator set before is asked after the filter;
// do not set one afterwards. Call once per box.
void InstallTextFilter(QLineEdit* box, int options, CharRule rule = CharRule::Any);

// The right-button context menu of a text box: hooked boxes have none while their form is open.
void HookTextMenu(QLineEdit* box);
void UnhookTextMenu(QLineEdit* box);

}  // namespace zv::platform
