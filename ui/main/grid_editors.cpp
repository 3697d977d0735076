#include "ui/main/grid_editors.h"

#include "core/value_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zv::ui {

namespace {

bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool IsClipboardKey(const QKeyEvent* key)
{
    if (key->modifiers().testFlag(Qt::ControlModifier)
        && (key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X))
        return true;
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
        || key->matches(QKeySequence::Paste);
}

class TextKeys : public QObject {
public:
    TextKeys(QLineEdit* box, GridTextKind kind, std::function<void()> onEnter)
        : QObject(box), m_box(box), m_kind(kind), m_onEnter(std::move(onEnter))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsClipboardKey(key) || IsEnter(key)) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnter(key)) {
                m_onEnter();
                return true;
            }
            if (IsClipboardKey(key))
                return true;
            for (const QChar c : key->text())
                if (!GridCharAllowed(m_kind, c))
                    return true;
            return false;
        }
        case QEvent::FocusIn:
            if (!m_box->text().isEmpty())
                m_box->selectAll();
            return false;
        default:
            return false;
        }
    }

private:
    QLineEdit* m_box;
    GridTextKind m_kind;
    std::function<void()> m_onEnter;
};

class ListKeys : public QObject {
public:
    ListKeys(QComboBox* combo, bool toneList, std::function<void()> onEnter)
        : QObject(combo), m_combo(combo), m_toneList(toneList), m_onEnter(std::move(onEnter))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                m_onEnter();
            return true;
        }
        if (event->type() != QEvent::KeyPress || key->modifiers() != Qt::NoModifier || key->key() < Qt::Key_Left
            || key->key() > Qt::Key_Down || m_combo->view()->isVisible())
            return false;
        // Left and Up step to the item above, Right and Down to the item below. A tone list first
        // opens its drop-down and takes the step in it; a plain list steps while closed, and each
        // step is a selection.
        const bool back = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
        QKeyEvent step(QEvent::KeyPress, back ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        if (m_toneList) {
            m_combo->showPopup();
            QCoreApplication::sendEvent(m_combo->view(), &step);
            return true;
        }
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            QCoreApplication::sendEvent(m_combo, &step);
            return true;
        }
        return false;
    }

private:
    QComboBox* m_combo;
    bool m_toneList;
    std::function<void()> m_onEnter;
};

QLineEdit* MakeTextEditor(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setDragEnabled(false);
    box->hide();
    return box;
}

QComboBox* MakeListEditor(QWidget* parent, const char* name, const QStringList& items = {})
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->hide();
    return combo;
}

}  // namespace

bool GridEditors::IsToneList(const QComboBox* combo) const
{
    return combo == ComboDe_CTC_Type || combo == ComboDe_CTCSS || combo == ComboDe_CDCSS
        || combo == ComboEn_CTC_Type || combo == ComboEn_CTCSS || combo == ComboEn_CDCSS;
}

GridEditors CreateGridEditors(QWidget* parent)
{
    GridEditors e;
    e.TextFreRx = MakeTextEditor(parent, "TextFreRx", 9);
    e.TextFreTx = MakeTextEditor(parent, "TextFreTx", 9);
    e.TextName = MakeTextEditor(parent, "TextName", 7);
    e.ComboStep = MakeListEditor(parent, "ComboStep");
    e.ComboWN = MakeListEditor(parent, "ComboWN", core::BandwidthEditorTexts());
    e.ComboPower = MakeListEditor(parent, "ComboPower");
    e.ComboDe_CTC_Type = MakeListEditor(parent, "ComboDe_CTC_Type");
    e.ComboDe_CTCSS = MakeListEditor(parent, "ComboDe_CTCSS", core::CTCSSToneTexts());
    e.ComboDe_CDCSS = MakeListEditor(parent, "ComboDe_CDCSS", core::DCSEditorTexts());
    e.ComboEn_CTC_Type = MakeListEditor(parent, "ComboEn_CTC_Type");
    e.ComboEn_CTCSS = MakeListEditor(parent, "ComboEn_CTCSS", core::CTCSSToneTexts());
    e.ComboEn_CDCSS = MakeListEditor(parent, "ComboEn_CDCSS", core::DCSEditorTexts());
    e.ComboOptSig = MakeListEditor(parent, "ComboOptSig");
    for (QComboBox* dcs : {e.ComboDe_CDCSS, e.ComboEn_CDCSS})
        dcs->setMaxVisibleItems(16);
    return e;
}

bool GridCharAllowed(GridTextKind kind, QChar c)
{
    const char16_t code = c.unicode();
    if (code > 127)
        return false;
    if (code < 32 || code == 127)
        return true;
    if (kind == GridTextKind::Frequency)
        return (code >= '0' && code <= '9') || code == '.';
    return code != '\\' && code != '~';
}

QString FilterGridText(GridTextKind kind, const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32 && GridCharAllowed(kind, c))
            kept += c;
    return kept;
}

void InstallGridTextKeys(QLineEdit* box, GridTextKind kind, std::function<void()> onEnter)
{
    box->installEventFilter(new TextKeys(box, kind, std::move(onEnter)));
    QObject::connect(box, &QLineEdit::textEdited, box, [box, kind](const QString& text) {
        const QString kept = FilterGridText(kind, text);
        if (kept == text)
            return;
        const int cursor = box->cursorPosition() - int(text.size() - kept.size());
        box->setText(kept);
        box->setCursorPosition(qMax(0, cursor));
    });
}

void InstallGridListKeys(QComboBox* combo, bool toneList, std::function<void()> onEnter)
{
    combo->installEventFilter(new ListKeys(combo, toneList, std::move(onEnter)));
}

}  // namespace zv::ui
