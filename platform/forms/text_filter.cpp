#include "platform/forms/text_filter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <optional>
#include <utility>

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
    case CharRule::DTMFDigits:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'D') || (code >= 'a' && code <= 'd')
            || code == '*' || code == '#';
    case CharRule::NameChars: return code >= 32 && code < 127 && code != '\\' && code != '~';
    case CharRule::DigitsAndA: return (code >= '0' && code <= '9') || code == 'A' || code == 'a';
    case CharRule::Alphanumeric:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    }
    return false;
}

// A box's rule: one of the named ones, or a map of the box's own.
struct Rule {
    CharRule named = CharRule::Any;
    CharMap map;
};

// What a character becomes in the box; no value when it is refused.
std::optional<QChar> Apply(const Rule& rule, QChar c, int options)
{
    if ((options & kAsciiOnly) && c.unicode() > 127)
        return std::nullopt;
    QChar kept = c;
    if (rule.map) {
        const char16_t mapped = IsControlChar(c) ? 0 : rule.map(c.unicode());
        if (mapped == 0)
            return std::nullopt;
        kept = QChar(mapped);
    } else if (!RuleAllows(rule.named, c)) {
        return std::nullopt;
    }
    return (options & kUpperCase) ? kept.toUpper() : kept;
}

QString Filter(const QString& text, int options, const Rule& rule)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (const std::optional<QChar> kept = Apply(rule, c, options))
            out += *kept;
    return out;
}

bool IsClipboardKey(const QKeyEvent* key)
{
    if (key->modifiers().testFlag(Qt::ControlModifier)
        && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X))
        return true;
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste);
}

const char* const kTypingLimit = "typingLimit";

// Whether a typed character would find no room in the box: it holds as many characters as the
// user may type into it.
bool IsFull(const QLineEdit* box)
{
    const QVariant limit = box->property(kTypingLimit);
    return box->text().size() >= (limit.isValid() ? limit.toInt() : box->maxLength());
}

// Refuses keys before they reach the box, and selects the text on focus.
class TextKeyFilter : public QObject {
public:
    TextKeyFilter(QLineEdit* box, int options, Rule rule)
        : QObject(box), m_box(box), m_options(options), m_rule(std::move(rule))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: {
            // The focus that comes back with the window or after a popup finds the box as it was
            // left; the first focus, also the one a window gives its box as it opens, selects.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool comingBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if ((m_options & kSelectAllOnFocus) && !(comingBack && m_hadFocus)) {
                m_box->selectAll();
                // A click places the cursor where it lands, as users expect; in a full box that
                // would leave a typed character nowhere to go, so there the click keeps the text
                // selected: the click that brought the focus does nothing more.
                m_keepSelectionForClick = reason == Qt::MouseFocusReason && IsFull(m_box);
            }
            m_hadFocus = true;
            return false;
        }
        case QEvent::FocusOut:
            m_keepSelectionForClick = m_inKeptClick = false;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_inKeptClick = std::exchange(m_keepSelectionForClick, false);
            return m_inKeptClick;
        case QEvent::MouseMove:
            return m_inKeptClick;
        case QEvent::MouseButtonRelease:
            return std::exchange(m_inKeptClick, false);
        default:
            break;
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
            if (!IsControlChar(c) && !Apply(m_rule, c, m_options))
                return true;
        return false;
    }

private:
    QLineEdit* m_box;
    int m_options;
    Rule m_rule;
    bool m_hadFocus = false;
    bool m_keepSelectionForClick = false;  // the mouse press that brought the focus is coming
    bool m_inKeptClick = false;            // and is under way
};

// Filters what an edit adds to the box. QLineEdit asks its validator during every change, before
// any signal: for an edit of the user (whose modified flag is then set) the validator removes the
// refused characters from what the edit added; for setText (which clears the flag) it changes
// nothing.
class ArrivingTextFilter : public QValidator {
public:
    ArrivingTextFilter(QLineEdit* box, int options, Rule rule)
        : QValidator(box), m_box(box), m_options(options), m_rule(std::move(rule)), m_before(box->text()),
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
        const QString kept = Filter(added, m_options, m_rule);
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
    Rule m_rule;
    QString m_before;
    QPointer<const QValidator> m_next;
};

class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* box, int limit) : QValidator(box), m_box(box), m_limit(limit) {}

    State validate(QString& input, int&) const override
    {
        // QLineEdit keeps a text the program sets even when it is refused here.
        return !m_box->isModified() || input.size() <= m_limit ? Acceptable : Invalid;
    }

private:
    QLineEdit* m_box;
    int m_limit;
};

void Install(QLineEdit* box, int options, const Rule& rule)
{
    box->installEventFilter(new TextKeyFilter(box, options, rule));
    if (options & kDropClipboardKeys)
        box->setDragEnabled(false);
    box->setValidator(new ArrivingTextFilter(box, options, rule));
}

}  // namespace

QString FilterText(const QString& text, int options, CharRule rule)
{
    return Filter(text, options, Rule{rule, {}});
}

QString FilterText(const QString& text, int options, const CharMap& map)
{
    return Filter(text, options, Rule{CharRule::Any, map});
}

void InstallTextFilter(QLineEdit* box, int options, CharRule rule)
{
    Install(box, options, Rule{rule, {}});
}

void InstallTextFilter(QLineEdit* box, int options, CharMap map)
{
    Install(box, options, Rule{CharRule::Any, std::move(map)});
}

void SetTypingLimit(QLineEdit* box, int limit)
{
    box->setProperty(kTypingLimit, limit);
    box->setMaxLength(32767);
    box->setValidator(new LengthLimit(box, limit));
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
