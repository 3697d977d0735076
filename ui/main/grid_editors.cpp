/*
 * Builds the channel grid's hidden in-cell editors and gives them their keys through two event
 * filters. TextEnterKey turns Enter on a line edit into its callback, and ListKeys does the same
 * on a combo box while also turning the arrow keys into steps through the items. Each filter is a
 * child of the widget it watches and is deleted with it. CreateGridEditors only makes the widgets;
 * the keys take effect once the Install functions have run on each.
 */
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

// Both the main Return key and the keypad Enter count.
bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Enter runs the editor's Enter step; every other key is the shared text filter's.
class TextEnterKey : public QObject {
public:
    TextEnterKey(QLineEdit* box, std::function<void()> onEnter) : QObject(box), m_onEnter(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Accepting the ShortcutOverride for Enter keeps a shortcut from taking the key, so it
        // then arrives as a KeyPress. The callback runs only on that KeyPress, once per press.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        if (!IsEnter(static_cast<QKeyEvent*>(event)))
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_onEnter();
        return true;
    }

private:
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
        // Only plain arrow presses are handled here. Qt::Key_Left through Qt::Key_Down are the
        // four consecutive arrow codes, and nothing is taken while the drop-down is already open.
        if (event->type() != QEvent::KeyPress || key->modifiers() != Qt::NoModifier || key->key() < Qt::Key_Left
            || key->key() > Qt::Key_Down || m_combo->view()->isVisible())
            return false;
        // Left and Up step to the item above, Right and Down to the item below. A tone list first
        // opens its drop-down and takes the step in it; a plain list steps while closed, and each
        // step is a selection.
        const bool back = key->key() == Qt::Key_Left || key->key() == Qt::Key_Up;
        // The synthetic Up or Down is sent synchronously, so a stack object is enough.
        QKeyEvent step(QEvent::KeyPress, back ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        if (m_toneList) {
            m_combo->showPopup();
            QCoreApplication::sendEvent(m_combo->view(), &step);
            return true;
        }
        // On a plain list, Left and Right are resent as Up and Down, which the combo's own key
        // handling turns into a change of item. Up and Down are not taken here, so the combo
        // handles them itself.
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
    // No item is selected at first, so the box shows nothing until a value is set.
    combo->setCurrentIndex(-1);
    combo->hide();
    return combo;
}

}  // namespace

bool GridEditors::IsToneList(const QComboBox* combo) const
{
    // The six type, CTCSS and DCS lists of both the decode and the encode side count as tone
    // lists.
    return combo == ComboDe_CTC_Type || combo == ComboDe_CTCSS || combo == ComboDe_CDCSS
        || combo == ComboEn_CTC_Type || combo == ComboEn_CTCSS || combo == ComboEn_CDCSS;
}

// ComboStep, ComboPower, both type lists and ComboOptSig start empty here.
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
    // The two DCS lists show 16 rows at a time in their drop-down.
    for (QComboBox* dcs : {e.ComboDe_CDCSS, e.ComboEn_CDCSS})
        dcs->setMaxVisibleItems(16);
    return e;
}

void InstallGridTextKeys(QLineEdit* box, platform::CharRule rule, std::function<void()> onEnter)
{
    box->installEventFilter(new TextEnterKey(box, std::move(onEnter)));
    platform::InstallTextFilter(box, platform::kDropClipboardKeys | platform::kSelectAllOnFocus, rule);
}

void InstallGridListKeys(QComboBox* combo, bool toneList, std::function<void()> onEnter)
{
    combo->installEventFilter(new ListKeys(combo, toneList, std::move(onEnter)));
}

}  // namespace zv::ui
