// The 5-tone dialog: its hidden load, what it shows of the record and what OK stores, the rules of
// its standard and pause-code lists, and the controls the report reads.
#include "core/data_compare.h"
#include "core/language.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "tests/ui/fivetone/five_tone_fixture.h"
#include "ui/fivetone/frm_five_tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zv;

namespace {

using test::SetItemCode;

// The working record: what is changed here before a form is built is what the dialog loads, and
// after OK it is where the stored values are read back.
core::FiveToneDataType& Record()
{
    return test::WorkingFiveTone();
}

// What a stored value does: the record is changed before the load, one control is read after it,
// and one field after OK.
using Change = void (*)();
using ShownBy = QString (*)(const fivetone::Frm5Tone&);
using StoredAs = int (*)();

}  // namespace

// Function-pointer types must be registered as metatypes before QTest::addColumn can use them as
// data columns.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ShownBy)
Q_DECLARE_METATYPE(StoredAs)

class TstFrm5ToneShowSave : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    // English is selected once, so the label texts can be compared with English strings in the
    // report check.
    void initTestCase() { core::SelectLanguage(core::kEnglish); }
    void init()
    {
        test::StartFiveToneEdit(QStringLiteral("12345"));
        // Setting the saved copy equal to the current data gives IsDataModified a starting point
        // with no difference, which the hidden-load check relies on.
        core::RadioDataSaved = core::RadioData;
    }

    // A form only constructed, never shown, is the hidden load: every editor is hidden, no code
    // row is current (CurTone5Row 0) and info code 1 is selected; after Cancel the guard must
    // report no changed field.
    void hiddenLoadAndCancelChangeNothing()
    {
        test::RecordGuard guard;
        // No box is expected, so the load and Cancel run without showing a message.
        test::ScriptedMsgBox noBox;
        {
            fivetone::Frm5Tone form;
            QCOMPARE(form.windowTitle(), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60052")));
            QVERIFY(form.Text3->isHidden() && form.Combo2->isHidden() && form.Combo3->isHidden() && form.Text6->isHidden());
            QCOMPARE(form.CurTone5Row, int16_t(0));
            QCOMPARE(form.CurInfoCodeID, int16_t(1));
            form.CommandCancel->click();
            QCOMPARE(form.result(), int(QDialog::Rejected));
        }
        QCOMPARE(guard.Changed(), QString());
        QVERIFY(!core::IsDataModified());
    }

    // Each row changes one stored value, names the control that shows it and the field read after
    // OK; values outside a list are shown and stored as a default, for example tone time 20 shows
    // and stores 70.
    void showRepairsAndOKStores_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<ShownBy>("shownBy");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<StoredAs>("storedAs");
        QTest::addColumn<int>("stored");
        QTest::newRow("tone time 20") << Change([] { Record().ToneTime = 20; })
                                      << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[3]->currentText(); }) << "70"
                                      << StoredAs([] { return int(Record().ToneTime); }) << 70;
        QTest::newRow("pause time 3") << Change([] { Record().PauseTime = 3; })
                                      << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[7]->currentText(); }) << "Off"
                                      << StoredAs([] { return int(Record().PauseTime); }) << 0;
        // A first delay of 0 is shown as "10" and stored as 1, so shown and stored values need not
        // be equal.
        QTest::newRow("first delay 0") << Change([] { Record().FirstDelay = 0; })
                                       << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[8]->currentText(); }) << "10"
                                       << StoredAs([] { return int(Record().FirstDelay); }) << 1;
        // Pause code 14 falls back to Off and is stored as 0, while 13 is shown as "D" and kept.
        QTest::newRow("pause code 14") << Change([] { Record().PauseCode = 14; })
                                       << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[10]->currentText(); }) << "Off"
                                       << StoredAs([] { return int(Record().PauseCode); }) << 0;
        QTest::newRow("pause code D") << Change([] { Record().PauseCode = 13; })
                                      << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[10]->currentText(); }) << "D"
                                      << StoredAs([] { return int(Record().PauseCode); }) << 13;
        // Decode time 250 lives in RadioData, not in the 5-tone record; it is shown as "0" and OK
        // stores 0.
        QTest::newRow("decode time 250") << Change([] { core::RadioData.DecodeTime = 250; })
                                         << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[11]->currentText(); }) << "0"
                                         << StoredAs([] { return int(core::RadioData.DecodeTime); }) << 0;
        QTest::newRow("reset time 5") << Change([] { Record().ResetTime = 5; })
                                      << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[5]->currentText(); }) << "0.5"
                                      << StoredAs([] { return int(Record().ResetTime); }) << 5;
        // Standard 20 falls back to ZVEI1, stored as 0.
        QTest::newRow("standard 20") << Change([] { Record().ToneStandard = 20; })
                                     << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[1]->currentText(); }) << "ZVEI1"
                                     << StoredAs([] { return int(Record().ToneStandard); }) << 0;
        // Side tone 2 leaves the box unchecked (check state 0), and OK stores 0.
        QTest::newRow("side tone 2") << Change([] { Record().SideTone = 2; })
                                     << ShownBy([](const fivetone::Frm5Tone& f) {
                                            return QString::number(int(f.Check1->checkState()));
                                        })
                                     << "0" << StoredAs([] { return int(Record().SideTone); }) << 0;
        // An item needs a code for its tone time to be shown; 20 is shown and stored as 70, like
        // the record-wide time.
        QTest::newRow("item tone time 20") << Change([] {
            SetItemCode(Record().Items[2], QStringLiteral("123"));
            Record().Items[2].ToneTime = 20;
        }) << ShownBy([](const fivetone::Frm5Tone& f) { return f.CellText(3, 4); })
                                           << "70" << StoredAs([] { return int(Record().Items[2].ToneTime); }) << 70;
        QTest::newRow("PTT-ID tone time 20") << Change([] { Record().PTTIDBegin.ToneTime = 20; })
                                             << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo5[0]->currentText(); })
                                             << "70" << StoredAs([] { return int(Record().PTTIDBegin.ToneTime); }) << 70;
        // Response 1 is a valid value: it shows the text of entry 60058 and is stored unchanged.
        QTest::newRow("response 1") << Change([] { Record().DecodeResponse = 1; })
                                    << ShownBy([](const fivetone::Frm5Tone& f) { return f.Combo1[2]->currentText(); })
                                    << core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60058"))
                                    << StoredAs([] { return int(Record().DecodeResponse); }) << 1;
    }
    // Load, read, OK, read: change() runs before the constructor loads the record, shownBy reads
    // the control straight after, and storedAs reads the record only after an accepted OK.
    void showRepairsAndOKStores()
    {
        QFETCH(Change, change);
        QFETCH(ShownBy, shownBy);
        QFETCH(StoredAs, storedAs);
        change();
        fivetone::Frm5Tone form;
        QTEST(shownBy(form), "shown");
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QTEST(storedAs(), "stored");
    }

    // A PTT-ID tone time outside 30..100 shows 70 but stays in the edit copy until a save.
    void pttIdToneTimeKeptUntilSaved()
    {
        // Unlike the record-wide tone time, an out-of-range end PTT-ID time 20 is shown as 70 in
        // Combo5[1] while the edit copy still holds 20.
        Record().PTTIDEnd.ToneTime = 20;
        fivetone::Frm5Tone form;
        QCOMPARE(form.Combo5[1]->currentText(), QStringLiteral("70"));
        QCOMPARE(core::FunDataEdit.FiveTone.PTTIDEnd.ToneTime, uint8_t(20));
    }

    void selectionRules()
    {
        // End standard 6 is what leaves CCIR1 in the info box, because the load fills the end
        // PTT-ID's list last.
        Record().PTTIDEnd.ToneStandard = 6;
        fivetone::Frm5Tone form;
        // The load's last standard list is the end PTT-ID's: the info box shows it.
        QVERIFY(form.StandardInfo().startsWith(QLatin1String("CCIR1\r\n")));
        // Goes through test::UserChooses, because the tone time follows only a choice made by the
        // user.
        const auto choose = [](QComboBox* combo, const QString& text) { test::UserChooses(combo, combo->findText(text)); };
        // EIA sets the main tone time to 33, the user standard (text 3102) sets it to 70, and
        // CCIR1 on the end PTT-ID sets that list to 100.
        choose(form.Combo1[1], QStringLiteral("EIA"));
        QCOMPARE(form.Combo1[3]->currentText(), QStringLiteral("33"));
        QVERIFY(form.StandardInfo().startsWith(QLatin1String("EIA\r\n")));
        choose(form.Combo1[1], core::GetLangText(3102));
        QCOMPARE(form.Combo1[3]->currentText(), QStringLiteral("70"));
        choose(form.Combo4[1], QStringLiteral("CCIR1"));
        QCOMPARE(form.Combo5[1]->currentText(), QStringLiteral("100"));
        // The pause code time list is enabled only while a pause code is chosen; choosing "B"
        // enables it.
        QVERIFY(!form.Combo1[9]->isEnabled());  // the pause code is off
        choose(form.Combo1[10], QStringLiteral("B"));
        QVERIFY(form.Combo1[9]->isEnabled());
    }

    // Each of the three tone-time lists is stored into its own field: Combo5[0] into the start
    // PTT-ID, Combo5[1] into the end PTT-ID and Combo1[3] into the record's tone time.
    void eachToneTimeFromItsOwnList()
    {
        fivetone::Frm5Tone form;
        form.Combo5[0]->setCurrentText(QStringLiteral("60"));
        form.Combo5[1]->setCurrentText(QStringLiteral("80"));
        form.Combo1[3]->setCurrentText(QStringLiteral("90"));
        form.CommandOK->click();
        QCOMPARE(Record().PTTIDBegin.ToneTime, uint8_t(60));
        QCOMPARE(Record().PTTIDEnd.ToneTime, uint8_t(80));
        QCOMPARE(Record().ToneTime, uint8_t(90));
    }

    void codeListShowsAndStoresItsCodes()
    {
        // Row 1 holds a special code: the kind column shows text 60073 and the code column shows
        // "12345", eight spaces, text 60084 and "AB".
        SetItemCode(Record().Items[0], QStringLiteral("E1E2345E4142"));
        SetItemCode(Record().Items[1], QStringLiteral("7"));
        // SelfID codes are shown by kind: "E6SelfID" as PTTID, and "12345SelfID" as ANI with only
        // "12345" in the code cell.
        SetItemCode(Record().Items[2], QStringLiteral("E6SelfID"));
        SetItemCode(Record().Items[3], QStringLiteral("12345SelfID"));
        SetItemCode(Record().Items[4], QStringLiteral("E2"));
        // The own ID 66789 is what the SelfID codes are stored with after OK, its repeated 6
        // written as E: "E6E6789" (length 7) and "123456E789" (length 10).
        Record().FiveToneID = QStringLiteral("66789 ");
        fivetone::Frm5Tone form;
        QCOMPARE(form.CellText(1, 1), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60073")));
        QCOMPARE(form.CellText(1, 2), QStringLiteral("12345") + QString(8, QLatin1Char(' '))
                                          + core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60084"))
                                          + QStringLiteral("AB"));
        QCOMPARE(form.CellText(2, 2), QStringLiteral("7"));
        QCOMPARE(form.CellText(3, 1), QStringLiteral("PTTID"));
        QCOMPARE(form.CellText(4, 1), QStringLiteral("ANI"));
        QCOMPARE(form.CellText(4, 2), QStringLiteral("12345"));
        // Row 6 has no code, yet shows the default standard ZVEI1 and tone time 70.
        QCOMPARE(form.CellText(6, 3), QStringLiteral("ZVEI1"));  // an empty item
        QCOMPARE(form.CellText(6, 4), QStringLiteral("70"));
        form.CommandOK->click();
        QCOMPARE(Record().Items[0].Code.trimmed(), QStringLiteral("E1E2345E4142"));
        QCOMPARE(Record().Items[2].Code.trimmed(), QStringLiteral("E6E6789"));
        QCOMPARE(Record().Items[2].CodeLen, uint8_t(7));
        QCOMPARE(Record().Items[3].Code.trimmed(), QStringLiteral("123456E789"));
        QCOMPARE(Record().Items[3].CodeLen, uint8_t(10));
        QCOMPARE(Record().Items[4].Code.trimmed(), QStringLiteral("E2"));
    }

    // The controls the report prints, after a hidden load of new data, in English.
    void reportReadsTheseControls()
    {
        // Side tone 1 shows the box checked, state 2 (Qt::Checked), as the report expects.
        Record().SideTone = 1;
        fivetone::Frm5Tone form;
        // Every control text is captured right after the hidden load, before any user action;
        // CellText(0, n) reads the list's header row.
        const QList<QPair<QString, QString>> expected = {
            {form.windowTitle(), "5-Tone"},
            {form.Label1[0]->text(), "Own ID"},
            {form.Text2->text(), "12345"},
            {form.Label1[1]->text(), "Tone Standard"},
            {form.Combo1[1]->currentText(), "ZVEI1"},
            {form.Label1[2]->text(), "Decode Response"},
            {form.Combo1[2]->currentText(), "None"},
            {form.Label1[3]->text(), "Tone Time (ms)"},
            {form.Combo1[3]->currentText(), "70"},
            {form.Label1[4]->text(), "Pre-send Delay (ms)"},
            {form.Label1[5]->text(), "Reset Time (s)"},
            {form.Label1[6]->text(), "Post-send Delay (ms)"},
            {form.Label1[7]->text(), "Pause Time"},
            {form.Label1[8]->text(), "First Digit Delay (ms)"},
            {form.Label1[9]->text(), "Pause Code Time (ms)"},
            {form.Check1->text(), "Side Tone"},
            {QString::number(int(form.Check1->checkState())), "2"},
            {form.Label3->text(), "Information Code"},
            {form.Label4[0]->text(), "Decode Function"},
            {form.Label4[1]->text(), "Decode Response"},
            {form.Label4[2]->text(), "Code"},
            {form.Label4[3]->text(), "Name"},
            {form.Combo7[0]->itemText(3), "Kill"},
            {form.Combo7[1]->itemText(2), "Transpond"},
            {form.Combo2->itemText(15), "User Defined"},
            {form.Frame1[0]->title(), "PTT-ID at TX Start"},
            {form.Frame1[1]->title(), "PTT-ID at TX End"},
            {form.Combo4[0]->currentText(), "ZVEI1"},
            {form.Combo5[1]->currentText(), "70"},
            {form.CellText(0, 0), "No."},
            {form.CellText(0, 2), "Code"},
            {form.CellText(0, 3), "Standard"},
            {form.CellText(0, 4), "Tone Time (ms)"},
            {form.CellText(0, 5), "Name"},
        };
        // QCOMPARE returns from the slot at the first mismatch, so the pairs after a failing one
        // are not checked.
        for (const auto& [actual, wanted] : expected)
            QCOMPARE(actual, wanted);
        // Control-array members carry object names such as "Combo7_0", which is how findChild
        // reaches them by name.
        QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("Combo7_0")), form.Combo7[0]);
    }
};

// Runs initTestCase once, then init before each slot, so every slot starts from a fresh edit and a
// matching saved copy.
QTEST_MAIN(TstFrm5ToneShowSave)
#include "tst_frm_five_tone_show_save.moc"
