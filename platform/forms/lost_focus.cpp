#include "platform/forms/lost_focus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace zv::platform {

namespace {

bool g_handlerRunning = false;

bool Within(const QWidget* control, const QWidget* w)
{
    return w && (w == control || control->isAncestorOf(w));
}

// Whether a focus move from control to now leaves it for another control of its window.
bool LeavesForSameWindow(const QWidget* control, const QWidget* old, const QWidget* now)
{
    if (!Within(control, old) || !now || Within(control, now))
        return false;
    if (qobject_cast<const QMenuBar*>(now) || qobject_cast<const QMenu*>(now))
        return false;
    return now->window() == control->window();
}

// The rest of a mouse click whose press moved the focus: the press itself, which the application
// delivers to the control under the mouse once the focus has moved, then the moves and the release
// while the button is held. Only events to widgets are taken, so that the window keeps track of its
// buttons.
class SwallowedClick : public QObject {
public:
    static void Start()
    {
        static QPointer<SwallowedClick> current;
        if (!current)
            current = new SwallowedClick;
        current->m_pressTaken = false;
        qApp->installEventFilter(current);
        // A press that never came (the control went meanwhile) leaves no trap for the next one.
        QTimer::singleShot(0, current, [] {
            if (current && !current->m_pressTaken)
                current->Stop();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_pressTaken = true;
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                Stop();  // released already, while a message box was up
            return true;
        case QEvent::MouseMove:
            return m_pressTaken;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
                Stop();
            return true;
        default:
            return false;
        }
    }

private:
    void Stop() { qApp->removeEventFilter(this); }

    bool m_pressTaken = false;
};

}  // namespace

void OnLostFocus(QWidget* control, std::function<void()> handler)
{
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [control, handler = std::move(handler)](QWidget* old, QWidget* now) {
                         if (g_handlerRunning || !LeavesForSameWindow(control, old, now))
                             return;
                         // A button held now means that a mouse press moved the focus.
                         const bool byMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
                         {
                             const QScopedValueRollback<bool> running(g_handlerRunning, true);
                             handler();
                         }
                         // A handler that took the focus back refused the move: the click that
                         // asked for it must not go on to the control it was meant for. (After a
                         // message box the window is not active yet: its own focus tells.)
                         if (byMouse && Within(control, control->window()->focusWidget()))
                             SwallowedClick::Start();
                     });
}

}  // namespace zv::platform
