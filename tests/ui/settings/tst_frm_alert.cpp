// The emergency alarm dialog: what it shows of each byte, its ID code list, the rules between its
// lists, what OK stores (the hidden lone-worker group too), Cancel, and its hidden load.

#include "platform/forms/list_controls.h"
#include "platform/forms/context_help.h"
#include "support/record_guard.h"
#include "ui/settings/frm_alert.h"
#include "function_dialog_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zv;
using test::Pick;

namespace {

// Returns a reference into the global function data, so each test sets what the dialog loads
// through it and reads back what OK stored.
core::AlertDataType& Alert()
{
    return core::RadioData.FunData.Alert;
}

// A code length of 3 is enough for the ID code list to count a memory as holding digits; memories
// are zero-based, so memory 0 is listed as M1.
void SetDTMFCodes(std::initializer_list<int> memories)
{
    for (int m : memories)
        core::RadioData.FunData.DTMF.CodeList[size_t(m)].CodeLen = 3;
}

// An EmptyFlag of 0 puts an item in use; the ID code list shows such items by their own number, so
// item 42 shows as "42".
void SetFiveToneItemsInUse(std::initializer_list<int> items)
{
    for (int n : items)
        core::RadioData.FunData.FiveTone.Items[size_t(n)].EmptyFlag = 0;
}

}  // namespace

