// The channel dialog's OK: the entry is overwritten, appended or deleted, the row redrawn and the
// channel references re-pointed; refusals leave everything as it was with the dialog open.
#include "ui/channels/frm_ch_edit.h"

#include "core/lang_tables.h"

#include "ch_edit_fixture.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace zv;
using test::Choose;
using test::ShowActive;

namespace {

// A channel with every field set to a value its control offers.
core::CHDataType& AddFullChannel(int16_t entryNo)
{
    core::CHDataType& ch = test::CHEditFixture::AddChannel(entryNo);
    ch.ScanSkip = 1;
    ch.TxOffset = QStringLiteral("000060000");
    ch.OffsetDir = 2;
    ch.CHName = QStringLiteral("ABCDEFG");
    ch.StepIndex = 3;
    ch.TxInhibit = 1;
    ch.Bandwidth = 2;
    ch.En_CDCSS_Hi = ch.De_CDCSS_Hi = 1;
    ch.SigRelation = 1;
    ch.Spare68 = ch.Spare70 = ch.Spare84 = ch.Spare100 = ch.Spare124 = 0x5A5A;
    ch.TxPower = 1;
    ch.De_CTC_Type = 2;
    ch.De_CDCSS = 83;
    ch.De_CDCSS_Inv = 1;
    ch.En_CTC_Type = 1;
    ch.En_CTCSS = 12;
    ch.Compander = 1;
    ch.OptSignal = 1;
    ch.DTMFCode = 4;
    ch.OptSigPttID = 1;
    ch.Reverse = 1;
    ch.Scrambler = 1;
    ch.DTMFPttID = 2;
    ch.SqlMode = 3;
    ch.ExtraDisplay = 5;
    ch.BusyLock = 2;
    ch.PttIDDecode = 1;
    ch.PttIDCode = QStringLiteral("12345");
    return ch;
}

}  // namespace

// Test functions for what the channel dialog's OK does to the table and to its references, run by
// QTEST_MAIN at the end of the file.
class TstCHEditOk : public QObject {
    Q_OBJECT

private slots:
    // Tests set CurCHNo before building a form, and this resets it after every test function so
    // one test's entry number does not carry into the next.
    void cleanup() { core::CurCHNo = 0; }

