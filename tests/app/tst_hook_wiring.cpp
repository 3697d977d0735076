// The program's wiring (app/hook_wiring.cpp), run as main() runs it: once the program has started,
// no table through which one subsystem reaches another has a member left empty, but for the few
// named below with their reasons. An empty member makes its command do nothing, without a sign.
// Nothing here opens a dialog: the hooks are looked at, not called.
#include "app/hook_wiring.h"

#include "core/data_file_hooks.h"
#include "core/main_window_calls.h"
#include "core/startup.h"
#include "link/comm_engine.h"
#include "link/forms/frm_progress.h"
#include "platform/forms/modal.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_window_hooks.h"

#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QApplication>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>

using namespace zv;

namespace {

// One member of a hook table, by name, and whether it holds a function.
struct Member {
    const char* name;
    bool filled;
};
#define ZV_MEMBER(table, member) Member{#member, bool((table).member)}

// The members of a table that are empty, as "Table.Member". Every member of a hook table is a
// std::function and all of them have one size, so the table's size tells how many members it
// has: a member added to a table but not to its list here fails the test as well.
template <typename Table>
QStringList EmptyMembers(const char* table, std::initializer_list<Member> members)
{
    static_assert(sizeof(Table) % sizeof(std::function<void()>) == 0, "a hook table holds functions only");
    QStringList empty;
    if (members.size() != sizeof(Table) / sizeof(std::function<void()>))
        empty << QStringLiteral("%1: a member that this test does not list").arg(QLatin1String(table));
    for (const Member& m : members)
        if (!m.filled)
            empty << QStringLiteral("%1.%2").arg(QLatin1String(table), QLatin1String(m.name));
    return empty;
}

QStringList EmptyStartupSteps(const core::StartupSteps& s)
{
    return EmptyMembers<core::StartupSteps>(
        "StartupSteps",
        {ZV_MEMBER(s, IsComPortExist), ZV_MEMBER(s, GetFirstComPort), ZV_MEMBER(s, ResetLinkState),
         ZV_MEMBER(s, ShowFirstRunLink), ZV_MEMBER(s, ResetCurCHState), ZV_MEMBER(s, InitPrintText),
         ZV_MEMBER(s, CheckTestMode), ZV_MEMBER(s, LoadBatchFun), ZV_MEMBER(s, ShowMainWindow)});
}

QStringList EmptyMainHooks()
{
    const ui::MainWindowHooks& h = ui::MainHooks();
    return EmptyMembers<ui::MainWindowHooks>(
        "MainHooks()",
        {ZV_MEMBER(h, ShowComSet), ZV_MEMBER(h, ShowTestData), ZV_MEMBER(h, ShowOption), ZV_MEMBER(h, ShowDTMF),
         ZV_MEMBER(h, Show2Tone), ZV_MEMBER(h, Show5Tone), ZV_MEMBER(h, ShowScan), ZV_MEMBER(h, ShowAlert),
         ZV_MEMBER(h, ShowCommuBook), ZV_MEMBER(h, ShowCHBatch), ZV_MEMBER(h, ShowPrintList),
         ZV_MEMBER(h, ShowCHEdit), ZV_MEMBER(h, ShowEMG)});
}

QStringList EmptyDataHooks()
{
    const core::DataFileHooks& h = core::DataHooks();
    return EmptyMembers<core::DataFileHooks>(
        "DataHooks()",
        {ZV_MEMBER(h, TestMode), ZV_MEMBER(h, SaveTestDataSnapshot), ZV_MEMBER(h, LoadTestDataSnapshot),
         ZV_MEMBER(h, IsTestDataSame), ZV_MEMBER(h, LoadTestDataByDataFile), ZV_MEMBER(h, AddTestDataFile),
         ZV_MEMBER(h, TestDataFileSaved),
         ZV_MEMBER(h, ClearRadioStatus), ZV_MEMBER(h, ClearChannelClipFlags)});
}

QStringList EmptyMainWindowCalls()
{
    const core::MainWindowCalls& c = core::MainWindow();
    return EmptyMembers<core::MainWindowCalls>(
        "MainWindow()", {ZV_MEMBER(c, ReShowListByData), ZV_MEMBER(c, ReShowGrid), ZV_MEMBER(c, LoadShowTree),
                         ZV_MEMBER(c, Form_ReLoad)});
}

QStringList EmptyEngineHooks(const link::CommEngine& e)
{
    return EmptyMembers<link::LinkDialogs>(
               "LinkDialogs",
               {ZV_MEMBER(e.dialogs, ShowPassWord), ZV_MEMBER(e.dialogs, ShowEMG),
                ZV_MEMBER(e.dialogs, ShowSignallingMenus)})
         + EmptyMembers<link::PortSearchSteps>(
               "PortSearchSteps",
               {ZV_MEMBER(e.search, SearchCommSetting), ZV_MEMBER(e.search, SearchNextStep),
                ZV_MEMBER(e.search, SendSearchProgram), ZV_MEMBER(e.search, TryNextCommSetting)})
         + EmptyMembers<link::FactorySteps>(
               "FactorySteps",
               {ZV_MEMBER(e.factory, SendFactoryCommand), ZV_MEMBER(e.factory, SendReadTestData),
                ZV_MEMBER(e.factory, SendWriteTestData), ZV_MEMBER(e.factory, IsTestDataReply),
                ZV_MEMBER(e.factory, SaveReadTestData), ZV_MEMBER(e.factory, MergeReadTestData)});
}

QStringList EmptyProgressView(const link::CommEngine& e)
{
    return EmptyMembers<link::ProgressView>(
        "ProgressView", {ZV_MEMBER(e.progress, IsVisible), ZV_MEMBER(e.progress, SetProgressValue),
                         ZV_MEMBER(e.progress, Unload), ZV_MEMBER(e.progress, Caption),
                         ZV_MEMBER(e.progress, SetCaption)});
}

QStringList EmptyWindowMembers(const ui::FrmMain& w)
{
    return EmptyMembers<ui::FileDialogs>("FileDialogs", {ZV_MEMBER(w.fileDialogs, GetOpenFileName),
                                                         ZV_MEMBER(w.fileDialogs, GetSaveFileName)})
         + EmptyMembers<ui::DesktopCalls>("Desktop()", {ZV_MEMBER(ui::Desktop(), StartProgram)})
         + (w.showProgress ? QStringList() : QStringList{QStringLiteral("FrmMain.showProgress")});
}

ui::FrmMain* ShownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ui::FrmMain*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

}  // namespace

