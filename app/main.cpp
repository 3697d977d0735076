#include "core/startup.h"
#include "link/com_ports.h"
#include "link/forms/load_frm_link.h"
#include "link/test_data.h"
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

    zv::core::StartupSteps steps;
    steps.IsComPortExist = [](int16_t port) { return zv::link::IsComPortExist(port); };
    steps.GetFirstComPort = [] { return zv::link::GetFirstComPort(); };
    steps.ShowFirstRunLink = [] { zv::link::ShowFirstRunLinkDialog(); };
    steps.CheckTestMode = [] {
        zv::link::InstallTestDataHooks();
        zv::link::CheckTestMode();
    };
    steps.ShowMainWindow = [] { (new zv::ui::FrmMain)->show(); };
    if (!zv::core::Main(steps))
        return 0;
    return app.exec();
}
