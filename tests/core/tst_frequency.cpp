// Stored and shown frequency texts, the band raster, the band limits and TX offsets.
#include "core/band.h"
#include "core/frequency.h"
#include "core/language.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <memory>

using namespace zv;
using namespace zv::core;

namespace {

// Sets the band code and its text together, then asks for that band's limits; the QVERIFY records
// a failure when SetFreLimitByBand returns false, so a row never runs silently against the
// previous band's limits.
void UseBand(int16_t code)
{
    BandCode = code;
    BandText = GetBandText(code);
    QVERIFY(SetFreLimitByBand());
}

// Doubles compared exactly, and shown in full when they differ.
QString Exact(double value)
{
    // QString::number ignores the default locale, so the German locale set in initTestCase cannot
    // put a comma here; 17 significant digits tell any two doubles apart, so equal texts mean
    // bit-equal values and a failure prints both values in full.
    return QString::number(value, 'g', 17);
}

// True only for exactly nine ASCII digits with nothing around them: "014500625" passes, while "",
// "FFFFFFFFF", "145" and " 14500625" fail.
bool IsStoredForm(const QString& data)
{
    // Static, so the pattern is compiled once and reused by every row that calls this.
    static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
    return nineDigits.match(data).hasMatch();
}

}  // namespace

// Qt Test runs each private slot once per data row; m_home and m_warning live for the whole run,
// while the band state is reset before every row.
class TestFrequency : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Language text 2001, the out-of-range warning; every expected warning box is compared against
    // it.
    QString m_warning;

    // Expects the out-of-range warning `count` times.
    void expectWarnings(test::ScriptedMsgBox& boxes, int count)
    {
        // A count of 0 queues nothing, so the rows that stay in range expect no box.
        for (int i = 0; i < count; ++i)
            boxes.expect(m_warning);
    }

