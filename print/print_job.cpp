/*
 * Runs the print job over a fixed table of sections, each tied to a chooser box, and reports the
 * outcome in the global PrintOK. The chooser fills PrintItemSelected first. The job then shows the
 * printer's dialog and resets the font. It calls each selected section's procedure in table order
 * and ends the document.
 */
#include "print/print_job.h"

#include "platform/msgbox.h"
#include "platform/printer.h"
#include "print/print_texts.h"
#include "print/report_sections.h"

#include <algorithm>

namespace zv::print {

bool PrintOK = false;
std::array<int16_t, kPrintBoxCount> PrintItemSelected{};

const std::vector<ReportSection>& ReportSections()
{
    // Boxes 1 and 2 have no entry, so ticking them prints nothing; box 0 prints through
    // Prt_UHFChannel.
    static const std::vector<ReportSection> sections = {
        {0, Prt_UHFChannel},
        {3, Prt_Option},
        {4, Prt_DTMF},
        {5, Prt_2Tone},
        {6, Prt_5Tone},
        {7, Prt_CommBook},
        {8, Prt_EMG},
        {9, Prt_Alert},
    };
    return sections;
}

bool HasSection(int box)
{
    const auto& sections = ReportSections();
    return std::any_of(sections.begin(), sections.end(), [box](const ReportSection& s) { return s.box == box; });
}

void PrintSelectedItems()
{
    // Starts true, and each path that fails or is cancelled clears it.
    PrintOK = true;
    platform::Printer* printer = platform::CurrentPrinter();
    if (!printer) {
        PrintOK = false;
        platform::MsgBox(PrintText(PrintTextTable.PrtFailedText), platform::vbExclamation);
        return;
    }
    if (!printer->ShowPrintDialog()) {
        PrintOK = false;
        return;
    }
    try {
        // Sections start in the 10 pt regular font that the page header also leaves behind.
        printer->SetFontSize(10);
        printer->SetFontBold(false);
        for (const ReportSection& section : ReportSections())
            if (PrintItemSelected[size_t(section.box)] != 0)
                section.print(*printer);
        printer->EndDoc();
    } catch (const platform::PrinterError& error) {
        printer->KillDoc();
        PrintOK = false;
        platform::MsgBox(PrintText(PrintTextTable.PrtFailedText) + QStringLiteral("\r\n") + QString::fromStdString(error.what()),
                         platform::vbExclamation);
    }
}

}  // namespace zv::print
