#pragma once
#include <QMainWindow>
#include <memory>

#include "ui/main/main_window_hooks.h"

class QComboBox;
class QLabel;
class QStatusBar;
class QToolBar;
class QTreeWidget;

namespace zv::link {
class CommEngine;
}
namespace zv::platform {
class OneShotTimer;
class SerialPort;
}  // namespace zv::platform

namespace zv::ui {

class ChannelGrid;

// The program's main window: the navigation tree, the channel grid, the menus, the tool bar and
// the status bar; the serial link of the radio conversations. Every command and dialog starts
// here, and closing it ends the program.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The link's serial port and reply timer; the real ones when none is given.
    explicit FrmMain(platform::SerialPort* port = nullptr, platform::OneShotTimer* timer = nullptr,
                     QWidget* parent = nullptr);
    ~FrmMain() override;

    // Public operations other parts call.
    void Form_ReLoad();       // re-label after a language switch: captions, tree, grid
    void ReShowListByData();  // every row of the channel table, and the title
    void ShowListByData();    // the grid's fixed content, then ReShowListByData
    void ReShowGrid(int grid, int entryNo, int column);
    void LoadShowTree();      // the tree, in the current language and for the current flags
    void SizeControls(double x);  // lays out the client area for splitter position x (twips)
    void ReadRMGDataFromRadio();
    void SaveOldData();       // stores what an open in-cell editor holds

    link::CommEngine& Engine() { return *m_engine; }

    // The title: product, band and the file the data belongs to.
    static QString TitleText();

    // Commands: menu items, tool-bar buttons and tree nodes.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void MnuModelInfo_Click();
    void mnuEditCH_Click();
    void MnuViewSetMode_Click();
    void MnuViewDTMF_Click();
    void MnuView2Tone_Click();
    void MnuView5Tone_Click();
    void MnuViewScan_Click();
    void MnuViewAlert_Click();
    void MnuCommBook_Click();
    void MnuEMg_Click();
    void mnuTestData_Click();
    void MnuCHBatch_Click();
    void MnuSetCom_Click();
    void MnuSetLanguage_Click();
    void MnuSetInit_Click();
    void mnuProRead_Click();
    void MnuProWrite_Click();
    void MnuProPassWord_Click();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void MnuHelpContent_Click();
    void MnuHelpAbout_Click();
    void tbToolBar_ButtonClick(const QString& key);
    void tvTreeView_NodeClick(const QString& key);

    // Controls, by the names the rules use.
    QTreeWidget* tvTreeView = nullptr;
    ChannelGrid* MSFlexGrid1 = nullptr;
    QWidget* imgSplitter = nullptr;  // the invisible grab strip
    QWidget* picSplitter = nullptr;  // the bar shown while dragging
    QWidget* Image1 = nullptr;       // background
    QToolBar* tbToolBar = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QComboBox* ComboCTCSS = nullptr;
    QComboBox* ComboDCS = nullptr;
    QComboBox* ComboDTMF = nullptr;
    QAction* action(const char* name) const;  // a menu item or tool-bar button by its name

    // The open and save dialogs of the data files; tests replace them.
    FileDialogs fileDialogs;
    // The progress dialog of a read or write; tests may replace it.
    std::function<void(link::CommEngine&)> showProgress;

    bool FormLoaded = false;
    bool SplitterMoving = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ConnectLink(platform::SerialPort* port, platform::OneShotTimer* timer);
    void Form_Load();
    void Form_Unload();
    void ShowTitle();
    void ShowSignallingMenus();
    void ApplyPlacement();
    void StorePlacementUnlessMinimised();
    void DockBars();
    void UpdateClock();
    void RunDialog(const std::function<void()>& show);
    void OnSplitterMouse(QEvent* event);
    double SplitterPosition() const;  // the grab strip's left edge, in twips

    std::unique_ptr<platform::SerialPort> m_ownPort;
    std::unique_ptr<platform::OneShotTimer> m_ownTimer;
    std::unique_ptr<link::CommEngine> m_engine;
    QWidget* m_client = nullptr;  // the client area: everything below the menu bar
    QLabel* m_statusText = nullptr;
    QLabel* m_statusDate = nullptr;
    QLabel* m_statusTime = nullptr;
    bool m_unloaded = false;
};

}  // namespace zv::ui
