// The batch editor's text rules as plain functions: the change rules while typing and the repair
// of each box, on a band of 2.5 kHz raster and on one of 5 kHz.
#include "core/frequency_units.h"
#include "tests/ui/channels/batch_fixture.h"
#include "ui/channels/batch_inputs.h"

#include <QtTest>

using namespace zv;
using ui::BatchText;

class TstBatchInputs : public QObject {
    Q_OBJECT

private slots:
    void changeRules_data()
    {
        QTest::addColumn<bool>("rangeBox");  // else a step box
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const auto range = [](const char* typed, const char* shown) {
            QTest::addRow("range '%s'", typed) << true << QString::fromLatin1(typed) << QString::fromLatin1(shown);
        };
        const auto step = [](const char* typed, const char* shown) {
            QTest::addRow("step '%s'", typed) << false << QString::fromLatin1(typed) << QString::fromLatin1(shown);
        };
        range("250", "199");
        range("199", "199");
        range("", "0");
        range("07", "7");
        range("12.7", "12");
        range("-5", "0");
        range("1e2", "100");
        range("x", "0");
        step("1500", "1000");
        step("1000.5", "1000");
        step("1000", "1000");
        step("12.", "12.");  // while typing a number stays as typed
        step("", "");
    }
    void changeRules()
    {
        QFETCH(bool, rangeBox);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(rangeBox ? ui::RangeBoxText(typed) : ui::StepBoxText(typed), shown);
    }

    // The repair of each box, as leaving it, Enter in it or an apply runs it. The band decides the
    // limits and the raster; no text crashes a repair or shows a message.
    void repairs_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("startID");
        QTest::addColumn<QString>("repaired");
        const auto row = [](int band, BatchText box, const char* text, const char* repaired,
                            const char* startID = "0") {
            QTest::addRow("band %d box %d '%s'", band, int(box), text)
                << band << int(box) << QString::fromLatin1(text) << QString::fromLatin1(startID)
                << QString::fromLatin1(repaired);
        };
        // Band 7: 136 to 173.9975 MHz both ways, 2.5 kHz raster.
        row(7, ui::kRxStart, "200", "173.99750");
        row(7, ui::kRxStart, "145.0031", "145.00250");
        row(7, ui::kRxStart, "145.00625", "145.00625");
        row(7, ui::kRxStart, "145.00833", "145.00833");
        row(7, ui::kRxStart, "145.02499", "145.02500");
        row(7, ui::kRxStart, "", "136.00000");
        row(7, ui::kRxStart, "1.2.3", "136.00000");
        row(7, ui::kRxStep, "7", "5");
        row(7, ui::kRxStep, "8.33", "8.33");
        row(7, ui::kRxStep, "6.25", "6.25");
        row(7, ui::kRxStep, "24.99", "25");
        row(7, ui::kRxStep, "12.5", "12.5");
        row(7, ui::kRxStep, "", "0");
        row(7, ui::kTxStep, "1000", "1000");
        row(7, ui::kTxOffset, "0.6", "0.60000");
        row(7, ui::kTxOffset, "", "0.00000");
        row(7, ui::kTxOffset, "1.23456", "1.23250");
        // Offsets past 21474.83648 MHz took the program down; all 8 digits are counted exactly.
        row(7, ui::kTxOffset, "30000", "30000.00000");
        row(7, ui::kTxOffset, "99999999", "99999999.00000");
        row(7, ui::kTxStart, "180", "173.99750");
        row(7, ui::kTxStart, "100", "136.00000");
        row(7, ui::kTxStart, "", "136.00000");
        row(7, ui::kDecodeInterval, "", "0");
        row(7, ui::kEncodeInterval, "07", "07");
        row(7, ui::kStartID, "", "0");
        row(7, ui::kStartID, "0012", "0012");
        row(7, ui::kIDStep, "12", "1", "5");
        row(7, ui::kIDStep, "123", "123", "12345");
        row(7, ui::kIDStep, "", "0", "55");
        row(7, ui::kName, "ab", "ab");
        row(7, ui::kName, "", "");
        // Band 2: RX from 136 MHz, TX 144 to 145.9975 MHz.
        row(2, ui::kTxStart, "150", "145.99750");
        row(2, ui::kTxStart, "130", "144.00000");
        row(2, ui::kTxStart, "144.0031", "144.00250");
        // Band 48: 400 to 469.995 MHz, 5 kHz raster.
        row(48, ui::kRxStep, "2.5", "0");
        row(48, ui::kRxStep, "7.5", "5");
        row(48, ui::kRxStep, "6.25", "6.25");
        row(48, ui::kRxStart, "400.0031", "400.00000");
        row(48, ui::kRxStart, "400.00833", "400.00833");
        row(48, ui::kRxStart, "500", "469.99500");
        row(48, ui::kTxOffset, "1.23456", "1.23000");
    }
    void repairs()
    {
        QFETCH(int, band);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, startID);
        QFETCH(QString, repaired);
        test::BatchState state;
        test::SelectBand(int16_t(band));
        QCOMPARE(ui::RepairBatchText(box, text, startID), repaired);
    }

    void rasterHelpers()
    {
        test::BatchState state;
        test::SelectBand(2);  // RX from 136 MHz, TX from 144 MHz
        QCOMPARE(ui::StepDataFre(145.0031, -1), 145.0025);
        QCOMPARE(ui::StepDataFre(144.0131, 0), 144.0125);
        QCOMPARE(ui::StepDataFree(QStringLiteral("x")), QStringLiteral("0.00000"));
        QCOMPARE(ui::StepData(QStringLiteral("x")), QStringLiteral("0"));
        QCOMPARE(ui::DefaultData(QStringLiteral("12"), QStringLiteral("0")), QStringLiteral("12"));
        QCOMPARE(ui::DefaultData(QStringLiteral("1x"), QStringLiteral("0")), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TstBatchInputs)
#include "tst_batch_inputs.moc"
