/*
 * Gives one shared instance of each hook table, built on the first call; StartProgram launches the
 * program detached, with no arguments.
 */
#include "ui/main/main_window_hooks.h"

#include <QProcess>

namespace zv::ui {

MainWindowHooks& MainHooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

DesktopCalls& Desktop()
{
    static DesktopCalls calls{
        [](const QString& program) { return QProcess::startDetached(program, {}); },
    };
    return calls;
}

}  // namespace zv::ui
