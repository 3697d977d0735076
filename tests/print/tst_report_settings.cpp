/*
 * Tests the function-settings, embedded-information and alarm sections. They are called directly
 * on the recording printer, or through box 3 when a case is compared with the settings dialog.
 * Rows returns the body texts after the title, which mostly alternate label and value. The tests
 * check label order, how stored values print, that the password stays off the page, where
 * multi-line and indented rows are placed, and, through a RecordGuard, that the record is
 * unchanged.
 */
#include "print/report_sections.h"
#include "support/record_guard.h"
#include "ui/settings/frm_option.h"

#include "report_fixture.h"

#include <QComboBox>
#include <QTest>

using namespace zv;

namespace {

QString Text(int id)
{
    return core::GetLangText(id);
}

// The label and value texts of the page's rows, after its title: pairs, and a lone caption
// for a row of one cell.
QStringList Rows(const test::ReportFixture& fixture)
{
    return fixture.PageBody(1).mid(1);
}

core::OptionDataType& Option()
{
    return core::RadioData.FunData.Option;
}

}  // namespace

// The function-settings, embedded-information and alarm sections on the recording printer.
class TestReportSettings : public QObject {
    Q_OBJECT

private slots:
    void functionSettingsRows()
    {
        test::ReportFixture fixture;
        // The text holds a NUL, and it prints as a space, keeping the value at seven characters.
        Option().PowerOnText = QStringLiteral("Hi W\0  ");
        Option().PowerOnPassWordOn = 1;
        Option().PowerOnPassWord = QStringLiteral("271828");
        Option().InnerFunctionOperation = 1;
        Option().InitKeys = 2;  // grey
        test::RecordGuard guard;
        print::Prt_Option(*fixture.printer);

        QCOMPARE(fixture.PageTitles(), QStringList{Text(1701)});
        const QStringList rows = Rows(fixture);
        // 44 texts are 22 label and value pairs, so labels sit at even indexes and values at odd
        // ones.
        QCOMPARE(rows.size(), 44);
        QStringList labels;
        for (int i = 0; i < rows.size(); i += 2)
            labels.append(rows[i]);
        QStringList expected = {Text(1739)};
        for (int id : {1702, 1703, 1704, 1705, 1707, 1710, 1711, 1712, 1713, 1714, 1716, 1718, 1719, 1720, 1721, 1722,
                       1723, 1724, 1731, 1732, 1733})
            expected.append(Text(id));
        QCOMPARE(labels, expected);
        QCOMPARE(rows[1], QStringLiteral("Hi W   "));  // filled with spaces to seven
        for (int row = 14; row <= 18; ++row)
            QCOMPARE(rows[2 * row + 1], QString());
        QCOMPARE((QStringList{rows[39], rows[41], rows[43]}), (QStringList{"ON", "", "OFF"}));  // on, grey, off
        // The password is turned on, but its digits appear in no printed text.
        QVERIFY(!fixture.printer->Texts().join(' ').contains(QStringLiteral("271828")));
        QCOMPARE(guard.Changed(), QString());
    }