class TestFrmAlert : public QObject {
    Q_OBJECT
private slots:
    // What each stored byte shows, and what OK without a change stores for it.
    void showAndStore_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("shown");  // Combo1(0..9) but 7, Check1 (0/1), Combo2(0..1)
        QTest::addColumn<QByteArray>("afterOK");
        // type, ID type, ID index, alarm, TX, RX time, CH select, CH, cycle, auto detect, pre-alert, lone worker
        QTest::newRow("defaults: times 0 show 1, channel 0 the lowest")
            << QByteArray::fromHex("00 00 00 00 00 00 00 00 00 00 01 05")
            << QStringList{"Siren Only", "None", "", "1", "1", "1", "Assigned Channel", "2", "Continuous", "0", "1", "5"}
            << QByteArray::fromHex("00 00 00 01 01 01 00 03 00 00 01 05");
        // Out-of-range bytes fall back: type 9, ID type 5 and channel select 3 show their first
        // items and store 0, auto detect 2 shows 0, pre-alert 0 shows 1, and lone worker 4 is
        // shown and stored as 5, while 255 times and cycle 128 pass through unchanged.
        QTest::newRow("values past their lists show the first item")
            << QByteArray::fromHex("09 05 07 ff 10 20 03 0c 80 02 00 04")
            << QStringList{"Siren Only", "None", "", "255", "16", "32", "Assigned Channel", "11", "128", "0", "1", "5"}
            << QByteArray::fromHex("00 00 00 ff 10 20 00 0c 80 00 01 05");
        QTest::newRow("the highest times and cycle")
            << QByteArray::fromHex("03 00 00 ff ff ff 01 04 ff 01 fe ff")
            << QStringList{"Silent Call with Voice", "None", "", "255", "255", "255", "Current Channel", "3", "255", "1", "254", "255"}
            << QByteArray::fromHex("03 00 00 ff ff ff 01 04 ff 01 fe ff");
        QTest::newRow("pre-alert 255 past its list")
            << QByteArray::fromHex("00 00 00 05 05 05 00 04 01 00 ff 05")
            << QStringList{"Siren Only", "None", "", "5", "5", "5", "Assigned Channel", "3", "1", "0", "1", "5"}
            << QByteArray::fromHex("00 00 00 05 05 05 00 04 01 00 01 05");
    }
    void showAndStore()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, afterOK);
        test::FunctionDialogState s;
        // The channel list shows each memory channel one lower, so with 12, 3 and 4 it holds "2",
        // "3" and "11"; a stored 0, as in the defaults row, shows the lowest "2" and OK then
        // stores 3.
        test::AddChannels({12, 3, 4, 201});
        Alert() = core::ReadAlertData(stored);
        ui::FrmAlert form;
        QStringList texts;
        // Index 7 is skipped: that list stays hidden and empty, as the hidden-load check below
        // shows.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9})
            texts << form.Combo1[size_t(i)]->currentText();
        texts << QString::number(int(form.Check1->checkState() == Qt::Checked)) << form.Combo2[0]->currentText()
              << form.Combo2[1]->currentText();
        QCOMPARE(texts, shown);
        QCOMPARE(core::WriteAlertData(Alert()), stored);  // nothing stored before OK
        form.CommandOK->click();
        // Compared as spaced hex so a failure prints which of the twelve bytes differs.
        QCOMPARE(core::WriteAlertData(Alert()).toHex(' '), afterOK.toHex(' '));
    }

    // The channel list shows memory channels one lower than their number, leaves 201 out, and
    // gives 0 once no channel is left.
    void channelListHoldsMemoryChannelsOnce()
    {
        test::FunctionDialogState s;
        test::AddChannels({12, 3, 201});
        {
            // The first dialog lives in its own block so it is destroyed before the channels are
            // deleted and a second one opens.
            ui::FrmAlert form;
            QCOMPARE(platform::ComboItems(form.Combo1[8]), (QStringList{"2", "11"}));
            // Index 1 is "11", and OK stores channel 12, undoing the one-lower display.
            Pick(form.Combo1[8], 1);
            form.CommandOK->click();
        }
        QCOMPARE(Alert().AlarmCH, uint8_t(12));

        // With both memory channels deleted the list is empty with no selection, and OK then
        // stores 0.
        core::DeleteCH(3);
        core::DeleteCH(12);
        ui::FrmAlert form;
        QCOMPARE(form.Combo1[8]->count(), 0);
        QCOMPARE(form.Combo1[8]->currentIndex(), -1);
        form.CommandOK->click();
        QCOMPARE(Alert().AlarmCH, uint8_t(0));
    }

    void idCodeList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("dtmf");      // code memories holding digits
        QTest::addColumn<QList<int>>("fiveTone");  // items in use
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("storedIndex");
        // Memories 0, 4 and 15 list as M1, M5 and M16; stored index 4 finds M5 and is stored back
        // unchanged.
        QTest::newRow("DTMF memories with digits") << 1 << 4 << QList<int>{0, 4, 15} << QList<int>{}
                                                   << QStringList{"M1", "M5", "M16"} << "M5" << 4;
        // Index 2 holds no digits, so the first item M4 is shown and OK stores its memory, 3.
        QTest::newRow("a DTMF memory without digits shows the first") << 1 << 2 << QList<int>{3, 9} << QList<int>{}
                                                                      << QStringList{"M4", "M10"} << "M4" << 3;
        QTest::newRow("no DTMF digits: empty, stores 0") << 1 << 6 << QList<int>{} << QList<int>{} << QStringList{}
                                                         << "" << 0;
        QTest::newRow("5-tone items in use") << 2 << 42 << QList<int>{} << QList<int>{7, 42, 99}
                                             << QStringList{"7", "42", "99"} << "42" << 42;
        // Even with no 5-tone item in use the list holds one item "0", unlike the empty DTMF list.
        QTest::newRow("no 5-tone in use: the single 0") << 2 << 42 << QList<int>{} << QList<int>{} << QStringList{"0"}
                                                        << "0" << 0;
        // ID type 0 leaves the list empty although a DTMF memory and a 5-tone item are in use, and
        // OK stores index 0.
        QTest::newRow("no ID code: empty") << 0 << 5 << QList<int>{1} << QList<int>{1} << QStringList{} << "" << 0;
    }
    void idCodeList()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QList<int>, dtmf);
        QFETCH(QList<int>, fiveTone);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QFETCH(int, storedIndex);
        test::FunctionDialogState s;
        // The data columns are QLists, so the helpers are called one value at a time.
        for (int m : dtmf)
            SetDTMFCodes({m});
        for (int n : fiveTone)
            SetFiveToneItemsInUse({n});
        Alert().IDCodeType = uint8_t(type);
        Alert().IDCodeIndex = uint8_t(index);
        ui::FrmAlert form;
        QCOMPARE(platform::ComboItems(form.Combo1[2]), items);
        QCOMPARE(form.Combo1[2]->currentText(), shown);
        form.CommandOK->click();
        QCOMPARE(Alert().IDCodeType, uint8_t(type));
        QCOMPARE(Alert().IDCodeIndex, uint8_t(storedIndex));
    }

    // A switch of the type rebuilds the list and looks up the index the dialog opened with.
    void typeSwitchLooksUpTheOpeningIndex()
    {
        test::FunctionDialogState s;
        SetDTMFCodes({2, 7});
        SetFiveToneItemsInUse({1, 7, 30});
        Alert().AlarmType = 1;
        Alert().IDCodeType = 1;
        Alert().IDCodeIndex = 7;
        ui::FrmAlert form;
        QCOMPARE(form.Combo1[2]->currentText(), QStringLiteral("M8"));
        // M3 is picked first so the switch to 5-tone shows it ignores the pick and looks up the
        // opening index 7.
        Pick(form.Combo1[2], 0);
        Pick(form.Combo1[1], 2);
        QCOMPARE(platform::ComboItems(form.Combo1[2]), (QStringList{"1", "7", "30"}));
        QCOMPARE(form.Combo1[2]->currentText(), QStringLiteral("7"));
        // Type None empties the list, and OK then stores type 0 and index 0.
        Pick(form.Combo1[1], 0);
        QCOMPARE(form.Combo1[2]->count(), 0);
        form.CommandOK->click();
        QCOMPARE(Alert().IDCodeType, uint8_t(0));
        QCOMPARE(Alert().IDCodeIndex, uint8_t(0));
    }

    void rulesBetweenLists()
    {
        test::FunctionDialogState s;
        Alert().AlarmCHSelect = 1;
        ui::FrmAlert form;
        // One mark per Combo1 list in index order: '+' for enabled, '-' for grey.
        auto enabled = [&form] {
            QString marks;
            for (QComboBox* combo : form.Combo1)
                marks += combo->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
            return marks;
        };
        QCOMPARE(enabled(), QStringLiteral("+--+--+--+"));  // a local alarm; the channel list grey
        Pick(form.Combo1[0], 2);
        // Alarm type 2 enables lists 1, 2 and 4 to 6 and greys 3; lists 7 and 8 stay grey while
        // channel select is Current Channel.
        QCOMPARE(enabled(), QStringLiteral("+++-+++--+"));
        Pick(form.Combo1[6], 0);
        // Assigned Channel enables lists 7 and 8.
        QCOMPARE(enabled(), QStringLiteral("+++-++++++"));
        // Grey lists are stored all the same.
        Pick(form.Combo1[4], 9);
        Pick(form.Combo1[0], 0);
        form.CommandOK->click();
        QCOMPARE(Alert().AlarmTxTime, uint8_t(10));
        QCOMPARE(Alert().AlarmCHSelect, uint8_t(0));
    }

    void cancelWritesNothing()
    {
        test::FunctionDialogState s;
        test::AddChannels({5});
        // Both are values the load shows repaired (auto detect 2 as 0, pre-alert 0 as 1), so
        // Cancel must leave the unrepaired bytes.
        Alert().LoneWorkerAutoDetect = 2;
        Alert().PreAlertTime = 0;
        const QByteArray before = core::WriteAlertData(Alert());
        ui::FrmAlert form;
        Pick(form.Combo1[0], 3);
        // Combo1[9] is the cycle list.
        Pick(form.Combo1[9], 200);
        form.CommandCancel->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(core::WriteAlertData(Alert()), before);
    }

    // The report loads the dialog hidden and reads its captions and list texts; the lone-worker
    // group is never shown, yet filled.
    void hiddenLoadForTheReport()
    {
        test::FunctionDialogState s;
        test::AddChannels({3});
        SetFiveToneItemsInUse({5});
        // Type 2 with 5-tone ID item 5, channel 3 shown as "2", auto detect 2, pre-alert 10 and
        // lone worker 11.
        Alert() = core::ReadAlertData(QByteArray::fromHex("02 02 05 03 04 05 00 03 07 02 0a 0b"));
        // Changed() is compared with an empty string after the dialog is destroyed, so neither the
        // hidden load nor the close may alter the record.
        test::RecordGuard guard;
        {
            ui::FrmAlert form;
            QCOMPARE(form.windowTitle(), core::GetLangText(2600));
            // Each list caption is language text 2602 plus its index.
            for (int i = 0; i < ui::kAlertListCount; ++i)
                QCOMPARE(form.Label1[size_t(i)]->text(), core::GetLangText(2602 + i));
            QCOMPARE(form.Combo1[1]->currentText(), QStringLiteral("5Tone"));
            QCOMPARE(form.Combo1[2]->currentText(), QStringLiteral("5"));
            QCOMPARE(form.Combo1[8]->currentText(), QStringLiteral("2"));
            QCOMPARE(form.Frame1->title(), core::GetLangText(2612));
            QCOMPARE(form.Check1->text(), core::GetLangText(2613));
            QCOMPARE(form.Check1->checkState(), Qt::Unchecked);  // 2 shows off
            QCOMPARE(form.Label2[1]->text(), core::GetLangText(2615));
            QCOMPARE(form.Combo2[0]->currentText(), QStringLiteral("10"));
            QCOMPARE(form.Combo2[1]->currentText(), QStringLiteral("11"));
            QVERIFY(form.Frame1->isHidden());
            QVERIFY(form.Combo1[7]->isHidden() && form.Label1[7]->isHidden());
            QCOMPARE(form.Combo1[7]->count(), 0);
            // The dialog's edit copy holds auto detect as 0 while the record still holds 2.
            QCOMPARE(form.AlertEdit.LoneWorkerAutoDetect, uint8_t(0));
            QCOMPARE(platform::HelpContextID(&form), 3600);
        }
        QCOMPARE(guard.Changed(), QString());
    }

    // Under Chinese the captions come from the language text, and list items are translated too.
    void chineseCaptions()
    {
        test::FunctionDialogState s(core::kChinese);
        ui::FrmAlert form;
        QCOMPARE(form.windowTitle(), core::GetLangText(2600));
        QCOMPARE(form.CommandCancel->text(), core::GetLangText(102));
        for (QLabel* label : form.Label1)
            QVERIFY(!label->text().isEmpty());
        // The first ID type item is the Chinese text for None.
        QCOMPARE(form.Combo1[1]->itemText(0), QString::fromUtf8("无"));
    }
};

QTEST_MAIN(TestFrmAlert)
#include "tst_frm_alert.moc"
