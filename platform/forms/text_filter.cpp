#include "platform/forms/text_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zv::platform {

namespace {

class TextKeyFilter : public QObject {
public:
    TextKeyFilter(QLineEdit* box, int options) : QObject(box), m_options(options) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((m_options & kDropClipboardKeys) && key->modifiers().testFlag(Qt::ControlModifier)
            && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && (m_options & kAsciiOnly)) {
            const QString text = key->text();
            for (QChar c : text)
                if (c.unicode() > 127)
                    return true;
        }
        return false;
    }

private:
    int m_options;
};

}  // namespace

QString FilterText(const QString& text, int options)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if ((options & kAsciiOnly) && c.unicode() > 127)
            continue;
        out += (options & kUpperCase) ? c.toUpper() : c;
    }
    return out;
}

void InstallTextFilter(QLineEdit* box, int options)
{
    box->installEventFilter(new TextKeyFilter(box, options));
    if (options & kDropClipboardKeys)
        box->setDragEnabled(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [box, options](const QString& text) {
        const QString filtered = FilterText(text, options);
        if (filtered != text) {
            const int cursor = box->cursorPosition() - int(text.size() - filtered.size());
            box->setText(filtered);
            box->setCursorPosition(qMax(0, cursor));
        }
    });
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
