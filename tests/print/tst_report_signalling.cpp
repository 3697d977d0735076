/*
 * Tests the DTMF, 2-tone and communication-book sections, printed by ticking boxes 4, 5 and 7.
 * Expected texts are built with the 2-tone dialog's helpers, CommitTwoToneTone to store tones and
 * TwoToneRowTexts to show them, so that what is printed must match the dialog. Each test fills the
 * global records, makes a RecordGuard, prints, and then checks labels, values, the order of codes
 * and their positions on the page.
 */
#include "print/report_sections.h"
#include "support/record_guard.h"
#include "ui/settings/two_tone_codes.h"

#include "report_fixture.h"

#include <QTest>

using namespace zv;

namespace {

core::DTMFDataType& DTMF()
{
    return core::RadioData.FunData.DTMF;
}

core::TwoToneDataType& TwoTone()
{
    return core::RadioData.FunData.TwoTone;
}

// The texts printed after the section's title.
QStringList Body(const test::ReportFixture& fixture)
{
    return fixture.PageBody(1).mid(1);
}

QString Option(const char* key)
{
    return core::GetLangSectionText(QStringLiteral("OPTION"), QString::fromLatin1(key));
}

// A 2-tone code in use with these tones (Hz; 0 for none) and name, as the dialog enters them.
void UseTwoToneCode(int code, double hz1, double hz2, const QString& name)
{
    core::TwoToneItemType& item = TwoTone().Items[size_t(code)];
    // Resetting the item first stops earlier contents from showing through; a tone of 0 is never
    // committed, which leaves that column unset.
    item = {};
    if (hz1 > 0)
        ui::CommitTwoToneTone(item, ui::kTwoToneToneCol1, QString::number(hz1));
    if (hz2 > 0)
        ui::CommitTwoToneTone(item, ui::kTwoToneToneCol2, QString::number(hz2));
    item.EmptyFlag = 0;
    item.Name = name.leftJustified(core::kTwoToneNameWidth);
}

// What the code list prints for a code: its number and the three cells the dialog's list shows.
QStringList TwoToneCells(int code)
{
    // The printed row is the code's number, then the same three texts the dialog's list shows.
    const auto texts = ui::TwoToneRowTexts(TwoTone().Items[size_t(code)]);
    return {QString::number(code), texts[0], texts[1], texts[2]};
}

}  // namespace

