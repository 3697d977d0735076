/*
 * Drives the print frame routines against a RecordingPrinter, which keeps each print call with its
 * text, position, font size, boldness and page, so layouts can be checked as numbers. The report
 * clock is fixed once for the whole case so the header's date stamp is known, and the language
 * goes back to English after every test. Rows print their cells on one shared line, shrinking a
 * value that does not fit and then cutting its middle. SectionPages prints a section's heading
 * through its callback on opening and again each time MakeRoom turns the page.
 */
#include "core/band.h"
#include "core/data_file.h"
#include "core/language.h"
#include "core/radio_model.h"
#include "platform/recording_printer.h"
#include "print/page_frame.h"
#include "print/print_texts.h"

#include <QLocale>
#include <QTest>

using namespace zv;
using platform::RecordingPrinter;

namespace {
const QDateTime kNoon(QDate(2024, 3, 9), QTime(12, 5));
// 224 = 10 × 1.12 × 20, the same size × 1.12 × 20 rule the wide-cell test uses for a smaller font.
constexpr double kLine = 224;  // 10 pt on the recording printer
}  // namespace

// The page header and footer, the row rule with its fitted cells, and the page guard.
class TestPageFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        print::InitPrintText();
        // Set once here, so every header printed in this case carries kNoon.
        print::SetReportClock([] { return kNoon; });
    }
    // Runs after each test, so a test that switched to Chinese does not leave it for the next one.
    void cleanup() { core::SelectLanguage(core::kEnglish); }

    void headerLayoutInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English") << int(core::kEnglish) << "RV915 Radio Programming Information"
                                 << QStringList{"Model Type", "Frequency", "File Name"};
        QTest::newRow("Chinese") << int(core::kChinese) << QString::fromUtf16(u"RV915 对讲机编程信息")
                                 << QStringList{QString::fromUtf16(u"机型类型"), QString::fromUtf16(u"频率"),
                                                QString::fromUtf16(u"文件名")};
    }
    void headerLayoutInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        core::SelectLanguage(int16_t(language));
        core::RadioModel = QStringLiteral("ZV-614");
        core::BandText = QStringLiteral("Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)");
        core::DataFileName = QStringLiteral("/home/dealer/radios/new.dat");
        RecordingPrinter printer;
        print::PrintHead(printer);

        const auto& p = printer.Prints;
        // Eight calls: the title, the date stamp, then a label and a value for each of the three
        // rows.
        QCOMPARE(p.size(), size_t(8));
        QCOMPARE(p[0].text, title + "\r\n");
        QCOMPARE(p[0].size, 25.0);
        QCOMPARE(p[0].y, printer.ScaleHeight() * 0.02);
        QCOMPARE(p[0].x, (printer.ScaleWidth() - printer.TextWidth(title) * 2.5) / 2);  // measured at 25 pt
        const QLocale locale = QLocale::system();
        QCOMPARE(p[1].text, locale.toString(kNoon.date(), QLocale::ShortFormat) + "    " +
                                locale.toString(kNoon.time(), QLocale::ShortFormat) + "\r\n");
        QCOMPARE(p[1].x, printer.ScaleWidth() * 0.75);
        // Only the last value carries the line break that ends the block.
        const QStringList values = {core::RadioModel, core::BandText, core::DataFileName + "\r\n"};
        for (int row = 0; row < 3; ++row) {
            const auto& label = p[size_t(2 + 2 * row)];
            const auto& value = p[size_t(3 + 2 * row)];
            QCOMPARE(label.text, labels[row]);
            QCOMPARE(label.x, printer.ScaleWidth() * 0.08);
            QCOMPARE(value.text, values[row]);
            QCOMPARE(value.x, printer.ScaleWidth() * 0.25);
            // A row's label and value share one y.
            QCOMPARE(value.y, label.y);
        }
        // Every header call is bold and lands on page 1.
        for (const auto& call : p) {
            QVERIFY(call.bold);
            QCOMPARE(call.page, 1);
        }
        // Title and empty line, stamp and empty line, three rows and an empty line.
        QCOMPARE(printer.CurrentY(), qRound(printer.ScaleHeight() * 0.02 + 2 * 560 + 2 * kLine) + 4 * kLine);
        // The expected y above counts 560 twips per 25 pt line (25 × 1.12 × 20) and kLine per 10
        // pt line; afterwards the font is left at 10 pt and not bold, so body text needs no reset.
        QCOMPARE(printer.FontSize(), 10.0);
        QVERIFY(!printer.FontBold());
    }

    void footerCentredAtTheFooterLine()
    {
        RecordingPrinter printer;
        printer.NewPage();
        printer.NewPage();
        // Two NewPage calls from page 1 leave the printer on page 3, so the footer reads "- 3 -",
        // centred at 97 % of the height.
        print::PrintPage(printer);
        QCOMPARE(printer.Prints.back().text, QStringLiteral("- 3 -"));
        QCOMPARE(printer.Prints.back().y, printer.ScaleHeight() * 0.97);
        QCOMPARE(printer.Prints.back().x, (printer.ScaleWidth() - printer.TextWidth("- 3 -")) / 2);
    }

    void rowCellsShareTheRowsLine()
    {
        RecordingPrinter printer;
        // A fractional start shows the row's line is rounded to a whole twip, 1000, and kept in
        // SavedPrintY.
        printer.SetCurrentY(1000.4);
        print::PrintRow(printer, {{10, "RX Freq"}, {30, "146.00000 MHz"}, {55, "Offset"}, {75, "+ 0.60000 MHz"}});
        QCOMPARE(print::SavedPrintY, 1000);
        for (size_t i = 0; i < 4; ++i)
            QCOMPARE(printer.Prints[i].y, 1000.0);
        QCOMPARE(printer.CurrentY(), 1000 + kLine);
        // A value with a CRLF takes two lines, so this row ends two lines below its start.
        print::PrintRow(printer, {{10, "Maintained "}, {35, "first\r\nsecond"}});
        QCOMPARE(printer.CurrentY(), 1000 + 3 * kLine);  // below the value's second line
    }

    void wideCellsPrintSmallerThenShortenedInTheMiddle_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("shortened");
        // The cell at 35 % has room to the edge: 65 % of 11500 twips, 68 characters at 10 pt.
        QTest::newRow("fits") << 60 << 10.0 << false;
        // 96 characters need 7 pt where 68 fit at 10 pt; 200 do not fit even at 6 pt, so the
        // middle is cut out.
        QTest::newRow("smaller") << 96 << 7.0 << false;
        QTest::newRow("at 6 pt and shortened") << 200 << 6.0 << true;
    }
    void wideCellsPrintSmallerThenShortenedInTheMiddle()
    {
        QFETCH(int, length);
        QFETCH(double, size);
        QFETCH(bool, shortened);
        RecordingPrinter printer;
        printer.SetCurrentY(2000);
        // Half a's, half b's: keeping the first a and the last b shows a shortened text was cut in
        // the middle.
        const QString text = QStringLiteral("a").repeated(length / 2) + QStringLiteral("b").repeated(length - length / 2);
        print::PrintRow(printer, {{10, "Maintained"}, {35, text}});
        const auto& value = printer.Prints.back();
        QCOMPARE(value.size, size);
        // U+2026 is the horizontal ellipsis that marks the cut.
        QCOMPARE(value.text.contains(QChar(0x2026)), shortened);
        QVERIFY(value.text.startsWith('a') && value.text.endsWith('b'));
        // Measuring again at the printed size checks the text really fits in the 65 % left to the
        // page edge.
        printer.SetFontSize(value.size);
        QVERIFY(printer.TextWidth(value.text) <= printer.ScaleWidth() * 0.65);
        QCOMPARE(printer.FontSize() == 10.0, size == 10.0);
        QCOMPARE(printer.CurrentY(), 2000 + kLine);  // the row ends one line lower all the same
        if (size < 10)
            QCOMPARE(value.y, 2000 + kLine - size * 1.12 * 20);  // on the row's line
    }

    void labelRoomEndsBeforeTheNextCell()
    {
        RecordingPrinter printer;
        // A 60-character label at 10 % must shrink so it ends before the next cell starts at 30 %.
        print::PrintRow(printer, {{10, QStringLiteral("x").repeated(60)}, {30, "v"}});
        printer.SetFontSize(printer.Prints[0].size);
        QVERIFY(printer.Prints[0].size < 10);
        QVERIFY(printer.ScaleWidth() * 0.10 + printer.TextWidth(printer.Prints[0].text) < printer.ScaleWidth() * 0.30);
    }

    void guardTurnsThePageBeforeABlockThatReachesTheFooter()
    {
        // A page 8000 twips high holds only a few blocks of 11 rows, so the guard has to turn
        // pages.
        RecordingPrinter printer(RecordingPrinter::kA4Width, 400 * 20);  // a short page
        int headings = 0;
        // The callback counts how often SectionPages prints the heading: once on Open, once per
        // turned page.
        print::SectionPages pages(printer, [&](platform::Printer& p) {
            ++headings;
            print::PrintTitle(p, "Title");
        });
        pages.Open();
        const double bodyTop = printer.CurrentY();
        // Even 200 lines cannot make it turn a page that holds only its heading.
        QVERIFY(!pages.MakeRoom(200));  // a page holding only its heading is never turned
        int turned = 0;
        for (int block = 0; block < 6; ++block) {
            // MakeRoom answers true when it turned the page; each block asks for its 11 lines
            // before printing them.
            turned += pages.MakeRoom(11) ? 1 : 0;
            for (int line = 0; line < 11; ++line)
                print::PrintRow(printer, {{10, "label"}, {30, "value"}});
            // No row may run into the footer.
            QVERIFY(printer.CurrentY() <= print::FooterTop(printer));
        }
        pages.Close();
        QVERIFY(turned > 0);
        QCOMPARE(headings, 1 + turned);
        // The printer's page count runs one ahead of the number in the last footer.
        QCOMPARE(printer.Page(), 2 + turned);
        QCOMPARE(printer.Prints.back().text, QStringLiteral("- %1 -").arg(1 + turned));
        QVERIFY(bodyTop > 0);
    }
};

QTEST_MAIN(TestPageFrame)
#include "tst_page_frame.moc"
