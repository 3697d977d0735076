// The batch editor's apply button as a user presses it: the boxes it reads are repaired and show
// it, the range boxes keep their texts, the table changes, the channel references follow the
// clearing, and the main window redraws once.
#include "core/data_compare.h"
#include "core/data_snapshot.h"
#include "tests/ui/channels/batch_fixture.h"
#include "ui/channels/frm_ch_batch.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>

using namespace zv;

namespace {

// The items ticked, as the item boxes leave the flags.
void Tick(std::initializer_list<int> items)
{
    test::SetFlags(items);
}

QStringList RxOf(int firstNo, int lastNo)
{
    QStringList rx;
    for (int no = firstNo; no <= lastNo; ++no) {
        const int16_t position = core::FindCHIndex(int16_t(no));
        rx << (position < 0 ? QStringLiteral("-") : core::CHData[size_t(position)].RxFre);
    }
    return rx;
}

QList<int> EntryNumbers()
{
    QList<int> numbers;
    for (int position = 0; position < core::UsedCHCount(); ++position)
        numbers << core::CHData[size_t(position)].CHNo;
    return numbers;
}

}  // namespace

class TstFrmCHBatchApply : public QObject {
    Q_OBJECT

private slots:
    // Channels 5 to 2 at a start that needs its repair: the box shows the repaired frequency,
    // the range boxes keep their texts, channels 2..5 step up from it, the data counts as modified.
    void applyOverAReversedRange()
    {
        test::BatchState state;
        core::SaveDataSnapshot();
        Tick({0});
        ui::FrmCHBatch form;
        form.Option1[1]->click();
        form.Text1[0]->setText(QStringLiteral("5"));
        form.Text1[1]->setText(QStringLiteral("2"));
        form.Text2[ui::kRxStart]->setText(QStringLiteral("145.0031"));
        form.Text2[ui::kRxStep]->setText(QStringLiteral("12.5"));
        form.CommandApply->click();

        QCOMPARE(form.Text2[ui::kRxStart]->text(), QStringLiteral("145.00250"));
        QCOMPARE(form.Text1[0]->text(), QStringLiteral("5"));
        QCOMPARE(form.Text1[1]->text(), QStringLiteral("2"));
        QCOMPARE(RxOf(2, 7), QStringList({"-", "014500250", "014501500", "014502750", "014504000", "-"}));
        QCOMPARE(state.redraws, 1);
        QVERIFY(core::IsDataModified());
        form.CommandApply->click();  // the dialog stays for the next apply
        QCOMPARE(state.redraws, 2);
    }

    // Only the boxes of ticked items are repaired; an apply with nothing ticked still clears and
    // redraws once.
    void nothingTickedClearsAndRedraws()
    {
        test::BatchState state;
        for (int no = 1; no <= 30; ++no)
            core::AddCHData(int16_t(no), QStringLiteral("145"));
        Tick({});
        ui::FrmCHBatch form;
        form.Text2[ui::kRxStart]->setText(QString());
        form.Option1[1]->click();
        form.Text1[0]->setText(QStringLiteral("10"));
        form.Text1[1]->setText(QStringLiteral("19"));
        form.Check4->click();
        form.CommandApply->click();
        QCOMPARE(form.Text2[ui::kRxStart]->text(), QString());
        QCOMPARE(EntryNumbers(), (QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        QCOMPARE(state.redraws, 1);
    }

    // The clearing leaves "PA", "PB" and "VFO", and the option, alarm and scan references name
    // channels that are still there.
    void clearingRepointsTheChannelReferences()
    {
        test::BatchState state;
        for (int no = 1; no <= 30; ++no)
            core::AddCHData(int16_t(no), QStringLiteral("145"));
        for (int no : {201, 202, 203})
            core::AddCHData(int16_t(no), QStringLiteral("146"));
        core::FunDataType& fun = core::RadioData.FunData;
        fun.Option.Opt2 = 4;  // channel "4", entry 5
        fun.Alert.AlarmCH = 25;
        fun.Scan.PriorityCH1 = 3;
        fun.Scan.PriorityCH2 = 15;
        Tick({});
        ui::FrmCHBatch form;
        form.Option1[1]->click();
        form.Text1[0]->setText(QStringLiteral("19"));
        form.Text1[1]->setText(QStringLiteral("10"));
        form.Check4->click();
        form.CommandApply->click();
        QCOMPARE(EntryNumbers(), (QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 201, 202, 203}));
        QCOMPARE(int(fun.Option.Opt2), 19);
        QCOMPARE(int(fun.Alert.AlarmCH), 20);
        QCOMPARE(int(fun.Scan.PriorityCH1), 20);
        QCOMPARE(int(fun.Scan.PriorityCH2), 15);
    }

    // Every item over all channels of new data, random tones both ways: 200 channels, each tone
    // an item of the list, and not all the same.
    void everyItemOverAllChannels()
    {
        test::BatchState state;
        ui::InitBatchFun();
        ui::FrmCHBatch form;
        form.Text2[ui::kRxStart]->setText(QStringLiteral("150"));
        form.Text2[ui::kRxStep]->setText(QStringLiteral("25"));
        form.Check3[0]->click();
        form.Check3[2]->click();
        form.Check3[1]->click();
        form.Option6[1]->click();
        form.Text2[ui::kName]->setText(QStringLiteral("CH"));
        form.Text2[ui::kStartID]->setText(QStringLiteral("001"));
        form.Text2[ui::kIDStep]->setText(QStringLiteral("1"));
        test::Pick(form.Combo1[6], 1);
        form.CommandApply->click();

        QCOMPARE(form.Text2[ui::kRxStart]->text(), QStringLiteral("150.00000"));
        QCOMPARE(core::UsedCHCount(), 200);
        QSet<int> tones;
        for (int position = 0; position < 200; ++position) {
            const core::CHDataType& ch = core::CHData[size_t(position)];
            QVERIFY(ch.De_CTC_Type >= 0 && ch.De_CTC_Type <= 2 && ch.En_CTC_Type >= 0 && ch.En_CTC_Type <= 2);
            QVERIFY(ch.De_CTCSS >= 0 && ch.De_CTCSS <= 50 && ch.De_CDCSS >= 0 && ch.De_CDCSS <= 511);
            QCOMPARE(int(ch.SqlMode), ch.De_CTC_Type != 0 ? 1 : 0);  // no signalling: a tone allows mode 1
            tones << ch.De_CTC_Type * 10000 + ch.De_CTCSS * 1000 + ch.De_CDCSS;
        }
        QVERIFY(tones.size() > 1);
        QCOMPARE(core::CHData[0].CHName, QStringLiteral("CH001  "));
        QCOMPARE(core::CHData[199].RxFre, QStringLiteral("015497500"));
        QCOMPARE(state.redraws, 1);
    }
};

QTEST_MAIN(TstFrmCHBatchApply)
#include "tst_frm_ch_batch_apply.moc"
