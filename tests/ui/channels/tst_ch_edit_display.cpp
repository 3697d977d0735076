// The channel dialog's load: how a stored channel shows on the controls, the repairs on the way, and
// the hidden load the report makes to read the dialog's captions and lists.
#include "ui/channels/frm_ch_edit.h"

#include "core/value_lists.h"

#include "ch_edit_fixture.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <functional>

using namespace zv;
using test::EnabledFields;
using test::Items;
using test::Shown;
using test::Text;
using test::VisibleNames;

namespace {

// Returns the texts of Text1 boxes 2 through 8 in order, so a seven-character name compares as one
// list entry per box; a name "AB" with trailing spaces becomes {"A", "B", "", "", "", "", ""}.
QStringList NameBoxes(const ui::FrmCHEdit& form)
{
    QStringList boxes;
    for (int i = 2; i <= 8; ++i)
        boxes << form.Text1[size_t(i)]->text();
    return boxes;
}

}  // namespace

// Tests what the channel dialog shows when it is built. Each test builds the stored data through
// CHEditFixture before constructing FrmCHEdit, because the load runs inside the constructor.
class TstCHEditDisplay : public QObject {
    Q_OBJECT

private slots:
    // CurCHNo points at channel 9, which the fixture never adds. The work copy must equal
    // GetEmptyCHData(9), every box must be empty or at its first item, no tone or code list may
    // show, Text2 reads 00000, and the RX box Text1_0 is the only enabled field.
    void missingChannelShowsEmptyFieldsAndOnlyTheRxBox()
    {
        test::CHEditFixture data;
        core::CurCHNo = 9;
        ui::FrmCHEdit form;

        QCOMPARE(core::CHEdit, core::GetEmptyCHData(9));
        QCOMPARE(form.Text1[0]->text(), QString());
        QCOMPARE(form.Text1[10]->text(), QString());
        QCOMPARE(NameBoxes(form), QStringList(7, QString()));
        for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13})
            QCOMPARE(form.Combo1[size_t(i)]->currentIndex(), 0);
        QCOMPARE(VisibleNames(form, QStringLiteral("^(Combo3|Combo4|Check2)_")), QStringList());
        QCOMPARE(form.Text2->text(), QStringLiteral("00000"));
        QCOMPARE(EnabledFields(form), QStringList{QStringLiteral("Text1_0")});
    }

    // With a 0.6 MHz offset and RX at 145 MHz, direction 1 gives 145.0 - 0.6 = 144.40000 and
    // direction 2 gives 145.0 + 0.6 = 145.60000. Direction 3 has no list item, so it is shown and
    // computed as none.
    void txFrequencyFromRxOffsetAndDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("rxData");
        QTest::addColumn<QString>("tx");
        QTest::newRow("none") << 0 << "014500000" << "145.00000";
        QTest::newRow("minus") << 1 << "014500000" << "144.40000";
        QTest::newRow("plus") << 2 << "014500000" << "145.60000";
        QTest::newRow("direction past the list shows none") << 3 << "014500000" << "145.00000";
        // A record without an RX frequency has no TX frequency, whatever its offset says.
        QTest::newRow("no RX, minus") << 1 << "FFFFFFFFF" << "";
    }
    // The offset box always shows the stored 000060000 as 0.60000, even when there is no RX
    // frequency. The direction list clamps any value above 2 to index 0.
    void txFrequencyFromRxOffsetAndDirection()
    {
        QFETCH(int, direction);
        QFETCH(QString, rxData);
        QFETCH(QString, tx);
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(12);
        ch.RxFre = rxData;
        ch.TxOffset = QStringLiteral("000060000");
        ch.OffsetDir = int16_t(direction);
        ui::FrmCHEdit form;
        QCOMPARE(form.Text1[10]->text(), tx);
        QCOMPARE(form.Text1[1]->text(), QStringLiteral("0.60000"));
        QCOMPARE(form.Combo2->currentIndex(), direction > 2 ? 0 : direction);
    }

    // Trailing spaces leave their boxes empty. A name that starts with the NUL character, as a new
    // channel's name does, leaves all seven boxes empty.
    void nameFillsOneBoxPerCharacter()
    {
        test::CHEditFixture data;
        data.AddChannel(3).CHName = QStringLiteral("AB     ");
        ui::FrmCHEdit form;
        QCOMPARE(NameBoxes(form), (QStringList{"A", "B", "", "", "", "", ""}));

        core::CHData[0].CHName = QString(QChar(0)) + QStringLiteral("      ");  // a new channel's name
        ui::FrmCHEdit unnamed;
        QCOMPARE(NameBoxes(unnamed), QStringList(7, QString()));
    }

    // The power list holds three items, so stored 3 shows the third, Text(1205). The work copy
    // CHEdit is corrected to 2 at load, while the table entry keeps 3.
    void powerThreeIsTheThirdLevelInTheWorkCopy()
    {
        test::CHEditFixture data;
        data.AddChannel(3).TxPower = 3;
        ui::FrmCHEdit form;
        QCOMPARE(Shown(form.Combo1[2]), Text(1205));
        QCOMPARE(core::CHEdit.TxPower, int16_t(2));
        QCOMPARE(core::CHData[0].TxPower, int16_t(3));  // the table changes only on OK
    }

    // Step index 0 names the smallest step of the current band: 2.5K for the fixture's band and 5K
    // for band 1. Band 1's list holds nine steps.
    void stepIndexNamesTheBandsStep()
    {
        test::CHEditFixture data;
        data.AddChannel(3).StepIndex = 0;
        ui::FrmCHEdit band7;
        QCOMPARE(Shown(band7.Combo1[0]), QStringLiteral("2.5K"));
        core::BandCode = 1;
        ui::FrmCHEdit band1;
        QCOMPARE(Shown(band1.Combo1[0]), QStringLiteral("5K"));
        QCOMPARE(band1.Combo1[0]->count(), 9);
    }

    // With DTMF and five-tone switched off, the kind list offers only Text(1206) and 2Tone. A
    // stored kind 1 therefore shows the first item, yet its DTMF code list Combo4_0 is the visible
    // one, and code 4 shows as M5.
    void signallingKindsFollowTheFeatureFlags()
    {
        test::CHEditFixture data;
        core::DTMFEnabled = 0;
        core::FiveToneEnabled = 0;
        core::CHDataType& ch = data.AddChannel(3);
        ch.OptSignal = 1;
        ch.DTMFCode = 4;
        ui::FrmCHEdit form;
        QCOMPARE(Items(form.Combo1[4]), (QStringList{Text(1206), QStringLiteral("2Tone")}));
        QCOMPARE(Shown(form.Combo1[4]), Text(1206));
        // The code list follows the stored kind, offered or not.
        QCOMPARE(VisibleNames(form, QStringLiteral("^(Combo3|Combo4|Check2)_")), QStringList{QStringLiteral("Combo4_0")});
        QCOMPARE(Shown(form.Combo4[0]), QStringLiteral("M5"));
        // The PTT-ID rows of the kinds not offered are hidden, yet filled.
        QVERIFY(form.Combo1[7]->isHidden() && form.Label2[7]->isHidden());
        QVERIFY(form.Combo1[8]->isHidden() && form.Label2[8]->isHidden());
        QCOMPARE(form.Combo1[7]->count(), 4);
    }

    // Only two-tone items 2, 5 and 31 are in use, so the code list holds just those three. A
    // stored code that is out of use, or past the list, shows the first item in use, "2".
    void codeListShowsTheStoredItemOrTheFirstInUse_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in use") << 5 << "5";
        QTest::newRow("not in use") << 4 << "2";
        QTest::newRow("past the list") << 99 << "2";
    }
    // The loop first marks every two-tone item empty, so that only the three cleared entries count
    // as in use.
    void codeListShowsTheStoredItemOrTheFirstInUse()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        test::CHEditFixture data;
        auto& items = core::RadioData.FunData.TwoTone.Items;
        for (auto& item : items)
            item.EmptyFlag = 1;
        items[2].EmptyFlag = items[5].EmptyFlag = items[31].EmptyFlag = 0;
        core::CHDataType& ch = data.AddChannel(3);
        ch.OptSignal = 2;
        ch.TwoToneCode = int16_t(stored);
        ui::FrmCHEdit form;
        QCOMPARE(Items(form.Combo4[1]), (QStringList{"2", "5", "31"}));
        QCOMPARE(Shown(form.Combo4[1]), shown);
        QCOMPARE(Shown(form.Combo1[4]), QStringLiteral("2Tone"));
    }

    // Both pairs are stored with both members set. The load keeps talkaround, not reverse, and
    // keeps the five-tone PTT-ID at 3 while the DTMF PTT-ID list drops to index 0.
    void exclusivePairsShowOneOfTheirTwo()
    {
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        ch.Reverse = ch.Talkaround = 1;
        ch.DTMFPttID = 2;
        ch.FiveTonePttID = 3;
        ui::FrmCHEdit form;
        QCOMPARE(platform::CheckValue(form.Check4[0]), 0);
        QCOMPARE(platform::CheckValue(form.Check4[1]), 1);
        QCOMPARE(form.Combo1[7]->currentIndex(), 0);
        QCOMPARE(form.Combo1[8]->currentIndex(), 3);
    }

    // For the values that are shown, the text id is 1210 plus the stored value, so 2 gives 1212
    // and 10 gives 1220. The values 3 and 11 fall back to the first item, Text(1210).
    void additionalDisplaySkipsTheUnusedValue_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("textId");
        QTest::newRow("2") << 2 << 1212;
        QTest::newRow("3 is never stored") << 3 << 1210;
        QTest::newRow("4") << 4 << 1214;
        QTest::newRow("10") << 10 << 1220;
        QTest::newRow("past the list") << 11 << 1210;
    }
    void additionalDisplaySkipsTheUnusedValue()
    {
        QFETCH(int, stored);
        QFETCH(int, textId);
        test::CHEditFixture data;
        data.AddChannel(3).ExtraDisplay = int16_t(stored);
        ui::FrmCHEdit form;
        QCOMPARE(Shown(form.Combo1[12]), Text(textId));
    }

    // Entry numbers run one above the channel number, so entry 200 is channel 199; entries 201 and
    // 203 are the PA and VFO entries.
    void specialEntriesHaveNoPttIdDecodeOrCode_data()
    {
        QTest::addColumn<int>("entryNo");
        QTest::addColumn<bool>("pttIdFields");
        QTest::newRow("channel 199") << 200 << true;
        QTest::newRow("PA") << 201 << false;
        QTest::newRow("VFO") << 203 << false;
    }
    // Only a real channel enables the PTT-ID code box Text2 and Check7. The lists Combo1 0 to 10,
    // the TX box and the reverse check stay enabled for all three entries.
    void specialEntriesHaveNoPttIdDecodeOrCode()
    {
        QFETCH(int, entryNo);
        QFETCH(bool, pttIdFields);
        test::CHEditFixture data;
        data.AddChannel(int16_t(entryNo));
        ui::FrmCHEdit form;
        QCOMPARE(form.Text2->isEnabledTo(&form), pttIdFields);
        QCOMPARE(form.Check7->isEnabledTo(&form), pttIdFields);
        for (int i = 0; i <= 10; ++i)
            QVERIFY(form.Combo1[size_t(i)]->isEnabledTo(&form));
        QVERIFY(form.Text1[10]->isEnabledTo(&form) && form.Check4[0]->isEnabledTo(&form));
    }

    // Every control that shows, with the tone and code lists out, stands clear of the others and
    // of the window's edges, in both languages.
    void noControlOverlapsAnother_data()
    {
        // Each language has its own caption lengths, so the layout is checked once per language.
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    // For the form and for Frame1, the test collects the visible named direct children. Each one
    // must lie inside its parent's rectangle and must not intersect any other; the failure message
    // names the widget or the clashing pair.
    void noControlOverlapsAnother()
    {
        QFETCH(int, language);
        // Setting both tone types to 2 and the signalling kind to 1 brings the DCS lists and the
        // code list out, so the widest layout is the one checked.
        test::CHEditFixture data{int16_t(language)};
        core::CHDataType& ch = data.AddChannel(3);
        ch.De_CTC_Type = 2;
        ch.En_CTC_Type = 2;
        ch.OptSignal = 1;
        ui::FrmCHEdit form;
        for (const QWidget* parent : std::initializer_list<const QWidget*>{&form, form.Frame1}) {
            QList<const QWidget*> shown;
            for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && !w->objectName().isEmpty())
                    shown << w;
            for (const QWidget* w : shown) {
                QVERIFY2(parent->rect().contains(w->geometry()), qPrintable(w->objectName()));
                for (const QWidget* other : shown)
                    QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                             qPrintable(w->objectName() + " / " + other->objectName()));
            }
        }
    }

    // Stored DCS 83 is octal 123 (1*64 + 2*8 + 3). The lists hold all 512 codes, from 000 to 777.
    void dcsListsHoldEveryCodeInOctal()
    {
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        ch.De_CTC_Type = 2;
        ch.De_CDCSS = 83;
        ch.De_CDCSS_Inv = 1;
        ui::FrmCHEdit form;
        QCOMPARE(form.Combo3[2]->count(), 512);
        QCOMPARE(form.Combo3[3]->count(), 512);
        QCOMPARE(form.Combo3[3]->itemText(511), QStringLiteral("777"));
        QCOMPARE(Shown(form.Combo3[2]), QStringLiteral("123"));
        // Only the decode DCS list and its inversion check show. The inversion check is ticked
        // because De_CDCSS_Inv is 1.
        QCOMPARE(VisibleNames(form, QStringLiteral("^(Combo3|Combo4|Check2)_")), (QStringList{"Check2_0", "Combo3_2"}));
        QCOMPARE(platform::CheckValue(form.Check2[0]), 1);
        // The decode DCS list takes the place of the decode CTCSS list, Combo3[0], rather than a
        // spot of its own.
        QCOMPARE(form.Combo3[2]->geometry(), form.Combo3[0]->geometry());
    }

    // A reverse channel squelches on its encode tone. Its stored mode shows, although the list first
    // built for the decode tone (none here) offered carrier squelch only.
    void reverseChannelKeepsItsToneSquelch()
    {
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        ch.Reverse = 1;
        ch.En_CTC_Type = 1;
        ch.SqlMode = 1;
        ui::FrmCHEdit form;
        // A reverse channel decodes on its encode tone of type 1. The squelch list therefore
        // offers a second mode, and the stored mode 1 shows as Text(1785).
        QCOMPARE(Items(form.Combo1[9]), (QStringList{Text(1784), Text(1785)}));
        QCOMPARE(Shown(form.Combo1[9]), Text(1785));
    }

    // Values no list item stands for (from a file or the radio) show the list's first item and a
    // clear check box; the table keeps them until OK.
    void valuesOutsideTheirListsShowTheFirstItem()
    {
        // Each case holds the field's name for the failure message, a setter that stores the bad
        // value, a reader for what the dialog shows, and the expected text.
        struct Case {
            const char* field;
            std::function<void(core::CHDataType&)> set;
            std::function<QString(const ui::FrmCHEdit&)> shown;
            QString expected;
        };
        // The list adapter reads a combo's shown text. The check adapter reads a check box's state
        // as a number, so a partly checked ScanSkip reads "2".
        const auto list = [](auto pick) {
            return [pick](const ui::FrmCHEdit& f) { return Shown(pick(f)); };
        };
        const auto check = [](auto pick) {
            return [pick](const ui::FrmCHEdit& f) { return QString::number(platform::CheckValue(pick(f))); };
        };
        // This fixture is made first so that Text() can resolve the expected captions while the
        // case table is built.
        const test::CHEditFixture texts;  // the expected texts come from the shipped files
        const QList<Case> cases = {
            {"StepIndex", [](auto& c) { c.StepIndex = 10; }, list([](auto& f) { return f.Combo1[0]; }), "2.5K"},
            {"Bandwidth", [](auto& c) { c.Bandwidth = 3; }, list([](auto& f) { return f.Combo1[1]; }), "25KHz"},
            {"TxPower", [](auto& c) { c.TxPower = -1; }, list([](auto& f) { return f.Combo1[2]; }), Text(1204)},
            {"De_CTC_Type", [](auto& c) { c.De_CTC_Type = 3; }, list([](auto& f) { return f.Combo1[5]; }), Text(1206)},
            {"En_CTC_Type", [](auto& c) { c.En_CTC_Type = -2; }, list([](auto& f) { return f.Combo1[10]; }), Text(1206)},
            {"De_CTCSS", [](auto& c) { c.De_CTC_Type = 1, c.De_CTCSS = 51; }, list([](auto& f) { return f.Combo3[0]; }), "62.5"},
            {"En_CTCSS", [](auto& c) { c.En_CTC_Type = 1, c.En_CTCSS = 255; }, list([](auto& f) { return f.Combo3[1]; }), "62.5"},
            {"De_CDCSS", [](auto& c) { c.De_CTC_Type = 2, c.De_CDCSS = 512; }, list([](auto& f) { return f.Combo3[2]; }), "000"},
            {"DTMFCode", [](auto& c) { c.OptSignal = 1, c.DTMFCode = 16; }, list([](auto& f) { return f.Combo4[0]; }), "M1"},
            {"OptSignal", [](auto& c) { c.OptSignal = 4; }, list([](auto& f) { return f.Combo1[4]; }), Text(1206)},
            {"DTMFPttID", [](auto& c) { c.DTMFPttID = 4; }, list([](auto& f) { return f.Combo1[7]; }), Text(1755)},
            {"FiveTonePttID", [](auto& c) { c.FiveTonePttID = 15; }, list([](auto& f) { return f.Combo1[8]; }), Text(1755)},
            {"Scrambler", [](auto& c) { c.Scrambler = 2; }, list([](auto& f) { return f.Combo1[6]; }), Text(1755)},
            {"BusyLock", [](auto& c) { c.BusyLock = 3; }, list([](auto& f) { return f.Combo1[13]; }), Text(1755)},
            {"SqlMode", [](auto& c) { c.SqlMode = 5; }, list([](auto& f) { return f.Combo1[9]; }), Text(1784)},
            {"OffsetDir", [](auto& c) { c.OffsetDir = -1; }, list([](auto& f) { return f.Combo2; }), Text(1210)},
            {"TxInhibit", [](auto& c) { c.TxInhibit = 3; }, check([](auto& f) { return f.Check1; }), "0"},
            {"Reverse", [](auto& c) { c.Reverse = -1; }, check([](auto& f) { return f.Check4[0]; }), "0"},
            {"ScanSkip grey", [](auto& c) { c.ScanSkip = 2; }, check([](auto& f) { return f.Check6; }), "2"},
        };
        // Each case gets a fresh fixture and its own guard. The scripted message box makes any
        // dialog that appears during the load fail the test.
        for (const Case& c : cases) {
            test::CHEditFixture data;
            c.set(data.AddChannel(3));
            test::RecordGuard guard;
            test::ScriptedMsgBox noBoxes;
            ui::FrmCHEdit form;
            // Shown text is compared by hand, so the failure message can name the field and what
            // the dialog actually showed.
            QVERIFY2(c.shown(form) == c.expected, qPrintable(QStringLiteral("%1: %2").arg(c.field, c.shown(form))));
            // An empty Changed() means the load wrote nothing back to the channel table, even
            // though it repaired the values on display.
            QCOMPARE(guard.Changed(), QString());
        }
    }

    // The report loads the dialog hidden, with whatever CurCHNo holds, and reads its captions and
    // lists as the texts of the channel fields.
    void hiddenLoadForTheReport_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("entryNo");
        // CurCHNo 0 is its value before any grid edit, so the report may load the dialog on entry
        // 0.
        QTest::newRow("English, before any grid edit") << int(core::kEnglish) << 0;
        QTest::newRow("Chinese, a channel") << int(core::kChinese) << 3;
    }
    void hiddenLoadForTheReport()
    {
        QFETCH(int, language);
        QFETCH(int, entryNo);
        test::CHEditFixture data{int16_t(language)};
        data.AddChannel(3).TxPower = 3;
        core::CurCHNo = int16_t(entryNo);
        test::RecordGuard guard;
        test::ScriptedMsgBox noBoxes;
        {
            ui::FrmCHEdit form;
            QVERIFY(!form.isVisible());
            // Each caption is paired with its expected text. Checking that the expected text is
            // non-empty stops a missing text from passing as two empty strings.
            const QList<std::pair<QString, QString>> captions = {
                {form.Label1[2]->text(), Text(1103)},
                {form.Label2[4]->text(), Text(1110)},
                {form.Label2[5]->text(), Text(1107) + " " + Text(1112)},
                {form.Label2[6]->text(), Text(1742)},
                {form.Label2[7]->text(), Text(1743)},
                {form.Label2[8]->text(), Text(1744)},
                {form.Label2[9]->text(), Text(1745)},
                {form.Label2[10]->text(), Text(1107) + " " + Text(1113)},
                {form.Label2[13]->text(), Text(1717)},
                {form.Check1->text(), Text(1105)},
                {form.Check4[0]->text(), Text(1207)},
                {form.Check4[1]->text(), Text(1114)},
                {form.Check5->text(), Text(1746)},
                {form.Check6->text(), Text(1111)},
            };
            for (const auto& [caption, expected] : captions) {
                QVERIFY(!expected.isEmpty());
                QCOMPARE(caption, expected);
            }
            QCOMPARE(Items(form.Combo2), (QStringList{Text(1210), "-", "+"}));
            QCOMPARE(Items(form.Combo1[0]), core::StepList(core::BandCode));
            QCOMPARE(Items(form.Combo1[1]), (QStringList{"25KHz", "20KHz", "12.5KHz"}));
            QCOMPARE(Items(form.Combo1[2]), (QStringList{Text(1204), Text(1221), Text(1205)}));
            QCOMPARE(Items(form.Combo1[6]), (QStringList{Text(1755), Text(1756)}));
            const QStringList pttId{Text(1755), Text(1765), Text(1766), Text(1767)};
            QCOMPARE(Items(form.Combo1[7]), pttId);
            QCOMPARE(Items(form.Combo1[8]), pttId);
            const QStringList squelch = Items(form.Combo1[11]);
            QCOMPARE(squelch, (QStringList{Text(1784), Text(1785), Text(1786), Text(1787), Text(1788)}));
            QCOMPARE(QSet<QString>(squelch.begin(), squelch.end()).size(), 5);  // OK finds a mode by its text
            QCOMPARE(Items(form.Combo1[13]), (QStringList{Text(1755), "Repeater", "Busy"}));
            // Every PTT-ID, squelch and extra-display item must carry text, because the report
            // prints them as field values.
            for (const QString& item : pttId + squelch + Items(form.Combo1[12]))
                QVERIFY(!item.isEmpty());
            QVERIFY(!form.windowTitle().isEmpty() && !form.Check2[0]->text().isEmpty());
        }
        // The guard is read after the form has been destroyed, so neither the hidden load nor the
        // teardown may touch the table.
        QCOMPARE(guard.Changed(), QString());
    }
};

// QTEST_MAIN is used rather than the GUI-less main because the tests build widgets and need a full
// application object.
QTEST_MAIN(TstCHEditDisplay)
#include "tst_ch_edit_display.moc"
