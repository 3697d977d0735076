// The layout of the main window in twips, the splitter drag, the least window width, and the
// window placement kept between runs.

#include "main_window_fixture.h"
#include "platform/twips.h"
#include "platform/user_settings.h"
#include "ui/main/channel_grid.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

using namespace zv;
using test::MainFixture;
using ui::LayoutInput;
using ui::LayoutResult;

namespace {

// A window of 15000 twips whose client area is 14880 × 9000, with a tool bar of 600 and a status
// bar of 375.
LayoutInput Input(double x)
{
    LayoutInput in;
    in.x = x;
    in.windowWidth = 15000;
    in.clientWidth = 14880;
    in.clientHeight = 9000;
    in.toolBarHeight = 600;
    in.statusBarHeight = 375;
    return in;
}

// Window placement is read back from the "Settings" section under "RV915", where the window stores
// it on close.
QString Stored(const char* key)
{
    return platform::GetSetting(QStringLiteral("RV915"), QStringLiteral("Settings"), QLatin1String(key));
}

}  // namespace

// The pure functions ComputeLayout, DragBarLeft and PlaceOnScreen are tested with tables. Real
// windows built by MainFixture are tested for applied layout and kept placement.
class TestMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void layoutTable_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<bool>("toolBar");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<int>("splitter");
        QTest::addColumn<QRect>("tree");
        QTest::addColumn<QRect>("grid");
        QTest::addColumn<int>("lastColumn");
        // Tree between the bars; grid 40 right of the splitter and 30 shorter than the tree.
        QTest::newRow("start") << 2400.0 << 14880 << true << true << 2400 << QRect(0, 600, 2400, 8025)
                               << QRect(2440, 600, 12440, 7995) << 12440 - 11438;
        // An x of 10 is raised to 30, so the grid starts at 70 and is 14880-70=14810 wide.
        QTest::newRow("splitter below 30") << 10.0 << 14880 << true << true << 30 << QRect(0, 600, 30, 8025)
                                           << QRect(70, 600, 14810, 7995) << 14810 - 11438;
        // An x of 15000 is lowered to 15000-30=14970. The grid at 15010 keeps a width of 11438
        // past the client edge, and the last column gets -1.
        QTest::newRow("splitter past the right edge") << 15000.0 << 14880 << true << true << 14970
                                                      << QRect(0, 600, 14970, 8025)
                                                      << QRect(15010, 600, 11438, 7995) << -1;
        // 12000-2440=9560 is less than 11438, so the grid is held at 11438, and -1 again marks
        // that the least width applies.
        QTest::newRow("narrow: the grid keeps its least width") << 2400.0 << 12000 << true << true << 2400
                                                                << QRect(0, 600, 2400, 8025)
                                                                << QRect(2440, 600, 11438, 7995) << -1;
        // The client is 2440+11438+122=14000 wide, so the grid is 11560 and the last column gets
        // exactly the 122 surplus.
        QTest::newRow("122 beyond the least width") << 2400.0 << 2440 + 11438 + 122 << true << true << 2400
                                                    << QRect(0, 600, 2400, 8025)
                                                    << QRect(2440, 600, 11560, 7995) << 122;
        // Without the tool bar the tree starts at 0 and is 9000-375=8625 high. The grid stays 30
        // shorter.
        QTest::newRow("no tool bar") << 2400.0 << 14880 << false << true << 2400 << QRect(0, 0, 2400, 8625)
                                     << QRect(2440, 0, 12440, 8595) << 12440 - 11438;
        QTest::newRow("no status bar") << 2400.0 << 14880 << true << false << 2400 << QRect(0, 600, 2400, 8400)
                                       << QRect(2440, 600, 12440, 8370) << 12440 - 11438;
        QTest::newRow("no bars") << 2400.0 << 14880 << false << false << 2400 << QRect(0, 0, 2400, 9000)
                                 << QRect(2440, 0, 12440, 8970) << 12440 - 11438;
    }
    void layoutTable()
    {
        QFETCH(double, x);
        QFETCH(int, clientWidth);
        QFETCH(bool, toolBar);
        QFETCH(bool, statusBar);
        QFETCH(int, splitter);
        QFETCH(QRect, tree);
        QFETCH(QRect, grid);
        QFETCH(int, lastColumn);
        LayoutInput in = Input(x);
        in.clientWidth = clientWidth;
        in.toolBarVisible = toolBar;
        in.statusBarVisible = statusBar;
        const LayoutResult out = ui::ComputeLayout(in);
        QCOMPARE(out.splitter, splitter);
        QCOMPARE(out.tree, tree);
        QCOMPARE(out.grid, grid);
        QCOMPARE(out.lastColumnWidth, lastColumn);
        // The splitter strip is 150 wide at the splitter's x and spans the tree vertically.
        QCOMPARE(out.splitterStrip, QRect(splitter, tree.top(), 150, tree.height()));
        // The image always covers the whole client area, bars or not.
        QCOMPARE(out.image, QRect(0, 0, clientWidth, 9000));
    }

    void minimisedWindowGivesNoNegativeSizes()
    {
        LayoutInput in = Input(2400);
        // With a client height of 0, 0-600-375 would be negative. Both heights must be held at 0.
        in.clientHeight = 0;
        const LayoutResult out = ui::ComputeLayout(in);
        QCOMPARE(out.tree.height(), 0);
        QCOMPARE(out.grid.height(), 0);
    }

    void dragBarStaysWithinItsLimits_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("left");
        QTest::newRow("far left") << -500 << 30;
        QTest::newRow("inside") << 4000 << 4000;
        // 9000 is stopped at 7500, half of the 15000 window width. Far left is stopped at 30.
        QTest::newRow("past the middle") << 9000 << 7500;
    }
    void dragBarStaysWithinItsLimits()
    {
        QFETCH(int, p);
        QFETCH(int, left);
        QCOMPARE(ui::DragBarLeft(p, 15000), left);
    }

    // The window applies the layout: bars switched off and on, the splitter dragged, the last
    // column of the grid widened, the least width kept.
    void windowFollowsItsLayout()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        w.resize(1200, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // 160 pixels matches 2400 twips at 15 twips per pixel. The tree fills the height between
        // the tool bar and the status bar.
        QCOMPARE(w.tvTreeView->geometry(), QRect(0, w.tbToolBar->height(), 160,
                                                 w.centralWidget()->height() - w.tbToolBar->height() -
                                                     w.sbStatusBar->height()));
        QCOMPARE(w.MSFlexGrid1->x(), 163);  // 2400 + 40 twips
        QCOMPARE(w.MSFlexGrid1->width(), w.centralWidget()->width() - 163);
        // The last column takes the surplus: the columns end exactly at the view's right edge.
        const QHeaderView* header = w.MSFlexGrid1->horizontalHeader();
        const int last = header->count() - 1;
        QVERIFY(header->sectionSize(last) > 0);
        // The last section's end meets the viewport edge and the scroll bar has no range, so the
        // grid shows no horizontal overflow.
        QCOMPARE(header->sectionViewportPosition(last) + header->sectionSize(last),
                 w.MSFlexGrid1->viewport()->width());
        QCOMPARE(w.MSFlexGrid1->horizontalScrollBar()->maximum(), 0);

        // Hiding the tool bar unchecks its action and moves the tree up to 0. Hiding the status
        // bar as well gives the tree the whole central height.
        w.action("MnuViewToolBar")->trigger();
        QVERIFY(w.tbToolBar->isHidden());
        QVERIFY(!w.action("MnuViewToolBar")->isChecked());
        QCOMPARE(w.tvTreeView->y(), 0);
        w.action("MnuViewStatusBar")->trigger();
        QCOMPARE(w.tvTreeView->height(), w.centralWidget()->height());
        w.action("MnuViewToolBar")->trigger();
        QCOMPARE(w.tvTreeView->y(), w.tbToolBar->height());

        // Drag from the strip far to the right: the bar stops at half the window.
        QTest::mousePress(w.imgSplitter, Qt::LeftButton, {}, QPoint(1, 5));
        QVERIFY(w.picSplitter->isVisible());
        QCOMPARE(w.picSplitter->width(), 5);  // half of 150 twips
        // The move is sent as a raw event with the left button held, since QTest offers no mouse
        // move with a held button.
        QMouseEvent move(QEvent::MouseMove, QPointF(900, 5), w.imgSplitter->mapToGlobal(QPointF(900, 5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.imgSplitter, &move);
        // The expected position goes through twips and back, so it rounds the same way as the
        // window's own half-width limit.
        const int half = platform::TwipsToPixels(platform::PixelsToTwips(w.frameGeometry().width()) / 2);
        QCOMPARE(w.picSplitter->x(), half);
        QTest::mouseRelease(w.imgSplitter, Qt::LeftButton, {}, QPoint(900, 5));
        QVERIFY(!w.picSplitter->isVisible());
        QVERIFY(!w.SplitterMoving);
        QCOMPARE(w.tvTreeView->width(), half);
        QCOMPARE(w.imgSplitter->x(), half);

        w.resize(100, 600);
        // 100 pixels is below the least width, so the window is held at 3000 twips, which is 200
        // pixels.
        QCOMPARE(w.width(), platform::TwipsToPixels(3000));
    }

    void placementIsKeptBetweenRuns()
    {
        MainFixture f;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            // First start: the whole screen from its top-left corner.
            ui::FrmMain& w = f.Build();
            QCOMPARE(w.pos(), QPoint(0, 0));
            // With nothing stored, the window starts at the top-left corner with the screen's
            // size, bounded by the available area.
            QCOMPARE(w.size(), QGuiApplication::primaryScreen()->geometry().size().boundedTo(screen.size()));
            w.show();
            w.move(30, 45);
            w.resize(700, 500);
            QVERIFY(w.close());
        }
        // Placement is stored in twips at 15 per pixel: 30 gives 450, 45 gives 675, 700 gives
        // 10500 and 500 gives 7500.
        QCOMPARE(Stored("MainLeft"), QStringLiteral("450"));
        QCOMPARE(Stored("MainTop"), QStringLiteral("675"));
        QCOMPARE(Stored("MainWidth"), QStringLiteral("10500"));
        QCOMPARE(Stored("MainHeight"), QStringLiteral("7500"));
        QCOMPARE(f.home.readFile(QStringLiteral("Setting.ini")).size(), 8);
        {
            ui::FrmMain& w = f.Build();
            // The second build restores the stored point and size.
            QCOMPARE(w.geometry().topLeft(), QPoint(30, 45));
            QCOMPARE(w.size(), QSize(700, 500));
            w.show();
            w.showMinimized();
            // This move happens while minimised, so the stored left must stay 450 afterwards.
            w.move(60, 60);
            w.close();
        }
        QCOMPARE(Stored("MainLeft"), QStringLiteral("450"));  // a minimised window stores nothing
    }

    void placementOffEveryScreenComesBack()
    {
        MainFixture f;
        // Places the window far off every screen and makes the stored width unparsable. The window
        // must still fit the available area.
        for (const char* key : {"MainLeft", "MainTop"})
            platform::SaveSetting(QStringLiteral("RV915"), QStringLiteral("Settings"), QLatin1String(key),
                                  QStringLiteral("150000"));
        platform::SaveSetting(QStringLiteral("RV915"), QStringLiteral("Settings"), QStringLiteral("MainWidth"),
                              QStringLiteral("not a number"));
        ui::FrmMain& w = f.Build();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(QRect(w.pos(), w.size())));
    }

    void placeOnScreen_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("placed");
        const QRect on(100, 100, 800, 600);
        QTest::newRow("on the screen") << on << on;
        QTest::newRow("partly off, title bar showing") << QRect(1500, 100, 800, 600) << QRect(1500, 100, 800, 600);
        QTest::newRow("on the second screen") << QRect(2000, 200, 800, 600) << QRect(2000, 200, 800, 600);
        // Two screens side by side are used. Far right is pulled back to 1920-800=1120 on the
        // first screen.
        QTest::newRow("far right") << QRect(9000, 100, 800, 600) << QRect(1120, 100, 800, 600);
        QTest::newRow("above every screen") << QRect(100, -700, 800, 600) << QRect(100, 0, 800, 600);
        // A title bar below the screen is lifted to 1080-600=480. One above every screen is
        // lowered to 0.
        QTest::newRow("title bar below the screen") << QRect(100, 1070, 800, 600) << QRect(100, 480, 800, 600);
        // A window larger than any screen is shrunk to the first screen's full 1920 × 1080 at its
        // origin.
        QTest::newRow("too big") << QRect(-50000, -50000, 5000, 4000) << QRect(0, 0, 1920, 1080);
    }
    void placeOnScreen()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, placed);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(ui::PlaceOnScreen(wanted, screens), placed);
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_main_window_layout.moc"
