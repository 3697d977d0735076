// The batch apply as a plain function over the channel table: the range, each edit item's fields,
// created entries, the clearing, and the tone and code-list texts it decodes.
#include "core/code_helpers.h"
#include "core/frequency_text.h"
#include "tests/ui/channels/batch_fixture.h"
#include "ui/channels/batch_apply.h"
#include "ui/channels/batch_lists.h"

#include <QtTest>

using namespace zv;
using ui::BatchApplyInput;

namespace {

// The items ticked, on the band's lower limit, with the tone lists of the dialog.
BatchApplyInput Input(std::initializer_list<int> items)
{
    // The range is left at the default of BatchApplyInput; rxCreatesTheMissingChannels expects
    // that default to cover 200 channels, numbered 1 to 200. Both starts sit on 136.00000, so with
    // no step every entry gets that frequency.
    BatchApplyInput in;
    for (int item : items)
        in.flags[size_t(item)] = 1;
    in.rxStart = QStringLiteral("136.00000");
    in.txStart = QStringLiteral("136.00000");
    // The stepped and random tone settings are positions in this list; the apply decodes the text
    // at that position into the tone fields, as in parseToneText.
    in.toneTexts = ui::BatchToneItems(QStringLiteral("None"));
    return in;
}

// Channels are typed from 0, but entries carry CHNo = channel + 1, so Range(in, 0, 3) sets the
// range to CHNo 1 to 4, as BatchRangeOf does for "0" to "3".
BatchApplyInput Range(BatchApplyInput in, int firstChannel, int lastChannel)
{
    in.range = {int16_t(firstChannel + 1), int16_t(lastChannel + 1)};
    return in;
}

core::CHDataType& Entry(int channel)
{
    // FindCHIndex gives the entry's position in CHData, or a negative value when no entry has that
    // number; qFatal ends the run instead of indexing with it.
    const int16_t position = core::FindCHIndex(int16_t(channel + 1));
    if (position < 0)
        qFatal("channel %d does not exist", channel);
    return core::CHData[size_t(position)];
}

// Channels in use at 145 MHz.
void AddChannels(int first, int last)
{
    // Entries are numbered channel + 1, to match Entry and Range.
    for (int channel = first; channel <= last; ++channel)
        core::AddCHData(int16_t(channel + 1), QStringLiteral("145"));
}

void Apply(const BatchApplyInput& in, uint32_t random = 0)
{
    // The random source returns the same value on every call, so random tone picks repeat from run
    // to run: 0 picks the list's first item and 0xFFFFFFFF its last.
    ui::ApplyBatch(in, [random] { return random; });
}

QStringList Field(int first, int last, QString core::CHDataType::*field)
{
    // Reads one QString member through the member pointer for each channel from first to last,
    // both included; a missing channel aborts through Entry.
    QStringList values;
    for (int channel = first; channel <= last; ++channel)
        values << Entry(channel).*field;
    return values;
}

}  // namespace

