// The communication book section: the 128 entries of the working book in three column groups of
// up to 50 rows, straight from RadioData.
#include "core/code_helpers.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/printer.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"

namespace zv::print {

namespace {

constexpr int kBookRows = 50;           // entries r, r + 50 and r + 100 share row r
constexpr int kNumberHeading = 3007;    // the book grid's heading of the entry numbers
constexpr double kGroupX[] = {10, 38, 66};
constexpr double kIDOffset = 8;         // the call ID's column after the number's
constexpr double kNameOffset = 18;      // the name's column after the number's

}  // namespace

void Prt_CommBook(platform::Printer& printer)
{
    // The title and heading row open every page, so a book continued on a smaller page keeps them.
    auto headingRow = [](platform::Printer& p) {
        std::vector<Cell> cells;
        for (double x : kGroupX) {
            cells.push_back({x, core::GetLangText(kNumberHeading)});
            cells.push_back({x + kIDOffset, QStringLiteral("Call ID")});
            cells.push_back({x + kNameOffset, QStringLiteral("Name")});
        }
        PrintRow(p, cells);
    };
    SectionPages pages(
        printer,
        [&](platform::Printer& p) {
            PrintTitle(p, PrintText(PrintTextTable.PrtCommBookText));
            headingRow(p);
        });
    pages.Open();
    const core::CommuBookType& book = core::RadioData.CommuBook;
    for (int r = 0; r < kBookRows; ++r) {
        std::vector<Cell> cells;
        for (size_t group = 0; group < std::size(kGroupX); ++group) {
            const int entry = r + kBookRows * int(group);
            if (entry >= int(book.size()))
                break;
            const double x = kGroupX[group];
            cells.push_back({x, QString::number(entry)});
            cells.push_back({x + kIDOffset, core::TrimFixStr(book[size_t(entry)].ID)});
            cells.push_back({x + kNameOffset, core::TrimFixStr(book[size_t(entry)].Name)});
        }
        pages.MakeRoom(1);
        PrintRow(printer, cells);
    }
    pages.Close();
}

}  // namespace zv::print
