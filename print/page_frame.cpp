/*
 * Lays out the report's pages on a platform::Printer in page-relative units, where At and Down
 * turn percentages of the scale width and height into positions. PrintCell is where text is placed
 * and shrunk to fit. PrintRow prints a row's cells through it from the shared SavedPrintY, and
 * PrintHead builds the header from single cells and rows. SectionPages joins header, heading,
 * footer and page feed, and decides when a block moves to a new page. The header's clock can be
 * replaced through SetReportClock; while it is empty the current time is used.
 */
#include "print/page_frame.h"

#include "core/band.h"
#include "core/data_file.h"
#include "core/radio_model.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "print/print_texts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace zv::print {

int32_t SavedPrintY = 0;

namespace {

constexpr double kTitleSize = 25;
constexpr double kBodySize = 10;
constexpr double kSmallestSize = 6;
constexpr double kSizeStep = 0.5;
// A single character, so a shortened line is its kept characters plus one.
const QString kEllipsis = QString(QChar(0x2026));

ReportClock& Clock()
{
    // An empty function until SetReportClock installs one, and Now falls back to the system time
    // while it stays empty.
    static ReportClock clock;
    return clock;
}

QDateTime Now()
{
    return Clock() ? Clock()() : QDateTime::currentDateTime();
}

// The line shortened in its middle, keeping as much of both ends as fits the room.
QString ShortenInMiddle(const platform::Printer& printer, const QString& line, double room)
{
    // Binary search for the most characters that still fit once shortened. low is taken to fit,
    // starting at 0 (the ellipsis alone), and high is the largest count not yet ruled out.
    qsizetype low = 0, high = line.size();  // characters kept
    while (low < high) {
        // Rounding up makes each step that fits raise low. A keep of 5 takes 3 characters from the
        // left and 2 from the right, so "abcdefgh" becomes "abc…gh".
        const qsizetype keep = (low + high + 1) / 2;
        const QString candidate = line.left((keep + 1) / 2) + kEllipsis + line.right(keep / 2);
        if (printer.TextWidth(candidate) <= room)
            low = keep;
        else
            high = keep - 1;
    }
    // When nothing fits, low stays 0 and only the ellipsis prints.
    return line.left((low + 1) / 2) + kEllipsis + line.right(low / 2);
}

}  // namespace

double At(const platform::Printer& printer, double percentOfWidth)
{
    return printer.ScaleWidth() * percentOfWidth / 100.0;
}

double Down(const platform::Printer& printer, double percentOfHeight)
{
    return printer.ScaleHeight() * percentOfHeight / 100.0;
}

double FooterTop(const platform::Printer& printer)
{
    return printer.ScaleHeight() - Down(printer, 3);
}

ReportClock SetReportClock(ReportClock clock)
{
    // Moves the old clock out before installing the new one, so the caller can hand it back later
    // to restore it.
    ReportClock previous = std::move(Clock());
    Clock() = std::move(clock);
    return previous;
}

void PrintHead(platform::Printer& printer)
{
    printer.SetFontSize(kTitleSize);
    printer.SetFontBold(true);
    const QString title = PrintText(PrintTextTable.PrtReportTitle);
    printer.SetCurrentY(Down(printer, 2));
    // A title wider than the page starts at the left edge, and PrintCell then shrinks it into the
    // full width.
    const double titleX = std::max(0.0, (printer.ScaleWidth() - printer.TextWidth(title)) / 2);
    PrintCell(printer, titleX, printer.ScaleWidth() - titleX, title + QStringLiteral("\r\n"));

    printer.SetFontSize(kBodySize);
    const QDateTime now = Now();
    const QLocale locale = QLocale::system();
    // Date and time in the system locale's short formats, four spaces apart.
    const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
                          locale.toString(now.time(), QLocale::ShortFormat);
    // The room is 25 % of W, from three quarters of the width to the right edge.
    PrintCell(printer, At(printer, 75), At(printer, 25), stamp + QStringLiteral("\r\n"));

    // Labels start at 8 % and values at 25 %, so a label has 17 % of W less a space.
    PrintRow(printer, {{8, PrintText(PrintTextTable.PrtModelTypeText)}, {25, core::RadioModel}});
    PrintRow(printer, {{8, PrintText(PrintTextTable.PrtFrequencyText)}, {25, core::BandText}});
    PrintRow(printer, {{8, PrintText(PrintTextTable.PrtFileNameText)}, {25, core::DataFileName + QStringLiteral("\r\n")}});
    printer.SetFontBold(false);
}

