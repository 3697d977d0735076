// The channel dialog's keyboard: what each text box takes, and the name boxes that move on by
// themselves once they have their one character.
#include "ui/channels/frm_ch_edit.h"

#include "platform/forms/text_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace zv::ui {

namespace {

bool IsNameBox(int index)
{
    return index >= 2 && index <= 9;
}

// A key that types one character a name box takes: printable ASCII, but not "\" and "~".
bool IsNameKey(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    return c >= 32 && c <= 126 && c != u'\\' && c != u'~';
}

void Allow(QLineEdit* box, const char* pattern)
{
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), box));
}

}  // namespace

void FrmCHEdit::InstallKeyRules()
{
    const int everyBox = platform::kDropClipboardKeys | platform::kAsciiOnly;
    for (int i = 0; i < int(Text1.size()); ++i) {
        QLineEdit* box = Text1[size_t(i)];
        if (IsNameBox(i))
            box->installEventFilter(this);
        platform::InstallTextFilter(box, everyBox);
    }
    platform::InstallTextFilter(Text2, everyBox);
    // The RX and offset boxes take digits and ".", the PTT-ID code digits; the TX box is checked on OK.
    Allow(Text1[0], "[0-9.]*");
    Allow(Text1[1], "[0-9.]*");
    for (int i = 2; i <= 9; ++i)
        Allow(Text1[size_t(i)], "[ -\\[\\]-}]*");
    Allow(Text2, "[0-9]*");
}

bool FrmCHEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (box && IsNameKey(key)) {
            // The box takes the character, then the focus moves on to the next control.
            static_cast<QObject*>(box)->event(event);
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zv::ui
