// The sixteen tone standards, their default tone times and the info box's description.
#include "core/language.h"
#include "support/test_home.h"
#include "ui/fivetone/logic/tone_standards.h"

#include <QtTest>

using namespace zv;

namespace {

using UserTones = std::array<int16_t, core::kUserToneCount>;

// User-tone record values in tenths of a hertz: 24000 shows as "2400.0" and 9300, digit F, shows
// as "930.0". Every test passes these values. The named standards' descriptions still match their
// own table cells, so only the user standard shows them.
const UserTones kNewDataTones = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                 20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};

// Splitting on CR LF leaves an empty last element, because the text ends in CR LF. Dropping it
// keeps one entry per displayed line.
QStringList Lines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();  // the text ends in CR LF
    return lines;
}

}  // namespace

class TstToneStandards : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }

    // The table as the standards define it, row by row: name, the sixteen cells, the tone time.
    void tableHoldsEveryCell_data()
    {
        // Each row holds the name, sixteen cells for digits 0 to F, and the tone time in ms,
        // separated by "|". Cells are text: they may be empty, as for ZVEI3, or hold two values
        // such as "825/885".
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("row");
        const char* rows[] = {
            "ZVEI1|2400|1060|1160|1270|1400|1530|1670|1830|2000|2200|2800|810|970|885|2600|680|70",
            "ZVEI2|2400|1060|1160|1270|1400|1530|1670|1830|2000|2200|885|810|740|680|970|2600|70",
            "ZVEI3|2200|970|1060|1160|1270|1400|1530|1670|1830|2000|885||||2400||70",
            "PZVEI|2400|1060|1160|1270|1400|1530|1670|1830|2000|2200|970|810|2800|885|2600|680|70",
            "DZVEI|2200|970|1060|1160|1270|1400|1530|1670|1830|2000|825/885|740|2600|885|2400|680|70",
            "PDZVEI|2200|970|1060|1160|1270|1400|1530|1670|1830|2000|825|886|2600|856|2400||70",
            "CCIR1|1981|1124|1197|1275|1358|1446|1540|1640|1747|1860|2400|930|2247|991|2110|1055|100",
            "CCIR2|1981|1124|1197|1275|1358|1446|1540|1640|1747|1860|2400|930|2247|991|2110|1055|70",
            "PCCIR|1981|1124|1197|1275|1358|1446|1540|1640|1747|1860|1050|930|2400|991|2110||100",
            "EEA|1981|1124|1197|1275|1358|1446|1540|1640|1747|1860|1055|930|2400|991|2110|2247|40",
            "EURO SIGNAL|979.8|903.1|832.5|767.4|707.4|652.0|601.0|554.0|510.7|470.8|||||1062.9||100",
            "NATEL|1633|631|697|770|852|941|1040|1209|1336|1477|1995|571|2205|2437|1805|2694|70",
            "MODAT|637.5|787.5|937.5|1087.5|1237.5|1387.5|1537.5|1687.5|1837.5|1987.5|||||487.5||40",
            "CCITT|400.0|697.0|770.0|852.0|941.0|1209.0|1335.0|1477.0|1663.0|1800.0|1900.0|2000.0|2100.0|2200.0|2300.0|0.0|70",
            "EIA|600.0|741.0|882.0|1023.0|1164.0|1305.0|1446.0|1587.0|1728.0|1869.0|2151.0|2433.0|2010.0|2292.0|459.0|1091.0|33",
        };
        // Only the fifteen named standards are listed. The sixteenth, the user-defined one, is
        // covered by the tests below.
        for (int i = 0; i < 15; ++i)
            QTest::newRow(rows[i]) << i << QString::fromLatin1(rows[i]);
    }
    void tableHoldsEveryCell()
    {
        QFETCH(int, index);
        QFETCH(QString, row);
        const QStringList cells = row.split(QLatin1Char('|'));
        // The row index is used directly into FiveToneStandards, so the order of rows above must
        // match the table's order.
        const fivetone::FiveToneStandard& standard = fivetone::FiveToneStandards[size_t(index)];
        QCOMPARE(QLatin1String(standard.name), cells[0]);
        for (int digit = 0; digit < 16; ++digit)
            QCOMPARE(QLatin1String(standard.digitHz[size_t(digit)]), cells[digit + 1]);
        QCOMPARE(standard.toneTime, cells[17].toInt());
        // The description shows the same cells, and the list text gives the same tone time.
        const QStringList lines = Lines(fivetone::StandardInfoText(cells[0], kNewDataTones));
        for (int digit = 0; digit < 16; ++digit)
            QCOMPARE(lines[digit + 2], QString::number(digit, 16).toUpper() + QLatin1Char(' ') + cells[digit + 1]);
        // The tone time from DefaultToneTime and the index from StandardIndexByName must agree
        // with the table entry of the same name.
        QCOMPARE(fivetone::DefaultToneTime(cells[0]), cells[17].toInt());
        QCOMPARE(fivetone::StandardIndexByName(cells[0]), index);
    }

    void descriptionHasTwentyOneLines()
    {
        const QString text = fivetone::StandardInfoText(QStringLiteral("EIA"), kNewDataTones);
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        const QStringList lines = Lines(text);
        // The layout has 21 lines: the name, then a label ending in "(Hz)", sixteen digit lines,
        // the tone time after "(ms)", and two labels followed by " A" and " E".
        QCOMPARE(lines.size(), 21);
        const auto option = [](const char* key) { return core::GetLangSectionText(QStringLiteral("OPTION"), QLatin1String(key)); };
        // This guards against an empty label, which would let the label comparisons below pass
        // vacuously.
        QVERIFY(!option("60085").isEmpty());
        QCOMPARE(lines[0], QStringLiteral("EIA"));
        QCOMPARE(lines[1], option("60085") + QStringLiteral("(Hz)"));
        QCOMPARE(lines[18], option("60086") + QStringLiteral("(ms) 33"));
        QCOMPARE(lines[19], option("60087") + QStringLiteral(" A"));
        QCOMPARE(lines[20], option("60088") + QStringLiteral(" E"));
        const QStringList zvei3 = Lines(fivetone::StandardInfoText(QStringLiteral("ZVEI3"), kNewDataTones));
        QCOMPARE(zvei3[13], QStringLiteral("B "));  // an empty cell leaves the digit and its space
    }

    void userStandardShowsTheRecordsTones_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int16_t>("digit3");
        QTest::addColumn<QString>("line");
        // digit3 is the record value in tenths. Its line shows that value divided by ten with one
        // decimal and no leading zero: 0 gives ".0", -1 gives "-.1", and -32768 gives "-3276.8".
        QTest::newRow("zero") << "User Defined" << int16_t(0) << "3 .0";
        QTest::newRow("288.5") << "User Defined" << int16_t(2885) << "3 288.5";
        QTest::newRow("negative") << "User Defined" << int16_t(-1) << "3 -.1";
        QTest::newRow("lowest") << "User Defined" << int16_t(-32768) << "3 -3276.8";
        // A name matching no standard exactly counts as user-defined, including "zvei1" in lower
        // case and the empty name. Such a name shows the record's tones, tone time 70 and index
        // kUserToneStandard.
        QTest::newRow("name in other letter case") << "zvei1" << int16_t(12700) << "3 1270.0";
        QTest::newRow("empty name") << "" << int16_t(12700) << "3 1270.0";
    }
    void userStandardShowsTheRecordsTones()
    {
        QFETCH(QString, name);
        QFETCH(int16_t, digit3);
        UserTones tones = kNewDataTones;
        tones[3] = digit3;
        const QStringList lines = Lines(fivetone::StandardInfoText(name, tones));
        QCOMPARE(lines[0], name);
        // Digits 0 and F come straight from the record values 24000 and 9300.
        QCOMPARE(lines[2], QStringLiteral("0 2400.0"));
        QTEST(lines[5], "line");
        QCOMPARE(lines[17], QStringLiteral("F 930.0"));
        QVERIFY(lines[18].endsWith(QLatin1String("(ms) 70")));
        QCOMPARE(fivetone::DefaultToneTime(name), 70);
        QCOMPARE(fivetone::StandardIndexByName(name), core::kUserToneStandard);
    }

    void namesEndWithTheUserStandard()
    {
        const QStringList names = fivetone::StandardNames();
        // The list holds fifteen named standards followed by language text 3102 for the user
        // standard.
        QCOMPARE(names.size(), 16);
        QCOMPARE(names.first(), QStringLiteral("ZVEI1"));
        QCOMPARE(names[14], QStringLiteral("EIA"));
        QCOMPARE(names[15], core::GetLangText(3102));
        // The 5-tone dialog reads a row's standard back by its name: the user name must be its own.
        QVERIFY(!names[15].isEmpty());
        QVERIFY(!names.mid(0, 15).contains(names[15]));
    }

    void missingLabelsLeaveTheirLinesBare()
    {
        test::TestHome bare(false);
        // This language file has no OPTION section, so every label reads empty. Each line keeps
        // only its unit or letter, and the line count stays at 21.
        bare.writeFile(QStringLiteral("language/english.ini"), "[OTHER]\r\n101=OK\r\n");
        const QStringList lines = Lines(fivetone::StandardInfoText(QStringLiteral("CCIR1"), kNewDataTones));
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[1], QStringLiteral("(Hz)"));
        QCOMPARE(lines[18], QStringLiteral("(ms) 100"));
        QCOMPARE(lines[19], QStringLiteral(" A"));
        QCOMPARE(lines[20], QStringLiteral(" E"));
    }
};

QTEST_GUILESS_MAIN(TstToneStandards)
#include "tst_tone_standards.moc"
