#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace zv::platform {
class Printer;
}

namespace zv::print {

// The number of boxes of the section chooser: 0 channels, 1 and 2 hidden and without a section,
// 3 function settings, 4 DTMF, 5 2-tone, 6 5-tone, 7 communication book, 8 embedded information,
// 9 emergency alarm.
inline constexpr int kPrintBoxCount = 10;

// The outcome of the last job: true when it printed, false when the print dialog was cancelled or
// the job failed.
extern bool PrintOK;
// One flag per chooser box, set from the boxes right before each job; non-zero selects the section.
extern std::array<int16_t, kPrintBoxCount> PrintItemSelected;

// A section of the report: the chooser box that selects it and the procedure that prints its
// pages. Each procedure opens its first page with the page header and leaves its last page closed
// by the footer and a new page (SectionPages, print/page_frame.h).
struct ReportSection {
    int box;
    void (*print)(platform::Printer& printer);
};

// The sections the report prints, in the order it prints them.
const std::vector<ReportSection>& ReportSections();

// Whether the report has a section for that chooser box.
bool HasSection(int box);

// The job: shows the print dialog of the program's printer (platform::CurrentPrinter) and prints
// every selected section in order as one document. Cancel in the print dialog ends it silently.
// A failure of the printer drops the document (no page is printed, no partial file is left) and
// shows the report's failure message with its cause. The outcome is left in PrintOK.
void PrintSelectedItems();

}  // namespace zv::print
