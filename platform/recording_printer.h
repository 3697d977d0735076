#pragma once
#include <QString>
#include <vector>

#include "platform/printer.h"

namespace zv::platform {

// A printer that prints nothing and records everything: each print with its page, position, font
// and text, the pages started, the documents ended and killed. Its page and font metrics are
// fixed numbers, so that layouts can be checked without fonts: a line is 1.12 times the font size,
// a character 0.55 of it (a CJK character a whole one).
class RecordingPrinter : public Printer {
public:
    // By default the printable area of an A4 sheet with 10-point margins: 575 x 822 points.
    static constexpr double kA4Width = 575 * 20.0;
    static constexpr double kA4Height = 822 * 20.0;

    explicit RecordingPrinter(double width = kA4Width, double height = kA4Height);

    struct PrintCall {
        int page;
        double x, y;
        double size;
        bool bold;
        QString text;
    };
    std::vector<PrintCall> Prints;  // of the document being printed and of those before it
    int NewPages = 0;
    int EndedDocs = 0;
    int KilledDocs = 0;
    int PrintDialogs = 0;
    int PageSetups = 0;

    bool PrintDialogAnswer = true;  // what the print dialog answers: false is the user's Cancel

    // The n-th operation that reaches the device (a print, a new page or the end of a document,
    // counted from 1 since this call) throws PrinterError with the cause.
    void FailAt(int n, const QString& cause = QStringLiteral("the printer went away"));

    bool ShowPrintDialog() override;
    void ShowPageSetup() override;
    double ScaleWidth() const override { return m_width; }
    double ScaleHeight() const override { return m_height; }
    double TextWidth(const QString& text) const override;
    double LineHeight() const override;

    // The texts printed, in order.
    QStringList Texts() const;

protected:
    void DrawLines(double x, double y, const QStringList& lines) override;
    void StartNewPage() override;
    void FinishDocument() override;
    void DropDocument() override;

private:
    void Count();

    double m_width, m_height;
    int m_calls = 0;
    int m_failAt = 0;
    QString m_cause;
};

}  // namespace zv::platform
