// The emergency alarm section: one page of the alarm dialog's labels and what its lists show, the
// lone-worker settings set in under their group's caption.
#include "platform/printer.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/settings/frm_alert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace zv::print {

namespace {
constexpr int kHiddenPair = 7;  // a label and list the dialog never fills
}  // namespace

void Prt_Alert(platform::Printer& printer)
{
    const ui::FrmAlert form;  // loaded hidden: its load shows a copy of the working alert record
    SectionPages pages(printer, [&](platform::Printer& p) { PrintTitle(p, CaptionOf(&form)); });
    pages.Open();
    auto row = [&](std::vector<Cell> cells) {
        pages.MakeRoom(1);
        PrintRow(printer, cells);
    };
    for (int i = 0; i < ui::kAlertListCount; ++i)
        if (i != kHiddenPair)
            row({{10, CaptionOf(form.Label1[size_t(i)])}, {45, ShownText(form.Combo1[size_t(i)])}});
    row({{10, CaptionOf(form.Frame1)}});
    row({{15, CaptionOf(form.Check1)}, {50, OnOff(ValueOf(form.Check1))}});
    for (int r = 0; r < ui::kLoneWorkerListCount; ++r)
        row({{15, CaptionOf(form.Label2[size_t(r)])}, {50, ShownText(form.Combo2[size_t(r)])}});
    pages.Close();
}

}  // namespace zv::print
