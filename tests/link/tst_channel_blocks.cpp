// The channels in the radio image: bitmaps, 32-byte records, PTT-ID codes.
#include "core/code_helpers.h"
#include "link/image/channel_blocks.h"
#include "platform/ansi_text.h"
#include "radio_fixture.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;
using core::CHDataType;
using core::CHTableType;
using link::Image;

namespace {

// Returns the first address that differs outside the in-use and scan-skip maps, the three special
// records, the PTT-ID codes and the memory records, or -1, so a test can show the channel codec
// wrote nowhere else.
int ChangedOutsideChannelBlocks(const Image& before, const Image& after)
{
    return ChangedOutside(before, after,
                          ImageRanges{link::kCHInUseMap, link::kCHScanSkipMap, link::kCHRecordPB,
                           link::kCHRecordPA, link::kCHRecordVFO, link::kCHPttIDCodes,
                           link::kCHRecords});
}

// A freshly initialised image with an empty VFO record (its RX FF FF FF FF), so that only the
// entries a test packs are read back: the fill 0x00 would read as a VFO on 000.00000 MHz.
Image BlankRadio()
{
    Image image = FreshImage();
    // The end iterator is exclusive, so only the four bytes 0x02C0-0x02C3 become 0xFF; these are
    // the first four bytes of the record that bitmapsAndAddresses finds at 0x02C0 for the VFO.
    std::fill(image.begin() + 0x02C0, image.begin() + 0x02C4, uint8_t(0xFF));
    return image;
}

// A plain channel in use: the form the channel table gives a new entry.
CHDataType Plain(int16_t CHNo, const QString& rx = QStringLiteral("014500000"))
{
    CHDataType ch;
    ch.CHNo = CHNo;
    ch.Used = 1;
    ch.RxFre = rx;
    ch.TxOffset = QStringLiteral("000000000");
    ch.CHName = Ended(QString(), core::kCHNameWidth);
    // Five digits, one for each of the five bytes an entry's PTT-ID code takes at 0x0600.
    ch.PttIDCode = QStringLiteral("00000");
    return ch;
}

// Copies the channels into a zeroed table in the order given, so a test controls the order the
// packer sees; the image comes back even when packing fails, so packerRefuses can look at what was
// written before the fault.
Image Pack(std::initializer_list<CHDataType> channels, bool* ok = nullptr)
{
    CHTableType table{};
    int count = 0;
    for (const CHDataType& ch : channels)
        table[size_t(count++)] = ch;
    Image image = BlankRadio();
    const bool packed = link::SetCommDataByFrequency(table, count, image);
    if (ok)
        *ok = packed;
    return image;
}

// What the unpacker fills: the table and the number of entries it found.
struct Table {
    CHTableType table{};
    int16_t count = 0;
};

// Reads a copy, so that the unpacker's repairs do not reach the caller's image.
Table Unpack(Image image)
{
    Table t;
    link::SetFrequencyByCommData(image, t.table, t.count);
    return t;
}

// Turns hexadecimal text, two digits per byte, into the raw bytes the tests compare.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// An image in which channel CHNo is in use with the given 32-byte record.
Image WithRecord(int16_t CHNo, const QByteArray& record)
{
    Image image = BlankRadio();
    // Bit index in the in-use map: entry 9 gives n = 8, so byte 0x0101, bit 0.
    const int n = CHNo - 1;
    // A cleared bit marks an entry in use; the VFO's number is above "PB" and has no bit, so its
    // record alone decides whether it is read.
    if (CHNo <= core::CHNoPB)
        image[size_t(0x0100 + n / 8)] &= uint8_t(~(1u << (n % 8)));
    // Dereferenced without a check, so CHNo must be an entry that has a record address.
    const int address = *link::CHRecordAddress(CHNo);
    std::copy(record.begin(), record.end(), image.begin() + address);
    return image;
}

}  // namespace

// Each private slot is one Qt test; a slot ending in _data supplies the rows of the test with the
// same name.
class TstChannelBlocks : public QObject {
    Q_OBJECT

private slots:
    void frequencyDigits_data();
    void frequencyDigits();
    void wholeRecordBytes();
    void oddRadioBitsReadSoundly_data();
    void oddRadioBitsReadSoundly();
    void names_data();
    void names();
    void pttIDCode();
    void bitmapsAndAddresses();
    void noEntryWithoutDecimalRx_data();
    void noEntryWithoutDecimalRx();
    void readGivesEntryOrderAndKeepsUncarriedFields();
    void roundTripOfEveryEntry();
    void packerRefuses_data();
    void packerRefuses();
    void packerRefusesCountOutsideTable();
};