// Runs without a window: ApplyBatch and its helpers take a BatchApplyInput and act on the global
// channel table that BatchState resets for each test.
class TstBatchApply : public QObject {
    Q_OBJECT

private slots:
    void range_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // With all set, the typed numbers are ignored and the range is CHNo 1 to 200.
        QTest::newRow("all channels") << true << "5" << "2" << 1 << 200;
        QTest::newRow("0 to 199") << false << "0" << "199" << 1 << 200;
        // From above to: the ends are swapped, so "5" to "2" becomes CHNo 3 to 6.
        QTest::newRow("5 to 2: exchanged") << false << "5" << "2" << 3 << 6;
        QTest::newRow("one channel") << false << "7" << "7" << 8 << 8;
    }
    void range()
    {
        QFETCH(bool, all);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, first);
        QFETCH(int, last);
        // The numbers are typed as text and zero-based; the range holds one-based CHNo values.
        const ui::BatchRange range = ui::BatchRangeOf(all, from, to);
        QCOMPARE(int(range.first), first);
        QCOMPARE(int(range.last), last);
    }

    // The first entry of the range has k = 0, whichever way the range was typed.
    void reversedRangeStepsFromItsLowerEnd()
    {
        test::BatchState state;
        BatchApplyInput in = Input({0});
        // The range becomes CHNo 3 to 6, that is channels 2 to 5, and channel 2 is step 0.
        in.range = ui::BatchRangeOf(false, QStringLiteral("5"), QStringLiteral("2"));
        in.rxStart = QStringLiteral("145.00000");
        // Frequencies are stored as nine digits in 10 Hz units, so 12.5 kHz adds 1250: 145.00000
        // plus 3 steps gives 145.03750, stored "014503750".
        in.rxStep = QStringLiteral("12.5");
        Apply(in);
        // The empty table gains only the four entries of the range, since the RX item creates
        // missing channels.
        QCOMPARE(core::UsedCHCount(), 4);
        QCOMPARE(Field(2, 5, &core::CHDataType::RxFre),
                 QStringList({"014500000", "014501250", "014502500", "014503750"}));
    }

    // Channels 0 and 1 exist, 2 and 3 are created: each keeps all five decimals of its frequency.
    void rxFrequency_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("12.5 up") << "145.00000" << "12.5" << false
                                 << QStringList({"014500000", "014501250", "014502500", "014503750"});
        QTest::newRow("12.5 down") << "145.00000" << "12.5" << true
                                   << QStringList({"014500000", "014498750", "014497500", "014496250"});
        // 173.99000 plus one step would be 174.00250; entries 1 to 3 all hold 173.99750, so the
        // frequency stops there instead of stepping past the band.
        QTest::newRow("past the band's top") << "173.99000" << "12.5" << false
                                             << QStringList({"017399000", "017399750", "017399750", "017399750"});
        // Two steps down would give 135.99000, under the 136.00000 lower limit; channels 2 and 3
        // stay at 136.00000.
        QTest::newRow("below the band's bottom") << "136.01000" << "10" << true
                                                 << QStringList({"013601000", "013600000", "013600000", "013600000"});
        // With step 0 every entry keeps the start, and no rounding to a channel raster is
        // expected: 145.00833 is stored as "014500833".
        QTest::newRow("8.33 kHz point") << "145.00833" << "0" << false
                                        << QStringList({"014500833", "014500833", "014500833", "014500833"});
        QTest::newRow("6.25 kHz point") << "145.01875" << "0" << false
                                        << QStringList({"014501875", "014501875", "014501875", "014501875"});
    }
    void rxFrequency()
    {
        QFETCH(QString, start);
        QFETCH(QString, step);
        QFETCH(bool, down);
        QFETCH(QStringList, stored);
        test::BatchState state;
        AddChannels(0, 1);
        // Channels 0 and 1 exist and 2 and 3 do not, so each row checks both changed and created
        // entries.
        BatchApplyInput in = Range(Input({0}), 0, 3);
        in.rxStart = start;
        in.rxStep = step;
        in.rxDown = down;
        Apply(in);
        QCOMPARE(Field(0, 3, &core::CHDataType::RxFre), stored);
    }

    // An empty table: one entry per channel, appended in ascending order with the defaults of a new
    // channel, each then given the other ticked items.
    void rxCreatesTheMissingChannels()
    {
        test::BatchState state;
        // Item 0 is RX and item 7 sets the TX power from lists[2].
        BatchApplyInput in = Input({0, 7});
        in.lists[2] = 2;  // TX power low
        Apply(in);
        QCOMPARE(core::UsedCHCount(), 200);
        // Each created entry expects CHNo position + 1 and the new-channel values ScanSkip 1 and
        // De_CTCSS 20, besides the ticked items.
        for (int position = 0; position < 200; ++position) {
            const core::CHDataType& ch = core::CHData[size_t(position)];
            QCOMPARE(int(ch.CHNo), position + 1);
            QCOMPARE(ch.RxFre, QStringLiteral("013600000"));
            QCOMPARE(int(ch.Used), 1);
            QCOMPARE(int(ch.ScanSkip), 1);
            QCOMPARE(int(ch.De_CTCSS), 20);
            QCOMPARE(int(ch.TxPower), 2);
        }
    }

    void withoutRxMissingChannelsStayMissing()
    {
        test::BatchState state;
        core::AddCHData(2, QStringLiteral("145"));
        core::AddCHData(9, QStringLiteral("146"));
        // Item 5 sets StepIndex from lists[0]; without item 0 the apply only changes the two
        // existing entries.
        BatchApplyInput in = Input({5});
        in.lists[0] = 4;
        Apply(in);
        QCOMPARE(core::UsedCHCount(), 2);
        QCOMPARE(int(Entry(1).StepIndex), 4);
        QCOMPARE(int(Entry(8).StepIndex), 4);
    }

    // The TX item on one entry: what its offset direction and offset become.
    void txFrequency_data()
    {
        QTest::addColumn<int>("band");
        // OffsetDir results: 0 for TX equal to RX, 1 for minus and 2 for plus; TxOffset is stored
        // in the same nine-digit 10 Hz format as RxFre.
        QTest::addColumn<QString>("rx");  // stored
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("stored");
        const auto row = [](const char* name, int band, const char* rx, int mode, const char* offset, bool minus,
                            const char* start, int direction, const char* stored) {
            QTest::newRow(name) << band << QString::fromLatin1(rx) << mode << QString::fromLatin1(offset) << minus
                                << QString::fromLatin1(start) << direction << QString::fromLatin1(stored);
        };
        // Same as RX clears the offset to zero and direction 0; the start text "150" is ignored.
        row("same as RX", 7, "014500000", ui::kTxSameAsRx, "0.60000", false, "150", 0, "000000000");
        // 0.60000 MHz is 60000 units of 10 Hz, stored "000060000".
        row("offset plus", 7, "014500000", ui::kTxByOffset, "0.60000", false, "", 2, "000060000");
        row("offset minus", 7, "014500000", ui::kTxByOffset, "0.60000", true, "", 1, "000060000");
        // 136.50000 minus 1 MHz would be 135.50000; the expected offset of 0.5 MHz puts TX on
        // 136.00000.
        row("offset below TxFreLow", 7, "013650000", ui::kTxByOffset, "1.00000", true, "", 1, "000050000");
        // A 30000 MHz offset is expected to shrink to 0.99750 MHz, putting TX on 173.99750 above
        // the 173.00000 RX.
        row("offset past TxFreHigh", 7, "017300000", ui::kTxByOffset, "30000.00000", false, "", 2, "000099750");
        row("start equal to RX", 7, "014500000", ui::kTxFromStart, "", false, "145.00000", 0, "000000000");
        // TX 140 under RX 145 gives minus, with an offset of 5 MHz, "000500000".
        row("start below RX", 7, "014500000", ui::kTxFromStart, "", false, "140.00000", 1, "000500000");
        // On band 2 a zero plus offset from 136 MHz is raised to 8 MHz, putting TX on 144 MHz.
        row("band 2: TX only from 144 MHz", 2, "013600000", ui::kTxByOffset, "0.00000", false, "", 2, "000800000");
        // No RX to count from: the TX fields stay, and no message is shown.
        row("empty RX", 7, "FFFFFFFFF", ui::kTxByOffset, "0.60000", true, "", 2, "000012500");
        row("damaged RX", 7, "14500000X", ui::kTxFromStart, "", false, "150.00000", 2, "000012500");
    }
    void txFrequency()
    {
        QFETCH(int, band);
        QFETCH(QString, rx);
        QFETCH(int, mode);
        QFETCH(QString, offset);
        QFETCH(bool, minus);
        QFETCH(QString, start);
        QFETCH(int, direction);
        QFETCH(QString, stored);
        test::BatchState state;
        test::SelectBand(int16_t(band));
        AddChannels(0, 0);
        Entry(0).RxFre = rx;
        // These prior values differ from every computed result, so rows whose TX fields must stay
        // can be told apart.
        Entry(0).OffsetDir = 2;
        Entry(0).TxOffset = QStringLiteral("000012500");
        BatchApplyInput in = Range(Input({1}), 0, 0);
        in.txMode = mode;
        in.txOffset = offset;
        in.offsetMinus = minus;
        in.txStart = start;
        Apply(in);
        QCOMPARE(int(Entry(0).OffsetDir), direction);
        QCOMPARE(Entry(0).TxOffset, stored);
        // The TX item must not touch the stored RX frequency, not even an unreadable one.
        QCOMPARE(Entry(0).RxFre, rx);
    }

    void txStartSteps()
    {
        test::BatchState state;
        AddChannels(0, 2);
        BatchApplyInput in = Range(Input({1}), 0, 2);
        in.txMode = ui::kTxFromStart;
        in.txStart = QStringLiteral("150.00000");
        // 100 kHz is 10000 units of 10 Hz: offsets 5.0, 5.1 and 5.2 MHz up, then 5.0, 4.9 and 4.8
        // MHz down.
        in.txStep = QStringLiteral("100");
        Apply(in);
        QCOMPARE(Field(0, 2, &core::CHDataType::TxOffset), QStringList({"000500000", "000510000", "000520000"}));
        // The same input is applied again with only the direction changed, so the second result
        // does not depend on the first.
        in.txDown = true;
        Apply(in);
        QCOMPARE(Field(0, 2, &core::CHDataType::TxOffset), QStringList({"000500000", "000490000", "000480000"}));
    }

    // The decode tone of the entry k steps into the range: (type, CTCSS, DCS, inverted).
    void steppedTones_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("down");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("tone");
        // Index 51 is 254.1 and the next one, 52, is D000N: type 2 and DCS 0, while CTCSS keeps
        // its prior 7.
        QTest::newRow("254.1 up one: D000N") << 51 << "1" << false << 1 << QList<int>{2, 7, 0, 0};
        // Stepping past the last index, 1075, wraps to index 0, no tone: only the type becomes 0
        // and the other fields keep 7, 9 and 1.
        QTest::newRow("D777I up one wraps to none") << 1075 << "1" << false << 1 << QList<int>{0, 7, 9, 1};
        QTest::newRow("none down one wraps to D777I") << 0 << "1" << true << 1 << QList<int>{2, 7, 511, 1};
        // Interval 0 leaves every entry on index 10; index n among the CTCSS items sets CTCSS n -
        // 1, so 9.
        QTest::newRow("interval 0") << 10 << "0" << false << 150 << QList<int>{1, 9, 9, 1};
        // 99 × 199 = 19701, and 19701 mod 1076 = 333; index 333 is 281 past D000N at 52, so D281
        // (octal 431) normal.
        QTest::newRow("99 up over 200 channels") << 0 << "99" << false << 199 << QList<int>{2, 7, 281, 0};
        // Down gives -19701 mod 1076 = 743; the inverted codes start at 564, so DCS 179 inverted.
        QTest::newRow("99 down over 200 channels") << 0 << "99" << true << 199 << QList<int>{2, 7, 179, 1};
    }
    void steppedTones()
    {
        QFETCH(int, start);
        QFETCH(QString, interval);
        QFETCH(bool, down);
        QFETCH(int, k);
        QFETCH(QList<int>, tone);
        test::BatchState state;
        // Only channel k exists while the default range starts at CHNo 1, so the step count
        // follows the channel's place in the range, not how many entries precede it.
        AddChannels(k, k);
        core::CHDataType& ch = Entry(k);
        // Prior values that no valid result shares show which fields the new tone leaves.
        ch.De_CTC_Type = 1;
        ch.De_CTCSS = 7;
        ch.De_CDCSS = 9;
        ch.De_CDCSS_Inv = 1;
        BatchApplyInput in = Input({2});
        in.decode = {start, false, interval, down};
        Apply(in);
        QCOMPARE((QList<int>{ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv}), tone);
    }

    // Random tones: the source's smallest value picks the first item, its largest the last one.
    void randomTonesStayInTheList()
    {
        test::BatchState state;
        AddChannels(0, 1);
        BatchApplyInput in = Range(Input({2, 3}), 0, 1);
        in.decode.random = true;
        in.encodeSameAsDecode = false;
        in.encode.random = true;
        // The largest source value picks index 1075, D777I: type 2, DCS 511 (octal 777), inverted;
        // decode and encode draw separately because encodeSameAsDecode is off.
        Apply(in, 0xFFFFFFFFu);
        QCOMPARE((QList<int>{Entry(1).De_CTC_Type, Entry(1).De_CDCSS, Entry(1).De_CDCSS_Inv}), (QList<int>{2, 511, 1}));
        QCOMPARE((QList<int>{Entry(1).En_CTC_Type, Entry(1).En_CDCSS, Entry(1).En_CDCSS_Inv}), (QList<int>{2, 511, 1}));
        Apply(in, 0);
        QCOMPARE(int(Entry(0).De_CTC_Type), 0);
        // The source's range is mapped proportionally onto the list: 2^31 of 2^32 lands on the
        // middle index of 1076, 538.
        QCOMPARE(ui::RandomListIndex(0x80000000u, 1076), 538);
    }

    // Same as decode: the encode fields equal the new decode fields, the case not chosen included.
    void encodeSameAsDecode()
    {
        test::BatchState state;
        AddChannels(0, 0);
        core::CHDataType& ch = Entry(0);
        // Encode differs from decode in every field before the apply, so every copied field is
        // visible.
        ch.De_CTCSS = 33;
        ch.En_CTCSS = 3;
        ch.En_CDCSS = 100;
        ch.En_CDCSS_Inv = 1;
        BatchApplyInput in = Range(Input({2, 3}), 0, 0);
        // Index 60 is 8 past D000N at 52, so DCS 8, octal 10; the decode CTCSS of 33 is not chosen
        // but is still copied to encode.
        in.decode.startIndex = 60;  // D010N
        Apply(in);
        QCOMPARE((QList<int>{ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv}), (QList<int>{2, 33, 8, 0}));
    }

    void parseToneText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("fields");  // type, CTCSS, DCS, inverted; before: 9, 33, 44, 7
        // Index 1 is the first CTCSS item, setting CTCSS 0; DCS and inverted keep their prior 44
        // and 7.
        QTest::newRow("62.5") << "62.5" << 1 << QList<int>{1, 0, 44, 7};
        // Octal 023 is 19; the CTCSS field keeps its 33.
        QTest::newRow("D023N") << "D023N" << 71 << QList<int>{2, 33, 19, 0};
        QTest::newRow("D777I") << "D777I" << 1075 << QList<int>{2, 33, 511, 1};
        // Each malformed text gives type 0 and leaves the other three fields, even with an index
        // that is not 0.
        QTest::newRow("D12: too short") << "D12" << 5 << QList<int>{0, 33, 44, 7};
        QTest::newRow("X000N") << "X000N" << 5 << QList<int>{0, 33, 44, 7};
        QTest::newRow("D000Q: no polarity") << "D000Q" << 5 << QList<int>{0, 33, 44, 7};
        QTest::newRow("D089N: not octal") << "D089N" << 5 << QList<int>{0, 33, 44, 7};
        // Index 0 means no tone whatever the text.
        QTest::newRow("index 0") << "62.5" << 0 << QList<int>{0, 33, 44, 7};
    }
    void parseToneText()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QList<int>, fields);
        int16_t type = 9, ctcss = 33, dcs = 44, inverted = 7;
        // The four fields are passed by reference and written in place.
        ui::ParseToneText(text, index, type, ctcss, dcs, inverted);
        QCOMPARE((QList<int>{type, ctcss, dcs, inverted}), fields);
    }

    void stripToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<int>("value");
        // The given characters are removed before the number is read, so "M3" gives 3.
        QTest::newRow("M3") << "M3" << 1 << "M" << 3;
        // The default comes back when no number remains.
        QTest::newRow("empty") << "" << 1 << "M" << 1;
        QTest::newRow("no number") << "Mx" << 1 << "M" << 1;
        QTest::newRow("plain") << "31" << 0 << "" << 31;
        // A fraction is rounded half to even, so 2.5 gives 2.
        QTest::newRow("half to even") << "2.5" << 0 << "" << 2;
    }
    void stripToInt()
    {
        QFETCH(QString, text);
        QFETCH(int, defaultValue);
        QFETCH(QString, chars);
        QFETCH(int, value);
        QCOMPARE(int(ui::StripToInt(text, int16_t(defaultValue), chars)), value);
    }

    void names_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("startID");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("names");  // of channels 0, 1, 2
        QTest::newRow("CH01 up") << true << "CH" << "01" << "1" << false << QStringList({"CH01", "CH02", "CH03"});
        // The ID keeps its digit count and wraps: 99 + 1 gives 00.
        QTest::newRow("CH99 wraps") << true << "CH" << "99" << "1" << false << QStringList({"CH99", "CH00", "CH01"});
        QTest::newRow("CH00 down") << true << "CH" << "00" << "1" << true << QStringList({"CH00", "CH99", "CH98"});
        // A name holds 7 characters, so a 3-digit ID leaves 4 for the prefix: "ABCD".
        QTest::newRow("prefix cut") << true << "ABCDEFG" << "001" << "1" << false
                                    << QStringList({"ABCD001", "ABCD002", "ABCD003"});
        // A 7-digit ID leaves no room for the prefix; step 2 gives 1234567, 1234569, 1234571.
        QTest::newRow("7-digit ID drops the prefix") << true << "AB" << "1234567" << "2" << false
                                                     << QStringList({"1234567", "1234569", "1234571"});
        // Without numbering every entry gets the name as typed, even an empty one.
        QTest::newRow("fixed") << false << "Base" << "01" << "1" << false << QStringList({"Base", "Base", "Base"});
        QTest::newRow("fixed, empty") << false << "" << "01" << "1" << false << QStringList({"", "", ""});
    }
    void names()
    {
        QFETCH(bool, numbered);
        QFETCH(QString, name);
        QFETCH(QString, startID);
        QFETCH(QString, step);
        QFETCH(bool, down);
        QFETCH(QStringList, names);
        test::BatchState state;
        AddChannels(0, 2);
        BatchApplyInput in = Range(Input({4}), 0, 2);
        in.numberedNames = numbered;
        in.name = name;
        in.startID = startID;
        in.idStep = step;
        in.idDown = down;
        Apply(in);
        QStringList padded;
        for (const QString& n : names)
            padded << n.leftJustified(7);
        QCOMPARE(Field(0, 2, &core::CHDataType::CHName), padded);
    }

    // Start ID and ID step of 7 digits over 200 channels, and numbers in other forms: each name is
    // there at once.
    void largeAndOddIDsEndAtOnce()
    {
        test::BatchState state;
        BatchApplyInput in = Input({0, 4});
        in.numberedNames = true;
        in.startID = QStringLiteral("9999999");
        in.idStep = QStringLiteral("9999999");
        Apply(in);
        QCOMPARE(Entry(0).CHName, QStringLiteral("9999999"));
        // 9999999 + 199 × 9999999 = 1999999800, and its last seven digits give 9999800.
        QCOMPARE(Entry(199).CHName, QStringLiteral("9999800"));
        // Exponent and negative texts must still leave a name of decimal digits on the first and
        // last entries.
        in.startID = QStringLiteral("1e300");
        in.idStep = QStringLiteral("-2.5e9");
        Apply(in);
        for (int channel : {0, 199})
            QVERIFY(core::IsDecimalDigits(Entry(channel).CHName.trimmed()));
    }

    void signallingCodes_data()
    {
        QTest::addColumn<QStringList>("codes");  // selected texts of the DTMF, 2-tone, 5-tone lists
        QTest::addColumn<QList<int>>("stored");  // DTMFCode, TwoToneCode, FiveToneCode
        // The DTMF code expects one less than its number, "M3" becoming 2; the 2-tone and 5-tone
        // codes keep theirs.
        QTest::newRow("M3") << QStringList({"M3", "3", "99"}) << QList<int>{2, 3, 99};
        QTest::newRow("empty lists") << QStringList({"", "", ""}) << QList<int>{0, 0, 0};
    }
    void signallingCodes()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, stored);
        test::BatchState state;
        AddChannels(0, 0);
        BatchApplyInput in = Range(Input({8}), 0, 0);
        // Item 8 sets OptSignal from lists[3] and the three codes from the list texts.
        in.lists[3] = 1;  // DTMF
        in.dtmfCode = codes.at(0);
        in.twoToneCode = codes.at(1);
        in.fiveToneCode = codes.at(2);
        Apply(in);
        const core::CHDataType& ch = Entry(0);
        QCOMPARE(int(ch.OptSignal), 1);
        QCOMPARE((QList<int>{ch.DTMFCode, ch.TwoToneCode, ch.FiveToneCode}), stored);
    }

    // One PTT-ID kind at a time, one of reverse and talkaround: the later item wins.
    void pairsThatExcludeEachOther_data()
    {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QList<int>>("values");  // DTMF PTT-ID, 5-tone PTT-ID, reverse, talkaround
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        // Items 10, 11, 17 and 18 take their values from lists[5], lists[6], checks[3] and
        // checks[4].
        QTest::newRow("DTMF PTT-ID clears 5-tone") << QList<int>{10} << QList<int>{2, 0, 0, 0}
                                                   << QList<int>{0, 1, 0, 0} << QList<int>{2, 0, 0, 0};
        QTest::newRow("5-tone after DTMF") << QList<int>{10, 11} << QList<int>{1, 3, 0, 0} << QList<int>{0, 0, 0, 0}
                                           << QList<int>{0, 3, 0, 0};
        // A DTMF PTT-ID of 0 sets that field only and leaves the 5-tone value of 1.
        QTest::newRow("PTT-ID off clears nothing") << QList<int>{10} << QList<int>{0, 0, 0, 0}
                                                   << QList<int>{2, 1, 0, 0} << QList<int>{0, 1, 0, 0};
        QTest::newRow("reverse clears talkaround") << QList<int>{17} << QList<int>{0, 0, 1, 0}
                                                   << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 1, 0};
        QTest::newRow("talkaround after reverse") << QList<int>{17, 18} << QList<int>{0, 0, 1, 1}
                                                  << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 1};
    }
    void pairsThatExcludeEachOther()
    {
        QFETCH(QList<int>, items);
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        test::BatchState state;
        AddChannels(0, 0);
        core::CHDataType& ch = Entry(0);
        ch.DTMFPttID = int16_t(before[0]);
        ch.FiveTonePttID = int16_t(before[1]);
        ch.Reverse = int16_t(before[2]);
        ch.Talkaround = int16_t(before[3]);
        // The row's items are ticked one by one, so their order in the list decides which change
        // comes later.
        BatchApplyInput in = Range(Input({}), 0, 0);
        for (int item : items)
            in.flags[size_t(item)] = 1;
        in.lists[5] = values[0];
        in.lists[6] = values[1];
        in.checks[3] = values[2];
        in.checks[4] = values[3];
        Apply(in);
        QCOMPARE((QList<int>{ch.DTMFPttID, ch.FiveTonePttID, ch.Reverse, ch.Talkaround}), after);
    }

    // The squelch mode is stored when the channel dialog would offer it for the entry as the
    // apply leaves it: mode 1 needs a tone, 2 signalling, 3 and 4 both; else carrier (0).
    void squelchMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("entry");  // decode type, encode type, signalling, reverse
        QTest::addColumn<bool>("talkaround");   // the talkaround item ticks talkaround
        QTest::addColumn<int>("stored");
        QTest::newRow("1, tone alone") << 1 << QList<int>{1, 0, 0, 0} << false << 1;
        QTest::newRow("1, signalling alone") << 1 << QList<int>{0, 0, 1, 0} << false << 0;
        QTest::newRow("2, signalling") << 2 << QList<int>{0, 0, 2, 0} << false << 2;
        QTest::newRow("2, neither") << 2 << QList<int>{0, 0, 0, 0} << false << 0;
        QTest::newRow("2, tone alone") << 2 << QList<int>{2, 0, 0, 0} << false << 0;
        QTest::newRow("3, DCS and 5-tone") << 3 << QList<int>{2, 0, 3, 0} << false << 3;
        QTest::newRow("4, tone alone") << 4 << QList<int>{1, 0, 0, 0} << false << 0;
        QTest::newRow("4, both") << 4 << QList<int>{1, 0, 1, 0} << false << 4;
        // With reverse set the encode tone counts as the tone, so mode 3 holds.
        QTest::newRow("3, reverse: encode tone counts") << 3 << QList<int>{0, 1, 1, 1} << false << 3;
        QTest::newRow("3, reverse: no encode tone") << 3 << QList<int>{1, 0, 1, 1} << false << 0;
        // Reverse 2 neither swaps nor counts as off: mode 1 falls back to 0 though both tones are
        // set.
        QTest::newRow("1, grey reverse") << 1 << QList<int>{1, 1, 1, 2} << false << 0;
        // The talkaround item clears reverse, so the decode tone, type 0, counts and mode 3 falls
        // back to 0.
        QTest::newRow("3, talkaround clears reverse") << 3 << QList<int>{0, 1, 1, 1} << true << 0;
        QTest::newRow("0") << 0 << QList<int>{1, 1, 1, 0} << false << 0;
    }
    void squelchMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, entry);
        QFETCH(bool, talkaround);
        QFETCH(int, stored);
        test::BatchState state;
        AddChannels(0, 0);
        core::CHDataType& ch = Entry(0);
        ch.De_CTC_Type = int16_t(entry[0]);
        ch.En_CTC_Type = int16_t(entry[1]);
        ch.OptSignal = int16_t(entry[2]);
        ch.Reverse = int16_t(entry[3]);
        // Prior SqlMode 4 differs from every expected result, so a fall back to 0 is visible.
        ch.SqlMode = 4;
        // checks[4] takes effect only when item 18 is ticked, in the talkaround row.
        BatchApplyInput in = Range(talkaround ? Input({9, 18}) : Input({9}), 0, 0);
        in.lists[4] = mode;
        in.checks[4] = 1;
        Apply(in);
        QCOMPARE(int(ch.SqlMode), stored);
    }

    // Every item on an entry: the fields no item names keep their values.
    void fieldsOfNoItemStay()
    {
        test::BatchState state;
        AddChannels(0, 0);
        core::CHDataType& ch = Entry(0);
        // Used 0 on an entry in the table shows that no item, not even RX, sets Used on an
        // existing entry.
        ch.Used = 0;
        ch.PttIDCode = QStringLiteral("12345");
        ch.PttIDDecode = 1;
        ch.ExtraDisplay = 4;
        ch.En_CDCSS_Hi = ch.De_CDCSS_Hi = 1;
        ch.SigRelation = 3;
        ch.Spare68 = ch.Spare70 = ch.Spare84 = ch.Spare100 = ch.Spare124 = 7;
        ch.OptSigPttID = 1;
        const core::CHDataType before = ch;
        BatchApplyInput in = Range(Input({}), 0, 0);
        // Every flag, list and check is set, so every item that writes a field runs.
        in.flags.fill(1);
        in.lists = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        in.checks = {1, 1, 1, 1, 1};
        Apply(in);
        QCOMPARE(ch.PttIDCode, before.PttIDCode);
        QCOMPARE((QList<int>{ch.Used, ch.PttIDDecode, ch.ExtraDisplay, ch.En_CDCSS_Hi, ch.De_CDCSS_Hi,
                             ch.SigRelation, ch.Spare68, ch.Spare70, ch.Spare84, ch.Spare100, ch.Spare124,
                             ch.OptSigPttID}),
                 (QList<int>{0, 1, 4, 1, 1, 3, 7, 7, 7, 7, 7, 1}));
    }

    // The clearing keeps the range and "PA", "PB", "VFO", in their order.
    void clearingOutsideTheRange()
    {
        test::BatchState state;
        // Entries are added out of order to show that the clearing keeps the table's order.
        for (int no : {203, 30, 12, 5, 201, 20, 11, 21, 202, 1})
            core::AddCHData(int16_t(no), QStringLiteral("145"));
        // The range is CHNo 11 to 20; 21 lies just past it and 1, 5 and 30 outside.
        BatchApplyInput in = Range(Input({}), 10, 19);
        in.clearOutside = true;
        Apply(in);
        QList<int> left;
        for (int position = 0; position < core::UsedCHCount(); ++position)
            left << core::CHData[size_t(position)].CHNo;
        // Of the kept entries 12, 20 and 11 are in the range and 201, 202 and 203 stay though
        // outside it.
        QCOMPARE(left, (QList<int>{203, 12, 201, 20, 11, 202}));
    }
};

// A console test with no window; QtTest runs each private slot, feeding each _data table's rows to
// the slot of the same name.
QTEST_GUILESS_MAIN(TstBatchApply)
#include "tst_batch_apply.moc"
