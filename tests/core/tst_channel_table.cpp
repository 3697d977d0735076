// The channel table: adding, finding and deleting entries, the clipboard, and the grid's cells.
#include "core/band.h"
#include "core/channel_clipboard.h"
#include "core/channel_fields.h"
#include "core/channel_table.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QTest>

#include <memory>

using namespace zv;
using namespace zv::core;

namespace {

using Change = void (*)(CHDataType&);

// A channel in use named "CH" and its number.
CHDataType Entry(int no)
{
    // RX is nine digits in units of 10 Hz, so 014500000 is 145 MHz. The name is padded to the full
    // name width, as stored entries are.
    CHDataType ch = GetEmptyCHData(int16_t(no));
    ch.Used = 1;
    ch.RxFre = QStringLiteral("014500000");
    ch.CHName = QStringLiteral("CH%1").arg(no).leftJustified(kCHNameWidth, u' ');
    return ch;
}

// Starts from an empty table and appends in the given order.
void Fill(const QList<int>& numbers)
{
    ResetChannelTable();
    for (int no : numbers)
        QVERIFY(AppendCH(Entry(no)));
}

// Reads only the first UsedCHCount slots; slots beyond them may hold stale entries.
QList<int> Numbers()
{
    QList<int> numbers;
    for (int i = 0; i < UsedCHCount(); ++i)
        numbers.append(CHData[i].CHNo);
    return numbers;
}

// The table as "number:name" in table order.
QString Listing()
{
    QStringList entries;
    for (int i = 0; i < UsedCHCount(); ++i)
        entries.append(QStringLiteral("%1:%2").arg(CHData[i].CHNo).arg(CHData[i].CHName.trimmed()));
    return entries.join(u' ');
}

// Selects a band and its limits, which the frequency checks clamp and align to.
void UseBand(int16_t code)
{
    BandCode = code;
    BandText = GetBandText(code);
    QVERIFY(SetFreLimitByBand());
}

}  // namespace

// Lets a function pointer travel in a data column; a null pointer means the edit is refused.
Q_DECLARE_METATYPE(Change)