// The rows cover each last digit the read must restore from the eight it stores, e.g. 014500625
// packs as 01 45 00 62 and must read back ending in 5.
void TstChannelBlocks::frequencyDigits_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QByteArray>("bytes");  // record bytes 0-7

    QTest::newRow("12.5 kHz") << "014501250" << "000000000" << Hex("0145012500000000");
    QTest::newRow("6.25 kHz, x62.5") << "014500625" << "000000000" << Hex("0145006200000000");
    QTest::newRow("6.25 kHz, x87.5") << "014501875" << "000000000" << Hex("0145018700000000");
    QTest::newRow("8.33 kHz") << "014500833" << "000000000" << Hex("0145008300000000");
    QTest::newRow("16.66 kHz") << "014501666" << "000000000" << Hex("0145016600000000");
    QTest::newRow("offset 600 kHz") << "044000000" << "006000000" << Hex("0440000000600000");
    QTest::newRow("offset 5 MHz + 6.25 kHz") << "017399750" << "050006250"
                                             << Hex("0173997505000625");
}

void TstChannelBlocks::frequencyDigits()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QByteArray, bytes);
    CHDataType ch = Plain(1, rx);
    ch.TxOffset = tx;
    ch.OffsetDir = 1;

    bool ok = false;
    const Image image = Pack({ch}, &ok);
    QVERIFY(ok);
    // Entry 1's record begins at 0x2000: four bytes of RX digits, then four of offset digits.
    QCOMPARE(Bytes(image, 0x2000, 8), bytes);

    const Table read = Unpack(image);
    QCOMPARE(read.count, int16_t(1));
    QCOMPARE(read.table[0].RxFre, rx);
    QCOMPARE(read.table[0].TxOffset, tx);
}

// Every field of the record at once, worked out by hand from the layout.
void TstChannelBlocks::wholeRecordBytes()
{
    CHDataType ch = Plain(2, QStringLiteral("043612500"));
    ch.TxOffset = QStringLiteral("000500000");
    ch.OffsetDir = 2;  // plus: code 3
    ch.StepIndex = 7;
    ch.TxInhibit = 1;
    ch.Reverse = 0;
    ch.Bandwidth = 2;
    ch.En_CDCSS_Inv = 1;
    ch.En_CDCSS = 511;  // D777: bit 8 in byte 9, 0xFF in byte 14
    ch.PttIDDecode = 1;
    ch.TxPower = 1;
    ch.De_CDCSS_Inv = 0;
    ch.De_CDCSS = 0x13;  // D023
    ch.Compander = 1;
    ch.Talkaround = 1;
    ch.En_CTC_Type = 2;
    ch.De_CTC_Type = 1;
    ch.DTMFCode = 15;
    ch.En_CTCSS = 50;
    ch.De_CTCSS = 20;
    ch.OptSignal = 3;
    ch.TwoToneCode = 31;
    ch.FiveToneCode = 99;
    ch.CHName = Ended(QStringLiteral("ABCDEFG"), 7);
    ch.BusyLock = 2;
    ch.Spare124 = 0xA5;
    ch.DTMFPttID = 3;
    ch.FiveTonePttID = 2;
    ch.SqlMode = 4;
    ch.Scrambler = 8;

    bool ok = false;
    const Image image = Pack({ch}, &ok);
    QVERIFY(ok);
    //                           RX       TX       st b9 b10 b11 ct ct en de os 2t 5t name          bl sp pt sq sc --
    const QByteArray expected = Hex("04361250" "00050000" "07" "79" "C7" "F6" "32" "14" "FF" "13"
                                    "03" "1F" "63" "41424344454647" "02" "A5" "23" "04" "08" "00");
    // Entry 2's record is one 32-byte record above entry 1's: 0x2000 + 32 = 0x2020.
    QCOMPARE(Bytes(image, 0x2020, 32), expected);

    // 511 is 0x1FF, so the high part read back is 511 / 256 = 1.
    ch.En_CDCSS_Hi = 1;  // the unpacker keeps the split it read
    const Table read = Unpack(image);
    QCOMPARE(read.count, int16_t(1));
    // Comparing the serialised form checks every field in one comparison instead of one field at a
    // time.
    QCOMPARE(WriteCHData(read.table[0]), WriteCHData(ch));
}

