/*
 * Drives SystemPrinter over a real QPrinter that writes PDF files into a temporary folder,
 * checking geometry, fonts, page counts, copies, cancelled documents and write errors. Each test
 * calls toPdf before printing, then uses Print and NewPage, and ends with EndDoc or KillDoc. The
 * file is then read back and its pages counted with PdfPageCount.
 */
#include "platform/forms/system_printer.h"
#include "support/pdf_pages.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;
using namespace zv::platform;

// The printer object over a real QPrinter, printing to PDF files.
class TestSystemPrinter : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Called in each test before the first Print. It sets PDF output, an A4 page and a file inside
    // the temporary folder.
    void toPdf(SystemPrinter& printer, const QString& name)
    {
        printer.Device().setOutputFormat(QPrinter::PdfFormat);
        printer.Device().setPageSize(QPageSize(QPageSize::A4));
        printer.Device().setOutputFileName(m_dir.filePath(name));
    }

    // A missing file reads as an empty array, which fails the callers' checks instead of throwing.
    QByteArray read(const QString& name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void a4PageAndLineInPoints()
    {
        SystemPrinter printer;
        toPdf(printer, "geometry.pdf");
        // Sizes are in twips, 20 to the point. A4 is 595 by 842 points, and 10-point margins on
        // each side leave 575 by 822.
        QCOMPARE(qRound(printer.ScaleWidth() / 20), 575);  // inside the 10-point margins
        QCOMPARE(qRound(printer.ScaleHeight() / 20), 822);
        printer.SetFontSize(10);
        QVERIFY(qAbs(printer.LineHeight() / 20 - 11.19) < 0.05);  // Liberation Sans, in either language
        const double latin = printer.TextWidth(QStringLiteral("Channel"));
        // Line breaks add no width: the two-line text is as wide as its wider line, "Channel".
        QVERIFY(latin > 0 && printer.TextWidth(QStringLiteral("Channel\r\nCh")) == latin);
    }

    void documentWithoutBlankLastPageAndWithBothFonts()
    {
        SystemPrinter printer;
        toPdf(printer, "two.pdf");
        printer.Print(QStringLiteral("RV915 Radio Programming Information"));
        printer.NewPage();
        printer.Print(QString::fromUtf16(u"信道信息 Channel"));
        printer.NewPage();  // counted, but nothing is printed on it
        // Page counts the empty third page, yet the PDF gets only the two pages that carry text.
        QCOMPARE(printer.Page(), 3);
        printer.EndDoc();
        const QByteArray pdf = read(QStringLiteral("two.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(test::PdfPageCount(pdf), 2);
        // The Chinese characters bring a second font into the file beside the Latin one.
        QVERIFY(pdf.contains("LiberationSans"));
        QVERIFY(pdf.contains("WenQuanYi"));
    }

    void copiesOfAFileAreRenderedAgain()
    {
        SystemPrinter printer;
        toPdf(printer, "copies.pdf");
        printer.Device().setCopyCount(3);
        printer.Print(QStringLiteral("one"));
        printer.NewPage();
        printer.Print(QStringLiteral("two"));
        printer.EndDoc();
        // Three copies of a two-page document give six pages, so each copy is rendered again.
        QCOMPARE(test::PdfPageCount(read(QStringLiteral("copies.pdf"))), 6);
    }

    void killedDocumentLeavesNoFile()
    {
        SystemPrinter printer;
        toPdf(printer, "killed.pdf");
        printer.Print(QStringLiteral("half a report"));
        // KillDoc removes the half-written file at once.
        printer.KillDoc();
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("killed.pdf"))));
        printer.EndDoc();  // the next document starts empty
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("killed.pdf"))));
    }

    // EndDoc throws PrinterError with a message naming the file, and nothing is left at that path.
    void unwritableFileFailsWithItsCause()
    {
        SystemPrinter printer;
        toPdf(printer, "no-such-folder/report.pdf");
        printer.Print(QStringLiteral("text"));
        try {
            printer.EndDoc();
            QFAIL("a file in a missing folder was written");
        } catch (const PrinterError& error) {
            QVERIFY(QString::fromStdString(error.what()).contains(QStringLiteral("no-such-folder/report.pdf")));
        }
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("no-such-folder/report.pdf"))));
    }
};

QTEST_MAIN(TestSystemPrinter)
#include "tst_system_printer.moc"
