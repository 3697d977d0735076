// Channel references of the option, alarm and scan records, and code indexes into the 2-tone and
// 5-tone lists, re-pointed after channels or lists change.
#include "core/channel_refs.h"
#include "core/channel_table.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"

#include <QTest>

using namespace zv::core;

namespace {

// Entries keep the order given. Several checks depend on the last memory channel in table order,
// not the highest number.
void Fill(const QList<int>& numbers)
{
    ResetChannelTable();
    for (int no : numbers) {
        CHDataType ch = GetEmptyCHData(int16_t(no));
        ch.Used = 1;
        QVERIFY(AppendCH(ch));
    }
}

// The four channel references: option position, alarm, priority 1, priority 2.
using References = QList<int>;

// Opt2 is 16-bit signed and the other three are 8-bit unsigned, so only Opt2 can hold negative or
// large values.
void SetReferences(const References& r)
{
    FunDataType& fun = RadioData.FunData;
    fun.Option.Opt2 = int16_t(r[0]);
    fun.Alert.AlarmCH = uint8_t(r[1]);
    fun.Scan.PriorityCH1 = uint8_t(r[2]);
    fun.Scan.PriorityCH2 = uint8_t(r[3]);
}

// Returns the four references in the same order SetReferences takes them.
References GetReferences()
{
    const FunDataType& fun = RadioData.FunData;
    return {fun.Option.Opt2, fun.Alert.AlarmCH, fun.Scan.PriorityCH1, fun.Scan.PriorityCH2};
}

// Only the listed items of both code lists are in use.
void UseItems(const QList<int>& twoTone, const QList<int>& fiveTone)
{
    // EmptyFlag 0 marks an item in use and 1 marks it empty.
    for (int i = 0; i < kTwoToneItemCount; ++i)
        RadioData.FunData.TwoTone.Items[i].EmptyFlag = twoTone.contains(i) ? 0 : 1;
    for (int i = 0; i < kFiveToneItemCount; ++i)
        RadioData.FunData.FiveTone.Items[i].EmptyFlag = fiveTone.contains(i) ? 0 : 1;
}

}  // namespace

// Tests how channel references and tone code indexes are re-pointed.
class TestChannelRefs : public QObject {
    Q_OBJECT

    int m_redraws = 0;

private slots:
    // The hook counts redraws. cleanup clears it, so the lambda capturing this is never called
    // later.
    void init()
    {
        ResetRecords();
        ResetChannelTable();
        m_redraws = 0;
        MainWindow() = {};
        MainWindow().ReShowListByData = [this] { ++m_redraws; };
    }
    void cleanup() { MainWindow() = {}; }

    // Opt2 stores the channel number minus one, while the alarm and scan fields store the number
    // itself. After deleting 2, Opt2 and the alarm and priority 1 fields move to channel 9, giving
    // 8, 9, 9. Priority 2 still names 3.
    void deletingTheReferencedChannel()
    {
        Fill({1, 2, 3, 9, 201, 202, 203});
        SetReferences({1, 2, 2, 3});  // the option record names entry 2 as position 1
        CheckFunCHRef();
        QCOMPARE(GetReferences(), (References{1, 2, 2, 3}));

        DeleteCH(2);
        CheckFunCHRef();
        // The last memory channel in table order is 9; entry 3 is still there.
        QCOMPARE(GetReferences(), (References{8, 9, 9, 3}));
    }

    // Opt2 may name PA (200) or PB (201) while they exist, but never VFO. Alarm and scan accept
    // memory channels only, and 0 stays 0. Example {6,7,203}: alarm 5 names the absent channel 5,
    // so it becomes 7. Opt2 5 names channel 6, which exists, so it stays 5. Out-of-range values,
    // like absent ones, fall back to the last memory channel. With none left, every reference
    // becomes 0.
    void channelReferences_data()
    {
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<References>("before");
        QTest::addColumn<References>("after");
        QTest::newRow("existing channels stay") << QList<int>{1, 5, 9, 203} << References{4, 9, 1, 5}
                                                << References{4, 9, 1, 5};
        QTest::newRow("last in table order, not the highest")
            << QList<int>{9, 1, 5} << References{6, 7, 7, 3} << References{4, 5, 5, 5};
        QTest::newRow("PA and PB kept") << QList<int>{1, 201, 202} << References{200, 1, 1, 1}
                                        << References{200, 1, 1, 1};
        QTest::newRow("PB kept") << QList<int>{1, 202} << References{201, 1, 1, 1} << References{201, 1, 1, 1};
        QTest::newRow("PA gone") << QList<int>{1, 3, 202, 203} << References{200, 1, 1, 1}
                                 << References{2, 1, 1, 1};
        QTest::newRow("VFO is no choice") << QList<int>{1, 3, 203} << References{202, 203, 203, 203}
                                          << References{2, 3, 3, 3};
        QTest::newRow("alarm and scan name memory channels only")
            << QList<int>{4, 201, 202} << References{3, 201, 202, 201} << References{3, 4, 4, 4};
        QTest::newRow("none stays none without entry 1") << QList<int>{4, 5} << References{3, 0, 0, 0}
                                                         << References{3, 0, 0, 0};
        QTest::newRow("the entry itself counts, not the next")
            << QList<int>{6, 7, 203} << References{5, 5, 6, 7} << References{5, 7, 6, 7};
        QTest::newRow("no memory channel left") << QList<int>{201, 202, 203} << References{3, 4, 4, 1}
                                                << References{0, 0, 0, 0};
        QTest::newRow("PA kept with no memory channel")
            << QList<int>{201, 202, 203} << References{200, 0, 0, 0} << References{200, 0, 0, 0};
        QTest::newRow("empty table") << QList<int>{} << References{200, 9, 0, 255} << References{0, 0, 0, 0};
        QTest::newRow("far outside the lists") << QList<int>{1, 2} << References{32767, 255, 250, 201}
                                               << References{1, 2, 2, 2};
        QTest::newRow("negative option position") << QList<int>{1, 2} << References{-32768, 1, 1, 1}
                                                  << References{1, 1, 1, 1};
        QTest::newRow("option position -1 is no channel")
            << QList<int>{1, 2} << References{-1, 1, 1, 1} << References{1, 1, 1, 1};
    }
    void channelReferences()
    {
        QFETCH(QList<int>, entries);
        QFETCH(References, before);
        QFETCH(References, after);
        Fill(entries);
        SetReferences(before);
        CheckFunCHRef();
        QCOMPARE(GetReferences(), after);
        // Fixing channel references never redraws the list.
        QCOMPARE(m_redraws, 0);
    }