// Rows give byte 10 of a record and the offset direction and power the read must give: its low two
// bits are the offset code, bits 2-3 the power, and the power value 3 is read as 2.
void TstChannelBlocks::oddRadioBitsReadSoundly_data()
{
    QTest::addColumn<int>("byte10");
    QTest::addColumn<int>("offsetDir");
    QTest::addColumn<int>("txPower");

    QTest::newRow("offset code 0") << 0x00 << 0 << 0;
    QTest::newRow("offset code 1 is no offset") << 0x01 << 0 << 0;
    QTest::newRow("offset code 2 is minus") << 0x02 << 1 << 0;
    QTest::newRow("offset code 3 is plus") << 0x03 << 2 << 0;
    QTest::newRow("power 2") << 0x08 << 0 << 2;
    QTest::newRow("power bits 3 read as 2") << 0x0C << 0 << 2;
}

void TstChannelBlocks::oddRadioBitsReadSoundly()
{
    QFETCH(int, byte10);
    QFETCH(int, offsetDir);
    QFETCH(int, txPower);
    // A decimal RX of 145.000 MHz so the entry is read; every other byte is zero except byte 10.
    QByteArray record = Hex("01450000") + QByteArray(28, '\0');
    record[10] = char(byte10);

    const Table read = Unpack(WithRecord(1, record));
    QCOMPARE(read.count, int16_t(1));
    QCOMPARE(int(read.table[0].OffsetDir), offsetDir);
    QCOMPARE(int(read.table[0].TxPower), txPower);
}

// Rows give the table's name, the seven bytes written at record offset 19 and the name read back:
// an empty or all-space name is written as seven zero bytes, otherwise the NUL and padding go out
// as spaces.
void TstChannelBlocks::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("AB") << Ended("AB", 7) << Hex("41422020202020") << Ended("AB", 7);
    QTest::newRow("empty") << Ended("", 7) << Hex("00000000000000") << Ended("", 7);
    QTest::newRow("spaces only are empty") << QString(7, QLatin1Char(' ')) << Hex("00000000000000")
                                           << Ended("", 7);
    QTest::newRow("seven characters, no NUL") << QStringLiteral("ABCDEFG") << Hex("41424344454647")
                                              << QStringLiteral("ABCDEFG");
    QTest::newRow("inner spaces stay") << Ended("A  B", 7) << Hex("41202042202020") << Ended("A  B", 7);
    QTest::newRow("code page byte") << Ended(QStringLiteral("\u00C4X"), 7) << Hex("C4582020202020")
                                    << Ended(QStringLiteral("\u00C4X"), 7);
}

void TstChannelBlocks::names()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    CHDataType ch = Plain(1);
    ch.CHName = name;

    bool ok = false;
    const Image image = Pack({ch}, &ok);
    QVERIFY(ok);
    // Offset 19 follows the eight frequency bytes and the eleven one-byte fields (8 + 11 = 19).
    QCOMPARE(Bytes(image, 0x2000 + 19, 7), bytes);
    QCOMPARE(Unpack(image).table[0].CHName, readBack);
}

// Each entry's code is five bytes at 0x0600 + 5 × (CHNo − 1), one digit per byte, with spaces
// written as 0; entry 200 thus starts at 0x0600 + 995 = 0x09E3.
void TstChannelBlocks::pttIDCode()
{
    CHDataType first = Plain(1);
    first.PttIDCode = QStringLiteral("12   ");
    CHDataType last = Plain(200);
    last.PttIDCode = QStringLiteral("fA09b");  // digits of either case
    CHDataType pa = Plain(core::CHNoPA);
    pa.PttIDCode = QStringLiteral("77777");    // "PA" has no code in the image

    bool ok = false;
    Image image = Pack({first, last, pa}, &ok);
    QVERIFY(ok);
    QCOMPARE(Bytes(image, 0x0600, 5), Hex("0102000000"));
    QCOMPARE(Bytes(image, 0x0600 + 5 * 199, 5), Hex("0F0A00090B"));
    // Only the bytes of entries 1 and 200 may change in the code table, which shows "PA" wrote no
    // code.
    QCOMPARE(ChangedOutside(BlankRadio(), image,
                            ImageRanges{link::kCHInUseMap, link::kCHScanSkipMap, link::kCHRecords,
                             link::kCHRecordPA, {0x0600, 0x0604}, {0x09E3, 0x09E7}}),
             -1);

    image[0x0601] = 0x1F;  // not a digit: reads as 0, and is repaired in the image
    Table read;
    // Reads the image itself rather than a copy through Unpack, so the repair of byte 0x0601 can
    // be seen afterwards.
    link::SetFrequencyByCommData(image, read.table, read.count);
    // The second digit was 0x1F, so it reads as 0 and "12   " becomes "10000".
    QCOMPARE(read.table[0].PttIDCode, QStringLiteral("10000"));
    QCOMPARE(read.table[1].PttIDCode, QStringLiteral("FA09B"));
    QCOMPARE(int(image[0x0601]), 0x00);
}

