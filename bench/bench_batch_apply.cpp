// The batch editor's apply: all 19 items over channels 0..199 of new data (200 channels created),
// random tones both ways, clearing on. Medians of 50 runs: the apply alone (goal < 5 ms), and the
// apply with the channel grid's redraw that follows it (goal < 10 ms).
// Runs offscreen unless a platform is given; reads the files of the build's program folder.
#include "bench/bench_support.h"
#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/language.h"
#include "core/records/record_defaults.h"
#include "ui/channels/batch_apply.h"
#include "ui/channels/batch_lists.h"
#include "ui/main/channel_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace zv;

namespace {

ui::BatchApplyInput EveryItem()
{
    ui::BatchApplyInput in;
    in.flags.fill(1);
    in.clearOutside = true;
    in.rxStart = QStringLiteral("145.00000");
    in.rxStep = QStringLiteral("12.5");
    in.txMode = ui::kTxByOffset;
    in.txOffset = QStringLiteral("0.60000");
    in.decode.random = true;
    in.encodeSameAsDecode = false;
    in.encode.random = true;
    in.toneTexts = ui::BatchToneItems(QStringLiteral("None"));
    in.numberedNames = true;
    in.name = QStringLiteral("CH");
    in.startID = QStringLiteral("001");
    in.idStep = QStringLiteral("1");
    in.lists = {1, 2, 1, 1, 3, 1, 0, 1, 2};
    in.dtmfCode = QStringLiteral("M1");
    in.twoToneCode = QStringLiteral("0");
    in.checks = {0, 1, 1, 1, 0};
    return in;
}

// Median of runs, each on new data made before its clock starts.
template <typename F>
double MedianOnNewData(int runs, F call)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        core::NewData();
        QElapsedTimer timer;
        timer.start();
        call();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    bench::UseBuildProgramFolder();
    core::SelectLanguage(core::kEnglish);
    core::ResetBand();

    ui::ChannelGrid grid;
    grid.resize(1200, 800);
    grid.show();
    QCoreApplication::processEvents();

    const ui::BatchApplyInput in = EveryItem();
    std::mt19937 generator(12345);
    const ui::BatchRandom random = [&generator] { return uint32_t(generator()); };
    const double apply = MedianOnNewData(50, [&] { ui::ApplyBatch(in, random); });
    const double withRedraw = MedianOnNewData(50, [&] {
        ui::ApplyBatch(in, random);
        grid.ReShowListByData();
    });

    std::printf("apply, 19 items over 200 new channels: %.3f ms (goal < 5 ms)\n", apply);
    std::printf("apply and the grid's redraw:           %.3f ms (goal < 10 ms)\n", withRedraw);
    return apply < 5.0 && withRedraw < 10.0 ? 0 : 1;
}
