// The function-settings section: one page of the option dialog's labels and what its controls show.
#include "platform/printer.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/settings/frm_option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::print {

namespace {

// The lists printed as rows of their own, in order; 19..23 print their labels with empty values.
constexpr int kListRows[] = {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23};
constexpr int kDisplayMode = 0;  // shown with the extra list beside it while at item 1

}  // namespace

void Prt_Option(platform::Printer& printer)
{
    const ui::FrmOption form;  // loaded hidden: its load shows the working option record
    SectionPages pages(printer, [&](platform::Printer& p) { PrintTitle(p, CaptionOf(&form)); });
    pages.Open();
    auto row = [&](std::vector<Cell> cells) {
        pages.MakeRoom(1);
        PrintRow(printer, cells);
    };

    ui::PowerOnBoxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = form.Text1[i]->text();
    row({{10, CaptionOf(form.Label2)}, {35, ui::JoinPowerOnText(boxes)}});

    const QComboBox* displayMode = form.Combo1[kDisplayMode];
    QString display = ShownText(displayMode);
    if (displayMode->currentIndex() == 1)
        display += ShownText(form.Combo1[ui::kDisplayExtraList]);
    row({{10, CaptionOf(form.Label1[kDisplayMode])}, {50, display}});

    for (int i : kListRows)
        row({{10, CaptionOf(form.Label1[size_t(i)])}, {50, ShownText(form.Combo1[size_t(i)])}});
    for (int i = 1; i <= 3; ++i)
        row({{10, CaptionOf(form.Check1[size_t(i)])}, {55, OnOff(ValueOf(form.Check1[size_t(i)]))}});
    pages.Close();
}

}  // namespace zv::print
