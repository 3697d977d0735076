#include "platform/forms/lost_focus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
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

}  // namespace

void OnLostFocus(QWidget* control, std::function<void()> handler)
{
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [control, handler = std::move(handler)](QWidget* old, QWidget* now) {
                         if (g_handlerRunning || !LeavesForSameWindow(control, old, now))
                             return;
                         const QScopedValueRollback<bool> running(g_handlerRunning, true);
                         handler();
                     });
}

}  // namespace zv::platform
