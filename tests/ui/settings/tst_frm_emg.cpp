// The viewer of the radio's production and dealer information: the band a byte names, the texts
// of its boxes, its captions in both languages, and that it changes nothing.

#include "core/band.h"
#include "core/code_helpers.h"
#include "platform/forms/context_help.h"
#include "support/record_guard.h"
#include "ui/settings/frm_emg.h"
#include "function_dialog_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zv;

class TestFrmEMG : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a stored band byte with the list item the form should select; 0x2F and 0x37
    // both land on item 31, and bytes past the list, such as 0x38 and 0xFF, fall back to item 0.
    void bandByte_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("item");
        QTest::newRow("0x37: code 55") << 0x37 << 31;
        QTest::newRow("0x30: code 48") << 0x30 << 24;
        QTest::newRow("7: code 7") << 7 << 7;
        QTest::newRow("8: the item of code 16, as the formula gives") << 8 << 8;
        QTest::newRow("0x2F: item 31") << 0x2F << 31;
        QTest::newRow("0x38: past the list, the first") << 0x38 << 0;
        QTest::newRow("0xFF: past the list, the first") << 0xFF << 0;
    }
    void bandByte()
    {
        QFETCH(int, band);
        QFETCH(int, item);
        test::FunctionDialogState s;
        // The byte is written before the form is built, because the form takes its selection from
        // the record while it is being constructed.
        core::EMGData.EMGBand = int16_t(band);
        ui::FrmEMG form;
        // The list holds the full band table whatever byte was stored, and the selected text must
        // match the table entry at the expected item.
        QCOMPARE(form.Combo1[1]->count(), core::kBandCount);
        QCOMPARE(form.Combo1[1]->currentIndex(), item);
        QCOMPARE(form.Combo1[1]->currentText(), QString::fromLatin1(core::BandTable[size_t(item)].text));
    }

    // The fixed-length fields as they are shown; the version exactly as held.
    void boxes()
    {
        test::FunctionDialogState s;
        core::EMGDataType& emg = core::EMGData;
        // The shown text stops at the NUL and drops trailing spaces, so "12", NUL, space shows as
        // "12", while the inner spaces of "A  B" stay.
        emg.AreaCode = QStringLiteral("12") + QChar(0) + QStringLiteral(" ");
        emg.SerialNumber = QStringLiteral("A  B") + QChar(0) + QStringLiteral("           ");
        // The CRLF in the reason is shown as a single LF.
        emg.MaintainedReason = QStringLiteral("line one\r\nline two") + QChar(0) + QString(10, QLatin1Char(' '));
        emg.Seller = QStringLiteral("Bob             ");
        // The version has no NUL and keeps both its leading and its trailing space, unlike the
        // seller, whose trailing spaces are trimmed to "Bob".
        emg.FirmwareVersion = QStringLiteral(" V1.01 ");
        ui::FrmEMG form;
        QCOMPARE(form.BoxText(0), QStringLiteral("12"));
        QCOMPARE(form.BoxText(1), QStringLiteral("A  B"));
        QCOMPARE(form.BoxText(4), QStringLiteral("line one\nline two"));
        QCOMPARE(form.BoxText(5), QStringLiteral(" V1.01 "));
        QCOMPARE(form.BoxText(11), QStringLiteral("Bob"));
        QCOMPARE(form.BoxText(12), QString());
    }

    // Before any read the report shows the start-up values.
    void hiddenLoadShowsTheDefaultsAndChangesNothing()
    {
        test::FunctionDialogState s;
        // The guard is made after the fixture and read only after the form is gone, so loading,
        // closing and destroying the form must all leave the records as they were.
        test::RecordGuard guard;
        {
            ui::FrmEMG form;
            QVERIFY(form.isHidden());
            QCOMPARE(form.windowTitle(), QStringLiteral("Embedded Message"));
            // Each pair is a caption and the value beside it; the maintained description's caption
            // spans two labels, joined here with one space.
            const QList<QPair<QString, QString>> rows = {
                {form.Label2->text(), form.BoxText(0)},         {form.Label1[0]->text(), form.BoxText(6)},
                {form.Label1[9]->text(), form.BoxText(7)},      {form.Label1[1]->text(), form.Combo1[0]->currentText()},
                {form.Label1[2]->text(), form.Combo1[1]->currentText()},
                {form.Label1[3]->text(), form.BoxText(1)},      {form.Label1[4]->text(), form.BoxText(2)},
                {form.Label1[5]->text(), form.BoxText(3)},      {form.Label1[8]->text(), form.BoxText(5)},
                {form.Label1[6]->text() + QLatin1Char(' ') + form.Label1[7]->text(), form.BoxText(4)},
                {form.Label1[10]->text(), form.BoxText(8)},     {form.Label1[13]->text(), form.BoxText(11)},
            };
            // The dates come from the record rather than a fixed text, and the same trimmed value
            // is expected for both; the check after the comparison stops an empty date from
            // passing unnoticed.
            const QString date = core::TrimFixStr(core::EMGData.ProductionDate);
            const QList<QPair<QString, QString>> expected = {
                {"Area Code", "0595"},
                {"Manufacture Code", "03-1-E-1"},
                {"User Code", "001A"},
                {"Radio Type", "RV915"},
                {"Frequency", QString::fromLatin1(core::BandTable[0].text)},
                {"Serial Number", "2024030500000001"},
                {"Producted Date", date},
                {"Maintained Date", date},
                {"Version", "V1.01"},
                {"Maintained Description", ""},
                {"Dealer Code", ""},
                {"Seller", ""},
            };
            QCOMPARE(rows, expected);
            QVERIFY(!date.isEmpty());
            QCOMPARE(form.Frame1->title(), QStringLiteral("Dealer Information"));
            // Every box and list is disabled, so no field can be edited.
            for (QWidget* box : form.Text1)
                QVERIFY(!box->isEnabled());
            for (QComboBox* list : form.Combo1)
                QVERIFY(!list->isEnabled());
            QCOMPARE(form.Combo1[0]->count(), 1);
            QCOMPARE(platform::HelpContextID(&form), 3800);
            QVERIFY(form.CommandHelp->isHidden());
            QCOMPARE(form.CommandClose->text(), QStringLiteral("&Close"));
            // Close is clicked while the form is still alive, so its close handling also runs
            // under the guard.
            form.CommandClose->click();
        }
        QCOMPARE(guard.Changed(), QString());
    }

    void chineseCaptions()
    {
        test::FunctionDialogState s(core::kChinese);
        ui::FrmEMG form;
        QCOMPARE(form.windowTitle(), QString::fromUtf8("嵌入信息"));
        // The joined text ends in the added space, so in Chinese the second label of this caption
        // is empty.
        QCOMPARE(form.Label1[6]->text() + QLatin1Char(' ') + form.Label1[7]->text(), QString::fromUtf8("维修原因 "));
        QCOMPARE(form.Label1[4]->text(), QString::fromUtf8("出厂日期"));
        QCOMPARE(form.Frame1->title(), QString::fromUtf8("经销商信息"));
        QCOMPARE(form.CommandClose->text(), QString::fromUtf8("关闭(&C)"));
    }
};

QTEST_MAIN(TestFrmEMG)
#include "tst_frm_emg.moc"
