// The channel dialog's keyboard: what each text box takes, and the name boxes that move on by
// themselves once they have their one character.
#include "ui/channels/frm_ch_edit.h"

#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/text_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zv::ui {

namespace {

constexpr int kEveryBox = platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kSelectAllOnFocus;

bool IsNameBox(int index)
{
    return index >= 2 && index <= 9;
}

// A key that types one character a name box takes.
bool IsNameKey(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return text.size() == 1 && platform::FilterText(text, kEveryBox, platform::CharRule::NameChars) == text;
}

}  // namespace

void FrmCHEdit::InstallKeyRules()
{
    // The RX and offset boxes take digits and ".", the name boxes printable characters but "\" and
    // "~", the PTT-ID code digits; the TX box takes anything and is checked on OK.
    for (int i = 0; i < int(Text1.size()); ++i) {
        QLineEdit* box = Text1[size_t(i)];
        if (IsNameBox(i)) {
            box->installEventFilter(this);  // asked after the filter below, so only for keys it lets through
            platform::InstallTextFilter(box, kEveryBox, platform::CharRule::NameChars);
        } else {
            const auto rule = i == 10 ? platform::CharRule::Any : platform::CharRule::DigitsAndDot;
            platform::InstallTextFilter(box, kEveryBox, rule);
        }
    }
    platform::InstallTextFilter(Text2, kEveryBox, platform::CharRule::Digits);
}

bool FrmCHEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && IsNameKey(static_cast<QKeyEvent*>(event))) {
            // The box takes the character, then the focus moves on to the next control.
            static_cast<QObject*>(box)->event(event);
            platform::FocusNext(box);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zv::ui
