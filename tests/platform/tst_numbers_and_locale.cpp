/*
 * Checks number parsing and formatting, the mapping from locale names to LCIDs, and ANSI byte
 * fields. All tests run after initTestCase has switched the C library to a German locale, whose
 * decimal comma would change any parse or format that followed the process locale.
 */
#include "platform/ansi_text.h"
#include "platform/numbers.h"
#include "platform/system_locale.h"

#include <QTest>
#include <clocale>

using namespace zv::platform;

class TestNumbersAndLocale : public QObject {
    Q_OBJECT

private slots:
    // de_DE writes decimals with a comma. If that locale is not installed, setlocale fails and the
    // C locale stays.
    void initTestCase()
    {
        // Whatever the user's locale says about numbers must not matter.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }

    // Val reads the leading number and drops the rest: " 12ab" gives 12, "&H1F" is hex 1F (31),
    // and "-1.5e2x" gives -150.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << "1041" << 1041.0;
        QTest::newRow("leading number") << " 12ab" << 12.0;
        QTest::newRow("decimal point") << "145.125MHz" << 145.125;
        // The comma ends the number, so only 145 is read.
        QTest::newRow("comma is not a separator") << "145,125" << 145.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("sign and exponent") << "-1.5e2x" << -150.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(Val(text), expected);
    }

    // IsNumeric wants the whole text, blanks aside, to be a number. ToInt16 rounds halves to even
    // and gives no value beyond 16 bits, as for 40000.
    void numeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<int>("int16");  // -99999: no 16-bit value
        QTest::newRow("integer") << " 3 " << true << 3;
        QTest::newRow("half to even") << "2.5" << true << 2;
        QTest::newRow("half to even up") << "3.5" << true << 4;
        QTest::newRow("negative") << "-1" << true << -1;
        QTest::newRow("too big") << "40000" << true << -99999;
        QTest::newRow("comma") << "1,5" << false << -99999;
        QTest::newRow("empty") << "" << false << -99999;
        QTest::newRow("text") << "12a" << false << -99999;
    }
    void numeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(int, int16);
        QCOMPARE(IsNumeric(text), numeric);
        const auto v = ToInt16(text);
        QCOMPARE(v ? int(*v) : -99999, int16);
    }

    void formatIgnoresUserLocale()
    {
        // Five decimals with a dot, even under de_DE.
        QCOMPARE(FormatFixed(145.125, 5), QStringLiteral("145.12500"));
    }

    // The encoding suffix does not count, and C falls back to the US value 0x0409.
    void lcid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("lcid");
        QTest::newRow("mainland China") << "zh_CN.UTF-8" << 0x0804u;
        QTest::newRow("Taiwan") << "zh_TW.UTF-8" << 0x0404u;
        QTest::newRow("Hong Kong") << "zh_HK" << 0x0C04u;
        QTest::newRow("US") << "en_US.UTF-8" << 0x0409u;
        QTest::newRow("C") << "C" << 0x0409u;
    }
    void lcid()
    {
        QFETCH(QString, name);
        QFETCH(uint, lcid);
        QCOMPARE(LcidOfLocaleName(name), lcid);
    }

    // LC_ALL comes before LC_MESSAGES, which comes before LANG. zh_CN from LC_MESSAGES beats en_US
    // from LANG, zh_TW in LC_ALL beats both, and LANG alone gives 0x0409.
    void lcidFromEnvironmentInOrder()
    {
        qputenv("LANG", "en_US.UTF-8");
        qputenv("LC_MESSAGES", "zh_CN.UTF-8");
        qunsetenv("LC_ALL");
        QCOMPARE(SystemDefaultLCID(), 0x0804u);
        qputenv("LC_ALL", "zh_TW.UTF-8");
        QCOMPARE(SystemDefaultLCID(), 0x0404u);
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        QCOMPARE(SystemDefaultLCID(), 0x0409u);
    }

    void ansiFieldsNeverSplitACharacter()
    {
        SetAnsiCodePageChinese(true);
        const QByteArray field = ToAnsiField(QString::fromUtf8("中文字"), 5);  // two bytes each
        // Each character takes two bytes, so two characters fit in five bytes. The third would be
        // split, so the last byte is a blank instead.
        QCOMPARE(field.size(), 5);
        QCOMPARE(FromAnsi(field), QString::fromUtf8("中文 "));
        SetAnsiCodePageChinese(false);
        // Outside the Chinese code page, é is one byte, padded with a blank to the field's width.
        QCOMPARE(ToAnsiField(QString::fromUtf8("é"), 2), QByteArray("\xE9 "));
    }
};

QTEST_GUILESS_MAIN(TestNumbersAndLocale)
#include "tst_numbers_and_locale.moc"
