/*
 * Prints a real PDF through the system printer. A QPrinter set to PDF output on A4 writes to a
 * temporary directory and is installed as the job's printer. A modal hook accepts the dialog the
 * job opens and records its class, so the test runs without user input and can confirm that the
 * print dialog was shown. The file is then checked for its PDF header, its page count and the font
 * names it contains.
 */
#include "platform/forms/modal.h"
#include "platform/forms/system_printer.h"
#include "support/pdf_pages.h"

#include "report_fixture.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace zv;

// The report into a real PDF file, through the print dialog of the system printer.
class TestReportPdf : public QObject {
    Q_OBJECT

private slots:
    void reportToPdf_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("chineseFont");
        QTest::newRow("English") << int(core::kEnglish) << false;
        QTest::newRow("Chinese") << int(core::kChinese) << true;
    }
    void reportToPdf()
    {
        QFETCH(int, language);
        QFETCH(bool, chineseFont);
        test::ReportFixture fixture{int16_t(language)};
        for (int16_t n = 1; n <= 7; ++n)
            test::AddChannel(n);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        platform::SystemPrinter printer;
        printer.Device().setOutputFormat(QPrinter::PdfFormat);
        printer.Device().setPageSize(QPageSize(QPageSize::A4));
        printer.Device().setOutputFileName(path);
        // Installs this printer so that the job prints to the PDF file.
        platform::SetPrinter(&printer);
        QString dialogClass;
        // The hook runs instead of the dialog's own modal loop and returns Accepted as if the user
        // had pressed print.
        const platform::ModalHook previous = platform::SetModalHook([&](QDialog& dialog) {
            dialogClass = QString::fromLatin1(dialog.metaObject()->className());
            return int(QDialog::Accepted);
        });

        fixture.PrintBoxes({0, 3, 8, 9});
        // Restoring the earlier hook keeps it from affecting code that runs after this test.
        platform::SetModalHook(previous);

        QVERIFY(print::PrintOK);
        QCOMPARE(dialogClass, QStringLiteral("QPrintDialog"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // Seven channels at five a page make two pages.
        QCOMPARE(test::PdfPageCount(pdf), 5);  // two of channels, three of settings
        QVERIFY(pdf.contains("LiberationSans"));
        // Only the Chinese report embeds the Chinese font.
        QCOMPARE(pdf.contains("WenQuanYi"), chineseFont);
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_report_pdf.moc"
