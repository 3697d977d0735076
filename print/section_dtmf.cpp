// The DTMF section: one page of the DTMF dialog's settings and its twenty codes as it shows them.
#include "platform/printer.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/settings/frm_dtmf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::print {

namespace {

// The setting lists printed, in order; the current group (0), the PTT-ID mode (3) and list 4 are
// not. The own ID (its label 4) prints between lists 2 and 5.
constexpr int kListsBeforeID[] = {1, 2};
constexpr int kListsAfterID[] = {5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kOwnIDLabel = 4;

}  // namespace

void Prt_DTMF(platform::Printer& printer)
{
    // Loaded hidden: its load shows the working DTMF record, repairs in the controls only.
    const ui::FrmDTMF form;
    SectionPages pages(printer, [&](platform::Printer& p) { PrintTitle(p, CaptionOf(&form)); });
    pages.Open();
    auto row = [&](std::vector<Cell> cells) {
        pages.MakeRoom(1);
        PrintRow(printer, cells);
    };
    auto listRow = [&](int i) {
        row({{10, CaptionOf(form.Label3[size_t(i)])}, {50, ShownText(form.Combo1[size_t(i)])}});
    };
    for (int i : kListsBeforeID)
        listRow(i);
    row({{10, CaptionOf(form.Label3[kOwnIDLabel])}, {50, form.Text3->text()}});
    for (int i : kListsAfterID)
        listRow(i);
    row({{10, CaptionOf(form.Check1)}, {50, OnOff(ValueOf(form.Check1))}});
    for (size_t i = 0; i < form.Text2.size(); ++i)
        row({{10, CaptionOf(form.Label1[i])}, {35, form.Text2[i]->text()}});
    pages.Close();
}

}  // namespace zv::print