    void displayModeJoinsItsExtraListOnlyAtItemOne_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("valueIds");  // the texts joined, nothing between
        // Opt5 is set in every row, yet only display mode 1 appends its extra list's text, with
        // nothing between the two.
        QTest::newRow("item 0") << 0 << QList<int>{1750};
        QTest::newRow("item 1") << 1 << QList<int>{1751, 1797};
        QTest::newRow("item 2") << 2 << QList<int>{1752};
    }
    void displayModeJoinsItsExtraListOnlyAtItemOne()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, valueIds);
        test::ReportFixture fixture;
        QString value;
        for (int id : valueIds)
            value += Text(id);
        Option().Opt0 = int16_t(mode);
        Option().Opt5 = 1;
        print::Prt_Option(*fixture.printer);
        QCOMPARE(Rows(fixture).value(3), value);
    }

    void storedWordsOutsideTheirListsPrintAsShown()
    {
        test::ReportFixture fixture;
        // Both values lie outside their lists. The printed text must equal what the settings
        // dialog's combo boxes show for the same record, at value indexes 3 and 5.
        Option().Opt0 = 7;
        Option().Opt1 = -2;
        fixture.PrintBoxes({3});
        QVERIFY(print::PrintOK);
        const ui::FrmOption shown;
        QCOMPARE(Rows(fixture).value(3), shown.Combo1[0]->currentText());
        QCOMPARE(Rows(fixture).value(5), shown.Combo1[1]->currentText());
    }

    void checkBoxRowsInChinese()
    {
        test::ReportFixture fixture{core::kChinese};
        Option().InnerFunctionOperation = 1;
        print::Prt_Option(*fixture.printer);
        // Rows 19 to 21 in Chinese: the inner function prints the Chinese "on" and the two rows
        // after it print the Chinese "off".
        QCOMPARE(Rows(fixture).mid(39, 5),
                 (QStringList{QString::fromUtf16(u"开"), Text(1732), QString::fromUtf16(u"关"), Text(1733), QString::fromUtf16(u"关")}));
    }

    void embeddedInformationRows_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reasonLabel");
        QTest::newRow("English") << int(core::kEnglish) << "Embedded Message" << "Maintained Description";
        QTest::newRow("Chinese") << int(core::kChinese) << QString::fromUtf16(u"嵌入信息") << QString::fromUtf16(u"维修原因 ");
    }
    void embeddedInformationRows()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, reasonLabel);
        test::ReportFixture fixture{int16_t(language)};
        // Trailing spaces in the area code are trimmed, so "0086  " prints as "0086".
        core::EMGData.AreaCode = QStringLiteral("0086  ");
        // The reason's line break is kept inside one printed text, which therefore takes two
        // lines.
        core::EMGData.MaintainedReason = QStringLiteral("battery\r\ncontacts");
        test::RecordGuard guard;
        print::Prt_EMG(*fixture.printer);

        QCOMPARE(fixture.PageTitles(), QStringList{title});
        const QStringList rows = Rows(fixture);
        QCOMPARE(rows.size(), 28);
        QCOMPARE(rows[1], QStringLiteral("0086"));
        QCOMPARE(rows[7], QStringLiteral("RV915"));
        QCOMPARE(rows[18], reasonLabel);
        QCOMPARE(rows[19].split(QRegularExpression("\r?\n")), (QStringList{"battery", "contacts"}));
        // The row after the reason starts below its second line.
        const auto& prints = fixture.printer->Prints;
        const auto reason = std::find_if(prints.begin(), prints.end(), [](const auto& p) { return p.text.startsWith("battery"); });
        // Since the reason takes two lines of 224 units, the next row starts 448 units below it.
        QCOMPARE((reason + 1)->y, reason->y + 2 * 224);
        QCOMPARE(reason->x, fixture.printer->ScaleWidth() * 0.35);
        QCOMPARE(guard.Changed(), QString());
    }

    void alarmRowsWithTheLoneWorkerSetIn()
    {
        test::ReportFixture fixture;
        core::RadioData.FunData.Alert.LoneWorkerAutoDetect = 1;
        test::RecordGuard guard;
        print::Prt_Alert(*fixture.printer);

        QCOMPARE(fixture.PageTitles(), QStringList{Text(2600)});
        const QStringList rows = Rows(fixture);
        // Nine label and value pairs, then the lone-worker caption alone, then three pairs under
        // it: 25 texts.
        QCOMPARE(rows.size(), 9 * 2 + 1 + 3 * 2);
        QStringList labels;
        for (int i : {0, 2, 4, 6, 8, 10, 12, 14, 16})
            labels.append(rows[i]);
        QCOMPARE(labels, (QStringList{Text(2602), Text(2603), Text(2604), Text(2605), Text(2606), Text(2607), Text(2608),
                                      Text(2610), Text(2611)}));
        QCOMPARE(rows[5], QString());  // no ID code list for ID code type 0
        // With LoneWorkerAutoDetect at 1, the first row under the caption prints ON. The other two
        // values are taken from the rows themselves, so only their labels are checked.
        QCOMPARE(rows.mid(18), (QStringList{Text(2612), Text(2613), "ON", Text(2614), rows[22], Text(2615), rows[24]}));
        const auto& prints = fixture.printer->Prints;
        const double w = fixture.printer->ScaleWidth();
        const auto at = [&](const QString& text) {
            return std::find_if(prints.begin(), prints.end(), [&](const auto& p) { return p.text == text; })->x;
        };
        // Labels and the caption start at 10% of the width, rows under the caption are indented to
        // 15%, and values start at 50%.
        QCOMPARE(at(Text(2602)), w * 0.10);
        QCOMPARE(at(Text(2612)), w * 0.10);
        QCOMPARE(at(Text(2613)), w * 0.15);
        QCOMPARE(at(QStringLiteral("ON")), w * 0.50);
        QCOMPARE(guard.Changed(), QString());
    }
};

QTEST_MAIN(TestReportSettings)
#include "tst_report_settings.moc"
