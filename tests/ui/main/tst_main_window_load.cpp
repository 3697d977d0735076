// The main window as it loads: menus shown by the feature flags and the test mode, the tree, the
// hidden lists, the tool bar; the tree's and the tool bar's commands; a language switch.

#include "core/forms/frm_language.h"
#include "link/comm_engine.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "support/scripted_msgbox.h"
#include "ui/main/channel_grid.h"
#include "ui/main/tree_nodes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include "ui/main/grid_columns.h"
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

using namespace zv;
using test::MainFixture;

namespace {

// Returns the Qt::UserRole keys of the root and its direct children, in display order. An empty
// tree gives an empty list, and deeper levels are never visited.
QStringList TreeKeys(const QTreeWidget* tree)
{
    QStringList keys;
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    if (!root)
        return keys;
    keys << root->data(0, Qt::UserRole).toString();
    for (int i = 0; i < root->childCount(); ++i)
        keys << root->child(i)->data(0, Qt::UserRole).toString();
    return keys;
}

// Looks up a caption by its UserRole key among the root and its direct children; an unknown key
// gives an empty string. Unlike TreeKeys, it expects the tree to have a root.
QString Caption(const QTreeWidget* tree, const QString& key)
{
    const QTreeWidgetItem* root = tree->topLevelItem(0);
    if (root->data(0, Qt::UserRole).toString() == key)
        return root->text(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == key)
            return root->child(i)->text(0);
    return QString();
}

}  // namespace

class TestMainWindowLoad : public QObject {
    Q_OBJECT

private slots:
    // Each row sets both signalling flags, the DTMF flag and the test mode, and lists the tree
    // keys expected in order. N5 appears with DTMF, N6 with 2-tone, N7 with 5-tone and N14 with
    // the test mode; N0, N1, N4, N10, N11, N8 and N9 are always there.
    void menusAndTreeFollowTheFlags_data()
    {
        QTest::addColumn<int>("fiveTone");
        QTest::addColumn<int>("twoTone");
        QTest::addColumn<int>("dtmf");
        QTest::addColumn<int>("testMode");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("nothing") << 0 << 0 << 0 << 0
                                 << QStringList{"N0", "N1", "N4", "N10", "N11", "N8", "N9"};
        QTest::newRow("everything") << 1 << 1 << 1 << 1
                                    << QStringList{"N0", "N1", "N4", "N5", "N6", "N7", "N10", "N11", "N8", "N9", "N14"};
        QTest::newRow("DTMF only") << 0 << 0 << 1 << 0
                                   << QStringList{"N0", "N1", "N4", "N5", "N10", "N11", "N8", "N9"};
        // The value -1 checks that any non-zero flag counts as on, which matches the != 0
        // comparisons below.
        QTest::newRow("5-tone (any value but 0), test mode") << -1 << 0 << 0 << 1
                                   << QStringList{"N0", "N1", "N4", "N7", "N10", "N11", "N8", "N9", "N14"};
    }
    void menusAndTreeFollowTheFlags()
    {
        QFETCH(int, fiveTone);
        QFETCH(int, twoTone);
        QFETCH(int, dtmf);
        QFETCH(int, testMode);
        QFETCH(QStringList, keys);
        MainFixture f;
        // The flags and test mode are set before Build because the window reads them as it loads;
        // signallingMenusFollowAnIdentification shows that a later change needs an explicit
        // refresh.
        core::FiveToneEnabled = int16_t(fiveTone);
        core::TwoToneEnabled = int16_t(twoTone);
        core::DTMFEnabled = int16_t(dtmf);
        link::TestMode = int16_t(testMode);
        ui::FrmMain& w = f.Build();
        QCOMPARE(TreeKeys(w.tvTreeView), keys);
        QVERIFY(w.tvTreeView->topLevelItem(0)->isExpanded());
        QCOMPARE(w.action("MnuView5Tone")->isVisible(), fiveTone != 0);
        QCOMPARE(w.action("MnuView2Tone")->isVisible(), twoTone != 0);
        QCOMPARE(w.action("MnuViewDTMF")->isVisible(), dtmf != 0);
        QCOMPARE(w.action("mnuTestData")->isVisible(), testMode != 0);
        // MnuViewRadio is hidden whatever the flags are, and the tool bar and status bar view
        // items start checked.
        QVERIFY(!w.action("MnuViewRadio")->isVisible());
        QVERIFY(w.action("MnuViewToolBar")->isChecked());
        QVERIFY(w.action("MnuViewStatusBar")->isChecked());
    }

