// The scan dialog: its lists, the greying by scan and priority mode, the revert choices a mode
// offers, the repairs its opening stores, and what OK stores.

#include "platform/forms/modal.h"
#include "platform/forms/list_controls.h"
#include "support/record_guard.h"
#include "ui/settings/frm_scan.h"
#include "function_dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zv;
using test::Pick;

namespace {

// Returns a reference into the live radio data, not the dialog's copy. Writing it sets what the
// next dialog loads, and reading it after OK shows what was stored.
core::ScanDataType& Scan()
{
    return core::RadioData.FunData.Scan;
}

// Which of Combo1(1..12) and Check1 the user can change, as a text of 13 marks: "+" on, "-" grey.
QString Enabled(const ui::FrmScan& form)
{
    QString marks;
    // Index 0 is left out because greyingByMode picks the scan mode there. The marks run from
    // Combo1[1] onward, in order.
    for (int i = 1; i < ui::kScanListCount; ++i)
        marks += form.Combo1[size_t(i)]->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    return marks + (form.Check1->isEnabled() ? QLatin1Char('+') : QLatin1Char('-'));
}

}  // namespace

class TestFrmScan : public QObject {
    Q_OBJECT
private slots:
    void lists()
    {
        test::FunctionDialogState s;
        // Entries 1, 3 and 12 show below as "0", "2" and "11": one less than the entry, in rising
        // order. Entries 201 and 203 get no item, as in the "no memory channel" case of
        // okStoresWhatTheListsShow.
        test::AddChannels({12, 3, 201, 203, 1});
        core::CHData[1].Used = 0;  // the used flag does not count
        ui::FrmScan form;
        QCOMPARE(form.windowTitle(), core::GetLangText(2400));
        QCOMPARE(platform::ComboItems(form.Combo1[2]), (QStringList{"0", "2", "11"}));
        // Combo1[2] and Combo1[4] hold the same channel list; okStoresTheUsersChoices picks from
        // Combo1[4] to set PriorityCH2.
        QCOMPARE(platform::ComboItems(form.Combo1[4]), platform::ComboItems(form.Combo1[2]));
        QCOMPARE(form.Combo1[1]->itemText(3), QStringLiteral("Priority1 + Priority2"));
        // Combo2 holds all eight revert texts and stays hidden (checked last). The tests read it
        // to name a stored RevertCH by its full index.
        QCOMPARE(form.Combo2->count(), 8);
        QCOMPARE(form.Combo2->itemText(6), QStringLiteral("Priority1 + Talkback"));
        // 46 items run from 0.5 to 5.0 in steps of 0.1, since (5.0 - 0.5) / 0.1 + 1 = 46.
        // Combo1[10] starts at 0.1, which gives 50.
        QCOMPARE(form.Combo1[7]->count(), 46);
        QCOMPARE(form.Combo1[7]->itemText(0), QStringLiteral("0.5"));
        QCOMPARE(form.Combo1[7]->itemText(45), QStringLiteral("5.0"));
        QCOMPARE(form.Combo1[10]->count(), 50);
        QCOMPARE(form.Combo1[10]->itemText(0), QStringLiteral("0.1"));
        QCOMPARE(form.Combo1[10]->itemText(49), QStringLiteral("5.0"));
        // These items go in steps of 25: (6375 - 50) / 25 + 1 = 254.
        QCOMPARE(form.Combo1[12]->count(), 254);
        QCOMPARE(form.Combo1[12]->itemText(0), QStringLiteral("50"));
        QCOMPARE(form.Combo1[12]->itemText(253), QStringLiteral("6375"));
        for (int i : {3, 5, 11, 12})
            QVERIFY(form.Combo1[size_t(i)]->isHidden() && form.Label1[size_t(i)]->isHidden());
        QVERIFY(form.Combo2->isHidden());
    }