// In both maps a cleared bit means in use or scanned; a set bit means unused or skipped, and
// unwritten bits keep their set state.
void TstChannelBlocks::bitmapsAndAddresses()
{
    CHDataType ch1 = Plain(1);
    ch1.ScanSkip = 1;
    CHDataType ch9 = Plain(9);
    CHDataType ch200 = Plain(200);
    CHDataType pa = Plain(core::CHNoPA);
    CHDataType pb = Plain(core::CHNoPB);
    pb.ScanSkip = 1;
    CHDataType vfo = Plain(core::CHNoVFO);
    CHDataType unused = Plain(3);
    unused.Used = 0;  // its record is written, its in-use bit stays set

    bool ok = false;
    const Image image = Pack({vfo, pb, ch200, ch9, unused, pa, ch1}, &ok);
    QVERIFY(ok);
    QCOMPARE(int(image[0x0100]), 0xFE);                    // entry 1 in use
    QCOMPARE(int(image[0x0101]), 0xFE);                    // entry 9
    QCOMPARE(int(image[0x0118]), 0x7F);                    // entry 200
    QCOMPARE(int(image[0x0119]), 0xFC);                    // "PA" bit 0, "PB" bit 1
    QCOMPARE(int(image[0x0120]), 0xFB);                    // entry 3 scanned, entry 1 skipped
    QCOMPARE(int(image[0x0121]), 0xFE);
    QCOMPARE(int(image[0x0138]), 0x7F);
    QCOMPARE(int(image[0x0139]), 0xFE);                    // "PA" scanned, "PB" skipped
    // Memory records sit at 0x2000 + 32 × (CHNo − 1): entry 3 at 0x2040, entry 9 at 0x2100, entry
    // 200 at 0x38E0; the other three addresses are the special records.
    for (int address : {0x2000, 0x2040, 0x2100, 0x38E0, 0x0280, 0x0260, 0x02C0})
        QCOMPARE(Bytes(image, address, 4), Hex("01450000"));
    QCOMPARE(ChangedOutsideChannelBlocks(BlankRadio(), image), -1);

    const Table read = Unpack(image);
    // Six, not seven: entry 3's in-use bit stays set, so it is not read back, and the entries come
    // back in entry-number order whatever order they were packed in.
    QCOMPARE(read.count, int16_t(6));
    QList<int> numbers;
    for (int i = 0; i < read.count; ++i)
        numbers << read.table[size_t(i)].CHNo;
    // The VFO is entry 203, after "PA" and "PB".
    QCOMPARE(numbers, (QList<int>{1, 9, 200, 201, 202, 203}));
    QCOMPARE(int(read.table[0].ScanSkip), 1);
    QCOMPARE(int(read.table[1].ScanSkip), 0);
    QCOMPARE(int(read.table[4].ScanSkip), 1);
}

// Rows give an entry and four RX bytes that are not all decimal digits: 0xFF bytes, or an A or F
// nibble.
void TstChannelBlocks::noEntryWithoutDecimalRx_data()
{
    QTest::addColumn<int>("CHNo");
    QTest::addColumn<QByteArray>("rx");

    QTest::newRow("empty channel") << 1 << Hex("FFFFFFFF");
    QTest::newRow("empty VFO") << int(core::CHNoVFO) << Hex("FFFFFFFF");
    QTest::newRow("nibble A") << 5 << Hex("014A0125");
    QTest::newRow("nibble F, last") << int(core::CHNoPA) << Hex("0145012F");
}

void TstChannelBlocks::noEntryWithoutDecimalRx()
{
    QFETCH(int, CHNo);
    QFETCH(QByteArray, rx);
    // WithRecord marks the entry in use, so only the RX bytes keep it out of the result; the 0x11
    // fill makes the rest of the record non-empty.
    const Image image = WithRecord(int16_t(CHNo), rx + QByteArray(28, '\x11'));

    const Table read = Unpack(image);
    for (int i = 0; i < read.count; ++i)
        QVERIFY(read.table[size_t(i)].CHNo != CHNo);
}