class TestChannelTable : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    // Read once after the language reset and scripted once per expected warning.
    QString m_warning;

    void expectWarnings(test::ScriptedMsgBox& boxes, int count)
    {
        for (int i = 0; i < count; ++i)
            boxes.expect(m_warning);
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TestHome>();
        ResetLanguage();
        m_warning = GetLangText(2001);
        QVERIFY(!m_warning.isEmpty());
    }
    void cleanupTestCase() { m_home.reset(); }
    // Each test starts from an empty table and band 7, with limits 136 to 173.9975.
    void init()
    {
        ResetRecords();
        ResetChannelTable();
        ResetBand();
    }

    // Later entries shift down and keep their order. An absent number or an empty table changes
    // nothing.
    void deleteClosesTheGap_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("last") << QList<int>{1, 2, 3} << 3 << QList<int>{1, 2};
        QTest::newRow("middle") << QList<int>{1, 2, 3} << 2 << QList<int>{1, 3};
        QTest::newRow("first") << QList<int>{1, 2, 3} << 1 << QList<int>{2, 3};
        QTest::newRow("absent") << QList<int>{1, 2, 3} << 7 << QList<int>{1, 2, 3};
        QTest::newRow("empty table") << QList<int>{} << 1 << QList<int>{};
    }
    void deleteClosesTheGap()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, number);
        QFETCH(QList<int>, after);
        Fill(before);
        DeleteCH(int16_t(number));
        QCOMPARE(Numbers(), after);
        QVERIFY(!IsCHExist(int16_t(number)));
        // The slot freed at the end still holds the entry that was last.
        if (after.size() < before.size())
            QCOMPARE(CHData[after.size()], Entry(before.last()));
    }

    // FindCHIndex gives the slot, not the number. IsCHExist ignores Used, while IsCHUsed requires
    // it.
    void lookups()
    {
        Fill({5, 3, 201});
        CHData[1].Used = 0;
        QCOMPARE(FindCHIndex(201), int16_t(2));
        QCOMPARE(FindCHIndex(4), int16_t(-1));
        QVERIFY(IsCHExist(3));
        QVERIFY(!IsCHUsed(3));  // present but not in use
        QVERIFY(IsCHUsed(5));
        QVERIFY(!IsCHUsed(4));
    }

    // A present memory channel is kept. Otherwise, including for 0 and for PA, the result is the
    // last memory channel in table order, so 3 in {5,3,201}. With no memory channel the result is
    // 0.
    void validMemoryChannel_data()
    {
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("valid");
        QTest::newRow("absent: last in table order") << QList<int>{5, 3, 201} << 7 << 3;
        QTest::newRow("present") << QList<int>{5, 3, 201} << 5 << 5;
        QTest::newRow("zero") << QList<int>{5, 3, 201} << 0 << 3;
        QTest::newRow("PA is no memory channel") << QList<int>{5, 3, 201} << 201 << 3;
        QTest::newRow("top memory channel") << QList<int>{200, 3} << 200 << 200;
        QTest::newRow("only PA, PB, VFO") << QList<int>{201, 202, 203} << 1 << 0;
        QTest::newRow("empty table") << QList<int>{} << 1 << 0;
    }
    void validMemoryChannel()
    {
        QFETCH(QList<int>, entries);
        QFETCH(int, number);
        QFETCH(int, valid);
        Fill(entries);
        QCOMPARE(GetValidCHNo(int16_t(number)), int16_t(valid));
    }

    // Text is rounded to 100 Hz, half to even, then stored in 10 Hz units. 145.00625 gives
    // 1450062.5, which rounds down to 1450062 and is stored as 014500620; 145.00635 rounds up to
    // 014500640. 9999.99995 rounds to 100000000, which needs ten digits, so it is refused.
    void newEntryFromText_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole MHz") << "155" << true << "015500000";
        QTest::newRow("100 Hz kept") << "145.0001" << true << "014500010";
        QTest::newRow("half to even, down") << "145.00625" << true << "014500620";
        QTest::newRow("half to even, up") << "145.00635" << true << "014500640";
        QTest::newRow("top of the field") << "9999.9999" << true << "999999990";
        QTest::newRow("beyond the field") << "9999.99995" << false << "";
        QTest::newRow("negative") << "-1" << false << "";
        QTest::newRow("not a number") << "abc" << false << "";
        QTest::newRow("decimal comma") << "145,5" << false << "";
    }
    void newEntryFromText()
    {
        QFETCH(QString, rx);
        QFETCH(bool, added);
        QFETCH(QString, stored);
        QCOMPARE(AddCHData(12, rx), added);
        // A refused text adds nothing to the table.
        QCOMPARE(UsedCHCount(), added ? 1 : 0);
        if (!added)
            return;
        // These are the defaults AddCHData gives a new entry beside the frequency.
        CHDataType expected = GetEmptyCHData(12);
        expected.Used = 1;
        expected.ScanSkip = 1;
        expected.RxFre = stored;
        expected.CHName = QChar(0) + QString(6, u' ');
        expected.En_CTCSS = 20;
        expected.De_CTCSS = 20;
        QCOMPARE(CHData[0], expected);
    }

    // The VFO entry is placed near the middle of the RX range. For band 7 the midpoint is
    // 154.99875 and 155.00000 is stored. For band 48 434.9975 becomes 435, and for band 16
    // 245.49375 becomes 245.5.
    void defaultChannelAtMidBand_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("stored");
        QTest::newRow("136 - 173.9975") << 7 << "015500000";
        QTest::newRow("400 - 469.995") << 48 << "043500000";
        QTest::newRow("245 - 245.9875") << 16 << "024550000";
    }
    void defaultChannelAtMidBand()
    {
        QFETCH(int, band);
        QFETCH(QString, stored);
        UseBand(int16_t(band));
        QVERIFY(AddDefaultCH());
        QCOMPARE(CHData[0].CHNo, CHNoVFO);
        QCOMPARE(CHData[0].RxFre, stored);
    }

    // The frequency is aligned down, so 145.0001 becomes 145.0000 while 145.0025 stays. 500 is
    // above band 7 and becomes its top, 173.9975, with one warning. A non-number becomes the
    // band's low edge, 136, also with a warning.
    void channelWithFrequency_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("warnings");
        QTest::newRow("on the raster") << "145.0025" << "014500250" << 0;
        QTest::newRow("aligned down") << "145.0001" << "014500000" << 0;
        QTest::newRow("above the band") << "500" << "017399750" << 1;
        QTest::newRow("not a number") << "x" << "013600000" << 1;
    }
    void channelWithFrequency()
    {
        QFETCH(QString, rx);
        QFETCH(QString, stored);
        QFETCH(int, warnings);
        // Entry 3 leaves its hidden fields in the slot that the deletion frees.
        Fill({1, 2, 3});
        // After DeleteCH(2), entry 3 moves to slot 1 and slot 2 keeps a stale copy. AddCHWithFre
        // then reuses slot 2.
        CHData[2].Spare124 = 7;
        CHData[2].SigRelation = 1;
        CHData[2].De_CDCSS_Hi = 1;
        CHData[2].TxPower = 2;
        CHData[2].En_CTCSS = 9;
        DeleteCH(2);

        test::ScriptedMsgBox boxes;
        expectWarnings(boxes, warnings);
        QVERIFY(AddCHWithFre(9, rx));

        QCOMPARE(Numbers(), (QList<int>{1, 3, 9}));
        // The new entry resets TxPower and En_CTCSS. Spare124, SigRelation and De_CDCSS_Hi keep
        // what the slot held.
        CHDataType expected = GetEmptyCHData(9);
        expected.Used = 1;
        expected.RxFre = stored;
        expected.CHName = QChar(0) + QString(6, u' ');
        expected.Spare124 = 7;
        expected.SigRelation = 1;
        expected.De_CDCSS_Hi = 1;
        QCOMPARE(CHData[2], expected);
    }

    // Adds numbers 1 to kCHTableSize so the table is full, then copies channel 7 so a paste has
    // something to place.
    void addingIsRefusedSafely()
    {
        for (int no = 1; no <= kCHTableSize; ++no)
            QVERIFY(AddCHData(int16_t(no), QStringLiteral("150")));
        const CHTableType full = CHData;
        CopyCH(kChannelGrid, 7);

        // Every add path, and pasting onto a new number, returns a refusal without a box. The
        // count and every slot stay as they were.
        test::ScriptedMsgBox boxes;  // a refusal shows nothing
        QVERIFY(!AddCHData(204, QStringLiteral("150")));
        QVERIFY(!AddCHByNo(204));
        QVERIFY(!AddCHWithFre(204, QStringLiteral("150")));
        QVERIFY(!AppendCH(Entry(0)));
        PasteCH(kChannelGrid, 204);
        QCOMPARE(RadioData.CHCount, int16_t(kCHTableSize));
        QVERIFY(CHData == full);

        // A number already in the table is refused as well.
        Fill({1, 5});
        QVERIFY(!AddCHData(5, QStringLiteral("150")));
        QVERIFY(!AddCHWithFre(5, QStringLiteral("150")));
        // VFO 203 is added only once; a second call is a duplicate.
        QVERIFY(AddDefaultCH());
        QVERIFY(!AddDefaultCH());
        QCOMPARE(Numbers(), (QList<int>{1, 5, 203}));
    }

    // UsedCHCount clamps a damaged count to 0 to kCHTableSize. Lookups, adds and deletes then stay
    // inside the table, and DeleteCH leaves the count in range.
    void damagedCountStaysInsideTheTable_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("used");
        QTest::newRow("above the table") << 500 << kCHTableSize;
        QTest::newRow("negative") << -4 << 0;
    }
    void damagedCountStaysInsideTheTable()
    {
        QFETCH(int, count);
        QFETCH(int, used);
        for (int i = 0; i < kCHTableSize; ++i)
            CHData[i] = Entry(i + 1);
        RadioData.CHCount = int16_t(count);
        QCOMPARE(UsedCHCount(), used);
        QCOMPARE(FindCHIndex(kCHTableSize), int16_t(used == 0 ? -1 : kCHTableSize - 1));
        QCOMPARE(GetValidCHNo(0), int16_t(used == 0 ? 0 : MemCHCount));
        QCOMPARE(AddCHData(250, QStringLiteral("150")), used < kCHTableSize);
        DeleteCH(1);
        QVERIFY(RadioData.CHCount >= 0 && RadioData.CHCount <= kCHTableSize);
    }

    // Each script runs on the channels 1, 2, 3 in use and 4 not in use, with an empty clipboard:
    // C copy, X cut, V paste of the number that follows, on the channel grid or "@" another grid.
    void clipboard_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("clipNo");  // the clipboard's own number; 0 when it is empty
        // Pasting an empty clipboard deletes the target. A paste onto an existing number keeps
        // that number and slot but takes the clip's other fields. A paste onto an absent number
        // appends. Copying an absent or unused channel empties the clipboard. Cut deletes the
        // source, and the clip keeps its number, so X1 V9 gives 9:CH1 with clip number 1.
        QTest::newRow("paste with an empty clipboard deletes") << "V2" << "1:CH1 3:CH3 4:CH4" << 0;
        QTest::newRow("paste onto a channel keeps its place") << "C1 V3" << "1:CH1 2:CH2 3:CH1 4:CH4" << 1;
        QTest::newRow("one copy pasted to many rows")
            << "C2 V7 V8 V1" << "1:CH2 2:CH2 3:CH3 4:CH4 7:CH2 8:CH2" << 2;
        QTest::newRow("copy of an absent channel empties") << "C2 C9 V1" << "2:CH2 3:CH3 4:CH4" << 0;
        QTest::newRow("copy of a channel not in use empties") << "C2 C4 V3" << "1:CH1 2:CH2 4:CH4" << 0;
        QTest::newRow("cut and paste moves") << "X1 V9" << "2:CH2 3:CH3 4:CH4 9:CH1" << 1;
        QTest::newRow("cut of an absent channel empties") << "C1 X9 V2" << "1:CH1 3:CH3 4:CH4" << 0;
        QTest::newRow("other grids do nothing") << "C2@1 X1@2 C1 V3@1" << "1:CH1 2:CH2 3:CH3 4:CH4" << 1;
    }
    void clipboard()
    {
        QFETCH(QString, script);
        QFETCH(QString, table);
        QFETCH(int, clipNo);
        Fill({1, 2, 3, 4});
        CHData[3].Used = 0;
        // Each step is a letter, a channel number and an optional @grid. Any letter but C and X
        // pastes.
        for (const QString& step : script.split(u' ')) {
            const QStringList parts = step.mid(1).split(u'@');
            const auto no = int16_t(parts[0].toInt());
            const auto grid = int16_t(parts.size() > 1 ? parts[1].toInt() : kChannelGrid);
            switch (step[0].toLatin1()) {
            case 'C': CopyCH(grid, no); break;
            case 'X': CutCH(grid, no); break;
            default: PasteCH(grid, no); break;
            }
        }
        QCOMPARE(Listing(), table);
        // A clipboard not in use reports 0, whatever number it holds.
        QCOMPARE(CHClip.Used == 1 ? int(CHClip.CHNo) : 0, clipNo);
    }

    // Field names must match exactly, case and spaces included; otherwise the value is 0. A DCS
    // value is the code, plus 512 when the flag is positive. 19 inverted gives 531 and 511 gives
    // 1023. A code above 511 reads as 0, so code 600 with flag 2 gives 512. Flag -1 adds nothing.
    void toneValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("inverted");
        QTest::addColumn<int>("value");
        QTest::newRow("decode type") << "De_CTC_Type" << 19 << 1 << 1;
        QTest::newRow("decode CTCSS") << "De_CTCSS" << 19 << 1 << 12;
        QTest::newRow("encode type") << "En_CTC_Type" << 19 << 1 << 2;
        QTest::newRow("encode CTCSS") << "En_CTCSS" << 19 << 1 << 50;
        QTest::newRow("DCS inverted") << "En_CDCSS" << 19 << 1 << 531;
        QTest::newRow("DCS normal") << "De_CDCSS" << 19 << 0 << 19;
        QTest::newRow("top of the list") << "De_CDCSS" << 511 << 1 << 1023;
        QTest::newRow("code above 511 shown as 0") << "En_CDCSS" << 600 << 2 << 512;
        QTest::newRow("negative code and flag") << "De_CDCSS" << -3 << -1 << 0;
        QTest::newRow("flag beyond 16 bits of index") << "En_CDCSS" << 19 << 32767 << 531;
        QTest::newRow("name case counts") << "en_cdcss" << 19 << 1 << 0;
        QTest::newRow("name with a space") << "En_CDCSS " << 19 << 1 << 0;
    }
    void toneValue()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(int, inverted);
        QFETCH(int, value);
        CHDataType ch = Entry(6);
        ch.De_CTC_Type = 1;
        ch.De_CTCSS = 12;
        ch.En_CTC_Type = 2;
        ch.En_CTCSS = 50;
        ch.De_CDCSS = ch.En_CDCSS = int16_t(code);
        ch.De_CDCSS_Inv = ch.En_CDCSS_Inv = int16_t(inverted);
        QVERIFY(AppendCH(ch));
        QCOMPARE(GetCHToneValue(6, name), int16_t(value));
        // An absent channel reads 0 for any field.
        QCOMPARE(GetCHToneValue(7, name), int16_t(0));  // absent channel
    }

    // Values from a file or the radio that lie outside the editors' lists read as item 0.
    void toneValueOutsideItsList()
    {
        CHDataType ch = Entry(6);
        ch.De_CTC_Type = 3;
        ch.En_CTC_Type = -1;
        ch.De_CTCSS = 51;
        ch.En_CTCSS = 255;
        QVERIFY(AppendCH(ch));
        for (const char* name : {"De_CTC_Type", "En_CTC_Type", "De_CTCSS", "En_CTCSS"})
            QCOMPARE(GetCHToneValue(6, QLatin1String(name)), int16_t(0));
    }

    // Every field but the TX frequency; the change is applied to the entry as it was, with Used 1.
    // No change means the edit is refused and the entry stays as it was, Used included.
    void setField_data()
    {
        // Kind selects the tone meaning of fields 8 and 9: 0 sets the type, 1 a CTCSS item and 2
        // DCS. 145.0126 aligns down to 145.0125. A name stops at the NUL and is cut or padded to 7
        // characters. Power 2.5 rounds half to even to 2. Field 6, column 11 and kind 3 are
        // accepted but only set Used. DCS 531 splits into code 19 with its flag set.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Change>("change");
        const Change none = nullptr;
        QTest::newRow("RX aligned") << 1 << 0 << "145.0126" << Change([](CHDataType& c) { c.RxFre = "014501250"; });
        QTest::newRow("name cut") << 3 << 0 << "ABCDEFGHIJ" << Change([](CHDataType& c) { c.CHName = "ABCDEFG"; });
        QTest::newRow("name trimmed and padded")
            << 3 << 0 << QStringLiteral("AB") + QChar(0) + QStringLiteral("CD  ")
            << Change([](CHDataType& c) { c.CHName = "AB     "; });
        QTest::newRow("step") << 4 << 0 << "3" << Change([](CHDataType& c) { c.StepIndex = 3; });
        QTest::newRow("bandwidth") << 5 << 0 << "2" << Change([](CHDataType& c) { c.Bandwidth = 2; });
        QTest::newRow("signalling relation") << 6 << 0 << "1" << Change([](CHDataType&) {});
        QTest::newRow("power, half to even") << 7 << 0 << "2.5" << Change([](CHDataType& c) { c.TxPower = 2; });
        QTest::newRow("optional signalling") << 10 << 0 << "3" << Change([](CHDataType& c) { c.OptSignal = 3; });
        QTest::newRow("unknown column") << 11 << 0 << "x" << Change([](CHDataType&) {});
        QTest::newRow("decode type") << 8 << 0 << "2" << Change([](CHDataType& c) { c.De_CTC_Type = 2; });
        QTest::newRow("encode CTCSS") << 9 << 1 << "50" << Change([](CHDataType& c) { c.En_CTCSS = 50; });
        QTest::newRow("DCS to inverted")
            << 8 << 2 << "531" << Change([](CHDataType& c) { c.De_CDCSS = 19; c.De_CDCSS_Inv = 1; });
        QTest::newRow("DCS to normal")
            << 9 << 2 << "19" << Change([](CHDataType& c) { c.En_CDCSS = 19; c.En_CDCSS_Inv = 0; });
        QTest::newRow("DCS top of the list")
            << 8 << 2 << "1023" << Change([](CHDataType& c) { c.De_CDCSS = 511; c.De_CDCSS_Inv = 1; });
        QTest::newRow("unknown tone kind") << 8 << 3 << "5" << Change([](CHDataType&) {});
        QTest::newRow("DCS below the list") << 8 << 2 << "-1" << none;
        QTest::newRow("DCS above the list") << 9 << 2 << "1024" << none;
        QTest::newRow("CTCSS above the list") << 8 << 1 << "51" << none;
        QTest::newRow("not a number") << 4 << 0 << "abc" << none;
        QTest::newRow("beyond 16 bits") << 7 << 0 << "40000" << none;
        QTest::newRow("tone not a number") << 9 << 0 << "" << none;
    }
    void setField()
    {
        QFETCH(int, field);
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(Change, change);
        CHDataType before = Entry(8);
        before.Used = 0;
        before.De_CDCSS = 5;
        before.En_CDCSS = 100;
        before.En_CDCSS_Inv = 1;
        Fill({2});
        QVERIFY(AppendCH(before));

        test::ScriptedMsgBox boxes;
        QString edited = value;
        // True only when a change is given; a refused edit leaves Used at 0.
        QCOMPARE(SetCHFieldValue(8, edited, int16_t(field), int16_t(kind)), change != nullptr);
        CHDataType expected = before;
        if (change) {
            expected.Used = 1;
            change(expected);
        }
        QCOMPARE(CHData[1], expected);
        QCOMPARE(CHData[0], Entry(2));
        // These fields leave the caller's text as typed. Only the TX field rewrites it.
        QCOMPARE(edited, value);
    }

    // Editing an absent channel returns false and shows one box with the program title; the table
    // is unchanged.
    void setFieldOfAnAbsentChannel()
    {
        Fill({2});
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("No Find Data!"));
        QString value = QStringLiteral("3");
        QVERIFY(!SetCHFieldValue(5, value, kFieldStep, 0));
        QCOMPARE(boxes.shown().value(0).title, QStringLiteral("RV915"));
        QCOMPARE(Listing(), QStringLiteral("2:CH2"));
    }

    // The TX text becomes an offset of 9 digits with its direction; the value is rewritten.
    void setTxFrequency_data()
    {
        // The offset is the distance between RX and the aligned, clamped TX. Direction is 1 below
        // RX, 2 above and 0 when equal. In the band 2 row, TX may not exceed 145.9975, so TX 150
        // becomes 145.9975, giving 4.0025 below with one warning. An empty RX of FFFFFFFFF zeroes
        // the offset, shows an empty text and keeps direction 1.
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("warnings");
        QTest::newRow("equal") << 7 << "014500000" << "145" << "0.00000" << 0 << "000000000" << 0;
        QTest::newRow("below") << 7 << "014500000" << "144.4" << "0.60000" << 1 << "000060000" << 0;
        QTest::newRow("above") << 7 << "014500000" << "145.6" << "0.60000" << 2 << "000060000" << 0;
        QTest::newRow("aligned") << 7 << "014500000" << "145.6012" << "0.60000" << 2 << "000060000" << 0;
        QTest::newRow("above the band") << 7 << "014500000" << "180" << "28.99750" << 2 << "002899750" << 1;
        QTest::newRow("below the band") << 7 << "013650000" << "100" << "0.50000" << 1 << "000050000" << 1;
        QTest::newRow("narrow TX band, warned once")
            << 2 << "015000000" << "150" << "4.00250" << 1 << "000400250" << 1;
        QTest::newRow("empty RX keeps the direction") << 7 << "FFFFFFFFF" << "145" << "" << 1 << "000000000" << 0;
    }
    void setTxFrequency()
    {
        QFETCH(int, band);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, shown);
        QFETCH(int, direction);
        QFETCH(QString, offset);
        QFETCH(int, warnings);
        UseBand(int16_t(band));
        CHDataType ch = Entry(4);
        ch.RxFre = rx;
        // These preset values show which rows rewrite the direction and offset.
        ch.OffsetDir = 1;
        ch.TxOffset = QStringLiteral("000050000");
        Fill({});
        QVERIFY(AppendCH(ch));

        test::ScriptedMsgBox boxes;
        expectWarnings(boxes, warnings);
        QString value = tx;
        QVERIFY(SetCHFieldValue(4, value, kFieldTxFre, 0));
        QCOMPARE(value, shown);
        QCOMPARE(CHData[0].OffsetDir, int16_t(direction));
        QCOMPARE(CHData[0].TxOffset, offset);
        // Setting TX never alters the stored RX frequency.
        QCOMPARE(CHData[0].RxFre, rx);
    }
};

// No widgets are used, so no GUI application is built.
QTEST_GUILESS_MAIN(TestChannelTable)
#include "tst_channel_table.moc"