    void greyingByMode_data()
    {
        QTest::addColumn<int>("scanMode");
        QTest::addColumn<int>("priorityMode");
        QTest::addColumn<QString>("enabled");  // Combo1(1..12), Check1
        // revertItems is the count of Combo1[6]: 4 with priority mode 0, 6 with mode 1 or 2, and 8
        // with mode 3, whether scanning is on or not.
        QTest::addColumn<int>("revertItems");
        QTest::newRow("scan off: all grey") << 0 << 3 << "-------------" << 8;
        // Marks 2 to 5 are Combo1[2] to [5]. Mode 1 enables 2 and 3, mode 2 enables 4 and 5, and
        // mode 3 enables all four.
        QTest::newRow("no priority channel") << 1 << 0 << "+----++++++++" << 4;
        QTest::newRow("priority channel 1") << 1 << 1 << "+++--++++++++" << 6;
        QTest::newRow("priority channel 2") << 1 << 2 << "+--++++++++++" << 6;
        QTest::newRow("both") << 1 << 3 << "+++++++++++++" << 8;
    }
    void greyingByMode()
    {
        QFETCH(int, scanMode);
        QFETCH(int, priorityMode);
        QFETCH(QString, enabled);
        QFETCH(int, revertItems);
        test::FunctionDialogState s;
        {
            ui::FrmScan form;  // opened off, then switched by the user
            Pick(form.Combo1[0], scanMode);
            Pick(form.Combo1[1], priorityMode);
            QCOMPARE(Enabled(form), enabled);
            QCOMPARE(form.Combo1[6]->count(), revertItems);
        }
        // The first form is gone at the closing brace. Storing the same modes now checks that
        // loading them greys the same lists as the user's picks did.
        Scan().ScanMode = uint8_t(scanMode);
        Scan().PriorityMode = uint8_t(priorityMode);
        ui::FrmScan form;
        QCOMPARE(Enabled(form), enabled);
    }

    // Mode 3 offers every revert choice; mode 1 keeps those it offers and falls back to the first.
    void revertChoiceFollowsThePriorityMode_data()
    {
        QTest::addColumn<int>("revert");
        QTest::addColumn<int>("kept");
        QTest::newRow("priority channel 1 is offered") << 2 << 2;
        QTest::newRow("priority channel 1 with talkback is offered") << 6 << 6;
        QTest::newRow("priority channel 2 is not") << 3 << 0;
        QTest::newRow("priority channel 2 with talkback is not") << 7 << 0;
    }
    void revertChoiceFollowsThePriorityMode()
    {
        QFETCH(int, revert);
        QFETCH(int, kept);
        test::FunctionDialogState s;
        Scan().ScanMode = 1;
        Scan().PriorityMode = 3;
        Scan().RevertCH = uint8_t(revert);
        ui::FrmScan form;
        // Combo1[6] numbers its items differently in each priority mode, so its text is checked
        // against Combo2's item at the full stored index.
        QCOMPARE(form.Combo1[6]->currentText(), form.Combo2->itemText(revert));
        Pick(form.Combo1[1], 1);
        // The pick already changes the edit copy ScanEdit; OK then writes it to the stored data.
        QCOMPARE(form.ScanEdit.RevertCH, uint8_t(kept));
        QCOMPARE(form.Combo1[6]->currentText(), form.Combo2->itemText(kept));
        form.CommandOK->click();
        QCOMPARE(Scan().RevertCH, uint8_t(kept));
        QCOMPARE(Scan().PriorityMode, uint8_t(1));
    }

    // The dialog repairs the entry tone and a revert choice its mode does not offer as it opens, and
    // stores them as it opens: they stand after Cancel. Loading it without opening it stores nothing.
    void openingStoresItsRepairsEvenOnCancel()
    {
        test::FunctionDialogState s;
        core::ScanDataType& scan = Scan();
        scan.ScanEntryTone = 2;
        scan.PriorityMode = 0;
        scan.RevertCH = 2;
        scan.LookBackTimeA = 46;
        scan.DwellTime = 0;
        scan.PriorityGroup1 = 9;
        scan.PriorityGroup2 = 8;
        scan.PriorityCH1 = 0;
        // This snapshot of all radio data shows after the cancelled dialog that only the two
        // repaired fields differ.
        const core::RadioDataType before = core::RadioData;
        {
            test::RecordGuard guard;
            ui::FrmScan hidden;
            QCOMPARE(guard.Changed(), QString());
        }
        // The modal hook takes the user's place while the dialog runs: it switches scanning on and
        // cancels. The previous hook is put back once ShowScanDialog returns.
        const platform::ModalHook previous = platform::SetModalHook([](QDialog& dialog) {
            auto& form = static_cast<ui::FrmScan&>(dialog);
            Pick(form.Combo1[0], 1);
            form.CommandCancel->click();
            return form.result();
        });
        ui::ShowScanDialog();
        platform::SetModalHook(previous);
        // Of the odd values set above, only the entry tone (2) and the revert choice (2, not
        // offered with priority mode 0) end as 0. Look-back 46 and dwell 0, which OK would change,
        // stay as set.
        core::ScanDataType expected = before.FunData.Scan;
        expected.ScanEntryTone = 0;
        expected.RevertCH = 0;
        QCOMPARE(scan, expected);
        QVERIFY(!(core::RadioData == before));  // counts as a change not yet saved
    }

