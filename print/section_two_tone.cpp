// The 2-tone section: the decode settings under the caption of their tab, the encode settings
// under theirs, then the codes the dialog's list shows, two to a line.
#include "platform/printer.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/settings/frm_two_tone.h"
#include "ui/settings/two_tone_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace zv::print {

namespace {

constexpr int kEncodeTab = 0;
constexpr int kDecodeTab = 1;
// A code's number, first tone, second tone and name: at these X on the left of a line, and 45 %
// further on its right.
constexpr double kCodeX[] = {10, 13, 20, 27};
constexpr double kRightShift = 45;

}  // namespace

void Prt_2Tone(platform::Printer& printer)
{
    // Loaded hidden: its load shows an edit copy of the function settings; RadioData stays as it is.
    const ui::Frm2Tone form;
    SectionPages pages(printer, [&](platform::Printer& p) { PrintTitle(p, CaptionOf(&form)); });
    pages.Open();
    auto row = [&](std::vector<Cell> cells) {
        pages.MakeRoom(1);
        PrintRow(printer, cells);
    };
    auto caption = [&](int tab) {
        pages.MakeRoom(1);
        PrintTitle(printer, form.SSTab1->tabText(tab), 0);
    };

    caption(kDecodeTab);
    row({{10, CaptionOf(form.Label2[0])}, {35, ShownText(form.Combo2[0])},
         {55, CaptionOf(form.Label2[1])}, {75, ShownText(form.Combo2[1])}});
    for (size_t i = 0; i < form.Text2.size(); i += 2)
        row({{10, CaptionOf(form.Label3[i])}, {35, form.Text2[i]->text()},
             {55, CaptionOf(form.Label3[i + 1])}, {75, form.Text2[i + 1]->text()}});
    printer.Print(QStringLiteral("\r\n"));  // two empty lines between the blocks

    caption(kEncodeTab);
    for (size_t i = 0; i < 4; i += 2)
        row({{10, CaptionOf(form.Label1[i])}, {35, ShownText(form.Combo1[i])},
             {55, CaptionOf(form.Label1[i + 1])}, {75, ShownText(form.Combo1[i + 1])}});
    row({{10, CaptionOf(form.Label1[4])}, {35, ShownText(form.Combo1[4])},
         {55, CaptionOf(form.Check1)}, {75, OnOff(ValueOf(form.Check1))}});

    // The codes the list shows, the first of each pair on the left; a row without a first tone
    // is no code.
    const ui::TwoToneGrid& grid = *form.MSHFlexGrid1;
    std::vector<Cell> line;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString firstTone = grid.CellText(r, 1);
        if (firstTone.isEmpty())
            continue;
        const double shift = line.empty() ? 0 : kRightShift;
        const QString texts[] = {QString::number(r - 1), firstTone, grid.CellText(r, 2), grid.CellText(r, 3)};
        for (size_t c = 0; c < std::size(kCodeX); ++c)
            line.push_back({kCodeX[c] + shift, texts[c]});
        if (shift != 0) {
            row(line);
            line.clear();
        }
    }
    if (!line.empty())
        row(line);
    pages.Close();
}

}  // namespace zv::print
