// The main window as a whole: its controls, its load and unload, the title and the hidden lists.
#include "ui/main/frm_main.h"

#include "core/band.h"
#include "core/data_file.h"
#include "core/forms/apply_form_language.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "core/value_lists.h"
#include "link/comm_engine.h"
#include "link/forms/frm_progress.h"
#include "link/forms/link_dialogs.h"
#include "link/link_state.h"
#include "platform/forms/list_controls.h"
#include "platform/msgbox.h"
#include "platform/one_shot_timer.h"
#include "platform/qt_serial_port.h"
#include "platform/twips.h"
#include "ui/main/app_icon.h"
#include "ui/main/channel_grid.h"
#include "ui/main/file_dialogs.h"
#include "ui/main/main_window_files.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace zv::ui {

namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

// The picture behind the tree and the grid: a quiet gradient, seen in the gaps between them.
class Background : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills the whole widget, top to bottom, with a gradient from a lighter to a darker blue-grey.
    // It is recomputed at each paint, so it follows the widget's height after a resize.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(222, 230, 242));
        fill.setColorAt(1, QColor(190, 204, 226));
        p.fillRect(rect(), fill);
    }
};

// A combo box is filled with the given texts, named and hidden at once, so it holds a value list
// under the window without ever appearing.
QComboBox* HiddenList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    platform::FillCombo(combo, items);
    combo->hide();
    return combo;
}

}  // namespace

// The order counts: the link comes first, then the controls, menus and bars, and Form_Load last,
// because loading reads menu actions, the engine's wait timer and the grid. The window's calls are
// installed before loading, so redraw requests made during the load already reach this window.
FrmMain::FrmMain(platform::SerialPort* port, platform::OneShotTimer* timer, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(AppIcon());
    setMinimumWidth(TwipsToPixels(layout::kLeastWindowWidth));
    ConnectLink(port, timer);
    BuildControls();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();

    fileDialogs = PlatformFileDialogs(this);
    showProgress = [](link::CommEngine& engine) { link::ShowCommProgressDialog(engine); };
    core::MainWindowCalls& calls = core::MainWindow();
    // Each call captures this. Form_Unload empties them all, so none of them is used once the
    // window is gone.
    calls.ReShowListByData = [this] { ReShowListByData(); };
    calls.ReShowGrid = [this](int grid, int entryNo, int column) { ReShowGrid(grid, entryNo, column); };
    calls.LoadShowTree = [this] { LoadShowTree(); };
    calls.Form_ReLoad = [this] { Form_ReLoad(); };

    Form_Load();
}

FrmMain::~FrmMain()
{
    Form_Unload();
}

void FrmMain::ConnectLink(platform::SerialPort* port, platform::OneShotTimer* timer)
{
    // When no port or timer is given, the window makes and owns real ones. The members are
    // declared port, timer, engine, so the engine, which is handed both, is destroyed before
    // either of them.
    if (!port) {
        m_ownPort = std::make_unique<platform::QtSerialPort>();
        port = m_ownPort.get();
    }
    if (!timer) {
        m_ownTimer = std::make_unique<platform::QtOneShotTimer>();
        timer = m_ownTimer.get();
    }
    m_engine = std::make_unique<link::CommEngine>(*port, *timer);
    link::InstallLinkDialogs(*m_engine);
    // The hook is looked up each time the engine asks, not when the link is connected. A hook
    // installed later is still used, and a missing one makes the request do nothing.
    m_engine->dialogs.ShowEMG = [] {
        if (MainHooks().ShowEMG)
            MainHooks().ShowEMG();
    };
    m_engine->dialogs.ShowSignallingMenus = [this] { ShowSignallingMenus(); };
}

void FrmMain::BuildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    // Resizes of the client area reach eventFilter, which docks the bars and lays out the tree,
    // splitter and grid again.
    m_client->installEventFilter(this);

    Image1 = new Background(m_client);
    Image1->setObjectName(QStringLiteral("Image1"));

    tvTreeView = new QTreeWidget(m_client);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    tvTreeView->setRootIsDecorated(true);
    tvTreeView->setIndentation(16);
    // A caption wider than the tree scrolls rather than being cut short.
    tvTreeView->header()->setStretchLastSection(false);
    tvTreeView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The click may rebuild the tree (the option dialog does): act once the click is over.
        const QString key = item ? item->data(0, Qt::UserRole).toString() : QString();
        // The key is copied out of the item before the call is queued, so the delayed call never
        // touches an item that a rebuilt tree may have deleted.
        QMetaObject::invokeMethod(this, [this, key] { tvTreeView_NodeClick(key); }, Qt::QueuedConnection);
    });

    MSFlexGrid1 = new ChannelGrid(m_client);
    connect(MSFlexGrid1, &ChannelGrid::ChannelDialogRequested, this, [this](int entryNo) {
        // The dialog hook is read when the request arrives. RunDialog commits an open cell editor
        // first, and nothing is shown if no hook is set.
        RunDialog([entryNo] {
            if (MainHooks().ShowCHEdit)
                MainHooks().ShowCHEdit(entryNo);
        });
    });

    imgSplitter = new QWidget(m_client);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter->setCursor(Qt::SplitHCursor);
    // Its height stays zero until the first layout gives the strip its full geometry.
    imgSplitter->setGeometry(TwipsToPixels(layout::kSplitterStart), 0, TwipsToPixels(layout::kSplitterStripWidth), 0);
    // Mouse events on the strip go to eventFilter, which drives the drag bar.
    imgSplitter->installEventFilter(this);

    picSplitter = new QWidget(m_client);
    picSplitter->setObjectName(QStringLiteral("picSplitter"));
    picSplitter->setAutoFillBackground(true);
    QPalette bar = picSplitter->palette();
    bar.setColor(QPalette::Window, QColor(96, 96, 96));
    picSplitter->setPalette(bar);
    picSplitter->hide();

    // The grab strip lies under the tree and the grid: it is grabbed in the gap between them.
    imgSplitter->lower();
    // Because it is lowered last, the background ends up below the grab strip.
    Image1->lower();
}