void PrintPage(platform::Printer& printer)
{
    const QString text = QStringLiteral("- %1 -").arg(printer.Page());
    // Centred by the width of the text in the current font.
    printer.SetCurrentX((printer.ScaleWidth() - printer.TextWidth(text)) / 2);
    printer.SetCurrentY(FooterTop(printer));
    printer.Print(text);
}

void PrintTitle(platform::Printer& printer, const QString& title, int emptyLines)
{
    const double x = At(printer, 5);
    PrintCell(printer, x, printer.ScaleWidth() - x, title + QStringLiteral("\r\n").repeated(emptyLines));
}

void PrintCell(platform::Printer& printer, double x, double room, const QString& text)
{
    printer.SetCurrentX(x);
    const double width = printer.TextWidth(text);
    if (width <= room) {
        printer.Print(text);
        return;
    }
    // Saved so the cell can restore the font and keep the line spacing of the unshrunk text.
    const double size = printer.FontSize();
    const double top = printer.CurrentY();
    const double line = printer.LineHeight();
    // Text widths grow with the font size: start near the size that fits, then step down.
    double smaller = std::floor(size * room / width / kSizeStep) * kSizeStep;
    // Shrinks by at least one step but never below 6, so a current size of 6.5 or less prints at
    // 6.
    smaller = std::clamp(smaller, kSmallestSize, std::max(kSmallestSize, size - kSizeStep));
    printer.SetFontSize(smaller);
    while (smaller > kSmallestSize && printer.TextWidth(text) > room) {
        smaller = std::max(kSmallestSize, smaller - kSizeStep);
        printer.SetFontSize(smaller);
    }
    const double shift = line - printer.LineHeight();  // the smaller line sits on the cell's line
    const QStringList lines = platform::Printer::SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // An empty line prints nothing but still counts in the spacing, so later lines keep their
        // places.
        if (lines[i].isEmpty())
            continue;
        // Only a line still too wide at the final size is shortened.
        const QString fitted = printer.TextWidth(lines[i]) <= room ? lines[i] : ShortenInMiddle(printer, lines[i], room);
        printer.SetCurrentX(x);
        printer.SetCurrentY(top + line * double(i) + shift);
        printer.Print(fitted);
    }
    printer.SetFontSize(size);
    printer.SetCurrentX(0);
    printer.SetCurrentY(top + line * double(lines.size()));
}

void PrintRow(platform::Printer& printer, const std::vector<Cell>& cells)
{
    // Every cell of the row starts from this one rounded Y.
    SavedPrintY = int32_t(platform::RoundHalfEven(printer.CurrentY()));
    const double gap = printer.TextWidth(QStringLiteral(" "));
    // Starts at the row's Y, so a row without cells leaves Y at the rounded value.
    double end = SavedPrintY;
    for (size_t i = 0; i < cells.size(); ++i) {
        printer.SetCurrentY(SavedPrintY);
        const double x = At(printer, cells[i].percent);
        // With cells at 8 % and 25 % of a width of 1000 and a space 10 wide, the first cell has
        // 250 − 80 − 10 = 160.
        const double room = i + 1 < cells.size() ? At(printer, cells[i + 1].percent) - x - gap : printer.ScaleWidth() - x;
        PrintCell(printer, x, room, cells[i].text);
        // Keeps the lowest Y any cell reached, so one multi-line cell pushes the whole row down.
        end = std::max(end, printer.CurrentY());
    }
    printer.SetCurrentY(end);
}

SectionPages::SectionPages(platform::Printer& printer, Heading first, Heading continuation)
    : m_printer(printer), m_first(std::move(first)), m_continuation(continuation ? std::move(continuation) : m_first)
{
}

void SectionPages::StartPage(const Heading& heading)
{
    PrintHead(m_printer);
    if (heading)
        heading(m_printer);
    // Recorded after the heading; MakeRoom compares against it to tell a page that holds only its
    // heading.
    m_bodyTop = m_printer.CurrentY();
}

void SectionPages::Open()
{
    StartPage(m_first);
}

void SectionPages::Close()
{
    PrintPage(m_printer);
    m_printer.NewPage();
}

void SectionPages::Turn()
{
    Close();
    StartPage(m_continuation);
}

bool SectionPages::WouldReachFooter(double lines) const
{
    return m_printer.CurrentY() + lines * m_printer.LineHeight() > FooterTop(m_printer);
}

bool SectionPages::MakeRoom(double lines)
{
    // At or above the body top the page holds nothing but its heading, and a new page would not
    // give the block more room.
    if (m_printer.CurrentY() <= m_bodyTop || !WouldReachFooter(lines))
        return false;
    Turn();
    return true;
}

}  // namespace zv::print
