#include "core/data_file_hooks.h"
#include "core/startup.h"
#include "link/com_ports.h"
#include "link/identification.h"
#include "link/forms/frm_com_set.h"
#include "link/forms/frm_test_data.h"
#include "link/forms/load_frm_link.h"
#include "link/test_data.h"
#include "platform/forms/msgbox_widget.h"
#include "ui/channels/frm_commu_book.h"
#include "ui/main/frm_main.h"
#include "ui/main/grid_state.h"
#include "ui/main/main_window_hooks.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the user's locale for the C library; numbers of this program never follow it.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("RV915"));
    QApplication::setOrganizationName(QStringLiteral("ZV614"));
    zv::platform::InstallWidgetMsgBox();
    // Qt's own texts (message-box buttons, file dialogs) speak the system's language, as the
    // system's dialogs do, whatever language the program's own texts are in.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The dialogs and link steps of the other subsystems reach the main window through
    // zv::ui::MainHooks() (ui/main/main_window_hooks.h), filled here before the window is built:
    // the port, test-data, option, signalling, scan, alarm, book, batch, channel, print and
    // information dialogs. The engine's port search and factory steps come with its link dialogs.
    zv::ui::MainHooks().ShowComSet = [] { zv::link::ShowComSetDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowTestData = [] { zv::link::ShowTestDataDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowCommuBook = [] { zv::ui::ShowCommuBookDialog(QApplication::activeWindow()); };

    zv::core::DataHooks().ClearRadioStatus = [] { zv::link::ClearRadioStatus(); };

    zv::core::StartupSteps steps;
    steps.IsComPortExist = [](int16_t port) { return zv::link::IsComPortExist(port); };
    steps.GetFirstComPort = [] { return zv::link::GetFirstComPort(); };
    steps.ShowFirstRunLink = [] { zv::link::ShowFirstRunLinkDialog(); };
    steps.CheckTestMode = [] {
        zv::link::InstallTestDataHooks();
        zv::link::CheckTestMode();
    };
    steps.ResetCurCHState = [] { zv::ui::ResetGridState(); };
    steps.ShowMainWindow = [] {
        auto* window = new zv::ui::FrmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    if (!zv::core::Main(steps))
        return 0;
    return app.exec();
}
