/*
 * Implements a printer that keeps every call in public vectors and counters, and computes text
 * metrics from the font size alone. DrawLines, StartNewPage and FinishDocument each pass through
 * Count, which can throw the configured PrinterError once. The dialogs and DropDocument are only
 * counted and never fail.
 */
#include "platform/recording_printer.h"

#include <algorithm>

namespace zv::platform {

namespace {
constexpr double kTwipsPerPoint = 20;
constexpr double kLineFactor = 1.12;
constexpr double kNarrowFactor = 0.55;

bool IsWide(QChar c)
{
    return c.unicode() >= 0x2E80;
}
}  // namespace

RecordingPrinter::RecordingPrinter(double width, double height) : m_width(width), m_height(height) {}

void RecordingPrinter::FailAt(int n, const QString& cause)
{
    m_calls = 0;
    m_failAt = n;
    m_cause = cause;
}

bool RecordingPrinter::ShowPrintDialog()
{
    ++PrintDialogs;
    return PrintDialogAnswer;
}

void RecordingPrinter::ShowPageSetup()
{
    ++PageSetups;
}

// The result is the widest line in ems, times the font size, in twips. For example, "ab" at 10
// points is 1.1 ems, and 1.1 × 10 × 20 gives 220 twips.
double RecordingPrinter::TextWidth(const QString& text) const
{
    double widest = 0;
    for (const QString& line : SplitLines(text)) {
        double ems = 0;
        for (QChar c : line)
            ems += IsWide(c) ? 1.0 : kNarrowFactor;
        widest = std::max(widest, ems);
    }
    return widest * FontSize() * kTwipsPerPoint;
}

double RecordingPrinter::LineHeight() const
{
    return FontSize() * kLineFactor * kTwipsPerPoint;
}

QStringList RecordingPrinter::Texts() const
{
    QStringList texts;
    for (const PrintCall& call : Prints)
        texts.append(call.text);
    return texts;
}

void RecordingPrinter::Count()
{
    // The failure fires only once: m_failAt is reset first, so later calls go through.
    if (m_failAt > 0 && ++m_calls == m_failAt) {
        m_failAt = 0;
        throw PrinterError(m_cause.toStdString());
    }
}

void RecordingPrinter::DrawLines(double x, double y, const QStringList& lines)
{
    Count();
    Prints.push_back({Page(), x, y, FontSize(), FontBold(), lines.join(QStringLiteral("\r\n"))});
}

void RecordingPrinter::StartNewPage()
{
    Count();
    ++NewPages;
}

void RecordingPrinter::FinishDocument()
{
    Count();
    ++EndedDocs;
}

void RecordingPrinter::DropDocument()
{
    ++KilledDocs;
}

}  // namespace zv::platform