void TstChannelBlocks::readGivesEntryOrderAndKeepsUncarriedFields()
{
    CHDataType ch5 = Plain(5, QStringLiteral("015000000"));
    CHDataType ch1 = Plain(1, QStringLiteral("014500000"));
    CHDataType vfo = Plain(core::CHNoVFO, QStringLiteral("015500000"));
    bool ok = false;
    Image image = Pack({ch5, vfo, ch1}, &ok);
    QVERIFY(ok);
    image[0x02C4] = 0x0A;  // the VFO's offset is not a number: it reads as none

    // Every slot starts full, and the count is 77, so the test can show that the read replaces the
    // count and leaves slots above it alone.
    Table t;
    for (int i = 0; i < core::kCHTableSize; ++i) {
        CHDataType& old = t.table[size_t(i)];
        old = RichChannel(int16_t(i + 1));
        old.ScanSkip = 1;
        old.PttIDCode = QStringLiteral("ABCDE");
    }
    t.count = 77;
    const CHTableType before = t.table;
    link::SetFrequencyByCommData(image, t.table, t.count);

    QCOMPARE(t.count, int16_t(3));
    QCOMPARE(t.table[0].CHNo, int16_t(1));
    QCOMPARE(t.table[0].RxFre, QStringLiteral("014500000"));
    QCOMPARE(t.table[1].CHNo, int16_t(5));
    QCOMPARE(t.table[1].RxFre, QStringLiteral("015000000"));
    QCOMPARE(t.table[2].CHNo, core::CHNoVFO);
    QCOMPARE(t.table[2].TxOffset, QStringLiteral("000000000"));
    for (int k = 0; k < 3; ++k) {
        const CHDataType& now = t.table[size_t(k)];
        const CHDataType& old = before[size_t(k)];
        QCOMPARE(now.SigRelation, old.SigRelation);
        QCOMPARE(now.Spare68, old.Spare68);
        QCOMPARE(now.Spare70, old.Spare70);
        QCOMPARE(now.Spare84, old.Spare84);
        QCOMPARE(now.Spare100, old.Spare100);
        QCOMPARE(now.OptSigPttID, old.OptSigPttID);
        QCOMPARE(now.ExtraDisplay, old.ExtraDisplay);
        QCOMPARE(now.Used, int16_t(1));
    }
    QCOMPARE(t.table[2].ScanSkip, int16_t(1));                 // the VFO has no scan-skip bit
    QCOMPARE(t.table[2].PttIDCode, QStringLiteral("ABCDE"));   // nor a PTT-ID code
    QCOMPARE(t.table[0].PttIDCode, QStringLiteral("00000"));
    for (int k = 3; k < core::kCHTableSize; ++k)
        QVERIFY(t.table[size_t(k)] == before[size_t(k)]);      // slots above the count untouched
}

void TstChannelBlocks::roundTripOfEveryEntry()
{
    CHTableType table{};
    int16_t count = 0;
    FillRichChannels(table, count);
    Image image = FreshImage();
    QVERIFY(link::SetCommDataByFrequency(table, count, image));
    QCOMPARE(ChangedOutsideChannelBlocks(FreshImage(), image), -1);
    // Bytes 0x0100-0x0118 must be zero and bits 0-1 of 0x0119 clear: the 200 memory entries and
    // "PA" and "PB" are all in use.
    for (int address = 0x0100; address <= 0x0119; ++address)
        QCOMPARE(int(image[size_t(address)]) & (address == 0x0119 ? 0x03 : 0xFF), 0);

    // Read into slots that already hold the same entries in entry-number order, so that the
    // fields the image does not carry are the entries' own.
    CHTableType read{};
    for (int i = 0; i < core::kCHTableSize; ++i)
        read[size_t(i)] = RichChannel(int16_t(i + 1));
    int16_t readCount = 0;
    link::SetFrequencyByCommData(image, read, readCount);
    QCOMPARE(readCount, count);
    for (int i = 0; i < readCount; ++i) {
        // The read gives entry-number order and all 203 entries, so slot i holds entry i + 1, the
        // VFO last.
        CHDataType expected = RichChannel(int16_t(i + 1));
        QCOMPARE(WriteCHData(read[size_t(i)]), WriteCHData(expected));
    }
}

