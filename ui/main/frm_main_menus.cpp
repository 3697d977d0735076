// The menu bar, the tool bar and the status bar of the main window. Captions and tool tips are
// text IDs until the language is applied.
#include "ui/main/frm_main.h"

#include "platform/forms/form_controls.h"
#include "platform/twips.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>

namespace zv::ui {

namespace {

// Sets the same object name on the menu and on the action that stands for it in the menu bar, so a
// lookup by name finds it through either object; returning the menu lets the call wrap addMenu.
QMenu* Named(QMenu* menu, const char* name)
{
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* Named(QAction* item, const char* name)
{
    item->setObjectName(QLatin1String(name));
    return item;
}

// A separator is an action too, and naming it gives it an object name like the items around it.
QAction* Separator(QMenu* menu, const char* name)
{
    return Named(menu->addSeparator(), name);
}

}  // namespace

void FrmMain::BuildMenus()
{
    QMenuBar* bar = menuBar();
    // Connects an item's triggered signal to a FrmMain member and returns the item, so a shortcut
    // or the checkable flag can be chained onto the same expression.
    auto on = [this](QAction* item, void (FrmMain::*command)()) {
        connect(item, &QAction::triggered, this, command);
        return item;
    };

    // The bar shows its menus in the order they are added: File, the model menu, Edit, Set, the
    // program menu, View, Help.
    QMenu* file = Named(bar->addMenu(QStringLiteral("1000")), "mnuFile");
    // Ctrl+N, Ctrl+O and Ctrl+S are the only shortcuts given here; Save As, Print and Exit have
    // none.
    on(Named(file->addAction(QStringLiteral("1001")), "mnuFileNew"), &FrmMain::mnuFileNew_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    on(Named(file->addAction(QStringLiteral("1002")), "mnuFileOpen"), &FrmMain::mnuFileOpen_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    on(Named(file->addAction(QStringLiteral("1003")), "mnuFileSave"), &FrmMain::mnuFileSave_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    on(Named(file->addAction(QStringLiteral("1004")), "mnuFileSaveAs"), &FrmMain::mnuFileSaveAs_Click);
    Separator(file, "mnuFileBar0");
    on(Named(file->addAction(QStringLiteral("1005")), "mnuFilePrint"), &FrmMain::mnuFilePrint_Click);
    Separator(file, "mnuFileBar1");
    on(Named(file->addAction(QStringLiteral("1006")), "mnuFileExit"), &FrmMain::mnuFileExit_Click);

    QMenu* model = Named(bar->addMenu(QStringLiteral("1060")), "MnuModel");
    on(Named(model->addAction(QStringLiteral("1061")), "MnuModelInfo"), &FrmMain::MnuModelInfo_Click);

    QMenu* edit = Named(bar->addMenu(QStringLiteral("1010")), "mnuEdit");
    // The Edit menu also holds the items whose object names start with MnuView, and the tree's
    // node clicks call several of the same handlers.
    on(Named(edit->addAction(QStringLiteral("1011")), "mnuEditCH"), &FrmMain::mnuEditCH_Click);
    on(Named(edit->addAction(QStringLiteral("1021")), "MnuViewSetMode"), &FrmMain::MnuViewSetMode_Click);
    // An item without a command: not offered.
    Named(edit->addAction(QStringLiteral("1022")), "MnuViewRadio")->setVisible(false);
    on(Named(edit->addAction(QStringLiteral("1023")), "MnuViewDTMF"), &FrmMain::MnuViewDTMF_Click);
    on(Named(edit->addAction(QStringLiteral("1024")), "MnuView2Tone"), &FrmMain::MnuView2Tone_Click);
    on(Named(edit->addAction(QStringLiteral("1025")), "MnuView5Tone"), &FrmMain::MnuView5Tone_Click);
    on(Named(edit->addAction(QStringLiteral("2401")), "MnuViewScan"), &FrmMain::MnuViewScan_Click);
    on(Named(edit->addAction(QStringLiteral("2601")), "MnuViewAlert"), &FrmMain::MnuViewAlert_Click);
    on(Named(edit->addAction(QStringLiteral("1804")), "MnuCommBook"), &FrmMain::MnuCommBook_Click);
    on(Named(edit->addAction(QStringLiteral("1028")), "MnuEMg"), &FrmMain::MnuEMg_Click);
    on(Named(edit->addAction(QStringLiteral("8001")), "mnuTestData"), &FrmMain::mnuTestData_Click);
    Separator(edit, "mnuEditBar0");
    on(Named(edit->addAction(QStringLiteral("1029")), "MnuCHBatch"), &FrmMain::MnuCHBatch_Click);

    QMenu* set = Named(bar->addMenu(QStringLiteral("1030")), "MnuSet");
    on(Named(set->addAction(QStringLiteral("1031")), "MnuSetCom"), &FrmMain::MnuSetCom_Click);
    on(Named(set->addAction(QStringLiteral("1032")), "MnuSetLanguage"), &FrmMain::MnuSetLanguage_Click);
    on(Named(set->addAction(QStringLiteral("1033")), "MnuSetInit"), &FrmMain::MnuSetInit_Click);

    QMenu* program = Named(bar->addMenu(QStringLiteral("1040")), "mnuPro");
    on(Named(program->addAction(QStringLiteral("1041")), "mnuProRead"), &FrmMain::mnuProRead_Click);
    on(Named(program->addAction(QStringLiteral("1042")), "MnuProWrite"), &FrmMain::MnuProWrite_Click);
    on(Named(program->addAction(QStringLiteral("1043")), "MnuProPassWord"), &FrmMain::MnuProPassWord_Click);

    QMenu* view = Named(bar->addMenu(QStringLiteral("1020")), "MnuView");
    // Both View items are checkable, but their check state is not set here; only their handlers
    // are connected.
    on(Named(view->addAction(QStringLiteral("1026")), "MnuViewToolBar"), &FrmMain::MnuViewToolBar_Click)
        ->setCheckable(true);
    on(Named(view->addAction(QStringLiteral("1027")), "MnuViewStatusBar"), &FrmMain::MnuViewStatusBar_Click)
        ->setCheckable(true);

    QMenu* help = Named(bar->addMenu(QStringLiteral("1050")), "MnuHelp");
    on(Named(help->addAction(QStringLiteral("1051")), "MnuHelpContent"), &FrmMain::MnuHelpContent_Click);
    on(Named(help->addAction(QStringLiteral("1052")), "MnuHelpAbout"), &FrmMain::MnuHelpAbout_Click);
}

void FrmMain::BuildToolBar()
{
    // The tool bar is a child of m_client and can be neither moved nor torn off; its icons are 24
    // by 24 pixels.
    tbToolBar = new QToolBar(m_client);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    // Icons come from the current style's standard set, so their look follows the style in use.
    QStyle* look = style();
    // Adds a button with an icon and no text, named by key, and routes each click to
    // tbToolBar_ButtonClick with that key, so one handler tells the buttons apart. The key is
    // copied into the lambda as a QString for every later click.
    auto button = [this](const QIcon& icon, const char* key) {
        QAction* item = tbToolBar->addAction(icon, QString());
        item->setObjectName(QLatin1String(key));
        const QString name = QLatin1String(key);
        connect(item, &QAction::triggered, this, [this, name] { tbToolBar_ButtonClick(name); });
        return item;
    };
    // Tool tips reuse the text IDs of the matching menu items: 1001 to 1003 for the file commands,
    // 1041 and 1042 for read and write, 1052 for About. TCommPort gets no tool tip.
    button(look->standardIcon(QStyle::SP_FileIcon), "TNewFile")->setToolTip(QStringLiteral("1001"));
    button(look->standardIcon(QStyle::SP_DialogOpenButton), "TOpenFile")->setToolTip(QStringLiteral("1002"));
    button(look->standardIcon(QStyle::SP_DialogSaveButton), "TSaveFile")->setToolTip(QStringLiteral("1003"));
    tbToolBar->addSeparator();
    button(look->standardIcon(QStyle::SP_ArrowDown), "TCommRead")->setToolTip(QStringLiteral("1041"));
    button(look->standardIcon(QStyle::SP_DriveNetIcon), "TCommPort");
    button(look->standardIcon(QStyle::SP_ArrowUp), "TCommWrite")->setToolTip(QStringLiteral("1042"));
    tbToolBar->addSeparator();
    button(look->standardIcon(QStyle::SP_MessageBoxInformation), "TAbout")->setToolTip(QStringLiteral("1052"));
}

void FrmMain::BuildStatusBar()
{
    // Built as a child of m_client, with the size grip turned off.
    sbStatusBar = new QStatusBar(m_client);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    m_statusText = new QLabel(sbStatusBar);
    m_statusText->setObjectName(QStringLiteral("sbStatusText"));
    platform::SetTag(m_statusText, QStringLiteral("2032"));
    m_statusDate = new QLabel(sbStatusBar);
    m_statusDate->setObjectName(QStringLiteral("sbStatusDate"));
    m_statusTime = new QLabel(sbStatusBar);
    m_statusTime->setObjectName(QStringLiteral("sbStatusTime"));
    // The date and time panels are centred and cannot be narrower than 1500 twips turned into
    // pixels.
    for (QLabel* panel : {m_statusDate, m_statusTime}) {
        panel->setAlignment(Qt::AlignCenter);
        panel->setMinimumWidth(platform::TwipsToPixels(1500));
    }
    // Stretch 1 gives the text panel the width the permanent panels leave; permanent widgets sit
    // at the right end and are not covered by temporary messages.
    sbStatusBar->addWidget(m_statusText, 1);
    sbStatusBar->addPermanentWidget(m_statusDate);
    sbStatusBar->addPermanentWidget(m_statusTime);

    // The window owns the timer, which ticks every 1000 ms. The direct call fills the date and
    // time at once instead of leaving them empty for the first second.
    auto* clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("clock"));
    connect(clock, &QTimer::timeout, this, &FrmMain::UpdateClock);
    clock->start(1000);
    UpdateClock();
}

void FrmMain::UpdateClock()
{
    // A default-constructed QLocale is the application's default locale, so the short date and
    // time formats follow it. With one tick per second, the shown minute lags the clock by at most
    // a second.
    const QLocale locale;
    m_statusDate->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    m_statusTime->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
}

}  // namespace zv::ui
