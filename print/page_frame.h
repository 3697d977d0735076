#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace zv::platform {
class Printer;
}

namespace zv::print {

// The frame every page of the report shares, and the rules the sections print by.
//
// Positions are fractions of the page: At(printer, 10) is 10 % of W, Down(printer, 97) 97 % of H.
// A section prints its rows by the row rule (PrintRow) in the 10-point regular font that the page
// header leaves, and its pages through SectionPages, which opens each page with the header and
// the section's heading, closes it with the footer and a new page, and turns the page before a
// block that would reach the footer line.

// The vertical position of the row being printed, rounded half to even.
extern int32_t SavedPrintY;

double At(const platform::Printer& printer, double percentOfWidth);
double Down(const platform::Printer& printer, double percentOfHeight);

// The top of the footer line, 97 % of H: nothing else is printed at or below it.
double FooterTop(const platform::Printer& printer);

// The date and time the page header shows; tests set their own clock. Returns the previous one.
using ReportClock = std::function<QDateTime()>;
ReportClock SetReportClock(ReportClock clock);

// The page header: the report title (25 pt, centred at 2 % of H) and an empty line; date and time
// at 3/4 of W and an empty line; model, band and data file as rows at 8 % and 25 %, and an empty
// line. All bold; it leaves the font at 10 pt regular and Y on the line below.
void PrintHead(platform::Printer& printer);

// The page footer "- n -", centred at 97 % of H, in the current font. It starts no new page.
void PrintPage(platform::Printer& printer);

// A section title at 5 % of W, followed by emptyLines empty lines.
void PrintTitle(platform::Printer& printer, const QString& title, int emptyLines = 2);

// Prints a text at x as one cell with room for the given width. A text wider than its room prints
// smaller, down to 6 pt; a line still too wide at 6 pt is shortened in its middle with "…". Each
// line keeps the place of a line of the current font, so the cell ends where the plain print would
// have ended: X at 0, Y below its last line.
void PrintCell(platform::Printer& printer, double x, double room, const QString& text);

// One cell of a row: its X as a percentage of W, and its text.
struct Cell {
    double percent;
    QString text;
};

// The row rule: SavedPrintY keeps the row's Y, and every cell prints from there at its own X. Each cell has room up to the next cell's X less a space,
// the last one up to the page's right edge (PrintCell fits it). The row ends below its tallest
// cell: one line lower for single-line cells; a text ending in CR LF leaves an empty line.
void PrintRow(platform::Printer& printer, const std::vector<Cell>& cells);

// The pages of one section.
class SectionPages {
public:
    // What follows the page header on the section's first page, and on the pages the guard turns
    // to (the first one when none is given): the title, and any heading a continued table repeats.
    using Heading = std::function<void(platform::Printer&)>;
    SectionPages(platform::Printer& printer, Heading first, Heading continuation = {});

    void Open();   // page header and the first heading
    void Close();  // footer and a new page
    void Turn();   // Close, then the page header and the continuation heading

    // Whether a block of that many lines of the current font, printed from the current Y, would
    // reach the footer line.
    bool WouldReachFooter(double lines) const;
    // Before a block of that many lines: turns the page when the block would reach the footer line
    // and the page holds more than its heading (a block taller than a page is never chased from
    // page to page). True when it turned the page.
    bool MakeRoom(double lines);

private:
    void StartPage(const Heading& heading);

    platform::Printer& m_printer;
    Heading m_first;
    Heading m_continuation;
    double m_bodyTop = 0;  // Y right below the page's heading
};

}  // namespace zv::print
