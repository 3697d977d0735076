// The commands of the menus, the tool bar and the tree.
#include "ui/main/frm_main.h"

#include "core/forms/context_help_file.h"
#include "core/forms/frm_language.h"
#include "core/forms/frm_model.h"
#include "core/language.h"
#include "link/forms/frm_pass_word.h"
#include "platform/forms/context_help.h"
#include "platform/forms/modal.h"
#include "platform/msgbox.h"
#include "ui/main/channel_grid.h"
#include "ui/main/frm_about.h"
#include "ui/main/main_window_files.h"
#include "ui/main/main_window_link.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

namespace zv::ui {

namespace {

// An empty function is skipped, so a command whose hook was never installed does nothing.
void Call(const std::function<void()>& show)
{
    if (show)
        show();
}

}  // namespace

// Every dialog starts from the channel table as the user sees it: an open in-cell editor is
// committed first.
void FrmMain::RunDialog(const std::function<void()>& show)
{
    SaveOldData();
    Call(show);
}

void FrmMain::mnuFileNew_Click()
{
    SaveOldData();
    // Each file command commits the editor, runs the file operation with the window's dialogs and
    // then rewrites the title, because the file the data belong to may have changed.
    NewFile(fileDialogs);
    ShowTitle();
}

void FrmMain::MnuSetInit_Click()
{
    SaveOldData();
    ForceInitFile(fileDialogs);
    ShowTitle();
}

void FrmMain::mnuFileOpen_Click()
{
    SaveOldData();
    OpenFile(fileDialogs);
    ShowTitle();
}

void FrmMain::mnuFileSave_Click()
{
    SaveOldData();
    SaveCurrentFile(fileDialogs);
    ShowTitle();  // the title names the file the data now belong to
}

void FrmMain::mnuFileSaveAs_Click()
{
    SaveOldData();
    SaveFileAs(fileDialogs);
    ShowTitle();
}

// The hook is read at the click, so a hook set after the window was built is still used.
void FrmMain::mnuFilePrint_Click() { RunDialog(MainHooks().ShowPrintList); }

void FrmMain::mnuFileExit_Click()
{
    // close() goes through closeEvent, so the save question and the unload run just as for the
    // title-bar close.
    close();
}

void FrmMain::MnuModelInfo_Click()
{
    RunDialog([] {
        // The dialog lives on the stack for the length of its modal run.
        core::FrmModel dialog;
        platform::ShowModal(dialog);
    });
}

void FrmMain::mnuEditCH_Click()
{
    // The grid's double-click action at its current cell: the cell's editor, or the channel
    // dialog for the ">>" column.
    MSFlexGrid1->MSFlexGrid1_DblClick(0);
}

void FrmMain::MnuViewSetMode_Click() { RunDialog(MainHooks().ShowOption); }
void FrmMain::MnuViewDTMF_Click() { RunDialog(MainHooks().ShowDTMF); }
void FrmMain::MnuView2Tone_Click() { RunDialog(MainHooks().Show2Tone); }
void FrmMain::MnuView5Tone_Click() { RunDialog(MainHooks().Show5Tone); }
void FrmMain::MnuViewScan_Click() { RunDialog(MainHooks().ShowScan); }
void FrmMain::MnuViewAlert_Click() { RunDialog(MainHooks().ShowAlert); }
void FrmMain::MnuCommBook_Click() { RunDialog(MainHooks().ShowCommuBook); }
void FrmMain::mnuTestData_Click() { RunDialog(MainHooks().ShowTestData); }
void FrmMain::MnuCHBatch_Click() { RunDialog(MainHooks().ShowCHBatch); }
void FrmMain::MnuSetCom_Click() { RunDialog(MainHooks().ShowComSet); }

void FrmMain::MnuEMg_Click()
{
    ReadRMGDataFromRadio();
}

void FrmMain::ReadRMGDataFromRadio()
{
    // The ui:: qualifier calls the free function with the engine. Left unqualified, the name would
    // find this member and call it again.
    ui::ReadRMGDataFromRadio(*m_engine);
}

void FrmMain::MnuSetLanguage_Click()
{
    RunDialog([] {
        core::FrmLanguage dialog;
        platform::ShowModal(dialog);
    });
}

void FrmMain::mnuProRead_Click()
{
    SaveOldData();
    // As with the file commands, the read is followed by a new title; the write below is not.
    ReadFromRadio(*m_engine, fileDialogs, showProgress);
    ShowTitle();
}

void FrmMain::MnuProWrite_Click()
{
    SaveOldData();
    WriteToRadio(*m_engine, showProgress);
}

void FrmMain::MnuProPassWord_Click()
{
    RunDialog([] { link::ShowPassWordDialog(); });
}

void FrmMain::MnuViewToolBar_Click()
{
    // The item is checkable: the click has already turned its check mark.
    tbToolBar->setVisible(action("MnuViewToolBar")->isChecked());
    // After a bar appears or disappears, the bars are docked again and the tree and grid are laid
    // out anew at the splitter's current position.
    DockBars();
    SizeControls(SplitterPosition());
}

void FrmMain::MnuViewStatusBar_Click()
{
    sbStatusBar->setVisible(action("MnuViewStatusBar")->isChecked());
    DockBars();
    SizeControls(SplitterPosition());
}

void FrmMain::MnuHelpContent_Click()
{
    // The help file is the one chosen for the current language.
    platform::ShowHelp(core::LanguageHelpFile());
}

void FrmMain::MnuHelpAbout_Click()
{
    // The About box is parented to the window and lives only for its modal run.
    FrmAbout about(this);
    platform::ShowModal(about);
}

void FrmMain::tbToolBar_ButtonClick(const QString& key)
{
    // A key that matches none of these does nothing.
    if (key == QLatin1String("TNewFile"))
        mnuFileNew_Click();
    else if (key == QLatin1String("TOpenFile"))
        mnuFileOpen_Click();
    else if (key == QLatin1String("TSaveFile"))
        mnuFileSave_Click();
    else if (key == QLatin1String("TCommRead"))
        mnuProRead_Click();
    else if (key == QLatin1String("TCommPort"))
        MnuSetCom_Click();
    else if (key == QLatin1String("TCommWrite"))
        MnuProWrite_Click();
    else if (key == QLatin1String("TAbout"))
        MnuHelpAbout_Click();
}

}  // namespace zv::ui