class TstHookWiring : public QObject {
    Q_OBJECT

private slots:
    void theStartedProgramLeavesNoHookEmpty()
    {
        test::TestHome home;
        // Past the first run, so that the start goes straight to the main window.
        home.writeFile(QStringLiteral("language/mysetup.ini"), "[language]\r\nIsFirstRun=0\r\n");

        const core::StartupSteps steps = app::WireHooks();
        QStringList empty = EmptyStartupSteps(steps) + EmptyMainHooks();
        // Message boxes reach the screen; this test scripts them from here on (none is expected).
        QVERIFY2(platform::SetMsgBoxHandler({}), "message boxes are not routed to the screen");
        test::ScriptedMsgBox noBoxes;

        QVERIFY(core::Main(steps));
        const std::unique_ptr<ui::FrmMain> window(ShownMainWindow());
        QVERIFY(window);
        QVERIFY2(platform::CurrentPrinter(), "the report has no printer");
        empty += EmptyDataHooks() + EmptyMainWindowCalls() + EmptyEngineHooks(window->Engine())
               + EmptyWindowMembers(*window);

        // Empty on purpose:
        // - The engine's ProgressView belongs to the progress dialog: it fills it while it is
        //   loaded, for one read or write, and empties it when it goes. Loaded here, not shown.
        QVERIFY(!window->Engine().progress.Unload);
        {
            link::FrmProgress progress(window->Engine());
            empty += EmptyProgressView(window->Engine());
        }
        // - platform::SetModalHook is a test's way into modal dialogs: without it every dialog
        //   runs its own exec(). (So is link::SetSystemSerialDevicesForTest for the port list.)
        QVERIFY(!platform::SetModalHook({}));
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstHookWiring)
#include "tst_hook_wiring.moc"
