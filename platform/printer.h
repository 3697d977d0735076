#pragma once
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace zv::platform {

// A failure of the printer while a document is printed; what() gives the cause in the system's
// words (a file that cannot be written, a printer that went away).
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printer object the report prints on. Positions and sizes are in twips (1/1440 inch) from
// the top left corner of the page's printable area, which is W (ScaleWidth) wide and H
// (ScaleHeight) high. Font sizes are in points.
//
// Y is the top of a line. Print(text) draws the text at (X, Y) and ends its line: X goes back to
// 0 and Y one line of the current font lower. Every line break inside the text (CR LF, CR or LF)
// moves one line further, and each line of the text starts at the X the print started from.
//
// A document starts with the first print and runs until EndDoc or KillDoc. NewPage counts the
// next page at once, but the page itself only becomes real when something is printed on it, so
// a document that ends right after NewPage has no blank last page. Every operation that reaches
// the device may throw PrinterError.
class Printer {
public:
    virtual ~Printer() = default;

    // The print dialog shown before each document: the printer, the PDF file and the settings
    // chosen there serve the document. False when the user cancelled it.
    virtual bool ShowPrintDialog() = 0;
    // The page set-up dialog: what is chosen there (paper, orientation, margins) serves the
    // later documents. Cancelling it changes nothing.
    virtual void ShowPageSetup() = 0;

    virtual double ScaleWidth() const = 0;   // W
    virtual double ScaleHeight() const = 0;  // H

    double CurrentX() const { return m_x; }
    double CurrentY() const { return m_y; }
    void SetCurrentX(double x) { m_x = x; }
    void SetCurrentY(double y) { m_y = y; }

    double FontSize() const { return m_fontSize; }
    bool FontBold() const { return m_fontBold; }
    void SetFontSize(double points) { m_fontSize = points; }
    void SetFontBold(bool bold) { m_fontBold = bold; }

    // Width of the text's widest line and height of one line, in the current font.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double LineHeight() const = 0;

    void Print(const QString& text);
    void NewPage();
    int Page() const { return m_page; }  // 1 on the first page of a document
    void EndDoc();   // the document goes to the printer or file
    void KillDoc();  // the document is dropped: nothing printed, no partial file; never throws

    // The lines of a text as Print breaks it.
    static QStringList SplitLines(const QString& text);

protected:
    // Draws the lines of one print, each at x, the first with its top at y, one line apart.
    virtual void DrawLines(double x, double y, const QStringList& lines) = 0;
    virtual void StartNewPage() = 0;
    virtual void FinishDocument() = 0;
    virtual void DropDocument() = 0;

private:
    void Reset();

    double m_x = 0;
    double m_y = 0;
    double m_fontSize = 10;
    bool m_fontBold = false;
    int m_page = 1;
};

// The printer the program prints on; nullptr until one is installed. The widget layer installs the
// system printer at start (platform/forms/system_printer.h), tests install a recording printer.
Printer* CurrentPrinter();
Printer* SetPrinter(Printer* printer);  // returns the previous one

}  // namespace zv::platform
