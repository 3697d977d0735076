// Opening the batch channel editor with every item ticked and its item file on disk: from
// construction until the dialog is shown (goal < 100 ms), and the opening of a tone drop-down of
// 1076 items (goal < 30 ms); medians of 20 runs. Runs offscreen unless a platform is given, in a
// temporary program folder with the language files of the build's one (ZV_LANG=2: Chinese).
#include "bench/bench_support.h"
#include "core/band.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/records/record_defaults.h"
#include "ui/channels/batch_fun.h"
#include "ui/channels/frm_ch_batch.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zv;

namespace {

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double ElapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    const QString buildLanguage = QCoreApplication::applicationDirPath() + QStringLiteral("/../language");
    QTemporaryDir home;
    QDir().mkpath(home.path() + QStringLiteral("/language"));
    for (const QString& name : QDir(buildLanguage).entryList(QDir::Files))
        QFile::copy(buildLanguage + QLatin1Char('/') + name, home.path() + QStringLiteral("/language/") + name);
    qputenv("ZV614_HOME", home.path().toUtf8());

    core::SelectLanguage(qEnvironmentVariable("ZV_LANG") == QLatin1String("2") ? core::kChinese : core::kEnglish);
    core::InitMsgText();
    core::InitFunLangText();
    core::ResetBand();
    core::InitFunData();
    ui::InitBatchFun();
    ui::WriteBatchFun();

    constexpr int kRuns = 20;
    std::vector<double> opens, dropDowns;
    for (int run = 0; run <= kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto form = std::make_unique<ui::FrmCHBatch>();
        form->show();
        QCoreApplication::processEvents();
        const double open = ElapsedMs(timer);

        QComboBox* tones = form->Combo1[0];
        timer.restart();
        tones->showPopup();
        QCoreApplication::processEvents();
        const double dropDown = ElapsedMs(timer);
        tones->hidePopup();
        if (run > 0) {  // the first opening also pays for fonts and styles; it is not counted
            opens.push_back(open);
            dropDowns.push_back(dropDown);
        }
    }
    const double open = Median(opens), dropDown = Median(dropDowns);
    std::printf("FrmCHBatch shown, all items ticked: %8.2f ms (goal < 100 ms)\n", open);
    std::printf("tone drop-down opened:              %8.2f ms (goal < 30 ms)\n", dropDown);
    return open < 100.0 && dropDown < 30.0 ? 0 : 1;
}