    void okStoresWhatTheListsShow_data()
    {
        QTest::addColumn<QList<int>>("entryNos");
        QTest::addColumn<QByteArray>("stored");  // the 14 bytes before
        // These are the 14 bytes as WriteScanData gives them after OK. A channel byte holds the
        // entry number itself, so entry 5 is 05 in the first row.
        QTest::addColumn<QByteArray>("afterOK");
        // mode, priority mode, revert, look-back A, B, resume RX, TX, type, tone, dwell, group 1, CH 1, group 2, CH 2
        QTest::newRow("dwell 0 stores 2, look-back 46 stores 0")
            << QList<int>{5} << QByteArray::fromHex("01 00 00 2e 2d 31 01 03 00 00 07 00 07 00")
            << QByteArray::fromHex("01 00 00 00 2d 31 01 03 00 02 07 05 07 05");
        // Entries 9 and 4 are added in that order, yet 04 is stored: the first channel is the
        // lowest entry.
        QTest::newRow("priority channel 0 stores the first channel, even greyed")
            << QList<int>{9, 4} << QByteArray::fromHex("00 00 00 05 05 00 00 00 00 02 00 00 00 00")
            << QByteArray::fromHex("00 00 00 05 05 00 00 00 00 02 00 04 00 04");
        // Entry 201 gives no list item, so both channel bytes become 0, while revert 07 and dwell
        // ff stay.
        QTest::newRow("no memory channel: both 0")
            << QList<int>{201} << QByteArray::fromHex("01 03 07 05 05 00 00 00 01 ff 00 03 00 07")
            << QByteArray::fromHex("01 03 07 05 05 00 00 00 01 ff 00 00 00 00");
        // Entry 12 (0c) is in the list and stays. 99 (0x63) is not, so CH 2 takes the first
        // channel, 12.
        QTest::newRow("a channel not in the list stores the first")
            << QList<int>{12, 30} << QByteArray::fromHex("01 03 00 05 05 00 00 03 00 02 00 0c 00 63")
            << QByteArray::fromHex("01 03 00 05 05 00 00 03 00 02 00 0c 00 0c");
    }
    void okStoresWhatTheListsShow()
    {
        QFETCH(QList<int>, entryNos);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, afterOK);
        test::FunctionDialogState s;
        for (int entryNo : entryNos)
            test::AddChannels({entryNo});
        Scan() = core::ReadScanData(stored);
        ui::FrmScan form;
        form.CommandOK->click();
        // Hex with spaces makes a failed comparison show which byte differs.
        QCOMPARE(core::WriteScanData(Scan()).toHex(' '), afterOK.toHex(' '));
    }

    void okStoresTheUsersChoices()
    {
        test::FunctionDialogState s;
        test::AddChannels({3, 8});
        ui::FrmScan form;
        Pick(form.Combo1[0], 1);
        Pick(form.Combo1[1], 2);
        // Priority mode 2 enables Combo1[4], where index 1 is the second channel, entry 8.
        Pick(form.Combo1[4], 1);
        Pick(form.Combo1[6], 5);  // the sixth choice of mode 2: priority channel 2 with talkback
        // The index is stored as it is: item 49 gives RxResumeDelay 49.
        Pick(form.Combo1[9], 49);
        form.Check1->click();
        form.CommandOK->click();
        const core::ScanDataType& scan = Scan();
        QCOMPARE(scan.ScanMode, uint8_t(1));
        QCOMPARE(scan.PriorityMode, uint8_t(2));
        QCOMPARE(scan.PriorityCH2, uint8_t(8));
        QCOMPARE(scan.RevertCH, uint8_t(7));
        QCOMPARE(scan.RxResumeDelay, uint8_t(49));
        QCOMPARE(scan.ScanEntryTone, uint8_t(1));
    }
};

QTEST_MAIN(TestFrmScan)
#include "tst_frm_scan.moc"