// The DTMF and 2-tone sections on the recording printer.
class TestReportSignalling : public QObject {
    Q_OBJECT

private slots:
    void dtmfRowsShowCodesAsTheDialogDoes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("sideTone");
        QTest::addColumn<QString>("onOff");
        QTest::newRow("English off") << int(core::kEnglish) << 0 << "OFF";
        QTest::newRow("English on") << int(core::kEnglish) << 1 << "ON";
        QTest::newRow("English damaged") << int(core::kEnglish) << 2 << "OFF";
        QTest::newRow("Chinese off") << int(core::kChinese) << 0 << QString::fromUtf16(u"关");
        QTest::newRow("Chinese on") << int(core::kChinese) << 1 << QString::fromUtf16(u"开");
    }
    void dtmfRowsShowCodesAsTheDialogDoes()
    {
        QFETCH(int, language);
        QFETCH(int, sideTone);
        QFETCH(QString, onOff);
        test::ReportFixture fixture{int16_t(language)};
        // One code is stored with different lengths, and only that many characters print, with E
        // shown as "*" and F as "#". Lengths 5, 3 and 0 give "12*4#", "12*" and an empty value.
        const QString code = QStringLiteral("12E4F").leftJustified(24);
        DTMF().CodeList[0] = {code, 5};
        DTMF().CodeList[1] = {code, 3};
        DTMF().CodeList[2] = {code, 0};
        DTMF().KillCode = QStringLiteral("E1").leftJustified(14);
        DTMF().KillLen = 2;
        DTMF().Separator = 3;    // outside 10..15
        DTMF().GroupCode = 255;  // off
        DTMF().PauseTime = 3;    // outside 0, 5..75
        DTMF().SideTone = int16_t(sideTone);
        DTMF().PTTIDMode = 2;
        test::RecordGuard guard;

        fixture.PrintBoxes({4});

        QVERIFY(print::PrintOK);
        QCOMPARE(fixture.PageTitles(), QStringList{QStringLiteral("DTMF")});
        QCOMPARE(fixture.Footers(), QList<int>{1});
        const QStringList body = Body(fixture);
        QCOMPARE(body.size(), 64);  // 32 label and value pairs
        QStringList labels, values;
        for (int i = 0; i < body.size(); i += 2) {
            labels.append(body[i]);
            values.append(body[i + 1]);
        }
        QStringList expected;
        // 12 language texts, M1 to M16 and four OPTION texts make the 32 labels.
        for (int id : {1740, 1741, 3002, 1604, 1605, 1606, 1607, 1608, 1609, 1610, 1611, 1612})
            expected.append(core::GetLangText(id));
        for (int m = 1; m <= 16; ++m)
            expected.append(QStringLiteral("M%1").arg(m));
        for (const char* key : {"60302", "60303", "60069", "60093"})
            expected.append(Option(key));
        QCOMPARE(labels, expected);
        for (const QString& label : labels)
            QVERIFY(!label.isEmpty());
        QCOMPARE(values[3], QStringLiteral("*"));
        QCOMPARE(values[4], core::GetLangText(1755));
        // Value 11 is the side tone: 1 prints on, while 0 and the out-of-range 2 both print off.
        QCOMPARE(values[11], onOff);
        QCOMPARE(values.mid(12, 3), (QStringList{"12*4#", "12*", ""}));
        // Kill code "E1" with length 2 prints as "*1".
        QCOMPARE(values[30], QStringLiteral("*1"));
        // Printing leaves the record as it was, byte for byte: the repairs are the dialog's display only.
        QCOMPARE(guard.Changed(), QString());
    }

    void twoToneBlocksThenCodesTwoToALine_data()
    {
        QTest::addColumn<QList<int>>("codes");      // in use with a first tone
        QTest::addColumn<QList<int>>("noTone");     // in use, first tone 0
        QTest::addColumn<QList<QList<int>>>("lines");
        QTest::newRow("none") << QList<int>{} << QList<int>{} << QList<QList<int>>{};
        QTest::newRow("1, 2, 5") << QList<int>{0, 1, 4} << QList<int>{} << QList<QList<int>>{{0, 1}, {4}};
        // Code 0 has no first tone, so it is not listed, and codes 1 and 4 still share one line.
        QTest::newRow("no first tone shifts nothing")
            << QList<int>{1, 4} << QList<int>{0} << QList<QList<int>>{{1, 4}};
        QTest::newRow("last code") << QList<int>{31} << QList<int>{} << QList<QList<int>>{{31}};
    }
    void twoToneBlocksThenCodesTwoToALine()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, noTone);
        QFETCH(QList<QList<int>>, lines);
        test::ReportFixture fixture;
        // Every code starts empty, so only the codes named in the row are in use.
        for (core::TwoToneItemType& item : TwoTone().Items)
            item.EmptyFlag = 1;
        for (int code : codes)
            UseTwoToneCode(code, 1000 + code, code == 4 ? 0 : 1200, QStringLiteral("C%1").arg(code));
        for (int code : noTone)
            UseTwoToneCode(code, 0, 1200, QStringLiteral("X"));
        test::RecordGuard guard;

        fixture.PrintBoxes({5});

        QVERIFY(print::PrintOK);
        QCOMPARE(fixture.PageTitles(), QStringList{Option("60051")});
        const QStringList body = Body(fixture);
        // The decode block takes texts 0 to 12 and an empty line at 13, the encode block takes 14
        // to 26 and ends with an OFF value, and the code list starts at 27.
        QCOMPARE(body[0], Option("60044"));  // the decode tab's block first
        QCOMPARE(body[1], Option("60049"));
        QCOMPARE(body[13], QStringLiteral("\r\n"));
        QCOMPARE(body[14], Option("60043"));
        QCOMPARE(body[15], Option("60045"));
        QCOMPARE(body[25], Option("60312"));
        QCOMPARE(body[26], QStringLiteral("OFF"));
        QStringList expected;
        for (const QList<int>& line : lines)
            for (int code : line)
                expected += TwoToneCells(code);
        QCOMPARE(body.mid(27), expected);
        if (codes.contains(4))
            QCOMPARE(TwoToneCells(4)[2], QString());  // no second tone: an empty cell
        // A right code shares its line with the left one.
        const auto& prints = fixture.printer->Prints;
        // One print follows the code list, so its texts end one before the last print.
        const size_t first = prints.size() - size_t(expected.size()) - 1;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Each line is eight cells: a left code at 10, 13, 20 and 27% and a right code 45%
            // further over. For example, cell 5 sits at 13 + 45 = 58%, and every cell shares the y
            // of its line's first cell.
            const bool right = i % 8 >= 4;
            const double percent = std::array{10, 13, 20, 27}[size_t(i % 4)] + (right ? 45 : 0);
            QCOMPARE(prints[first + size_t(i)].x, fixture.printer->ScaleWidth() * percent / 100);
            QCOMPARE(prints[first + size_t(i)].y, prints[first + size_t(i - i % 8)].y);
        }
        QCOMPARE(guard.Changed(), QString());
    }

    void bookPrintsEveryPositionInThreeGroups_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    void bookPrintsEveryPositionInThreeGroups()
    {
        QFETCH(int, language);
        test::ReportFixture fixture{int16_t(language)};
        auto& book = core::RadioData.CommuBook;
        for (auto& entry : book) {
            // Every entry starts with a blank ID and a name of NULs, so only the entries set below
            // show text.
            entry.ID = QString(5, QLatin1Char(' '));
            entry.Name = QString(7, QChar(0));
        }
        // Index 99 does not change the printed number, which is the entry's position, "0".
        book[0].Index = 99;
        book[0].ID = QStringLiteral("123  ");
        book[0].Name = QStringLiteral("BOB    ");
        // The ID holds a NUL after "1", and it prints only as "1".
        book[50].ID = QString::fromUtf16(u"1\0003  ", 5);
        book[127].Name = QStringLiteral("LAST   ");
        test::RecordGuard guard;

        fixture.PrintBoxes({7});

        QVERIFY(print::PrintOK);
        QCOMPARE(fixture.PageTitles(), QStringList{print::PrintText(print::PrintTextTable.PrtCommBookText)});
        QCOMPARE(fixture.Footers(), QList<int>{1});
        const QStringList body = Body(fixture);
        const QString number = core::GetLangText(3007);
        QCOMPARE(body.mid(0, 9), (QStringList{number, "Call ID", "Name", number, "Call ID", "Name", number,
                                              "Call ID", "Name"}));
        // Nine heading texts for three groups, then number, ID and name for each of the 128
        // entries.
        QCOMPARE(body.size(), 9 + 128 * 3);
        QStringList numbers;
        for (qsizetype i = 9; i < body.size(); i += 3)
            numbers.append(body[i]);
        QStringList expectedNumbers;
        // Row r holds entries r, r + 50 and r + 100 where they exist, so rows 0 to 27 have three
        // groups and rows 28 to 49 have two.
        for (int r = 0; r < 50; ++r)
            for (int entry = r; entry <= 127 && entry < r + 150; entry += 50)
                expectedNumbers.append(QString::number(entry));
        QCOMPARE(numbers, expectedNumbers);
        // Row 0: entry 0 with its ID and name, then entry 50 with "1" and an empty name.
        QCOMPARE(body.mid(9, 6), (QStringList{"0", "123", "BOB", "50", "1", ""}));
        QCOMPARE(body.mid(9 + 27 * 9, 9).last(3), (QStringList{"127", "", "LAST"}));   // row 27 ends with 127
        // Row 28 has only two groups, so it is six texts long and row 29 starts right after them.
        QCOMPARE(body.mid(9 + 28 * 9, 6).first(1), QStringList{"28"});                  // row 28: two groups
        QCOMPARE(body[9 + 28 * 9 + 6], QStringLiteral("29"));
        QCOMPARE(guard.Changed(), QString());
    }
};

QTEST_MAIN(TestReportSignalling)
#include "tst_report_signalling.moc"
