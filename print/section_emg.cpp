// The embedded-information section: one page of the information viewer's labels and values.
#include "platform/printer.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/settings/frm_emg.h"

#include <QComboBox>
#include <QLabel>

namespace zv::print {

void Prt_EMG(platform::Printer& printer)
{
    const ui::FrmEMG form;  // loaded hidden: its load shows EMGData
    // The title comes from the print text table rather than the viewer's caption.
    SectionPages pages(printer, [](platform::Printer& p) { PrintTitle(p, PrintText(PrintTextTable.PrtEmbeddedText)); });
    pages.Open();
    auto label = [&](int i) { return CaptionOf(form.Label1[size_t(i)]); };
    // The rows follow the viewer's layout, not label order. Labels 6 and 7 share one caption for
    // the reason box.
    const std::vector<std::pair<QString, QString>> rows = {
        {CaptionOf(form.Label2), form.BoxText(0)},
        {label(0), form.BoxText(6)},
        {label(9), form.BoxText(7)},
        {label(1), ShownText(form.Combo1[0])},
        {label(2), ShownText(form.Combo1[1])},
        {label(3), form.BoxText(1)},
        {label(4), form.BoxText(2)},
        {label(5), form.BoxText(3)},
        {label(8), form.BoxText(5)},
        {label(6) + QLatin1Char(' ') + label(7), form.BoxText(ui::kEMGReasonBox)},
        {label(10), form.BoxText(8)},
        {label(11), form.BoxText(9)},
        {label(12), form.BoxText(10)},
        {label(13), form.BoxText(11)},
    };
    for (const auto& [caption, value] : rows) {
        // The room asked for is the number of lines the value splits into, so a value of three
        // lines asks for three. A multi-line value then lands on one page, next to its caption.
        pages.MakeRoom(double(platform::Printer::SplitLines(value).size()));
        PrintRow(printer, {{10, caption}, {35, value}});
    }
    pages.Close();
}

}  // namespace zv::print
