/*
 * Implements the printer object over one QPrinter made at first use: drawing calls only record
 * text runs per page, in twips, and FinishDocument renders them all at once. Text is measured with
 * font metrics cached per size and weight, which the dialogs drop because they may change the
 * device. Output goes straight to the printer or, for a PDF file, through a QPdfWriter into memory
 * and then a whole-file write. Failures are thrown as PrinterError, and the recorded document is
 * dropped either way.
 */
#include "platform/forms/system_printer.h"

#include "platform/forms/modal.h"
#include "platform/msgbox.h"
#include "platform/whole_file.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <utility>

namespace zv::platform {

namespace {

// A twip is 1/1440 inch: a page area 8 inches wide inside the margins gives ScaleWidth 11520.
constexpr double kTwipsPerInch = 1440;

QString PrinterProblem(const QPrinter& device)
{
    return QStringLiteral("The printer %1 cannot print.").arg(device.printerName());
}

}  // namespace

QFont ReportFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct SystemPrinter::Metrics {
    double size;
    bool bold;
    double twipsPerUnit;
    QFontMetricsF metrics;
};

SystemPrinter::SystemPrinter() = default;
SystemPrinter::~SystemPrinter() = default;

QPrinter& SystemPrinter::Device() const
{
    if (!m_device) {
        m_device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_device->setDocName(QString::fromLatin1(kAppTitle));  // the job's name in the printer's queue
    }
    return *m_device;
}

bool SystemPrinter::ShowPrintDialog()
{
    QPrintDialog dialog(&Device(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool chosen = ShowModal(dialog) == QDialog::Accepted;
    m_metrics.reset();  // the printer or its resolution may have changed
    return chosen;
}

void SystemPrinter::ShowPageSetup()
{
    QPageSetupDialog dialog(&Device(), QApplication::activeWindow());
    ShowModal(dialog);
    m_metrics.reset();
}

double SystemPrinter::ScaleWidth() const
{
    return Device().pageRect(QPrinter::Inch).width() * kTwipsPerInch;
}

double SystemPrinter::ScaleHeight() const
{
    return Device().pageRect(QPrinter::Inch).height() * kTwipsPerInch;
}

const SystemPrinter::Metrics& SystemPrinter::CurrentMetrics() const
{
    // Remade only when missing or when the size or weight changed; at a resolution of 1200,
    // twipsPerUnit is 1440 / 1200 = 1.2.
    if (!m_metrics || m_metrics->size != FontSize() || m_metrics->bold != FontBold()) {
        QPrinter& device = Device();
        m_metrics.reset(new Metrics{FontSize(), FontBold(), kTwipsPerInch / device.resolution(),
                                    QFontMetricsF(ReportFont(FontSize(), FontBold()), &device)});
    }
    return *m_metrics;
}

double SystemPrinter::TextWidth(const QString& text) const
{
    const Metrics& m = CurrentMetrics();
    double widest = 0;
    for (const QString& line : SplitLines(text))
        widest = std::max(widest, m.metrics.horizontalAdvance(line));
    return widest * m.twipsPerUnit;
}

double SystemPrinter::LineHeight() const
{
    const Metrics& m = CurrentMetrics();
    return m.metrics.height() * m.twipsPerUnit;
}

void SystemPrinter::DrawLines(double x, double y, const QStringList& lines)
{
    // After StartNewPage the index can run ahead of the recorded pages, so pages up to it are
    // added, empty ones included.
    if (m_pages.size() <= m_page)
        m_pages.resize(m_page + 1);
    const double step = LineHeight();
    for (const QString& line : lines) {
        // An empty line records no run but still moves y down one line height.
        if (!line.isEmpty())
            m_pages[m_page].push_back({x, y, FontSize(), FontBold(), line});
        y += step;
    }
}

void SystemPrinter::StartNewPage()
{
    // Only moves the index; the next DrawLines makes the page, and a page given no text stays
    // empty.
    ++m_page;
}

void SystemPrinter::FinishDocument()
{
    // The document is dropped after success and failure alike, and the error still reaches the
    // caller.
    try {
        Render();
    } catch (...) {
        DropDocument();
        throw;
    }
    DropDocument();
}

void SystemPrinter::DropDocument()
{
    m_pages.clear();
    m_page = 0;
}

void SystemPrinter::Render()
{
    // A document with no text at all sends no job and writes no file.
    while (!m_pages.empty() && m_pages.back().empty())
        m_pages.pop_back();
    if (m_pages.empty())
        return;
    QPrinter& device = Device();
    if (device.outputFormat() == QPrinter::PdfFormat) {
        RenderPdfFile();
        return;
    }
    PaintOn(device, device.resolution(), PrinterProblem(device));
    // A printer can still fail after the painter ended normally, so its state is checked as well.
    if (device.printerState() == QPrinter::Error)
        throw PrinterError(PrinterProblem(device).toStdString());
}

void SystemPrinter::RenderPdfFile()
{
    const QPrinter& device = Device();
    // The PDF is built in this buffer; the file on disk changes only in ReplaceFile, and only if
    // it succeeds.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(device.pdfVersion());
        writer.setTitle(device.docName());
        writer.setCreator(device.creator());
        writer.setResolution(device.resolution());
        writer.setPageLayout(device.pageLayout());
        PaintOn(writer, writer.resolution(), QStringLiteral("The PDF document could not be made."));
    }
    QString error;
    if (!ReplaceFile(device.outputFileName(), pdf.data(), &error))
        throw PrinterError(error.toStdString());
}

void SystemPrinter::PaintOn(QPagedPaintDevice& target, int resolution, const QString& problem) const
{
    QPainter painter;
    if (!painter.begin(&target))
        throw PrinterError(problem.toStdString());
    try {
        Paint(painter, target, resolution);
    } catch (...) {
        painter.end();
        throw;
    }
    if (!painter.end())
        throw PrinterError(problem.toStdString());
}

void SystemPrinter::Paint(QPainter& painter, QPagedPaintDevice& target, int resolution) const
{
    const QPrinter& device = Device();
    // A printer that makes no copies itself (a PDF file) gets each copy rendered.
    const int copies = device.supportsMultipleCopies() ? 1 : std::max(1, device.copyCount());
    const bool collate = device.collateCopies();
    const double unitsPerTwip = resolution / kTwipsPerInch;

    // Empty at first, so the first run always sets the font; afterwards the font and its ascent
    // change only when a run's size or weight differs from the last one.
    std::optional<std::pair<double, bool>> fontKey;
    double ascent = 0;
    bool first = true;
    auto paintPage = [&](const std::vector<Run>& runs) {
        // The painter starts on the first page; each later page needs newPage.
        if (!first && !target.newPage())
            throw PrinterError("A new page could not be started.");
        first = false;
        for (const Run& run : runs) {
            if (fontKey != std::pair(run.size, run.bold)) {
                fontKey = std::pair(run.size, run.bold);
                const QFont font = ReportFont(run.size, run.bold);
                painter.setFont(font);
                ascent = QFontMetricsF(font, &target).ascent();
            }
            // A run's y is the top of its line, while drawText takes the baseline, so the ascent
            // is added.
            painter.drawText(QPointF(run.x * unitsPerTwip, run.y * unitsPerTwip + ascent), run.text);
        }
    };
    // Collated copies repeat the whole document, uncollated ones repeat each page in place: two
    // copies of pages A and B give A B A B or A A B B.
    const int outer = collate ? copies : 1, inner = collate ? 1 : copies;
    for (int c = 0; c < outer; ++c)
        for (const std::vector<Run>& page : m_pages)
            for (int i = 0; i < inner; ++i)
                paintPage(page);
}

namespace {
SystemPrinter* g_systemPrinter = nullptr;
}  // namespace

void InstallSystemPrinter()
{
    if (!g_systemPrinter) {
        g_systemPrinter = new SystemPrinter;
        // Its printer and fonts go while the application still stands.
        qAddPostRoutine([] {
            // If the program's printer is still this one, it is cleared first, so the printer slot
            // does not point at the deleted object.
            if (CurrentPrinter() == g_systemPrinter)
                SetPrinter(nullptr);
            delete g_systemPrinter;
            g_systemPrinter = nullptr;
        });
    }
    SetPrinter(g_systemPrinter);
}

}  // namespace zv::platform
