/*
 * Checks the band table and its helpers. These cover which codes are valid, how band codes map to
 * band list positions and back, the texts for each code, and the frequency limits
 * SetFreLimitByBand reads out of BandText. Every test starts from ResetBand, whose band 7 limits
 * of 136 to 173.9975 MHz the failure cases expect to find untouched. Tests that need another band
 * set BandCode and BandText themselves before reading the limits.
 */
#include <QtTest>

#include "core/band.h"

using namespace zv::core;

class TestBand : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so a failed parse is measured against the reset limits.
    void init() { ResetBand(); }

    // Each entry's code must be valid, map to its own position both ways and give its own text.
    // The set's size then equals kBandCount only if no code repeats.
    void tableHoldsEveryCodeOnceAtItsListPosition()
    {
        QSet<int16_t> codes;
        for (int i = 0; i < kBandCount; ++i) {
            const BandEntry& band = BandTable[i];
            QVERIFY(IsValidBandCode(band.code));
            QCOMPARE(BandCodeToListIndex(band.code), i);
            QCOMPARE(BandListIndexToCode(i), int(band.code));
            QCOMPARE(GetBandText(band.code), QString::fromLatin1(band.text));
            codes.insert(band.code);
        }
        QCOMPARE(codes.size(), kBandCount);
    }

    // Codes 0 to 7 sit at their own positions. Code 16 follows at 8, so codes 8 to 15 have no
    // place; 48 is at 24 and 55, the last, is at 31.
    void listIndexRules_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("16") << 16 << 8;
        QTest::newRow("21") << 21 << 13;
        QTest::newRow("39") << 39 << 23;
        QTest::newRow("48") << 48 << 24;
        QTest::newRow("55") << 55 << 31;
    }
    void listIndexRules()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        QCOMPARE(BandCodeToListIndex(code), index);
        QCOMPARE(BandListIndexToCode(index), code);
    }

    // These are gaps between table codes, codes above the top and negative codes. Each has list
    // position -1 and falls back to code 48's text.
    void codesOutsideTheTableHaveNoPlaceAndFallBackToCode48_data()
    {
        QTest::addColumn<int>("code");
        for (int code : {8, 15, 24, 31, 40, 47, 56, 64, 1000, 32767, -1, -16, -32768})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void codesOutsideTheTableHaveNoPlaceAndFallBackToCode48()
    {
        QFETCH(int, code);
        QVERIFY(!IsValidBandCode(code));
        QCOMPARE(BandCodeToListIndex(code), -1);
        QCOMPARE(GetBandText(int16_t(code)), QStringLiteral("Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)"));
    }

    // Position 32 is one past the last list entry.
    void listPositionsOutsideTheListHaveNoCode()
    {
        QCOMPARE(BandListIndexToCode(-1), -1);
        QCOMPARE(BandListIndexToCode(32), -1);
    }

    // Some codes share one text. The texts keep their decimals as written: five places for
    // 173.99750 and four for 245.9875.
    void sharedTextsAndExactDecimals()
    {
        QCOMPARE(GetBandText(3), GetBandText(7));
        QCOMPARE(GetBandText(20), GetBandText(21));
        for (int16_t code : {35, 36, 37, 38, 39})
            QCOMPARE(GetBandText(code), GetBandText(32));
        QCOMPARE(GetBandText(7), QStringLiteral("Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"));
        QCOMPARE(GetBandText(16), QStringLiteral("Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)"));
        QCOMPARE(GetBandText(52), QStringLiteral("Rx(350 - 511.9950 MHz) Tx(400 - 489.9950 MHz)"));
    }

    // Split bands have their own Tx range. Code 2 receives from 136 to 173.9975 but transmits only
    // from 144 to 145.9975.
    void limitsFromTheBandText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("rxLow");
        QTest::addColumn<double>("rxHigh");
        QTest::addColumn<double>("txLow");
        QTest::addColumn<double>("txHigh");
        QTest::newRow("7") << 7 << 136.0 << 173.9975 << 136.0 << 173.9975;
        QTest::newRow("2 split") << 2 << 136.0 << 173.9975 << 144.0 << 145.9975;
        QTest::newRow("16") << 16 << 245.0 << 245.9875 << 245.0 << 245.9875;
        QTest::newRow("52 split") << 52 << 350.0 << 511.995 << 400.0 << 489.995;
        QTest::newRow("0") << 0 << 26.0 << 45.995 << 26.0 << 45.995;
    }
    void limitsFromTheBandText()
    {
        QFETCH(int, code);
        BandCode = int16_t(code);
        BandText = GetBandText(BandCode);
        QFETCH(double, rxLow);
        QFETCH(double, rxHigh);
        QFETCH(double, txLow);
        QFETCH(double, txHigh);
        QVERIFY(SetFreLimitByBand());
        QCOMPARE(RxFreLow, rxLow);
        QCOMPARE(RxFreHigh, rxHigh);
        QCOMPARE(TxFreLow, txLow);
        QCOMPARE(TxFreHigh, txHigh);
    }

    // These are an empty text, a missing Tx part, missing closing parentheses and missing spaces
    // around the dash and before MHz.
    void unreadableTextLeavesTheLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("no Tx") << QStringLiteral("Rx(350 - 511.9950 MHz)");
        QTest::newRow("no close") << QStringLiteral("Rx(350 - 511.9950 MHz Tx(400 - 489.9950 MHz");
        QTest::newRow("no spaces") << QStringLiteral("Rx(350-511.9950MHz) Tx(400-489.9950MHz)");
    }
    void unreadableTextLeavesTheLimits()
    {
        QFETCH(QString, text);
        BandText = text;
        // A failed parse returns false and keeps the limits ResetBand set.
        QVERIFY(!SetFreLimitByBand());
        QCOMPARE(RxFreLow, 136.0);
        QCOMPARE(RxFreHigh, 173.9975);
        QCOMPARE(TxFreLow, 136.0);
        QCOMPARE(TxFreHigh, 173.9975);
    }

    // ResetBand restores the code, the text and the limits, even after band 52's split limits were
    // applied.
    void resetRestoresTheDefaultBand()
    {
        BandCode = 52;
        BandText = GetBandText(52);
        SetFreLimitByBand();
        ResetBand();
        QCOMPARE(BandCode, int16_t(7));
        QCOMPARE(BandText, GetBandText(7));
        QCOMPARE(RxFreHigh, 173.9975);
        QCOMPARE(TxFreLow, 136.0);
    }
};

// No widgets are used, so no GUI application is built.
QTEST_GUILESS_MAIN(TestBand)
#include "tst_band.moc"