    // An identification that switches a flag on shows its menu item; the tree gains its node at
    // the rebuild that follows.
    void signallingMenusFollowAnIdentification()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        // Setting the flag after the window is built changes nothing by itself.
        // ShowSignallingMenus shows the menu item at once, while the tree gains N6 only when
        // RequestLoadShowTree rebuilds it.
        core::TwoToneEnabled = 1;
        w.Engine().dialogs.ShowSignallingMenus();
        QVERIFY(w.action("MnuView2Tone")->isVisible());
        core::RequestLoadShowTree();
        QVERIFY(TreeKeys(w.tvTreeView).contains(QStringLiteral("N6")));
    }

    void captionsAndHiddenLists()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        QCOMPARE(Caption(w.tvTreeView, "N0"), QStringLiteral("RV915"));
        QCOMPARE(Caption(w.tvTreeView, "N1"), QStringLiteral("CH"));
        QCOMPARE(Caption(w.tvTreeView, "N4"), QStringLiteral("Optional Features"));
        QCOMPARE(Caption(w.tvTreeView, "N9"), QStringLiteral("Radio Information"));
        QCOMPARE(w.findChild<QMenu*>("mnuFile")->title(), QStringLiteral("&File"));
        QCOMPARE(w.action("mnuFileNew")->text(), QStringLiteral("&New"));
        QCOMPARE(w.action("mnuFileNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        // The title joins the model, the receive and transmit ranges and the data file name. The
        // fixture's new data appear as new.dat.
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("SELVOK[RV915:Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)][File:new.dat]"));

        // Separators are skipped so the two lists stay aligned button for button. TCommPort is the
        // one button whose tool tip is empty.
        QStringList buttons, tips;
        for (QAction* button : w.tbToolBar->actions())
            if (!button->isSeparator()) {
                buttons << button->objectName();
                tips << button->toolTip();
            }
        QCOMPARE(buttons, (QStringList{"TNewFile", "TOpenFile", "TSaveFile", "TCommRead", "TCommPort", "TCommWrite",
                                       "TAbout"}));
        QCOMPARE(tips, (QStringList{"New", "Open", "Save", "Read from Radio", "", "Write to Radio", "About"}));

        // The hidden lists are filled at load: 51 CTCSS tones from 62.5 to 254.1, 512 DCS codes
        // and 8 DTMF entries ending in CP. A DCS item's index equals its code read as octal: 023
        // is 2×8+3 = 19, and 777 is 511, hence 512 items.
        QCOMPARE(w.ComboCTCSS->count(), 51);
        QCOMPARE(w.ComboCTCSS->itemText(0), QStringLiteral("62.5"));
        QCOMPARE(w.ComboCTCSS->itemText(13), QStringLiteral("100.0"));
        QCOMPARE(w.ComboCTCSS->itemText(50), QStringLiteral("254.1"));
        QCOMPARE(w.ComboDCS->count(), 512);
        QCOMPARE(w.ComboDCS->itemText(0), QStringLiteral("000N"));
        QCOMPARE(w.ComboDCS->itemText(19), QStringLiteral("023N"));
        QCOMPARE(w.ComboDCS->itemText(511), QStringLiteral("777N"));
        QCOMPARE(w.ComboDTMF->count(), 8);
        QCOMPARE(w.ComboDTMF->itemText(7), QStringLiteral("CP"));
        for (QComboBox* list : {w.ComboCTCSS, w.ComboDCS, w.ComboDTMF})
            QVERIFY(list->isHidden());
        // FormLoaded is set once loading has finished.
        QVERIFY(w.FormLoaded);
    }

    // Each row names where a command comes from and the dialog hook it must call, or empty when it
    // must call none. Every dialog hook is replaced by a recorder before Build, so no real dialog
    // opens.
    void treeAndToolBarOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("opened");
        QTest::newRow("N4") << "N4" << "option";
        QTest::newRow("N5") << "N5" << "DTMF";
        QTest::newRow("N6") << "N6" << "2-tone";
        QTest::newRow("N7") << "N7" << "5-tone";
        QTest::newRow("N10") << "N10" << "scan";
        QTest::newRow("N11") << "N11" << "alarm";
        QTest::newRow("N8") << "N8" << "book";
        QTest::newRow("N14") << "N14" << "test data";
        // The root and channel-list nodes open nothing. The lower-case "tcommport" also opens
        // nothing, so tool-bar keys are compared case-sensitively.
        QTest::newRow("root") << "N0" << "";
        QTest::newRow("channel list") << "N1" << "";
        QTest::newRow("TCommPort") << "TCommPort" << "port";
        QTest::newRow("tool-bar keys are exact") << "tcommport" << "";
        QTest::newRow("MnuSetCom") << "MnuSetCom" << "port";
        QTest::newRow("mnuFilePrint") << "mnuFilePrint" << "print";
        QTest::newRow("MnuCHBatch") << "MnuCHBatch" << "batch";
    }
    void treeAndToolBarOpenTheirDialogs()
    {
        QFETCH(QString, from);
        QFETCH(QString, opened);
        MainFixture f;
        QStringList shown;
        auto record = [&shown](const char* name) { return [&shown, name] { shown << QLatin1String(name); }; };
        ui::MainWindowHooks& hooks = ui::MainHooks();
        hooks.ShowOption = record("option");
        hooks.ShowDTMF = record("DTMF");
        hooks.Show2Tone = record("2-tone");
        hooks.Show5Tone = record("5-tone");
        hooks.ShowScan = record("scan");
        hooks.ShowAlert = record("alarm");
        hooks.ShowCommuBook = record("book");
        hooks.ShowTestData = record("test data");
        hooks.ShowComSet = record("port");
        hooks.ShowPrintList = record("print");
        hooks.ShowCHBatch = record("batch");
        ui::FrmMain& w = f.Build();
        // Keys starting with N go to the tree handler and keys starting with T or t go to the
        // tool-bar handler. Anything else is taken as a menu action's object name.
        if (from.startsWith(QLatin1Char('N')))
            w.tvTreeView_NodeClick(from);
        else if (from.startsWith(QLatin1Char('T')) || from.startsWith(QLatin1Char('t')))
            w.tbToolBar_ButtonClick(from);
        else
            w.action(from.toLatin1().constData())->trigger();
        // Each command opens at most one dialog, and none of these commands opens the serial port.
        QCOMPARE(shown, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(f.port.opens, 0);
    }

    // Edit > Channel is the grid's double click on its current cell: on the ">>" column it asks for
    // the channel dialog of that row's entry, which the main window opens.
    void editChannelActsOnTheCurrentCell()
    {
        MainFixture f;
        QList<int> dialogs;
        ui::MainHooks().ShowCHEdit = [&dialogs](int entryNo) { dialogs << entryNo; };
        ui::FrmMain& w = f.Build();
        // The window is shown and exposed so that the grid is laid out before a current cell is
        // set. With the fixture's data, row 151 in the dialog column has to reach ShowCHEdit as
        // entry 151.
        w.resize(1000, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.MSFlexGrid1->SetCurrentCell(151, ui::kDialogColumn);
        w.action("mnuEditCH")->trigger();
        QCOMPARE(dialogs, QList<int>{151});
    }

    // The main window takes every other window of the program with it, and writes the feature flags.
    void closingTakesTheOtherWindowsAlong()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        w.show();
        QDialog other;
        other.show();
        // DTMF is turned on just before exit, so the file written on close differs from the one
        // for all flags off.
        core::DTMFEnabled = 1;
        w.action("mnuFileExit")->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(!other.isVisible());
        // Setting.ini is compared as eight raw bytes; only the fifth becomes 1 once DTMF is
        // enabled.
        QCOMPARE(f.home.readFile(QStringLiteral("Setting.ini")), QByteArray("\0\0\0\0\1\0\0\0", 8));
        // Once the window is closed, the redraw callback in core::MainWindow() is cleared.
        QVERIFY(!core::MainWindow().ReShowListByData);  // the window no longer takes redraws
    }

    void languageSwitchRelabelsTheWindow()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        w.show();
        // The geometry is saved to check that relabelling neither moves nor resizes the window.
        const QRect before = w.geometry();
        QString filter;
        // The save dialog hook keeps the filter it is given and returns no file, so Save As ends
        // without writing and only the translated filter is checked.
        w.fileDialogs.GetSaveFileName = [&](const QString& given, const QString&) {
            filter = given;
            return std::optional<QString>();
        };
        // The modal hook runs the language dialog itself: it selects entry 1 of Combo1, presses OK
        // and reports Accepted. The static_cast assumes the language dialog is the only modal
        // dialog this command opens.
        platform::SetModalHook([](QDialog& dialog) {
            auto& language = static_cast<core::FrmLanguage&>(dialog);
            language.Combo1->setCurrentIndex(1);
            language.CommandOK->click();
            return int(QDialog::Accepted);
        });
        w.action("MnuSetLanguage")->trigger();
        // The hook is cleared at once, so it cannot drive any later modal dialog.
        platform::SetModalHook({});

        QCOMPARE(core::LangIndex, core::kChinese);
        QCOMPARE(w.findChild<QMenu*>("mnuFile")->title(), QString::fromUtf8("文件(&F)"));
        QCOMPARE(w.action("mnuProRead")->text(), QString::fromUtf8("从对讲机读取(&R)"));
        QCOMPARE(w.action("TCommRead")->toolTip(), QString::fromUtf8("从对讲机读取"));
        // The model name and the CH node keep their captions after the switch, while N4, the
        // menus, the tool tips and the status text take the Chinese texts.
        QCOMPARE(Caption(w.tvTreeView, "N0"), QStringLiteral("RV915"));
        QCOMPARE(Caption(w.tvTreeView, "N1"), QStringLiteral("CH"));
        QCOMPARE(Caption(w.tvTreeView, "N4"), QString::fromUtf8("功能设置"));
        QCOMPARE(w.findChild<QLabel*>("sbStatusText")->text(), QString::fromUtf8("状态"));
        QVERIFY(w.windowTitle().endsWith(QString::fromUtf8("[文件:new.dat]")));
        QCOMPARE(w.geometry(), before);
        // Save As runs after the switch to show that the file dialog's filter is translated too.
        w.mnuFileSaveAs_Click();
        QCOMPARE(filter, QString::fromUtf8("数据文件 (*.dat)"));
    }
};

QTEST_MAIN(TestMainWindowLoad)
#include "tst_main_window_load.moc"
