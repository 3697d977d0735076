/*
 * Fills the hook tables through which the main window, the data files and the start reach the
 * link, print and channel subsystems, then returns the start's steps for core::Main. Each dialog
 * hook looks up the active window only when it runs, not at wiring time, so a dialog opens modal
 * over whatever window is in front at that moment. StartSteps runs nothing itself. It only
 * packages lambdas that are called later, in whatever order core::Main chooses.
 */
#include "app/hook_wiring.h"

#include "core/data_file_hooks.h"
#include "link/com_ports.h"
#include "link/forms/frm_com_set.h"
#include "link/forms/frm_test_data.h"
#include "link/forms/load_frm_link.h"
#include "link/identification.h"
#include "link/link_state.h"
#include "link/test_data.h"
#include "platform/forms/msgbox_widget.h"
#include "platform/forms/system_printer.h"
#include "print/frm_print_list.h"
#include "print/print_texts.h"
#include "ui/channels/batch_fun.h"
#include "ui/channels/frm_ch_batch.h"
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

namespace zv::app {

namespace {

// The dialogs of the other subsystems, each modal over the window that is active when it opens.
void WireMainWindowDialogs()
{
    ui::MainWindowHooks& hooks = ui::MainHooks();
    hooks.ShowComSet = [] { link::ShowComSetDialog(QApplication::activeWindow()); };
    hooks.ShowTestData = [] { link::ShowTestDataDialog(QApplication::activeWindow()); };
    hooks.Show5Tone = [] { fivetone::ShowFiveToneDialog(QApplication::activeWindow()); };
    // The int the main window passes is dropped, so the editor opens the same way whatever value
    // comes in.
    hooks.ShowCHEdit = [](int) { ui::ShowCHEditDialog(QApplication::activeWindow()); };
    hooks.ShowOption = [] { ui::ShowOptionDialog(QApplication::activeWindow()); };
    hooks.ShowScan = [] { ui::ShowScanDialog(QApplication::activeWindow()); };
    hooks.ShowAlert = [] { ui::ShowAlertDialog(QApplication::activeWindow()); };
    hooks.ShowEMG = [] { ui::ShowEMGDialog(QApplication::activeWindow()); };
    hooks.ShowDTMF = [] { ui::ShowDTMFDialog(QApplication::activeWindow()); };
    // This is the one dialog hook that is handed no window.
    hooks.ShowCHBatch = [] { ui::ShowCHBatchDialog(); };
    hooks.Show2Tone = [] { ui::Show2ToneDialog(QApplication::activeWindow()); };
    hooks.ShowPrintList = [] { print::ShowPrintListDialog(QApplication::activeWindow()); };
    hooks.ShowCommuBook = [] { ui::ShowCommuBookDialog(QApplication::activeWindow()); };
}

// New data forgets the radio last identified; the factory test data travels with the data files.
// The test-data members act only once the start has found the program in factory test mode.
void WireDataFiles()
{
    core::DataHooks().ClearRadioStatus = [] { link::ClearRadioStatus(); };
    link::InstallTestDataHooks();
}

core::StartupSteps StartSteps()
{
    core::StartupSteps steps;
    // The port number is passed to the link unchanged, as the int16_t the step declares.
    steps.IsComPortExist = [](int16_t port) { return link::IsComPortExist(port); };
    steps.GetFirstComPort = [] { return link::GetFirstComPort(); };
    steps.ResetLinkState = [] { link::ResetLinkState(); };
    steps.ShowFirstRunLink = [] { link::ShowFirstRunLinkDialog(); };
    steps.CheckTestMode = [] { link::CheckTestMode(); };
    steps.ResetCurCHState = [] { ui::ResetGridState(); };
    steps.LoadBatchFun = [] { ui::LoadBatchFun(); };
    steps.InitPrintText = [] {
        print::InitPrintText();
        platform::InstallSystemPrinter();  // its QPrinter is made at the first print
    };
    steps.ShowMainWindow = [] {
        // The window has no parent, so nothing else owns this object.
        auto* window = new ui::FrmMain;
        // Deletion on close is what frees the window, because no pointer to it is kept here.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    return steps;
}

}  // namespace

core::StartupSteps WireHooks()
{
    // The message-box handler is set before the other tables are filled and before any start step
    // can run.
    platform::InstallWidgetMsgBox();
    WireMainWindowDialogs();
    WireDataFiles();
    // The steps are returned by value, and their lambdas capture nothing, so the table outlives
    // this call.
    return StartSteps();
}

}  // namespace zv::app