void TstChannelBlocks::packerRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // Each row sets one numeric field to a value outside the range the record can hold, or one
    // text field to text the packer cannot write.
    QTest::newRow("negative step") << "StepIndex" << -1 << "";
    QTest::newRow("CTCSS above a byte") << "En_CTCSS" << 256 << "";
    QTest::newRow("bandwidth beyond its two bits") << "Bandwidth" << 4 << "";
    QTest::newRow("DTMF code beyond its nibble") << "DTMFCode" << 16 << "";
    QTest::newRow("DCS code 512") << "En_CDCSS" << 512 << "";
    QTest::newRow("negative DCS code") << "De_CDCSS" << -1 << "";
    QTest::newRow("offset direction 3") << "OffsetDir" << 3 << "";
    QTest::newRow("Used 2 would borrow from a neighbour") << "Used" << 2 << "";
    QTest::newRow("ScanSkip 2") << "ScanSkip" << 2 << "";
    QTest::newRow("entry number 0") << "CHNo" << 0 << "";
    QTest::newRow("entry number 204") << "CHNo" << 204 << "";
    QTest::newRow("RX digit not hexadecimal") << "RxFre" << 0 << "01450G000";
    QTest::newRow("offset with spaces") << "TxOffset" << 0 << "0  000000";
    QTest::newRow("PTT-ID digit not hexadecimal") << "PttIDCode" << 0 << "12X  ";
    QTest::newRow("name of two-byte characters") << "CHName" << 0 << QStringLiteral("\u4E2D\u6587");
}

// The entry before the faulty one stays packed; the faulty one writes nothing past the fault, and
// nothing at all outside the channel blocks.
void TstChannelBlocks::packerRefuses()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, text);
    CHDataType bad = Plain(2);
    const QHash<QString, int16_t*> numbers = {
        {"StepIndex", &bad.StepIndex}, {"En_CTCSS", &bad.En_CTCSS}, {"Bandwidth", &bad.Bandwidth},
        {"DTMFCode", &bad.DTMFCode},   {"En_CDCSS", &bad.En_CDCSS}, {"De_CDCSS", &bad.De_CDCSS},
        {"OffsetDir", &bad.OffsetDir}, {"Used", &bad.Used},         {"ScanSkip", &bad.ScanSkip},
        {"CHNo", &bad.CHNo}};
    const QHash<QString, QString*> texts = {{"RxFre", &bad.RxFre}, {"TxOffset", &bad.TxOffset},
                                            {"PttIDCode", &bad.PttIDCode}, {"CHName", &bad.CHName}};
    // The row's field name chooses a pointer into bad; a name not among the numbers must be one of
    // the text fields.
    if (numbers.contains(field))
        *numbers[field] = int16_t(value);
    else
        *texts[field] = text;
    platform::SetAnsiCodePageChinese(true);  // where a character can take two bytes

    bool ok = true;
    const Image image = Pack({Plain(1), bad, Plain(3)}, &ok);
    // Reset before QVERIFY, which returns on failure and would leave the code page set for later
    // tests.
    platform::SetAnsiCodePageChinese(false);
    QVERIFY(!ok);
    // Entry 1's in-use bit is cleared and its RX written, so it was packed before the fault.
    QCOMPARE(int(image[0x0100]) & 0x01, 0);                         // entry 1 packed
    QCOMPARE(Bytes(image, 0x2000, 4), Hex("01450000"));
    // Entry 3's record keeps the zero fill and its in-use bit stays set, so packing stopped at
    // entry 2.
    QCOMPARE(Bytes(image, 0x2040, 32), QByteArray(32, '\0'));        // entry 3 not reached
    QCOMPARE(int(image[0x0100]) & 0x04, 0x04);
    QCOMPARE(ChangedOutsideChannelBlocks(BlankRadio(), image), -1);
}

void TstChannelBlocks::packerRefusesCountOutsideTable()
{
    CHTableType table{};
    Image image = FreshImage();
    // A count above the table or below zero is refused before anything is written; the image
    // compares equal to a fresh one.
    QVERIFY(!link::SetCommDataByFrequency(table, core::kCHTableSize + 1, image));
    QVERIFY(!link::SetCommDataByFrequency(table, -1, image));
    QVERIFY(image == FreshImage());
    // A count of zero is accepted: nothing to pack is not a fault.
    QVERIFY(link::SetCommDataByFrequency(table, 0, image));
}

// Runs the tests without a graphical application object.
QTEST_GUILESS_MAIN(TstChannelBlocks)
#include "tst_channel_blocks.moc"