QAction* FrmMain::action(const char* name) const
{
    return findChild<QAction*>(QLatin1String(name));
}

void FrmMain::Form_Load()
{
    // FormLoaded stays false while the load runs and becomes true only after the tree and grid are
    // filled.
    FormLoaded = false;
    // The test-data command shows only while link::TestMode is non-zero.
    action("mnuTestData")->setVisible(link::TestMode != 0);
    ShowSignallingMenus();
    picSplitter->raise();
    Image1->lower();
    core::ApplyFormLanguage(this);
    action("MnuViewToolBar")->setChecked(true);
    action("MnuViewStatusBar")->setChecked(true);
    m_engine->WaitTimer().Stop();
    ApplyPlacement();

    // The hidden lists are made here, once; Form_ReLoad does not make them again.
    ComboCTCSS = HiddenList(m_client, "ComboCTCSS", core::CTCSSToneTexts());
    ComboDCS = HiddenList(m_client, "ComboDCS", core::DCSCodeTexts());
    ComboDTMF = HiddenList(m_client, "ComboDTMF", core::DTMFListTexts());

    LoadShowTree();
    ShowListByData();
    FormLoaded = true;
}

void FrmMain::Form_ReLoad()
{
    // Unlike Form_Load, this leaves the placement, the bars' check marks and the hidden lists as
    // they are.
    core::ApplyFormLanguage(this);
    LoadShowTree();
    ShowListByData();
}

void FrmMain::ShowSignallingMenus()
{
    action("MnuView5Tone")->setVisible(core::FiveToneEnabled != 0);
    action("MnuView2Tone")->setVisible(core::TwoToneEnabled != 0);
    action("MnuViewDTMF")->setVisible(core::DTMFEnabled != 0);
}

QString FrmMain::TitleText()
{
    // Joins a fixed prefix, the program title and band, a language text and the data file's name
    // into two bracketed groups.
    return QStringLiteral("SELVOK[") + QString::fromLatin1(platform::kAppTitle) + QLatin1Char(':') + core::BandText +
           QStringLiteral("][") + core::GetLangText(2012) + QLatin1Char(':') + core::DataFileName + QLatin1Char(']');
}

void FrmMain::ShowTitle()
{
    setWindowTitle(TitleText());
}

void FrmMain::ShowListByData()
{
    MSFlexGrid1->LoadShowList();
    ReShowListByData();
}

void FrmMain::ReShowListByData()
{
    ShowTitle();
    MSFlexGrid1->ReShowListByData();
}

void FrmMain::ReShowGrid(int grid, int entryNo, int column)
{
    MSFlexGrid1->ReShowGrid(grid, entryNo, column);
}

void FrmMain::SaveOldData()
{
    MSFlexGrid1->CommitOpenEditor();
}

void FrmMain::ApplyPlacement()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen, the stored placement is read against an 800 by 600 pixel screen.
    const QSize screen = primary ? primary->geometry().size() : QSize(800, 600);
    const QRect twips = ReadPlacement(QSize(PixelsToTwips(screen.width()), PixelsToTwips(screen.height())));
    const QRect wanted(TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.width()),
                       TwipsToPixels(twips.height()));
    QList<QRect> screens;
    // The primary screen's usable area comes first in the list, followed by every other screen's.
    if (primary)
        screens.append(primary->availableGeometry());
    for (QScreen* other : QGuiApplication::screens())
        if (other != primary)
            screens.append(other->availableGeometry());
    const QRect placed = PlaceOnScreen(wanted, screens);
    move(placed.topLeft());
    resize(placed.size());
}

void FrmMain::StorePlacementUnlessMinimised()
{
    // A minimised window's geometry is not stored, so the last stored placement stays for the next
    // start.
    if (isMinimized())
        return;
    StorePlacement(QRect(PixelsToTwips(x()), PixelsToTwips(y()), PixelsToTwips(width()), PixelsToTwips(height())));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // Changed data are not dropped without a word: the save question, as before New. Cancel, or a
    // save that did not happen, keeps the window open.
    SaveOldData();
    // Once the window is unloaded it closes without asking again.
    if (!m_unloaded && !AskSaveFirst(SaveQuestionOfNewAndRead(), fileDialogs)) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void FrmMain::Form_Unload()
{
    // Both closeEvent and the destructor call this, and the flag makes the second call do nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    SaveOldData();
    // Every other window of the program goes with the main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    StorePlacementUnlessMinimised();
    core::WriteFeatureFlags();  // a folder that cannot be written keeps the old flags
    // Empties the window's calls, so requests to redraw the grid or reload the window no longer
    // reach it.
    core::MainWindow() = core::MainWindowCalls();
}

}  // namespace zv::ui