    // Load and OK with nothing touched: the entry comes back as it was, but for the repairs the
    // display makes of what its controls cannot show.
    void okUntouchedKeepsTheEntryButForTheRepairs()
    {
        // Each case pairs a change made to the stored channel with the change OK is expected to
        // make of it.
        struct Case {
            const char* name;
            std::function<void(core::CHDataType&)> stored;    // applied to the full channel
            std::function<void(core::CHDataType&)> repaired;  // what OK makes of it
        };
        // A no-op on both sides: the channel exactly as AddFullChannel sets it must come back
        // unchanged.
        const auto same = [](core::CHDataType&) {};
        const QList<Case> cases = {
            {"every field set", same, same},
            {"power 3", [](auto& c) { c.TxPower = 3; }, [](auto& c) { c.TxPower = 2; }},
            {"display 3", [](auto& c) { c.ExtraDisplay = 3; }, [](auto& c) { c.ExtraDisplay = 0; }},
            {"both PTT-IDs", [](auto& c) { c.FiveTonePttID = 1; }, [](auto& c) { c.DTMFPttID = 0, c.FiveTonePttID = 1; }},
            {"reverse and talkaround", [](auto& c) { c.Talkaround = 1; },
             [](auto& c) { c.Reverse = 0, c.Talkaround = 1, c.SqlMode = 3; }},
            // The DTMF code memory list shows only for DTMF: otherwise it holds nothing, stored as 0.
            {"kind not offered", [](auto& c) { c.OptSignal = 3; core::FiveToneEnabled = 0; },
             [](auto& c) { c.OptSignal = 0, c.SqlMode = 0, c.DTMFCode = 0; }},
            {"code not in use", [](auto& c) { c.OptSignal = 2, c.TwoToneCode = 4; },
             [](auto& c) { c.TwoToneCode = 0, c.DTMFCode = 0; }},
            {"out-of-list values",
             [](auto& c) { c.StepIndex = 12, c.Bandwidth = 3, c.En_CTCSS = 60, c.De_CDCSS = 600, c.DTMFCode = 20; },
             [](auto& c) { c.StepIndex = 0, c.Bandwidth = 0, c.En_CTCSS = 0, c.De_CDCSS = 0, c.DTMFCode = 0; }},
            {"out-of-list types",
             [](auto& c) { c.De_CTC_Type = 3, c.OptSignal = 9, c.OffsetDir = 5, c.Scrambler = 4; },
             [](auto& c) {
                 // A decode type of 3 is not in the list, so the type falls to none, and the DCS
                 // code and inversion held by the list it hid are cleared with it.
                 c.De_CTC_Type = 0, c.De_CDCSS = 0, c.De_CDCSS_Inv = 0;  // no decode tone: its list unset
                 // OptSignal 9 is not offered, so the kind falls back to 0, and the DTMF code and
                 // squelch mode that depend on it are reset too.
                 c.OptSignal = 0, c.DTMFCode = 0, c.SqlMode = 0, c.Scrambler = 0;
                 // Direction 5 is not offered, so the direction falls to 0 and the offset string
                 // is zeroed to match.
                 c.OffsetDir = 0, c.TxOffset = QStringLiteral("000000000");  // shown as no offset
             }},
            {"NUL name", [](auto& c) { c.CHName = QString(QChar(0)) + QStringLiteral("BCDEFG"); },
             [](auto& c) { c.CHName = QStringLiteral("       "); }},
        };
        // Each case gets its own fixture, channel and form, so one case's stored change is never
        // the next case's starting point.
        for (const Case& c : cases) {
            test::CHEditFixture data;
            core::CHDataType& ch = AddFullChannel(12);
            c.stored(ch);
            // The copy is taken after the stored change, so the repair alters only the expectation
            // and never the table.
            core::CHDataType expected = ch;
            c.repaired(expected);
            // The scripted box is given no expected messages, because OK on an untouched entry is
            // meant to show none.
            test::ScriptedMsgBox noBoxes;
            ui::FrmCHEdit form;
            form.CommandOK->click();
            // QVERIFY2 passes the case name, so a failure shows which repair went wrong.
            QVERIFY2(core::CHData[0] == expected, c.name);
            // The count stays at 1 because OK overwrites the entry in place and does not append a
            // second one.
            QCOMPARE(core::RadioData.CHCount, int16_t(1));
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
    }

    // A memory channel and the PA entry are both deleted by clearing RX, while the VFO entry 203
    // is refused in refusalsKeepTheDialogOpen.
    void clearingTheRxBoxDeletesTheEntry_data()
    {
        QTest::addColumn<int>("entryNo");
        QTest::newRow("memory channel") << 3;
        QTest::newRow("PA") << 201;
    }
    void clearingTheRxBoxDeletesTheEntry()
    {
        QFETCH(int, entryNo);
        test::CHEditFixture data;
        data.AddChannel(3);
        data.AddChannel(201);
        data.AddChannel(7);
        core::RadioData.FunData.Alert.AlarmCH = 3;
        core::RadioData.FunData.Scan.PriorityCH1 = 3;
        // Opt2 is checked against alarm - 1, so it holds the channel number less one. Deleting 3
        // therefore takes it from 2 to 6.
        core::RadioData.FunData.Option.Opt2 = 2;
        core::CurCHNo = int16_t(entryNo);
        ui::FrmCHEdit form;
        // Clearing the RX box is the only edit made, and it alone turns OK into a delete.
        form.Text1[0]->clear();
        form.CommandOK->click();

        QVERIFY(!core::IsCHExist(int16_t(entryNo)));
        QCOMPARE(core::RadioData.CHCount, int16_t(2));
        // redrawnRow is the entry number the fixture was asked to redraw, and a deleted entry's
        // row is still redrawn.
        QCOMPARE(data.redrawnRow, entryNo);
        // References to a deleted channel name the last memory channel now.
        const int alarm = entryNo == 3 ? 7 : 3;
        QCOMPARE(int(core::RadioData.FunData.Alert.AlarmCH), alarm);
        QCOMPARE(int(core::RadioData.FunData.Scan.PriorityCH1), alarm);
        QCOMPARE(int(core::RadioData.FunData.Option.Opt2), alarm - 1);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    // Entry 9 is never added and its RX box is left empty, so OK has nothing to store.
    void emptyRxOnAMissingEntryStoresNothing()
    {
        test::CHEditFixture data;
        core::CurCHNo = 9;
        // The guard is taken before the form is built, and an empty Changed() means nothing in the
        // stored data differs afterwards.
        test::RecordGuard guard;
        ui::FrmCHEdit form;
        form.CommandOK->click();
        QCOMPARE(guard.Changed(), QString());
        // The row is redrawn even though nothing was stored.
        QCOMPARE(data.redrawnRow, 9);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void refusalsKeepTheDialogOpen_data()
    {
        QTest::addColumn<int>("entryNo");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A VFO entry with RX emptied is refused outright. Bad RX text puts focus back on the RX
        // box Text1_0, and bad TX text puts it on Text1_10.
        QTest::newRow("VFO emptied") << 203 << "" << "" << core::MsgVFONull[1] << "Text1_0";
        QTest::newRow("RX two points") << 3 << "145.1.2" << "145" << core::MsgNotNumeric[1] << "Text1_0";
        QTest::newRow("TX letters") << 3 << "145" << "14a" << core::MsgNotNumeric[1] << "Text1_10";
    }
    void refusalsKeepTheDialogOpen()
    {
        QFETCH(int, entryNo);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        test::CHEditFixture data;
        data.AddChannel(int16_t(entryNo));
        test::RecordGuard guard;
        ui::FrmCHEdit form;
        // The form is shown and activated because QApplication::focusWidget only reports focus
        // inside the active window.
        ShowActive(form);
        form.Text1[0]->setText(rx);
        form.Text1[10]->setText(tx);
        {
            // The scripted box lives only across the click, so the message it expects belongs to
            // this one OK.
            test::ScriptedMsgBox boxes;
            boxes.expect(message);
            form.CommandOK->click();
        }
        QVERIFY(form.isVisible());
        QCOMPARE(guard.Changed(), QString());
        // redraws counts row redraws, and a refused OK must make none.
        QCOMPARE(data.redraws, 0);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        const auto* box = form.findChild<QLineEdit*>(focus);
        // The refused box has its whole text selected, so typing replaces it.
        QCOMPARE(box->selectedText(), box->text());
    }

    // Entry 150 is new, and only RX and the PTT-ID code are filled in.
    void newEntryIsAppendedFromItsRxAlone()
    {
        test::CHEditFixture data;
        data.AddChannel(3);
        core::CurCHNo = 150;
        ui::FrmCHEdit form;
        form.Text1[0]->setText(QStringLiteral("145.5"));
        form.Text2->setText(QStringLiteral("12"));
        form.CommandOK->click();
        QCOMPARE(core::RadioData.CHCount, int16_t(2));
        const core::CHDataType& ch = core::CHData[1];
        QCOMPARE(ch.CHNo, int16_t(150));
        // The frequency is stored as nine digits with five decimals, so 145.5 becomes 014550000.
        QCOMPARE(ch.RxFre, QStringLiteral("014550000"));
        QCOMPARE(ch.OffsetDir, int16_t(0));  // an empty TX box: TX = RX
        QCOMPARE(ch.TxOffset, QStringLiteral("000000000"));
        // The PTT-ID code is padded on the right with zeros to five digits, so "12" becomes
        // "12000", and the box is rewritten with the padded text.
        QCOMPARE(ch.PttIDCode, QStringLiteral("12000"));
        QCOMPARE(form.Text2->text(), QStringLiteral("12000"));
        QCOMPARE(data.redrawnRow, 150);
    }

    // Lists whose positions are not the stored values: the value comes from the item's text.
    void listsStoredByTheirTexts()
    {
        test::CHEditFixture data;
        // With DTMF disabled the kinds list offers fewer items, so the item at position 1 is
        // stored as kind 2, which is read from its text and not from its index.
        core::DTMFEnabled = 0;
        data.AddChannel(3);
        ui::FrmCHEdit form;
        Choose(form.Combo1[4], 1);  // "2Tone", the second kind offered
        // A signalling kind alone offers modes 0 and 2, so the second mode offered is stored as 2.
        QCOMPARE(form.Combo1[9]->count(), 2);
        Choose(form.Combo1[9], 1);  // signalling squelch, the second mode offered
        form.CommandOK->click();
        QCOMPARE(core::CHData[0].OptSignal, int16_t(2));
        // No code was picked from the 2-tone list, and 0 is stored.
        QCOMPARE(core::CHData[0].TwoToneCode, int16_t(0));
        QCOMPARE(core::CHData[0].SqlMode, int16_t(2));
    }

    void overwritingAMissingEntrySaysSo()
    {
        test::CHEditFixture data;
        data.AddChannel(3);
        ui::FrmCHEdit form;
        test::RecordGuard guard;
        test::ScriptedMsgBox boxes;
        // The not-found message is taken from the table entry for the current LangIndex.
        boxes.expect(core::MsgNoFindData[core::LangIndex]);
        // ModifyUFreData is called directly with 9, which has no entry, so it reports the miss and
        // writes nothing.
        form.ModifyUFreData(9);
        QCOMPARE(guard.Changed(), QString());
    }

    void greyReverseStoresCarrierSquelch()
    {
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        ch.Reverse = 2;
        ch.De_CTC_Type = 1;
        ch.SqlMode = 1;
        ui::FrmCHEdit form;
        // Reverse 2 is the grey state, and the squelch list then shows no selection at all.
        QCOMPARE(form.Combo1[9]->currentIndex(), -1);
        form.CommandOK->click();
        // With nothing selected, OK stores squelch mode 0 and leaves the grey Reverse value of 2
        // as it was.
        QCOMPARE(core::CHData[0].SqlMode, int16_t(0));
        QCOMPARE(core::CHData[0].Reverse, int16_t(2));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstCHEditOk)
#include "tst_ch_edit_ok.moc"
