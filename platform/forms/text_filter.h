#pragma once
#include <QString>
#include <functional>

class QLineEdit;

namespace zv::platform {

enum TextFilterOption : int {
    kDropClipboardKeys = 1,  // the copy, cut and paste keys (Ctrl+C, Ctrl+X, Ctrl+V and the like) do nothing
    kAsciiOnly = 2,          // characters above 127 are refused
    kUpperCase = 4,          // letters become capitals
    kSelectAllOnFocus = 8,   // the whole text is selected when the box gets the focus (not when its
                             // window comes back to the front); a click into the box places the
                             // cursor, except in a full box, where a typed character would have no
                             // room: there the text stays selected, so that typing replaces it
};

// Which characters a box takes. Every rule but Any also refuses characters above 127 and control
// characters (Backspace and the other editing keys still work).
enum class CharRule {
    Any,
    Digits,        // "0" to "9"
    DigitsAndDot,  // "0" to "9" and "."
    HexDigits,     // "0" to "9", "A" to "F", "a" to "f" (with kUpperCase the small ones become capitals)
    NameChars,     // printable characters (space to "}"), but not "\" and "~"
    DigitsAndA,    // "0" to "9", "A" and "a": a 5-tone calling code, whose only letter is the tone A
    Alphanumeric,  // "0" to "9", "A" to "Z", "a" to "z"
    DTMFDigits,    // "0" to "9", "A" to "D", "a" to "d", "*" and "#" (with kUpperCase the small
                   // ones become capitals)
};

// A rule of the box's own, for a box whose rule can change while it is open (one editor serving
// columns of different rules): the character a typed or arriving printable character becomes, or 0
// to refuse it. It is asked anew for every character; control characters are always refused in
// arriving text and left to the box when typed.
using CharMap = std::function<char16_t(char16_t)>;

// What a filtered box keeps of a text: refused characters removed, letters upper-cased.
QString FilterText(const QString& text, int options, CharRule rule = CharRule::Any);
QString FilterText(const QString& text, int options, const CharMap& map);

// Filters a text box. A refused key does nothing (a selection stays); text that arrives without a
// key (paste, drag-and-drop, an input method, QLineEdit::insert) keeps only what the filter lets
// through, and the box's signals see only the filtered text. A text the program sets with setText
// stays exactly as it is set, and a later edit filters only what it adds.
// The filter sits in the box's validator slot: a validator set before is asked after the filter;
// do not set one afterwards. Call once per box.
void InstallTextFilter(QLineEdit* box, int options, CharRule rule = CharRule::Any);
void InstallTextFilter(QLineEdit* box, int options, CharMap map);

// Limits what the user types or pastes into a box to limit characters, and leaves a longer text the
// program sets whole, where QLineEdit's maximum length would cut it (a value from a file is shown
// as it is, for a check to refuse). A paste that would pass the limit is refused whole. It sits in
// the validator slot: call it before InstallTextFilter, which asks it after its own rule.
void SetTypingLimit(QLineEdit* box, int limit);

// The right-button context menu of a text box: hooked boxes have none while their form is open.
void HookTextMenu(QLineEdit* box);
void UnhookTextMenu(QLineEdit* box);

}  // namespace zv::platform
