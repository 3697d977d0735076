/*
 * Tests the 5-tone section, printed by ticking dialog box 6 alone. UseItems rewrites the global
 * 5-tone items so that only chosen items are in use. The constants give each part's position in
 * the first page's body, and ListedNumbers collects the numbers in the code list from that body.
 * The tests check which items are listed, how the information-code cells and tone times print, and
 * that a long list continues with its own title and heading on later pages. A RecordGuard made
 * after setup confirms that printing leaves the stored record unchanged.
 */
#include "print/report_sections.h"
#include "support/record_guard.h"

#include "report_fixture.h"

#include <QTest>

using namespace zv;

namespace {

core::FiveToneDataType& FiveTone()
{
    return core::RadioData.FunData.FiveTone;
}

QString Option(const char* key)
{
    // Reads the text stored under that key in the language file's OPTION section.
    return core::GetLangSectionText(QStringLiteral("OPTION"), QString::fromLatin1(key));
}

// Where the parts of the first page's body start, after the title: the settings (22 texts), the
// information codes (heading and eight rows of five), the PTT-ID codes (heading and two rows of
// four), the empty lines, the code list's heading and its rows of five.
constexpr int kInfoHeading = 22;
// Counting from the information heading at 22: its five heading cells take 22 to 26 and eight rows
// of five take 27 to 66. The PTT-ID heading and rows take 67 to 78, so the one empty-line text is
// at 79, the list's five heading cells are at 80 to 84, and rows start at 85.
constexpr int kBreak = 79;
constexpr int kListHeading = 80;
constexpr int kListRows = 85;

// Every item empty, then these in use with a code of that length.
void UseItems(const QList<std::pair<int, int>>& itemsAndLengths, uint8_t toneTime = 50)
{
    // Marking every item empty first makes the listed set exactly the items named in the call.
    for (core::FiveToneItemType& item : FiveTone().Items)
        item.EmptyFlag = 1;
    for (const auto& [k, length] : itemsAndLengths) {
        core::FiveToneItemType& item = FiveTone().Items[size_t(k)];
        item.EmptyFlag = 0;
        item.CodeLen = uint8_t(length);
        // CodeLen keeps the requested length even when the code text is cut to the field width, so
        // a length beyond the width can be tried.
        item.Code = QString(std::min(length, core::kFiveToneCodeWidth), QLatin1Char('1')).leftJustified(core::kFiveToneCodeWidth);
        item.ToneTime = toneTime;
        item.ToneStandard = 0;
        item.Name = QStringLiteral("N%1").arg(k).leftJustified(core::kFiveToneNameWidth);
    }
}

QStringList ListedNumbers(const QStringList& body)
{
    QStringList numbers;
    // Each code-list row is five texts and starts with the item's number.
    for (qsizetype i = kListRows; i < body.size(); i += 5)
        numbers.append(body[i]);
    return numbers;
}

}  // namespace

// The 5-tone section on the recording printer.
class TestReportFiveTone : public QObject {
    Q_OBJECT

private slots:
    void codeListHoldsItemsInUseWithACode_data()
    {
        QTest::addColumn<int>("emptyFlag");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("listed");
        // An item is listed only when EmptyFlag is 0 and its length is 1 to 40, so lengths 0 and
        // 41 are left out, as is an erased item with flag -1 and length 255.
        QTest::newRow("in use, 3") << 0 << 3 << true;
        QTest::newRow("empty, 3") << 1 << 3 << false;
        QTest::newRow("in use, 0") << 0 << 0 << false;
        QTest::newRow("in use, 41") << 0 << 41 << false;
        QTest::newRow("in use, 40") << 0 << 40 << true;
        QTest::newRow("erased") << -1 << 255 << false;
    }
    void codeListHoldsItemsInUseWithACode()
    {
        QFETCH(int, emptyFlag);
        QFETCH(int, length);
        QFETCH(bool, listed);
        test::ReportFixture fixture;
        UseItems({{6, length}});
        // Overrides the flag that UseItems set, while the length stays as requested.
        FiveTone().Items[6].EmptyFlag = int16_t(emptyFlag);
        test::RecordGuard guard;

        fixture.PrintBoxes({6});

        QVERIFY(print::PrintOK);
        QCOMPARE(fixture.PageTitles(), QStringList{Option("60052")});
        // Dropping the title puts the body indexes in line with kInfoHeading and the other
        // constants.
        const QStringList body = fixture.PageBody(1).mid(1);
        QCOMPARE(body[kBreak], QStringLiteral("\r\n"));
        QCOMPARE(body.mid(kListHeading, 5), (QStringList{Option("60053"), Option("60079"), Option("60061"),
                                                         Option("60080"), Option("60305")}));
        QCOMPARE(ListedNumbers(body), listed ? QStringList{"6"} : QStringList{});
        QCOMPARE(fixture.Footers(), QList<int>{1});
        QCOMPARE(guard.Changed(), QString());
    }

