/*
 * Checks cursor movement, page counting, text metrics and injected failures on RecordingPrinter.
 * It keeps each Print in Prints with its position, page, size and boldness, and counts ended and
 * killed documents.
 */
#include "platform/recording_printer.h"

#include <QTest>

using namespace zv::platform;

// The printer object's rules, on the recording printer (a line is 1.12 x the size, in twips).
class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    // At size 10 a line is 1.12 x 10 x 20 = 224 twips. CR LF counts as one break, a lone LF or CR
    // each count as one, and empty text still ends one line.
    void printEndsItsLineAndEachBreakAddsOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("plain") << "Title" << 1;
        QTest::newRow("CR LF") << "Title\r\n" << 2;
        QTest::newRow("two CR LF") << "Title\r\n\r\n" << 3;
        QTest::newRow("LF and CR") << "a\nb\rc" << 3;
        QTest::newRow("empty") << "" << 1;
    }
    void printEndsItsLineAndEachBreakAddsOne()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        RecordingPrinter printer;
        printer.SetFontSize(10);
        printer.SetCurrentX(500);
        printer.SetCurrentY(1000);
        printer.Print(text);
        QCOMPARE(printer.CurrentX(), 0.0);
        QCOMPARE(printer.CurrentY(), 1000 + lines * 224.0);
        // The whole text, breaks included, is one recorded print at the starting position.
        QCOMPARE(printer.Prints.size(), size_t(1));
        QCOMPARE(printer.Prints[0].x, 500.0);
        QCOMPARE(printer.Prints[0].y, 1000.0);
    }

    // NewPage raises Page at once and returns Y to 0. Font size and boldness carry over, and
    // EndDoc sets Page back to 1.
    void pagesCountAtOnceAndRestartWithTheNextDocument()
    {
        RecordingPrinter printer;
        printer.SetFontSize(25);
        printer.SetFontBold(true);
        printer.Print(QStringLiteral("one"));
        printer.NewPage();
        QCOMPARE(printer.Page(), 2);
        QCOMPARE(printer.CurrentY(), 0.0);
        printer.Print(QStringLiteral("two"));
        QCOMPARE(printer.Prints.back().page, 2);
        QCOMPARE(printer.Prints.back().size, 25.0);
        QVERIFY(printer.Prints.back().bold);
        printer.EndDoc();
        QCOMPARE(printer.Page(), 1);
        QCOMPARE(printer.EndedDocs, 1);
    }

    void metricsNeedNoFont()
    {
        RecordingPrinter printer;
        printer.SetFontSize(10);
        // At size 10 (200 twips), a Latin character is 0.55 x 200 = 110 twips wide and a Chinese
        // one 200. A multi-line text is as wide as its widest line.
        QCOMPARE(printer.TextWidth(QStringLiteral("ab")), 2 * 0.55 * 200);
        QCOMPARE(printer.TextWidth(QString::fromUtf16(u"信道")), 2 * 200.0);
        QCOMPARE(printer.TextWidth(QStringLiteral("abcd\r\nab")), 4 * 0.55 * 200);  // the widest line
        QCOMPARE(printer.ScaleHeight(), 822 * 20.0);
    }

    void failsAtTheNthDeviceCallAndKillResets()
    {
        RecordingPrinter printer;
        // The third device call, the Print after NewPage, throws PrinterError with the given text.
        printer.FailAt(3, QStringLiteral("paper jam"));
        printer.Print(QStringLiteral("1"));
        printer.NewPage();
        try {
            printer.Print(QStringLiteral("3"));
            QFAIL("the third call did not fail");
        } catch (const PrinterError& error) {
            QCOMPARE(QString::fromStdString(error.what()), QStringLiteral("paper jam"));
        }
        printer.KillDoc();
        QCOMPARE(printer.KilledDocs, 1);
        QCOMPARE(printer.Page(), 1);
        printer.Print(QStringLiteral("again"));  // the failure comes once
        // The failed print is not recorded, so only "1" and "again" are in Prints.
        QCOMPARE(printer.Prints.size(), size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestPrinter)
#include "tst_printer.moc"
