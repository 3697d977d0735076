#include "core/data_file_hooks.h"
#include "core/startup.h"
#include "link/com_ports.h"
#include "link/identification.h"
#include "link/forms/frm_com_set.h"
#include "link/forms/frm_test_data.h"
#include "link/forms/load_frm_link.h"
#include "link/test_data.h"
#include "platform/forms/msgbox_widget.h"
#include "platform/forms/system_printer.h"
#include "print/frm_print_list.h"
#include "print/print_texts.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_commu_book.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/main/frm_main.h"
#include "ui/main/grid_state.h"
#include "ui/main/main_window_hooks.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_dtmf.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_scan.h"
#include "ui/settings/frm_two_tone.h"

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
    zv::ui::MainHooks().Show5Tone = [] { zv::fivetone::ShowFiveToneDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowCHEdit = [](int) { zv::ui::ShowCHEditDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowOption = [] { zv::ui::ShowOptionDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowScan = [] { zv::ui::ShowScanDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowAlert = [] { zv::ui::ShowAlertDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowEMG = [] { zv::ui::ShowEMGDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowDTMF = [] { zv::ui::ShowDTMFDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().Show2Tone = [] { zv::ui::Show2ToneDialog(QApplication::activeWindow()); };
    zv::ui::MainHooks().ShowPrintList = [] { zv::print::ShowPrintListDialog(QApplication::activeWindow()); };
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
    steps.InitPrintText = [] {
        zv::print::InitPrintText();
        zv::platform::InstallSystemPrinter();  // its QPrinter is made at the first print
    };
    steps.ShowMainWindow = [] {
        auto* window = new zv::ui::FrmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    if (!zv::core::Main(steps))
        return 0;
    return app.exec();
}
