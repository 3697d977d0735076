#include "ui/main/main_window_hooks.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace zv::ui {

MainWindowHooks& MainHooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

DesktopCalls& Desktop()
{
    static DesktopCalls calls{
        [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
        [](const QString& program) { return QProcess::startDetached(program, {}); },
    };
    return calls;
}

}  // namespace zv::ui
