// The frequency boxes of the user-defined tone standard: the repair on leaving and the stored value.
#include "ui/fivetone/logic/user_tone_text.h"

#include <QtTest>

using namespace zv;

class TstUserToneText : public QObject {
    Q_OBJECT
private slots:
    // A box left empty, unparsable or below 288.5 becomes "288.5", and one above 3106.0 becomes
    // "3106.0". Text already in range stays exactly as typed, so "1000" is not reformatted to
    // "1000.0".
    void repair_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << "" << "288.5";
        QTest::newRow("a lone point") << "." << "288.5";
        QTest::newRow("two points") << "1.2.3" << "288.5";
        QTest::newRow("100") << "100" << "288.5";
        QTest::newRow("288.4") << "288.4" << "288.5";
        QTest::newRow("288.5 stays") << "288.5" << "288.5";
        QTest::newRow("1000 stays as typed") << "1000" << "1000";
        QTest::newRow("3106 stays as typed") << "3106" << "3106";
        QTest::newRow("3106.0 stays") << "3106.0" << "3106.0";
        QTest::newRow("3106.1") << "3106.1" << "3106.0";
        QTest::newRow("3200") << "3200" << "3106.0";
    }
    void repair()
    {
        QFETCH(QString, typed);
        QTEST(fivetone::RepairUserToneText(typed), "kept");
    }

    void value_data()
    {
        QTest::addColumn<QString>("text");
        // UserToneValue returns an optional number of tenths; the value -99999 marks a row where
        // no value comes back.
        QTest::addColumn<int>("tenths");  // -99999: no value
        QTest::newRow("288.5") << "288.5" << 2885;
        QTest::newRow("3106") << "3106" << 31060;
        // Rounding to tenths goes half to even. 300.25 gives 3002 and 300.35 gives 3004, and
        // 300.15 also gives 3002 (3001.5 rounds to even).
        QTest::newRow("half down to even") << "300.25" << 3002;
        QTest::newRow("half up to even") << "300.35" << 3004;
        QTest::newRow("300.15") << "300.15" << 3002;
        // The display forms ".0" and "-.1" and the lowest record value read back. Unparsable text
        // and 5000 (50000 tenths) give no value.
        QTest::newRow("shown zero") << ".0" << 0;
        QTest::newRow("shown negative") << "-.1" << -1;
        QTest::newRow("lowest") << "-3276.8" << -32768;
        QTest::newRow("not a number") << "1.2.3" << -99999;
        QTest::newRow("too large") << "5000" << -99999;
    }
    void value()
    {
        QFETCH(QString, text);
        QFETCH(int, tenths);
        const auto value = fivetone::UserToneValue(text);
        QCOMPARE(value ? int(*value) : -99999, tenths);
    }
};

QTEST_GUILESS_MAIN(TstUserToneText)
#include "tst_user_tone_text.moc"