    // 2-tone items 3, 7 and 31 and 5-tone items 10 and 99 are in use.
    void channelCodeIndexes_data()
    {
        // Signal 2 uses the 2-tone index and 3 the 5-tone index. 0 and 1 leave both, even when
        // they point at empty items. An index that is empty or out of range, above or below,
        // becomes the first item in use (3 or 10), not the nearest one; empty 4 becomes 3.
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("twoTone");
        QTest::addColumn<int>("fiveTone");
        QTest::addColumn<int>("twoToneAfter");
        QTest::addColumn<int>("fiveToneAfter");
        QTest::newRow("2-tone item in use") << 2 << 7 << 55 << 7 << 55;
        QTest::newRow("2-tone last item in use") << 2 << 31 << 55 << 31 << 55;
        QTest::newRow("2-tone item emptied") << 2 << 4 << 55 << 3 << 55;
        QTest::newRow("2-tone index above the list") << 2 << 32 << 55 << 3 << 55;
        QTest::newRow("2-tone index far above") << 2 << 255 << 55 << 3 << 55;
        QTest::newRow("2-tone negative index") << 2 << -1 << 55 << 3 << 55;
        QTest::newRow("5-tone item in use") << 3 << 40 << 99 << 40 << 99;
        QTest::newRow("5-tone item emptied") << 3 << 40 << 11 << 40 << 10;
        QTest::newRow("5-tone index above the list") << 3 << 40 << 100 << 40 << 10;
        QTest::newRow("no signalling keeps both") << 0 << 4 << 200 << 4 << 200;
        QTest::newRow("DTMF keeps both") << 1 << 40 << 11 << 40 << 11;
    }
    void channelCodeIndexes()
    {
        QFETCH(int, signal);
        QFETCH(int, twoTone);
        QFETCH(int, fiveTone);
        QFETCH(int, twoToneAfter);
        QFETCH(int, fiveToneAfter);
        UseItems({3, 7, 31}, {10, 99});
        Fill({1, 2});
        CHData[1].OptSignal = int16_t(signal);
        CHData[1].TwoToneCode = int16_t(twoTone);
        CHData[1].FiveToneCode = int16_t(fiveTone);
        const CHDataType untouched = CHData[0];

        // Only entry 1 is fixed here. Entry 0 must come out unchanged, and the check redraws the
        // list once.
        CheckCHToneCodeRef();
        QCOMPARE(CHData[1].TwoToneCode, int16_t(twoToneAfter));
        QCOMPARE(CHData[1].FiveToneCode, int16_t(fiveToneAfter));
        QCOMPARE(CHData[0], untouched);
        QCOMPARE(m_redraws, 1);
    }

    // Type 2 makes the index a 5-tone item and is fixed like the channel codes. Types 1 and 0 keep
    // the value whatever it is.
    void alarmCodeIndex_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("after");
        QTest::newRow("5-tone item in use") << 2 << 99 << 99;
        QTest::newRow("5-tone item emptied") << 2 << 15 << 10;
        QTest::newRow("5-tone index above the list") << 2 << 200 << 10;
        QTest::newRow("DTMF code number stays") << 1 << 15 << 15;
        QTest::newRow("no ID code stays") << 0 << 200 << 200;
    }
    void alarmCodeIndex()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(int, after);
        UseItems({}, {10, 99});
        RadioData.FunData.Alert.IDCodeType = uint8_t(type);
        RadioData.FunData.Alert.IDCodeIndex = uint8_t(index);
        CheckAlertToneRef();
        QCOMPARE(int(RadioData.FunData.Alert.IDCodeIndex), after);
        QCOMPARE(m_redraws, 0);
    }

    // With no item in use, both lookups return -1 when given -1. The checks store 0 instead, in
    // channels and in the alarm alike.
    void everyItemEmptiedGivesIndexZero()
    {
        UseItems({}, {});
        QCOMPARE(GetFirstTwoToneItem(-1), int16_t(-1));
        QCOMPARE(GetFirstFiveToneItem(-1), int16_t(-1));
        Fill({1, 2});
        CHData[0].OptSignal = 2;
        CHData[0].TwoToneCode = 5;
        CHData[1].OptSignal = 3;
        CHData[1].FiveToneCode = 9;
        RadioData.FunData.Alert.IDCodeType = 2;
        RadioData.FunData.Alert.IDCodeIndex = 9;

        CheckCHToneCodeRef();
        CheckAlertToneRef();
        QCOMPARE(CHData[0].TwoToneCode, int16_t(0));
        QCOMPARE(CHData[1].FiveToneCode, int16_t(0));
        QCOMPARE(RadioData.FunData.Alert.IDCodeIndex, uint8_t(0));
    }
};

QTEST_GUILESS_MAIN(TestChannelRefs)
#include "tst_channel_refs.moc"
