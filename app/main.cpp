#include "core/startup.h"
#include "platform/forms/msgbox_widget.h"
#include "ui/main/frm_main.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library; numbers of this program never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("RV915"));
    QApplication::setOrganizationName(QStringLiteral("ZV614"));
    zv::platform::InstallWidgetMsgBox();

    // The dialogs and link steps of the other subsystems reach the main window through
    // zv::ui::MainHooks() (ui/main/main_window_hooks.h), filled here before the window is built:
    // the port, test-data, option, signalling, scan, alarm, book, batch, channel, print and
    // information dialogs, and InstallLinkSteps for the engine's port search and factory steps.
    zv::core::StartupSteps steps;
    steps.ShowMainWindow = [] {
        auto* window = new zv::ui::FrmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    if (!zv::core::Main(steps))
        return 0;
    return app.exec();
}
