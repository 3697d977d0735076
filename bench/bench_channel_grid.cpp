// Redraw times of the channel grid: the whole table of 203 channels (ReShowListByData) and one
// row (ReShowGrid). Goals: under 5 ms for the table, under 0.2 ms for a row.
// Runs offscreen unless a platform is given; reads the language files of the build's program folder.
#include "bench/bench_support.h"
#include "core/band.h"
#include "core/channel_table.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "ui/main/channel_grid.h"

#include <QApplication>
#include <cstdio>

using namespace zv;

namespace {

void FillTable()
{
    core::ResetChannelTable();
    for (int no = 1; no <= core::CHNoVFO; ++no) {
        core::AddCHData(int16_t(no), QString::number(136.0 + no * 0.1, 'f', 5));
        core::CHDataType& ch = core::CHData[no - 1];
        ch.OffsetDir = int16_t(no % 3);
        ch.TxOffset = QStringLiteral("000060000");
        ch.CHName = QStringLiteral("CH%1").arg(no, 3, 10, QLatin1Char('0')).leftJustified(7);
        ch.StepIndex = int16_t(no % 10);
        ch.Bandwidth = int16_t(no % 3);
        ch.TxPower = int16_t(no % 3);
        ch.De_CTC_Type = int16_t(no % 3);
        ch.En_CTC_Type = int16_t((no + 1) % 3);
        ch.De_CDCSS = int16_t(no);
        ch.En_CTCSS = int16_t(no % 51);
        ch.OptSignal = int16_t(no % 4);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    bench::UseBuildProgramFolder();
    core::SelectLanguage(core::kEnglish);
    core::ResetBand();
    FillTable();

    ui::ChannelGrid grid;
    grid.resize(1200, 800);
    grid.show();
    QCoreApplication::processEvents();

    const double table = bench::MedianMs(200, [&](int) { grid.ReShowListByData(); });
    const double row = bench::MedianMs(5000, [&](int i) { grid.ReShowGrid(0, 1 + i % core::CHNoVFO, 0); });
    // For scale: what the screen then costs, a full paint of the visible cells.
    const double paint = bench::MedianMs(50, [&](int) { grid.viewport()->repaint(); });

    std::printf("ReShowListByData, 203 channels: %.3f ms (goal < 5 ms)\n", table);
    std::printf("ReShowGrid, one row:            %.4f ms (goal < 0.2 ms)\n", row);
    std::printf("for scale, one paint of the visible cells: %.3f ms\n", paint);
    return table < 5.0 && row < 0.2 ? 0 : 1;
}
