// The file layouts of the configuration records, field by field.
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <vector>

#include "core/records/channel_record.h"
#include "core/records/radio_data_record.h"
#include "core/records/record_defaults.h"
#include "platform/ansi_text.h"

using namespace zv::core;

namespace {

// Le16 and Be16 are 16-bit words stored low byte first and high byte first, Byte is a single byte,
// and Text is a fixed-width run of characters. ExpectedBytes gives each kind's sentinel bytes.
enum class Kind { Le16, Be16, Byte, Text };

// One field of a layout: where it lies, how it is stored, and how to put a sentinel into it.
template <typename Record>
struct FieldCase {
    const char* name;
    int offset;
    Kind kind;
    int width;  // bytes
    // Receives all three sentinels and stores the one that suits the field: the word, the byte or
    // the text.
    std::function<void(Record&, int16_t, uint8_t, const QString&)> set;
};

// A text sentinel of exactly width characters, none of them a space.
QString TextSentinel(int width)
{
    // Letters cycle from A to Z, so width 40 gives A to Z and then A to N. With no spaces in it, a
    // text cut short or padded shows in the bytes.
    QString text;
    for (int i = 0; i < width; ++i)
        text += QChar('A' + i % 26);
    return text;
}

// 0x1234 has two different bytes, so Le16 must give 34 12 and Be16 must give 12 34. The text
// sentinel is plain ASCII letters, one byte each.
QByteArray ExpectedBytes(Kind kind, int width)
{
    switch (kind) {
    case Kind::Le16: return QByteArray("\x34\x12", 2);
    case Kind::Be16: return QByteArray("\x12\x34", 2);
    case Kind::Byte: return QByteArray("\xA5", 1);
    case Kind::Text: return TextSentinel(width).toLatin1();
    }
    return {};
}

// #field turns the member path into the row name, and each lambda takes auto& so one macro serves
// both record types. BE16 casts because its fields are unsigned words.
#define LE16(off, field) {#field, off, Kind::Le16, 2, [](auto& r, int16_t w, uint8_t, const QString&) { r.field = w; }}
#define BE16(off, field) {#field, off, Kind::Be16, 2, [](auto& r, int16_t w, uint8_t, const QString&) { r.field = uint16_t(w); }}
#define BYTE(off, field) {#field, off, Kind::Byte, 1, [](auto& r, int16_t, uint8_t b, const QString&) { r.field = b; }}
#define TEXT(off, width, field) {#field, off, Kind::Text, width, [](auto& r, int16_t, uint8_t, const QString& t) { r.field = t; }}

// Absolute offsets in the data file record. Arrays are checked at their first and last entries.
const std::vector<FieldCase<RadioDataType>> kRadioDataFields = {
    LE16(0, BandCode),
    // DTMF
    TEXT(2, 24, FunData.DTMF.CodeList[0].Code),
    LE16(26, FunData.DTMF.CodeList[0].CodeLen),
    TEXT(392, 24, FunData.DTMF.CodeList[15].Code),
    LE16(416, FunData.DTMF.CodeList[15].CodeLen),
    TEXT(418, 24, FunData.DTMF.PTTIDBegin),
    LE16(442, FunData.DTMF.PTTIDBeginLen),
    TEXT(444, 24, FunData.DTMF.PTTIDEnd),
    LE16(468, FunData.DTMF.PTTIDEndLen),
    TEXT(470, 14, FunData.DTMF.KillCode),
    LE16(484, FunData.DTMF.KillLen),
    TEXT(486, 14, FunData.DTMF.StunCode),
    LE16(500, FunData.DTMF.StunLen),
    LE16(502, FunData.DTMF.ANI),
    LE16(504, FunData.DTMF.SendTime),
    LE16(506, FunData.DTMF.PTTIDMode),
    TEXT(508, 3, FunData.DTMF.DTMFID),
    LE16(511, FunData.DTMF.Separator),
    LE16(513, FunData.DTMF.GroupCode),
    LE16(515, FunData.DTMF.DecodeResponse),
    LE16(517, FunData.DTMF.FirstDelay),
    LE16(519, FunData.DTMF.PreSendDelay),
    LE16(521, FunData.DTMF.ResetTime),
    LE16(523, FunData.DTMF.PostSendDelay),
    LE16(525, FunData.DTMF.PauseTime),
    LE16(527, FunData.DTMF.SideTone),
    // 2-tone
    BE16(529, FunData.TwoTone.DecFreq1),
    BE16(531, FunData.TwoTone.DecFreq2),
    BYTE(533, FunData.TwoTone.DecPair),
    BE16(534, FunData.TwoTone.DecDiv1),
    BE16(536, FunData.TwoTone.DecDiv2),
    BYTE(538, FunData.TwoTone.ResetTime),
    BYTE(539, FunData.TwoTone.DecodeResponse),
    BYTE(540, FunData.TwoTone.SideTone),
    LE16(541, FunData.TwoTone.ToneFreq[0]),
    LE16(547, FunData.TwoTone.ToneFreq[3]),
    BYTE(549, FunData.TwoTone.FirstToneTime),
    BYTE(550, FunData.TwoTone.SecondToneTime),
    BYTE(551, FunData.TwoTone.LongToneTime),
    BYTE(552, FunData.TwoTone.ToneGapTime),
    LE16(553, FunData.TwoTone.Items[0].EmptyFlag),
    BE16(555, FunData.TwoTone.Items[0].Div1),
    BE16(557, FunData.TwoTone.Items[0].Div2),
    BE16(559, FunData.TwoTone.Items[0].Freq1),
    BE16(561, FunData.TwoTone.Items[0].Freq2),
    TEXT(563, 7, FunData.TwoTone.Items[0].Name),
    LE16(1080, FunData.TwoTone.Items[31].EmptyFlag),
    BE16(1088, FunData.TwoTone.Items[31].Freq2),
    TEXT(1090, 7, FunData.TwoTone.Items[31].Name),
    // 5-tone
    BYTE(1097, FunData.FiveTone.Spare0),
    BYTE(1098, FunData.FiveTone.DecodeResponse),
    BYTE(1099, FunData.FiveTone.ToneStandard),
    BYTE(1100, FunData.FiveTone.FiveToneIDLen),
    BYTE(1101, FunData.FiveTone.ToneTime),
    TEXT(1102, 6, FunData.FiveTone.FiveToneID),
    BYTE(1108, FunData.FiveTone.ResetTime),
    BYTE(1109, FunData.FiveTone.PreSendDelay),
    BYTE(1110, FunData.FiveTone.PostSendDelay),
    BYTE(1111, FunData.FiveTone.PauseTime),
    LE16(1112, FunData.FiveTone.FirstDelay),
    LE16(1114, FunData.FiveTone.PauseCodeTime),
    LE16(1116, FunData.FiveTone.PauseCode),
    LE16(1118, FunData.FiveTone.PauseFirstDelay),
    LE16(1120, FunData.FiveTone.SideTone),
    LE16(1122, FunData.FiveTone.Separator),
    BYTE(1124, FunData.FiveTone.DecCodes[0].DecodeFunction),
    BYTE(1125, FunData.FiveTone.DecCodes[0].DecodeResponse),
    BYTE(1126, FunData.FiveTone.DecCodes[0].CodeLen),
    TEXT(1127, 12, FunData.FiveTone.DecCodes[0].Code),
    TEXT(1139, 7, FunData.FiveTone.DecCodes[0].Name),
    BYTE(1278, FunData.FiveTone.DecCodes[7].DecodeFunction),
    TEXT(1293, 7, FunData.FiveTone.DecCodes[7].Name),
    LE16(1300, FunData.FiveTone.PTTIDBegin.EmptyFlag),
    BYTE(1302, FunData.FiveTone.PTTIDBegin.Spare2),
    BYTE(1303, FunData.FiveTone.PTTIDBegin.ToneStandard),
    BYTE(1304, FunData.FiveTone.PTTIDBegin.CodeLen),
    BYTE(1305, FunData.FiveTone.PTTIDBegin.ToneTime),
    TEXT(1306, 40, FunData.FiveTone.PTTIDBegin.Code),
    TEXT(1346, 7, FunData.FiveTone.PTTIDBegin.Name),
    LE16(1353, FunData.FiveTone.PTTIDEnd.EmptyFlag),
    TEXT(1399, 7, FunData.FiveTone.PTTIDEnd.Name),
    LE16(1406, FunData.FiveTone.Items[0].EmptyFlag),
    TEXT(1412, 40, FunData.FiveTone.Items[0].Code),
    LE16(6653, FunData.FiveTone.Items[99].EmptyFlag),
    BYTE(6658, FunData.FiveTone.Items[99].ToneTime),
    TEXT(6699, 7, FunData.FiveTone.Items[99].Name),
    LE16(6706, FunData.FiveTone.UserToneFreq[0]),
    LE16(6736, FunData.FiveTone.UserToneFreq[15]),
    // Option
    LE16(6738, FunData.Option.Opt0),
    LE16(6740, FunData.Option.Opt1),
    LE16(6742, FunData.Option.Opt2),
    LE16(6744, FunData.Option.Opt3),
    LE16(6746, FunData.Option.Opt4),
    LE16(6748, FunData.Option.Opt5),
    LE16(6750, FunData.Option.Opt6),
    LE16(6752, FunData.Option.Opt7),
    LE16(6754, FunData.Option.Opt8),
    LE16(6756, FunData.Option.Opt9),
    LE16(6758, FunData.Option.Opt10),
    LE16(6760, FunData.Option.Opt11),
    LE16(6762, FunData.Option.Opt12),
    LE16(6764, FunData.Option.TailElimination),
    LE16(6766, FunData.Option.Opt14),
    LE16(6768, FunData.Option.FunctionOperation),
    LE16(6770, FunData.Option.InnerFunctionOperation),
    LE16(6772, FunData.Option.InitKeys),
    LE16(6774, FunData.Option.Opt18),
    LE16(6776, FunData.Option.Opt19),
    LE16(6778, FunData.Option.Opt20),
    LE16(6780, FunData.Option.Opt21),
    LE16(6782, FunData.Option.Opt22),
    TEXT(6784, 7, FunData.Option.PowerOnText),
    LE16(6791, FunData.Option.PowerOnPassWordOn),
    TEXT(6793, 6, FunData.Option.PowerOnPassWord),
    // Scan
    BYTE(6799, FunData.Scan.ScanMode),
    BYTE(6800, FunData.Scan.PriorityMode),
    BYTE(6801, FunData.Scan.RevertCH),
    BYTE(6802, FunData.Scan.LookBackTimeA),
    BYTE(6803, FunData.Scan.LookBackTimeB),
    BYTE(6804, FunData.Scan.RxResumeDelay),
    BYTE(6805, FunData.Scan.TxResumeDelay),
    BYTE(6806, FunData.Scan.ScanType),
    BYTE(6807, FunData.Scan.ScanEntryTone),
    BYTE(6808, FunData.Scan.DwellTime),
    BYTE(6809, FunData.Scan.PriorityGroup1),
    BYTE(6810, FunData.Scan.PriorityCH1),
    BYTE(6811, FunData.Scan.PriorityGroup2),
    BYTE(6812, FunData.Scan.PriorityCH2),
    // Alarm
    BYTE(6813, FunData.Alert.AlarmType),
    BYTE(6814, FunData.Alert.IDCodeType),
    BYTE(6815, FunData.Alert.IDCodeIndex),
    BYTE(6816, FunData.Alert.AlarmTime),
    BYTE(6817, FunData.Alert.AlarmTxTime),
    BYTE(6818, FunData.Alert.AlarmRxTime),
    BYTE(6819, FunData.Alert.AlarmCHSelect),
    BYTE(6820, FunData.Alert.AlarmCH),
    BYTE(6821, FunData.Alert.AlarmCycle),
    BYTE(6822, FunData.Alert.LoneWorkerAutoDetect),
    BYTE(6823, FunData.Alert.PreAlertTime),
    BYTE(6824, FunData.Alert.LoneWorkerTime),
    // Channel count, communication book, 5-tone decode time
    LE16(6825, CHCount),
    LE16(6827, CommuBook[0].Index),
    TEXT(6829, 5, CommuBook[0].ID),
    TEXT(6834, 7, CommuBook[0].Name),
    LE16(8605, CommuBook[127].Index),
    TEXT(8607, 5, CommuBook[127].ID),
    TEXT(8612, 7, CommuBook[127].Name),
    BYTE(8619, DecodeTime),
};

// The channel fields run back to back from 0, and PttIDCode ends at 103 + 5 = 108, the channel
// record size checked in sizes.
const std::vector<FieldCase<CHDataType>> kChannelFields = {
    LE16(0, CHNo), LE16(2, Used), LE16(4, ScanSkip),
    TEXT(6, 9, RxFre), TEXT(15, 9, TxOffset), TEXT(24, 7, CHName),
    LE16(31, StepIndex), LE16(33, TxInhibit), LE16(35, Bandwidth), LE16(37, En_CDCSS_Inv),
    LE16(39, En_CDCSS_Hi), LE16(41, SigRelation), LE16(43, Spare68), LE16(45, Spare70),
    LE16(47, OffsetDir), LE16(49, TxPower), LE16(51, Talkaround), LE16(53, De_CDCSS_Inv),
    LE16(55, De_CDCSS_Hi), LE16(57, Compander), LE16(59, Spare84), LE16(61, En_CTC_Type),
    LE16(63, De_CTC_Type), LE16(65, En_CTCSS), LE16(67, De_CTCSS), LE16(69, En_CDCSS),
    LE16(71, De_CDCSS), LE16(73, OptSignal), LE16(75, Spare100), LE16(77, TwoToneCode),
    LE16(79, FiveToneCode), LE16(81, OptSigPttID), LE16(83, Reverse), LE16(85, Scrambler),
    LE16(87, DTMFPttID), LE16(89, FiveTonePttID), LE16(91, SqlMode), LE16(93, DTMFCode),
    LE16(95, ExtraDisplay), LE16(97, BusyLock), LE16(99, Spare124), LE16(101, PttIDDecode),
    TEXT(103, 5, PttIDCode),
};

#undef LE16
#undef BE16
#undef BYTE
#undef TEXT

// Writes a sentinel into one field and checks that exactly its bytes changed, and that reading the
// bytes back gives the same record.
template <typename Record>
void CheckField(const FieldCase<Record>& field, int size, QByteArray (*write)(const Record&),
                Record (*read)(const QByteArray&))
{
    // Texts at their full width, so that a record read back compares equal.
    const Record base = read(write(Record{}));
    const QByteArray before = write(base);
    // Both byte images must be exactly the record size, so a field written too wide cannot push
    // later bytes along.
    QCOMPARE(before.size(), size);

    Record changed = base;
    field.set(changed, int16_t(0x1234), uint8_t(0xA5), TextSentinel(field.width));
    const QByteArray after = write(changed);
    QCOMPARE(after.size(), size);
    // For example, BE16(529, DecFreq1) must show 12 34 at bytes 529 and 530.
    QCOMPARE(after.mid(field.offset, field.width).toHex(' '),
             ExpectedBytes(field.kind, field.width).toHex(' '));
    QByteArray rest = after;
    // Putting the old bytes back into the field's span leaves a copy that must equal before, so
    // any change elsewhere, such as an overwritten neighbour, fails here.
    rest.replace(field.offset, field.width, before.mid(field.offset, field.width));
    QVERIFY2(rest == before, "a byte outside the field changed");
    // Reading the changed bytes back must give the changed record, which shows the reader takes
    // the field from the same offset the writer used.
    QVERIFY(read(after) == changed);
}

}  // namespace

class RecordLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the code page for text fields, so "Ü" in textFields is stored as the single byte DC.
    void init() { zv::platform::SetAnsiCodePageChinese(false); }

    void sizes_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("expected");
        // Each row checks that three values agree: the writer's actual output, the size constant
        // and the number written here.
        QTest::newRow("DTMF") << int(WriteDTMFData(DTMFDataType{}).size()) << kDTMFDataSize << 527;
        QTest::newRow("2-tone") << int(WriteTwoToneData(TwoToneDataType{}).size()) << kTwoToneDataSize << 568;
        QTest::newRow("5-tone") << int(WriteFiveToneData(FiveToneDataType{}).size()) << kFiveToneDataSize << 5641;
        QTest::newRow("option") << int(WriteOptionData(OptionDataType{}).size()) << kOptionDataSize << 61;
        QTest::newRow("scan") << int(WriteScanData(ScanDataType{}).size()) << kScanDataSize << 14;
        QTest::newRow("alarm") << int(WriteAlertData(AlertDataType{}).size()) << kAlertDataSize << 12;
        // 6823 is the six sub-records in a row: 527 + 568 + 5641 + 61 + 14 + 12.
        QTest::newRow("functions") << int(WriteFunData(FunDataType{}).size()) << kFunDataSize << 6823;
        QTest::newRow("book") << int(WriteCommuBook(CommuBookType{}).size()) << kCommuBookSize << 1792;
        // 8620 = 2 (band code) + 6823 (functions) + 2 (channel count) + 1792 (128 book entries of
        // 14 bytes) + 1 (decode time).
        QTest::newRow("radio data") << int(WriteRadioData(RadioDataType{}).size()) << kRadioDataSize << 8620;
        QTest::newRow("channel") << int(WriteCHData(CHDataType{}).size()) << kCHDataSize << 108;
    }
    void sizes()
    {
        QFETCH(int, written);
        QFETCH(int, constant);
        QFETCH(int, expected);
        QCOMPARE(written, expected);
        // A layout change must update the constant and this table together, or one of the two
        // compares fails.
        QCOMPARE(constant, expected);
    }

    void radioDataField_data()
    {
        QTest::addColumn<int>("index");
        // There is one data row per field, named by the macros, so a failure names the field.
        for (int i = 0; i < int(kRadioDataFields.size()); ++i)
            QTest::newRow(kRadioDataFields[i].name) << i;
    }
    void radioDataField()
    {
        QFETCH(int, index);
        // The writer and reader are passed as function pointers, so one CheckField serves both
        // record types.
        CheckField<RadioDataType>(kRadioDataFields[index], kRadioDataSize, &WriteRadioData,
                                  &ReadRadioData);
    }

    void channelField_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(kChannelFields.size()); ++i)
            QTest::newRow(kChannelFields[i].name) << i;
    }
    void channelField()
    {
        QFETCH(int, index);
        CheckField<CHDataType>(kChannelFields[index], kCHDataSize, &WriteCHData, &ReadCHData);
    }

    // The sub-records are written the same way alone as inside the data file record.
    void subRecordsAreSlicesOfTheDataRecord()
    {
        RadioDataType data = ReadRadioData(QByteArray(kRadioDataSize, '\x5A'));
        InitFunData(data);
        const QByteArray bytes = WriteRadioData(data);
        // The sub-records follow the band code word: DTMF at 2, 2-tone at 2 + 527 = 529, 5-tone at
        // 529 + 568 = 1097, and the book after the channel count at 6827.
        QCOMPARE(WriteDTMFData(data.FunData.DTMF), bytes.mid(2, 527));
        QCOMPARE(WriteTwoToneData(data.FunData.TwoTone), bytes.mid(529, 568));
        QCOMPARE(WriteFiveToneData(data.FunData.FiveTone), bytes.mid(1097, 5641));
        QCOMPARE(WriteFunData(data.FunData), bytes.mid(2, 6823));
        QCOMPARE(WriteCommuBook(data.CommuBook), bytes.mid(6827, 1792));
        // The book is also read from its slice alone, which must give the record's own book back.
        QVERIFY(ReadCommuBook(bytes.mid(6827, 1792)) == data.CommuBook);
    }

    void textFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        // CHName is 7 bytes at offset 24: short names are padded with spaces, and longer ones are
        // cut to their first seven characters.
        QTest::newRow("short is padded with spaces") << "AB" << QByteArray("AB     ");
        QTest::newRow("long is cut") << "ABCDEFGHIJ" << QByteArray("ABCDEFG");
        // A NUL is written as a byte like any other and does not end the text.
        QTest::newRow("NUL and spaces stay") << QString(QChar(0)) + "  x" << QByteArray("\0  x   ", 7);
        QTest::newRow("code page byte") << QString::fromUtf8("Ü") << QByteArray("\xDC      ");
    }
    void textFields()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        CHDataType ch;
        ch.CHName = name;
        const QByteArray bytes = WriteCHData(ch);
        QCOMPARE(bytes.mid(24, 7), stored);
        // Read back as the whole field, padding included.
        QCOMPARE(ReadCHData(bytes).CHName, zv::platform::FromAnsi(stored));
    }

    // Whatever a file holds, reading never fails and every value is kept as stored: a file
    // written from other data reads back and writes out again byte for byte.
    void anyBytesReadBackAndWriteOutUnchanged()
    {
        // A fixed seed makes every run test the same 20 byte patterns.
        QRandomGenerator random(614);
        for (int round = 0; round < 20; ++round) {
            // Qt::Uninitialized skips filling, since the loop sets every byte.
            QByteArray bytes(kRadioDataSize, Qt::Uninitialized);
            for (char& c : bytes)
                c = char(random.bounded(256));
            QCOMPARE(WriteRadioData(ReadRadioData(bytes)), bytes);
            // The same random bytes, cut to kCHDataSize, also serve as a channel record.
            const QByteArray channel = bytes.left(kCHDataSize);
            QCOMPARE(WriteCHData(ReadCHData(channel)), channel);
        }
        // All 0xFF shows that values are taken as stored, with no range check: signed words read
        // -1, unsigned words read 0xFFFF and bytes read 255.
        QByteArray extreme(kRadioDataSize, '\xFF');
        const RadioDataType data = ReadRadioData(extreme);
        QCOMPARE(data.CHCount, int16_t(-1));
        QCOMPARE(data.FunData.TwoTone.DecDiv1, uint16_t(0xFFFF));
        QCOMPARE(data.DecodeTime, uint8_t(255));
    }

    // Short input reads as far as it goes; the rest is zero.
    void shortInputReadsAsZeros_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("cut inside the 5-tone record") << 3000;
        QTest::newRow("one byte short") << kRadioDataSize - 1;
    }
    void shortInputReadsAsZeros()
    {
        QFETCH(int, length);
        // full is what the reader and writer make of a record of 0x11 bytes, so the first length
        // bytes of the short input must match it.
        const QByteArray full = WriteRadioData(ReadRadioData(QByteArray(kRadioDataSize, '\x11')));
        const QByteArray written = WriteRadioData(ReadRadioData(full.left(length)));
        QCOMPARE(written.size(), kRadioDataSize);
        QCOMPARE(written.left(length), full.left(length));
        // Everything past the input's end is written as zero. For example, a 3000-byte input
        // leaves bytes 3000 to 8619 zero.
        QCOMPARE(written.mid(length), QByteArray(kRadioDataSize - length, '\0'));
        // The single byte 05 reads as CHNo 5, because the missing high byte of the little-endian
        // word counts as zero.
        QCOMPARE(ReadCHData(QByteArray("\x05", 1)).CHNo, int16_t(5));
    }
};

QTEST_GUILESS_MAIN(RecordLayoutTest)
#include "tst_record_layout.moc"
