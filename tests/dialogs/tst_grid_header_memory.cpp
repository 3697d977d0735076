// The grids' fixed rows and columns are painted again and again as the user pages and scrolls: each
// repaint must draw from what the grid already holds, not leave memory behind. Each grid is shown,
// its headers repainted a few thousand times after a warm-up, and the process's memory compared.
#include "support/new_data.h"
#include "support/process_usage.h"
#include "support/test_home.h"
#include "ui/channels/frm_commu_book.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/main/channel_grid.h"
#include "ui/main/grid_state.h"
#include "ui/settings/frm_two_tone.h"
#include "ui/settings/two_tone_grid.h"
#include "ui/channels/commu_book_grid.h"

#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

using namespace zv;

namespace {

// The warm-up lets whatever the headers build on their first paints be allocated before the
// baseline is read, so the measure counts only what each later repaint adds.
constexpr int kWarmUpRepaints = 300;
constexpr int kRepaints = 2000;
// The limit spread over kRepaints is about 2 KB a repaint: 4 * 1024 * 1024 / 2000 is 2097 bytes
// before the row fails.
constexpr qint64 kMostGrowth = 4 * 1024 * 1024;

// A window holding a grid, and the grid.
struct Shown {
    // Owns the window for the whole row; for a dialog the grid is one of its members, for the
    // channel grid it is the window itself, so `grid` stays valid only while `window` lives.
    std::shared_ptr<QWidget> window;
    QTableView* grid = nullptr;
};

// Builds a T and reads the grid out of it through the member pointer; the dialog is not shown
// here, the test slot shows it.
template <typename T, typename Grid>
Shown ShowDialog(Grid* T::*member)
{
    auto dialog = std::make_shared<T>();
    return {dialog, dialog.get()->*member};
}

// One entry per test row, each a name and a builder that makes a new window on every call; the
// vector itself is built once, on first use.
const std::vector<std::pair<const char*, std::function<Shown()>>>& Grids()
{
    static const std::vector<std::pair<const char*, std::function<Shown()>>> grids = {
        {"channel grid",
         [] {
             // Reset first, so the channel grid is built from reset grid state whatever an earlier
             // row left behind.
             ui::ResetGridState();
             auto grid = std::make_shared<ui::ChannelGrid>();
             // Given a fixed size because it is shown as a top-level window of its own.
             grid->resize(1000, 600);
             return Shown{grid, grid.get()};
         }},
        {"2-tone code grid", [] { return ShowDialog(&ui::Frm2Tone::MSHFlexGrid1); }},
        {"communication book grid", [] { return ShowDialog(&ui::FrmCommuBook::MSFlexGrid1); }},
        {"5-tone code grid", [] { return ShowDialog(&fivetone::Frm5Tone::MSHFlexGrid1); }},
    };
    return grids;
}

// repaint() paints at once rather than queueing an update, so every loop pass really draws before
// the memory is read; a hidden header is skipped.
void RepaintHeaders(QTableView* grid)
{
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()})
        if (header->isVisible())
            header->viewport()->repaint();
}

}  // namespace

class TestGridHeaderMemory : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    // Each row's data is its index into Grids().
    void headerRepaintsHoldNoMemory_data()
    {
        QTest::addColumn<int>("grid");
        for (int i = 0; i < int(Grids().size()); ++i)
            QTest::newRow(Grids()[size_t(i)].first) << i;
    }
    void headerRepaintsHoldNoMemory()
    {
        QFETCH(int, grid);
        test::StartWithNewData(core::kEnglish);
        // A new window for each row, freed when `shown` leaves scope at the end of the slot.
        const Shown shown = Grids()[size_t(grid)].second();
        shown.window->show();
        // The window must be exposed before the loops, or the repaints would have nothing on
        // screen to draw.
        QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
        for (int i = 0; i < kWarmUpRepaints; ++i)
            RepaintHeaders(shown.grid);
        const qint64 before = test::LiveHeapBytes();
        for (int i = 0; i < kRepaints; ++i)
            RepaintHeaders(shown.grid);
        const qint64 growth = test::LiveHeapBytes() - before;
        shown.window->hide();
        // Integer KB: a growth of 5,000,000 bytes reads as 4882 KB.
        QVERIFY2(growth <= kMostGrowth, qPrintable(QStringLiteral("%1 repaints of the headers held %2 KB more")
                                                         .arg(kRepaints)
                                                         .arg(growth / 1024)));
    }
};

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestGridHeaderMemory)
#include "tst_grid_header_memory.moc"
