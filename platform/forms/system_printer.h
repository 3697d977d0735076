#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "platform/printer.h"

class QFont;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace zv::platform {

// The printer object over one QPrinter: the system's default printer, or a PDF file where there is
// none, until the print dialog chooses another printer or "Print to File (PDF)". The QPrinter is
// made at its first use and kept, with what the dialogs chose, as long as this object lives.
// W and H are the page inside the margins.
//
// The report font is Liberation Sans, with WenQuanYi Micro Hei for the characters it lacks; a line
// is the height of Liberation Sans at the current size in either language.
//
// A document is kept in memory until EndDoc, which renders it in one go: KillDoc drops it, so a
// failed job leaves no partial file and sends no partial job. A PDF file is made in memory and
// written whole (platform/whole_file.h): a file that cannot be written keeps what it held. Pages
// left empty at the end of the document are not rendered.
class SystemPrinter : public Printer {
public:
    SystemPrinter();
    ~SystemPrinter() override;

    // The print dialog (QPrintDialog) and the page set-up dialog (QPageSetupDialog), both modal over
    // the active window through ShowModal. The print dialog offers no page range, as the report is
    // printed whole. Copies are made by the printer where it can, else (a PDF file) rendered again,
    // collated or not as the dialog says.
    bool ShowPrintDialog() override;
    void ShowPageSetup() override;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(const QString& text) const override;
    double LineHeight() const override;

    QPrinter& Device() const;

protected:
    void DrawLines(double x, double y, const QStringList& lines) override;
    void StartNewPage() override;
    void FinishDocument() override;
    void DropDocument() override;

private:
    struct Run {
        double x, y;  // twips; y is the top of the line
        double size;
        bool bold;
        QString text;
    };
    struct Metrics;
    const Metrics& CurrentMetrics() const;
    void Render();
    void RenderPdfFile();
    // Paints the document on the device; one that cannot start, take a page or end it fails with
    // the problem given.
    void PaintOn(QPagedPaintDevice& target, int resolution, const QString& problem) const;
    void Paint(QPainter& painter, QPagedPaintDevice& target, int resolution) const;

    mutable std::unique_ptr<QPrinter> m_device;
    mutable std::unique_ptr<Metrics> m_metrics;
    std::vector<std::vector<Run>> m_pages;
    size_t m_page = 0;
};

// The font the report prints in, at a size and weight.
QFont ReportFont(double points, bool bold);

// Installs one SystemPrinter as the program's printer, kept until the application object goes.
void InstallSystemPrinter();

}  // namespace zv::platform
