#include "platform/forms/text_filter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace zv::platform {

namespace {

bool IsControlChar(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

bool RuleAllows(CharRule rule, QChar c)
{
    const char16_t code = c.unicode();
    switch (rule) {
    case CharRule::Any: return true;
    case CharRule::Digits: return code >= '0' && code <= '9';
    case CharRule::DigitsAndDot: return (code >= '0' && code <= '9') || code == '.';
    case CharRule::HexDigits:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
    case CharRule::NameChars: return code >= 32 && code < 127 && code != '\\' && code != '~';
    }
    return false;
}

bool Allowed(QChar c, int options, CharRule rule)
{
    if ((options & kAsciiOnly) && c.unicode() > 127)
        return false;
    return RuleAllows(rule, c);
}

bool IsClipboardKey(const QKeyEvent* key)
{
    if (key->modifiers().testFlag(Qt::ControlModifier)
        && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X))
        return true;
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste);
}

// Refuses keys before they reach the box, and selects the text on focus.
class TextKeyFilter : public QObject {
public:
    TextKeyFilter(QLineEdit* box, int options, CharRule rule) : QObject(box), m_box(box), m_options(options), m_rule(rule)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if ((m_options & kSelectAllOnFocus) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_box->selectAll();
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((m_options & kDropClipboardKeys) && IsClipboardKey(key)) {
            event->accept();  // taken here, so that no shortcut of the window acts on it either
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        for (const QChar c : key->text())
            if (!IsControlChar(c) && !Allowed(c, m_options, m_rule))
                return true;
        return false;
    }

private:
    QLineEdit* m_box;
    int m_options;
    CharRule m_rule;
};

// Filters what an edit adds to the box. QLineEdit asks its validator during every change, before
// any signal: for an edit of the user (whose modified flag is then set) the validator removes the
// refused characters from what the edit added; for setText (which clears the flag) it changes
// nothing.
class ArrivingTextFilter : public QValidator {
public:
    ArrivingTextFilter(QLineEdit* box, int options, CharRule rule)
        : QValidator(box), m_box(box), m_options(options), m_rule(rule), m_before(box->text()),
          m_next(box->validator())
    {
        connect(box, &QLineEdit::textChanged, this, [this] { m_before = m_box->text(); });
        // Putting the filtered text in clears the flag; the user did edit the box.
        connect(box, &QLineEdit::textEdited, this, [this] { m_box->setModified(true); });
    }

    State validate(QString& input, int& pos) const override
    {
        if (m_box->isModified())
            FilterAddedText(input, pos);
        return m_next ? m_next->validate(input, pos) : Acceptable;
    }

    void fixup(QString& input) const override
    {
        if (m_next)
            m_next->fixup(input);
    }

private:
    // The added text lies between what the new text shares with the old one at its start and at
    // its end; filtering only that keeps every character the box held before.
    void FilterAddedText(QString& input, int& pos) const
    {
        const qsizetype shorter = qMin(input.size(), m_before.size());
        qsizetype head = 0;
        while (head < shorter && input.at(head) == m_before.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && input.at(input.size() - 1 - tail) == m_before.at(m_before.size() - 1 - tail))
            ++tail;
        const qsizetype addedLength = input.size() - head - tail;
        if (addedLength <= 0)
            return;
        const QString added = input.mid(head, addedLength);
        const QString kept = FilterText(added, m_options, m_rule);
        if (kept == added)
            return;
        input.replace(head, addedLength, kept);
        if (pos >= head + addedLength)
            pos -= int(addedLength - kept.size());
        else if (pos > head)
            pos = int(head + qMin<qsizetype>(pos - head, kept.size()));
    }

    QLineEdit* m_box;
    int m_options;
    CharRule m_rule;
    QString m_before;
    QPointer<const QValidator> m_next;
};

}  // namespace

QString FilterText(const QString& text, int options, CharRule rule)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!Allowed(c, options, rule))
            continue;
        out += (options & kUpperCase) ? c.toUpper() : c;
    }
    return out;
}

void InstallTextFilter(QLineEdit* box, int options, CharRule rule)
{
    box->installEventFilter(new TextKeyFilter(box, options, rule));
    if (options & kDropClipboardKeys)
        box->setDragEnabled(false);
    box->setValidator(new ArrivingTextFilter(box, options, rule));
}

// The right click is swallowed, not handed on to the parent; unhooking puts back what the box had.
void HookTextMenu(QLineEdit* box)
{
    if (!box->property("hookedMenuPolicy").isValid())
        box->setProperty("hookedMenuPolicy", int(box->contextMenuPolicy()));
    box->setContextMenuPolicy(Qt::PreventContextMenu);
}

void UnhookTextMenu(QLineEdit* box)
{
    const QVariant saved = box->property("hookedMenuPolicy");
    if (!saved.isValid())
        return;
    box->setContextMenuPolicy(Qt::ContextMenuPolicy(saved.toInt()));
    box->setProperty("hookedMenuPolicy", QVariant());
}

}  // namespace zv::platform