    void itemAndInformationCodeCells()
    {
        test::ReportFixture fixture;
        UseItems({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}});
        // Tone times below 30 or above 100 print as 70, and values in range print as stored. Times
        // 0, 29, 30, 100, 101 and 50 therefore give 70, 70, 30, 100, 70 and 50.
        const uint8_t times[] = {0, 29, 30, 100, 101, 50};
        for (size_t k = 0; k < 6; ++k)
            FiveTone().Items[k].ToneTime = times[k];
        FiveTone().Items[0].Code = QStringLiteral("  E12").leftJustified(core::kFiveToneCodeWidth);
        FiveTone().Items[1].ToneStandard = 16;  // outside the standards
        auto& codes = FiveTone().DecCodes;
        codes[0].DecodeFunction = 1;  // its response list in the dialog has two entries
        codes[4].DecodeResponse = 2;
        codes[1].DecodeFunction = 7;
        codes[1].DecodeResponse = 3;
        codes[2].CodeLen = 0;
        codes[2].Code = QStringLiteral("123456789012");
        codes[3].CodeLen = 13;
        codes[3].Code = QStringLiteral("123456789012");
        codes[3].Name = QString::fromUtf16(u"AB\0    ", 7);
        test::RecordGuard guard;

        fixture.PrintBoxes({6});

        const QStringList body = fixture.PageBody(1).mid(1);
        // Row n of the information table begins 5 * n after its heading, and row 0 is the
        // heading's own five cells.
        auto info = [&](int n, int cell) { return body[kInfoHeading + 5 * n + cell]; };
        QCOMPARE(info(5, 2), Option("60059"));
        QCOMPARE(info(1, 1), Option("60075"));
        QCOMPARE((QStringList{info(2, 1), info(2, 2)}), (QStringList{"", ""}));  // function 7, response 3
        // Code row 3 prints its number but no code, because its CodeLen is 0.
        QCOMPARE((QStringList{info(3, 0), info(3, 3)}), (QStringList{"3", ""}));
        // With CodeLen 13 and only 12 characters stored, all 12 print, and the name prints up to
        // its NUL as "AB".
        QCOMPARE((QStringList{info(4, 3), info(4, 4)}), (QStringList{"123456789012", "AB"}));
        QStringList toneTimes;
        for (int k = 0; k < 6; ++k)
            toneTimes.append(body[kListRows + 5 * k + 3]);
        QCOMPARE(toneTimes, (QStringList{"70", "70", "30", "100", "70", "50"}));
        QCOMPARE(body[kListRows + 1], QStringLiteral("E12"));  // as stored, not decoded
        QCOMPARE(body[kListRows + 5 + 2], QString());          // standard 16
        QCOMPARE(body[kListRows + 4], QStringLiteral("N0"));
        QCOMPARE(guard.Changed(), QString());
    }

    void codeListContinuesOnNewPages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    void codeListContinuesOnNewPages()
    {
        QFETCH(int, language);
        test::ReportFixture fixture{int16_t(language)};
        QList<std::pair<int, int>> all;
        // Every item is in use with length 40, the longest length that is still listed.
        for (int k = 0; k < core::kFiveToneItemCount; ++k)
            all.append({k, 40});
        UseItems(all);

        fixture.PrintBoxes({6});

        QVERIFY(print::PrintOK);
        const QList<int> footers = fixture.Footers();
        // With every item listed, the code list runs onto two further pages.
        QCOMPARE(footers, (QList<int>{1, 2, 3}));
        const QString title = print::PrintText(print::PrintTextTable.PrtFiveToneText);
        QCOMPARE(fixture.PageTitles(), (QStringList{Option("60052"), title, title}));
        QStringList numbers = ListedNumbers(fixture.PageBody(1).mid(1));
        const double limit = fixture.printer->ScaleHeight() * 0.95;
        for (int page = 2; page <= footers.size(); ++page) {
            const QStringList body = fixture.PageBody(page);
            // A continuation page starts with the 5-tone title and two line breaks, then an empty
            // line. The list heading is at 2, so rows start at 7.
            QCOMPARE(body[0], title + QStringLiteral("\r\n\r\n"));
            QCOMPARE(body[1], QStringLiteral("\r\n"));  // four empty lines before the heading
            QCOMPARE(body[2], Option("60053"));
            for (qsizetype i = 7; i < body.size(); i += 5)
                numbers.append(body[i]);
        }
        QStringList expected;
        for (int k = 0; k < core::kFiveToneItemCount; ++k)
            expected.append(QString::number(k));
        // Across all pages, each item number appears once and in order, so a page break neither
        // drops nor repeats a row.
        QCOMPARE(numbers, expected);
        // A page ends with the first row that reaches the limit; no row starts below it.
        for (const auto& call : fixture.printer->Prints)
            if (call.y < fixture.printer->ScaleHeight() * 0.97)
                QVERIFY(call.y < limit);
    }
};

QTEST_MAIN(TestReportFiveTone)
#include "tst_report_five_tone.moc"
