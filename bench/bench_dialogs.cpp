// Load times of the dialogs: from construction until the dialog is ready, hidden and without a
// parent, as the report loads them; median of 20 runs each. Goal: under 30 ms per dialog.
// Runs offscreen unless a platform is given; reads the language files of the build's program folder.
// Each dialog adds one line to Dialogs() below.
#include "bench/bench_support.h"
#include "core/forms/frm_language.h"
#include "core/band.h"
#include "core/language.h"
#include "core/lang_tables.h"
#include "core/records/emg_data.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "print/frm_print_list.h"
#include "print/print_texts.h"
#include "ui/channels/frm_ch_batch.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_commu_book.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/fivetone/frm_five_tone_def_ts.h"
#include "ui/fivetone/frm_special.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_dtmf.h"
#include "ui/settings/frm_dtmf_special.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_scan.h"
#include "ui/settings/frm_two_tone.h"

#include <QApplication>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace zv;

namespace {

struct DialogLoad {
    const char* name;
    std::function<void()> load;  // constructs the dialog hidden and destroys it again
};

// The composer's opener: the 5-tone dialog's own ID and grid, here without the dialog.
class BenchOpener : public fivetone::SpecialCallOpener {
public:
    QString OwnIDText() const override { return QStringLiteral("12345"); }
    int CurrentGridRow() const override { return 1; }
    void SetPTTIDText(int, const QString&) override {}
    void SetGridCell(int, int, const QString&) override {}
};

std::vector<DialogLoad> Dialogs()
{
    return {
        {"FrmSpecial", [] { BenchOpener opener; fivetone::FrmSpecial form(opener); }},
        {"Frm5ToneDefTS", [] { fivetone::Frm5ToneDefTS form; }},
        {"Frm5Tone", [] { fivetone::Frm5Tone form; }},
        {"FrmCHEdit", [] { ui::FrmCHEdit form; }},
        {"FrmCommuBook", [] { ui::FrmCommuBook form; }},
        {"FrmOption", [] { ui::FrmOption form; }},
        {"FrmScan", [] { ui::FrmScan form; }},
        {"FrmAlert", [] { ui::FrmAlert form; }},
        {"FrmEMG", [] { ui::FrmEMG form; }},
        {"FrmDTMF", [] { ui::FrmDTMF form; }},
        // Over a DTMF dialog loaded once, as the special call opens over it.
        {"FrmDTMFSpecial", [dtmf = std::make_shared<ui::FrmDTMF>()] { ui::FrmDTMFSpecial form(dtmf.get()); }},
        {"FrmCHBatch", [] { ui::FrmCHBatch form; }},
        {"Frm2Tone", [] { ui::Frm2Tone form; }},
        {"FrmPrintList", [] { print::FrmPrintList form; }},
        {"FrmLanguage", [] { core::FrmLanguage form; }},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    bench::UseBuildProgramFolder();
    core::SelectLanguage(qEnvironmentVariable("ZV_LANG") == QLatin1String("2") ? core::kChinese : core::kEnglish);
    core::InitMsgText();
    core::InitFunLangText();
    core::ResetBand();
    core::InitFunData();
    core::InitEMGData();
    print::InitPrintText();

    bool allMet = true;
    for (const DialogLoad& dialog : Dialogs()) {
        dialog.load();  // the first load also pays for fonts and styles; it is not counted
        const double ms = bench::MedianMs(20, [&](int) { dialog.load(); });
        allMet = allMet && ms < 30.0;
        std::printf("%-16s %8.2f ms (goal < 30 ms)\n", dialog.name, ms);
    }
    return allMet ? 0 : 1;
}
