/*
 * Makes a dialog's keyboard follow the program's rules by putting one shared event filter on every
 * child widget that exists when InstallDialogKeys runs; widgets made afterwards get no filter. The
 * filter lets Enter, plain or from the keypad, move the focus with FocusNext, or press a focused
 * push button when the dialog asks for that. No button is left a default, so QDialog itself never
 * turns Enter into a press. Naming the controls comes last, so the labels' access keys reach the
 * controls they name.
 */
#include "platform/forms/dialog_behaviour.h"

#include "platform/forms/control_names.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zv::platform {

namespace {

class EnterMovesFocus : public QObject {
public:
    EnterMovesFocus(QObject* parent, EnterOnButton onButton) : QObject(parent), m_onButton(onButton) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so that bit is masked out; Shift+Enter or
        // Ctrl+Enter goes on to the widget untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // An open drop-down list takes Enter for itself.
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->view() && combo->view()->isVisible())
            return false;
        // Only the button that holds the focus presses, so a key passed on to it by another widget
        // moves the focus instead.
        if (auto* button = qobject_cast<QPushButton*>(watched);
            button && button->hasFocus() && m_onButton == EnterOnButton::Presses) {
            button->click();
            return true;
        }
        FocusNext(static_cast<QWidget*>(watched));
        return true;
    }

private:
    EnterOnButton m_onButton;
};

}  // namespace

void FocusNext(QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    // The chain is circular: coming back to from means no other control qualifies. isVisibleTo the
    // window also counts controls while the dialog itself is still hidden.
    while (w && w != from && !((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(from->window())))
        w = w->nextInFocusChain();
    if (w && w != from)
        w->setFocus(Qt::TabFocusReason);
}

void InstallDialogKeys(QDialog* dialog, EnterOnButton onButton)
{
    auto* filter = new EnterMovesFocus(dialog, onButton);
    const auto widgets = dialog->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            // Without this, QDialog would press an autoDefault button on Enter before the filter
            // could move the focus.
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        w->installEventFilter(filter);
    }
    NameControls(dialog);
}

}  // namespace zv::platform