private slots:
    // Switching the default locale to German, where the decimal separator is a comma, shows that
    // the conversions do not read numbers through the default locale.
    void initTestCase()
    {
        // A decimal comma in the default locale must change nothing.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The test home is made before ResetLanguage and the lookup of text 2001, so that text
        // comes from the language data inside it.
        m_home = std::make_unique<test::TestHome>();
        ResetLanguage();
        m_warning = GetLangText(2001);
        // An empty warning would let the box checks pass on empty text, so it is ruled out here.
        QVERIFY(!m_warning.isEmpty());
    }
    // Drops the test home and restores the C locale, undoing both changes made in initTestCase.
    void cleanupTestCase()
    {
        m_home.reset();
        QLocale::setDefault(QLocale::c());
    }
    // Runs before every test function and every data row, so band codes, limits and direct writes
    // such as RxFreLow in rasterCountsFromTheLowerLimit do not carry over between rows.
    void init() { ResetBand(); }

    // The stored form is nine digits in units of 10 Hz, that is MHz times 100000: "145.00625"
    // becomes 14500625, padded to "014500625". Values are clamped to 0..999999999, text that does
    // not parse gives nine zeros, and only empty text gives an empty result.
    void storedFormFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("data");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("whole MHz") << "145.00000" << "014500000";
        QTest::newRow("6.25 kHz") << "145.00625" << "014500625";
        QTest::newRow("four decimals") << "145.0000" << "014500000";
        QTest::newRow("offset") << "0.6" << "000060000";
        QTest::newRow("zero") << "0.00000" << "000000000";
        QTest::newRow("no dot") << "145" << "014500000";
        QTest::newRow("top of the field") << "9999.99999" << "999999999";
        // 145.000125 MHz is 14500012.5 units; the tie goes to the even neighbour, 12.
        QTest::newRow("half to even, down") << "145.000125" << "014500012";
        // 14500013.5 units; the tie goes to the even neighbour, 14.
        QTest::newRow("half to even, up") << "145.000135" << "014500014";
        QTest::newRow("above half") << "145.0001250001" << "014500013";
        QTest::newRow("blanks around") << " 145.5 " << "014550000";
        QTest::newRow("exponent") << "1.45e2" << "014500000";
        // Negative values are clamped to zero rather than rejected.
        QTest::newRow("negative") << "-0.6" << "000000000";
        // 10000.5 MHz needs ten digits, so it is clamped to the largest nine-digit value.
        QTest::newRow("beyond the field") << "10000.5" << "999999999";
        QTest::newRow("huge") << "1e300" << "999999999";
        QTest::newRow("letters") << "abc" << "000000000";
        QTest::newRow("two dots") << "1.2.3" << "000000000";
        // A comma is never taken as a decimal point, even with the German default locale, so this
        // text does not parse.
        QTest::newRow("decimal comma") << "145,5" << "000000000";
        // The empty marker is not a number when it arrives as input text.
        QTest::newRow("empty marker") << "FFFFFFFFF" << "000000000";
    }
    void storedFormFromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, data);
        QCOMPARE(FreTextToData(text), data);
    }

    // FreDataToText pads the whole MHz to three digits, and FreDataToShow drops those leading
    // zeros. The marker and empty input give empty text, but "0.00000" when shown. "145" is read
    // as whole MHz. "01450062550" is read as 145.0062550, and the tie at the fifth decimal goes to
    // the even 6.
    void shownFormFromStored_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("show");
        QTest::newRow("frequency") << "014500625" << "145.00625" << "145.00625";
        QTest::newRow("offset") << "000060000" << "000.60000" << "0.60000";
        QTest::newRow("zero") << "000000000" << "000.00000" << "0.00000";
        QTest::newRow("four whole digits") << "999999999" << "9999.99999" << "9999.99999";
        QTest::newRow("empty marker") << "FFFFFFFFF" << "" << "0.00000";
        QTest::newRow("empty") << "" << "" << "0.00000";
        QTest::newRow("short field") << "145" << "145.00000" << "145.00000";
        QTest::newRow("long field, half to even") << "01450062550" << "145.00626" << "145.00626";
    }
    // Only nine-digit rows round-trip: empty and marker inputs give empty text, and short or long
    // fields come back as the nine-digit form.
    void shownFormFromStored()
    {
        QFETCH(QString, data);
        QFETCH(QString, text);
        QFETCH(QString, show);
        test::ScriptedMsgBox boxes;
        QCOMPARE(FreDataToText(data), text);
        QCOMPARE(FreDataToShow(data), show);
        if (IsStoredForm(data))
            QCOMPARE(FreTextToData(text), data);
    }

    // Any non-digit in a nine-character field, including lower-case "f", a sign, a blank or NUL,
    // counts as damaged. The text then becomes the row's value, which for band 7 is "136", the
    // band's lower limit, and the shown form falls back to "0.00000".
    void damagedStoredFieldIsReported_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << 7 << "14500625A" << "136";
        QTest::newRow("lower-case marker") << 7 << "fffffffff" << "136";
        QTest::newRow("sign") << 7 << "-14500625" << "136";
        QTest::newRow("blank") << 7 << " 14500625" << "136";
        QTest::newRow("exponent") << 7 << "1e5" << "136";
        QTest::newRow("NUL") << 7 << QString(9, QChar(0)) << "136";
        // The letter O stands where a zero belongs.
        QTest::newRow("other band") << 16 << "0145O0625" << "245";
    }
    void damagedStoredFieldIsReported()
    {
        QFETCH(int, band);
        QFETCH(QString, data);
        QFETCH(QString, text);
        UseBand(int16_t(band));
        test::ScriptedMsgBox boxes;
        // Two boxes are queued, one for each of the two conversions below; the loop then checks
        // every box that was shown for its text, its OK-only button and its title.
        boxes.expect(QStringLiteral("Not IsNumeric")).expect(QStringLiteral("Not IsNumeric"));
        QCOMPARE(FreDataToText(data), text);
        QCOMPARE(FreDataToShow(data), QStringLiteral("0.00000"));
        for (const auto& box : boxes.shown()) {
            QCOMPARE(box.text, QStringLiteral("Not IsNumeric"));
            QCOMPARE(box.buttons, int(platform::vbOKOnly));
            QCOMPARE(box.title, QStringLiteral("RV915"));
        }
    }

    // Frequencies are snapped down to the band's base raster, unless they lie within 10 Hz of a
    // 6.25 kHz or 8.33 kHz channel. For band 7, 145.0037 is 3.7 kHz above 145, which is 1.48 steps
    // of 2.5 kHz, so it floors to 145.0025. 145.00834 is 10 Hz from 8.33, not within, so it floors
    // to 3 steps, 145.0075. 145.02499 is 1 Hz below 25 kHz and moves up.
    void raster_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("aligned");
        // Band 7: 136..173.9975 MHz, base raster 2.5 kHz.
        QTest::newRow("7 base raster") << 7 << 145.0025 << 145.0025;
        QTest::newRow("7 6.25 kHz") << 7 << 145.00625 << 145.00625;
        QTest::newRow("7 18.75 kHz") << 7 << 145.01875 << 145.01875;
        QTest::newRow("7 8.33 kHz") << 7 << 145.00833 << 145.00833;
        QTest::newRow("7 16.66 kHz") << 7 << 145.01666 << 145.01666;
        QTest::newRow("7 24.99 kHz moves up") << 7 << 145.02499 << 145.025;
        QTest::newRow("7 beside 8.33 kHz") << 7 << 145.00834 << 145.0075;
        QTest::newRow("7 rounded down") << 7 << 145.0037 << 145.0025;
        QTest::newRow("7 rounded down to 0") << 7 << 145.0012 << 145.0;
        QTest::newRow("7 below 10 Hz rounds") << 7 << 145.006249 << 145.00625;
        QTest::newRow("7 lower limit") << 7 << 136.0 << 136.0;
        QTest::newRow("7 upper limit") << 7 << 173.9975 << 173.9975;
        // Band 48: 400..469.995 MHz, base raster 5 kHz.
        QTest::newRow("48 base raster") << 48 << 435.005 << 435.005;
        // On the 5 kHz raster, 2.5 kHz is half a step and floors to zero.
        QTest::newRow("48 2.5 kHz rounded down") << 48 << 435.0025 << 435.0;
        QTest::newRow("48 rounded down") << 48 << 435.0037 << 435.0;
        QTest::newRow("48 7.5 kHz rounded down") << 48 << 435.0075 << 435.005;
        QTest::newRow("48 6.25 kHz") << 48 << 435.00625 << 435.00625;
        QTest::newRow("48 8.33 kHz") << 48 << 435.00833 << 435.00833;
        QTest::newRow("48 24.99 kHz moves up") << 48 << 435.02499 << 435.025;
        QTest::newRow("48 upper limit") << 48 << 469.995 << 469.995;
    }
    void raster()
    {
        QFETCH(int, band);
        QFETCH(double, frequency);
        QFETCH(double, aligned);
        UseBand(int16_t(band));
        // The second argument differs between the RX and TX aligners, yet an in-band value must
        // give the same point from both.
        QCOMPARE(Exact(AlignRxFre(frequency, 0)), Exact(aligned));
        QCOMPARE(Exact(AlignTxFre(frequency, 3)), Exact(aligned));
        test::ScriptedMsgBox boxes;
        // With the warning flag set, in-band values still come back aligned and raise no box.
        QCOMPARE(Exact(CheckRxFre(frequency, 0, 1)), Exact(aligned));
        QCOMPARE(Exact(CheckTxFre(frequency, 0, 1)), Exact(aligned));
    }

    // Steps are counted from the limit itself, not from zero. With RxFreLow at 400.001, 435.005 is
    // 35004 kHz above the limit, or 7000.8 steps of 5 kHz, so it floors to 435.001. With TxFreLow
    // at 400.0, 435.006 floors to 7001 steps, 435.005.
    void rasterCountsFromTheLowerLimit()
    {
        UseBand(48);
        RxFreLow = 400.001;
        TxFreLow = 400.0;
        QCOMPARE(Exact(AlignRxFre(435.006, 0)), Exact(435.006));
        QCOMPARE(Exact(AlignRxFre(435.005, 0)), Exact(435.001));
        QCOMPARE(Exact(AlignTxFre(435.006, 0)), Exact(435.005));
    }

    // CheckFreText returns the clamped, aligned frequency as five-decimal text. Any non-zero isRx
    // checks against the RX limits and 0 against the TX limits. A non-zero warn shows the warning
    // whenever the value was out of range or unreadable, and unreadable text becomes the lower
    // limit.
    void checkedText_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("isRx");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("warn");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("warnings");
        QTest::newRow("inside") << 7 << -1 << "145.00625" << 1 << "145.00625" << 0;
        QTest::newRow("aligned") << 7 << -1 << "145.0037" << 1 << "145.00250" << 0;
        // Rounding to five decimals comes before alignment: 145.006245 becomes 145.00624, which is
        // exactly 10 Hz off 6.25 kHz and so not kept. It then floors to 2 steps, 145.00500.
        QTest::newRow("half to even, down") << 7 << -1 << "145.006245" << 1 << "145.00500" << 0;
        // 145.024985 rounds to 145.02498, which is 20 Hz below 25 kHz, so it floors to 9 steps of
        // 2.5 kHz, 145.02250.
        QTest::newRow("half to even, 24.98 kHz") << 7 << -1 << "145.024985" << 1 << "145.02250" << 0;
        QTest::newRow("on the upper limit") << 7 << -1 << "173.9975" << 1 << "173.99750" << 0;
        QTest::newRow("above") << 7 << -1 << "174.5" << 1 << "173.99750" << 1;
        QTest::newRow("just above") << 7 << -1 << "173.99751" << 1 << "173.99750" << 1;
        QTest::newRow("above, quiet") << 7 << -1 << "174.5" << 0 << "173.99750" << 0;
        QTest::newRow("on the lower limit") << 7 << -1 << "136" << 1 << "136.00000" << 0;
        QTest::newRow("below") << 7 << -1 << "135.99999" << 1 << "136.00000" << 1;
        QTest::newRow("negative") << 7 << -1 << "-145" << 1 << "136.00000" << 1;
        QTest::newRow("huge") << 7 << -1 << "99999999999999999999999" << 1 << "173.99750" << 1;
        QTest::newRow("exponent") << 7 << -1 << "1e300" << 1 << "173.99750" << 1;
        QTest::newRow("letters") << 7 << -1 << "abc" << 1 << "136.00000" << 1;
        QTest::newRow("letters, quiet") << 7 << -1 << "abc" << 0 << "136.00000" << 0;
        QTest::newRow("empty") << 7 << -1 << "" << 1 << "136.00000" << 1;
        QTest::newRow("decimal comma") << 7 << -1 << "145,5" << 1 << "136.00000" << 1;
        QTest::newRow("any non-zero flag") << 7 << 1 << "174" << 2 << "173.99750" << 1;
        // Band 2 receives 136..173.9975 MHz but transmits only 144..145.9975 MHz.
        QTest::newRow("TX above") << 2 << 0 << "150" << 1 << "145.99750" << 1;
        QTest::newRow("TX below") << 2 << 0 << "143" << 1 << "144.00000" << 1;
        QTest::newRow("TX letters") << 2 << 0 << "x" << 1 << "144.00000" << 1;
        QTest::newRow("TX aligned") << 2 << 0 << "145.0037" << 1 << "145.00250" << 0;
        // 150 lies outside band 2's TX range but inside its RX range, so RX keeps it with no
        // warning.
        QTest::newRow("RX of band 2") << 2 << -1 << "150" << 1 << "150.00000" << 0;
        QTest::newRow("band 48") << 48 << -1 << "435.0037" << 1 << "435.00000" << 0;
    }
    void checkedText()
    {
        QFETCH(int, band);
        QFETCH(int, isRx);
        QFETCH(QString, value);
        QFETCH(int, warn);
        QFETCH(QString, checked);
        QFETCH(int, warnings);
        UseBand(int16_t(band));
        test::ScriptedMsgBox boxes;
        expectWarnings(boxes, warnings);
        // The box count is checked too, so the quiet rows must show no box at all.
        QCOMPARE(CheckFreText(value, 0, int16_t(isRx), int16_t(warn)), checked);
        QCOMPARE(boxes.shown().size(), warnings);
    }

    void warningIsAnExclamationBoxWithText2001()
    {
        test::ScriptedMsgBox boxes;
        boxes.expect(m_warning);
        // Under the band left by ResetBand, 174.5 is clamped to 173.9975 and the box is shown
        // exactly once.
        QCOMPARE(Exact(CheckRxFre(174.5, 0, 1)), Exact(173.9975));
        QCOMPARE(boxes.shown().size(), 1);
        const auto& box = boxes.shown().front();
        QCOMPARE(box.text, m_warning);
        QCOMPARE(box.buttons, int(platform::vbOKOnly));
        QCOMPARE(box.icon, int(platform::vbExclamation));
        QCOMPARE(box.title, QStringLiteral("RV915"));
    }

    // Band 6 has the same limits both ways, so NaN and minus infinity land on 144.0, while
    // infinity and the largest double land on 147.9975, each with one warning.
    void checkedNumber_data()
    {
        QTest::addColumn<int>("isRx");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("checked");
        QTest::addColumn<int>("warnings");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("RX below") << 1 << 100.0 << 144.0 << 1;
        QTest::newRow("RX above") << 1 << 150.0 << 147.9975 << 1;
        QTest::newRow("RX inside") << 1 << 145.0037 << 145.0025 << 0;
        QTest::newRow("TX below") << 0 << 143.99 << 144.0 << 1;
        QTest::newRow("TX above") << 0 << 148.0 << 147.9975 << 1;
        QTest::newRow("NaN") << 1 << std::numeric_limits<double>::quiet_NaN() << 144.0 << 1;
        QTest::newRow("infinity") << 0 << inf << 147.9975 << 1;
        QTest::newRow("minus infinity") << 0 << -inf << 144.0 << 1;
        QTest::newRow("largest double") << 1 << std::numeric_limits<double>::max() << 147.9975 << 1;
    }
    void checkedNumber()
    {
        QFETCH(int, isRx);
        QFETCH(double, frequency);
        QFETCH(double, checked);
        QFETCH(int, warnings);
        UseBand(6);  // 144..147.9975 MHz both ways
        test::ScriptedMsgBox boxes;
        expectWarnings(boxes, warnings);
        const double result = isRx ? CheckRxFre(frequency, 0, 1) : CheckTxFre(frequency, 0, 1);
        QCOMPARE(Exact(result), Exact(checked));
    }

    // The functions return the lower limit of their own direction, 136 for RX and 144 for TX on
    // band 2. An argument of 0 shows nothing, and -1 or 1 shows the warning, which is why the two
    // expectations are queued only before the second pair.
    void warnLowGivesTheLowerLimit()
    {
        UseBand(2);
        test::ScriptedMsgBox boxes;
        QCOMPARE(Exact(WarnRxFreLow(0)), Exact(136.0));
        QCOMPARE(Exact(WarnTxFreLow(0)), Exact(144.0));
        boxes.expect(m_warning).expect(m_warning);
        QCOMPARE(Exact(WarnRxFreLow(-1)), Exact(136.0));
        QCOMPARE(Exact(WarnTxFreLow(1)), Exact(144.0));
    }

    // The offset is applied to RX in the given direction, and TX is then clamped to the TX limits.
    // The result is TX's distance from RX, with the direction that reaches it. For band 2 "plus
    // crosses RX", 150 + 5 = 155 is clamped to 145.9975, which lies 4.0025 below RX, so the
    // direction turns to minus.
    void txOffset_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultDirection");
        QTest::addColumn<int>("warnings");
        QTest::newRow("plus") << 7 << "0.6" << "145.00000" << 2 << "000.60000" << 2 << 0;
        QTest::newRow("minus") << 7 << "0.6" << "145.00000" << 1 << "000.60000" << 1 << 0;
        // Direction 0 adds; an offset that remains gets the direction that goes with it.
        QTest::newRow("none adds") << 7 << "1" << "173.5" << 0 << "000.49750" << 2 << 1;
        QTest::newRow("none, nothing left") << 7 << "0" << "145" << 0 << "000.00000" << 0 << 0;
        QTest::newRow("minus, same values") << 7 << "1" << "173.5" << 1 << "001.00000" << 1 << 0;
        QTest::newRow("other direction subtracts") << 7 << "0.6" << "145" << 3 << "000.60000" << 1 << 0;
        QTest::newRow("TX aligned") << 7 << "0.0037" << "145" << 2 << "000.00250" << 2 << 0;
        QTest::newRow("zero") << 7 << "0" << "145" << 2 << "000.00000" << 2 << 0;
        QTest::newRow("minus into the TX band") << 2 << "5" << "150.00000" << 1 << "005.00000" << 1 << 0;
        // 150 − 10 = 140 is clamped to 144, still below RX, so the offset becomes 6 and the
        // direction stays minus.
        QTest::newRow("minus clamped, same side") << 2 << "10" << "150" << 1 << "006.00000" << 1 << 1;
        // The clamp moves TX to the other side of RX: the size is kept and the direction turns.
        QTest::newRow("plus crosses RX") << 2 << "5" << "150.00000" << 2 << "004.00250" << 1 << 1;
        QTest::newRow("minus crosses RX") << 2 << "1" << "140" << 1 << "004.00000" << 2 << 1;
        QTest::newRow("other direction crosses RX") << 2 << "1" << "140" << 5 << "004.00000" << 2 << 1;
        QTest::newRow("none crosses RX") << 2 << "0" << "150" << 0 << "004.00250" << 1 << 1;
        // 145 + (−0.6) lands below RX, so the magnitude 0.6 is returned with direction minus.
        QTest::newRow("negative offset") << 7 << "-0.6" << "145" << 2 << "000.60000" << 1 << 0;
        // 145 + 1e300 is clamped to 173.9975, an offset of 28.9975.
        QTest::newRow("huge offset") << 7 << "1e300" << "145" << 2 << "028.99750" << 2 << 1;
        QTest::newRow("offset not a number") << 7 << "abc" << "145" << 2 << "000.00000" << 2 << 0;
        QTest::newRow("empty RX") << 7 << "0.6" << "" << 1 << "000.00000" << 1 << 0;
    }
    void txOffset()
    {
        QFETCH(int, band);
        QFETCH(QString, offset);
        QFETCH(QString, rx);
        QFETCH(int, direction);
        QFETCH(QString, result);
        QFETCH(int, resultDirection);
        QFETCH(int, warnings);
        UseBand(int16_t(band));
        test::ScriptedMsgBox boxes;
        expectWarnings(boxes, warnings);
        const TxOffsetResult got = GetTxFreByOffset(offset, rx, int16_t(direction), 0, 1);
        QCOMPARE(got.offset, result);
        QCOMPARE(int(got.direction), resultDirection);
        // Every offset text must still convert to the nine-digit stored form.
        QVERIFY(IsStoredForm(FreTextToData(got.offset)));
        QCOMPARE(boxes.shown().size(), warnings);
    }

    // Malformed, extreme or non-ASCII input must still give well-formed output: a nine-digit
    // stored form, a checked text within the band and an offset text. No box is shown, because
    // every call here passes 0 for its warning argument.
    void oddInputStaysInShape_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("dot") << ".";
        QTest::newRow("two dots") << "1..2";
        QTest::newRow("sign only") << "-";
        QTest::newRow("exponent only") << "e5";
        QTest::newRow("open exponent") << "1e";
        QTest::newRow("empty marker") << "FFFFFFFFF";
        QTest::newRow("nan") << "nan";
        QTest::newRow("inf") << "inf";
        QTest::newRow("hex") << "&H1F";
        QTest::newRow("C hex") << "0x1F";
        QTest::newRow("tiny") << "1e-308";
        QTest::newRow("largest") << "1.7976931348623157e308";
        QTest::newRow("beyond double") << "1e400";
        QTest::newRow("many digits") << QString(10000, QLatin1Char('9'));
        QTest::newRow("many negative digits") << QLatin1Char('-') + QString(400, QLatin1Char('9'));
        QTest::newRow("many decimals") << QStringLiteral("145.") + QString(5000, QLatin1Char('9'));
        QTest::newRow("full-width digits") << QString::fromUtf8("１４５.５");
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٤٥");
        QTest::newRow("NUL") << QString(QChar(0));
        QTest::newRow("tab and newline") << "\t145.5\n";
    }
    void oddInputStaysInShape()
    {
        QFETCH(QString, input);
        // Three whole digits from 130 to 179 and five decimals, wide enough for both limits of the
        // band left by ResetBand.
        static const QRegularExpression checked(QStringLiteral("^1[3-7][0-9]\\.[0-9]{5}$"));
        // At least three whole digits, because the offset text keeps its zero padding, as in
        // "000.60000".
        static const QRegularExpression offset(QStringLiteral("^[0-9]{3,}\\.[0-9]{5}$"));
        test::ScriptedMsgBox boxes;  // quiet checks: no box at all
        const QString data = FreTextToData(input);
        QVERIFY(input.isEmpty() ? data.isEmpty() : IsStoredForm(data));
        for (int16_t isRx : {0, 1}) {
            const QString text = CheckFreText(input, 0, isRx, 0);
            QVERIFY2(checked.match(text).hasMatch(), qPrintable(text));
            QVERIFY(IsStoredForm(FreTextToData(text)));
        }
        // The odd input is tried as the RX text as well as the offset, against a normal RX of 145.
        for (const QString& rx : {QStringLiteral("145"), input}) {
            const TxOffsetResult got = GetTxFreByOffset(input, rx, 2, 0, 0);
            QVERIFY2(offset.match(got.offset).hasMatch(), qPrintable(got.offset));
            QVERIFY(IsStoredForm(FreTextToData(got.offset)));
        }
    }
};

// Builds a main that runs the tests under QCoreApplication without a GUI. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFrequency)
#include "tst_frequency.moc"
