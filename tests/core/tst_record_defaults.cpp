// The default values of the configuration records, checked in the bytes of the data file record.
#include <QLocale>
#include <QTest>

#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/ansi_text.h"

using namespace zv::core;

namespace {

// A record holding something else in every byte, as the defaults find it in practice.
RadioDataType FilledRecord(char byte)
{
    // ReadRadioData turns kRadioDataSize copies of the byte into a record, so every field starts
    // from that pattern. With 0x5A, each 16-bit field reads 0x5A5A, and a field the defaults skip
    // stays visible in the written bytes.
    return ReadRadioData(QByteArray(kRadioDataSize, byte));
}

QByteArray Hex(const char* spaced)
{
    // Spaces only group the digits for reading and are dropped before decoding, so "0100 14" gives
    // the three bytes 01, 00, 14.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

}  // namespace

class RecordDefaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: the non-Chinese code page fixes how text fields turn into bytes, and
    // ResetRecords gives the shared working records a known start.
    void init()
    {
        zv::platform::SetAnsiCodePageChinese(false);
        ResetRecords();
    }

    void twoToneHeaderBytes()
    {
        // 0x77 fills the whole 2-tone record, so item bytes that InitTwoToneData leaves alone can
        // be told apart from written defaults.
        TwoToneDataType twoTone = ReadTwoToneData(QByteArray(kTwoToneDataSize, '\x77'));
        InitTwoToneData(twoTone);
        const QByteArray bytes = WriteTwoToneData(twoTone);
        QCOMPARE(bytes.left(9).toHex(' '), QByteArray("0c 91 24 41 00 3a 48 14 34"));
        QCOMPARE(bytes.mid(12, 8).toHex(' '), QByteArray("91 0c 41 24 79 18 d6 4f"));
        // The four checks cover bytes 0 to 23, and the check below needs kTwoToneHeaderSize to be
        // 24 for its two lengths to match.
        QCOMPARE(bytes.mid(9, 3).toHex(' '), QByteArray("00 00 00"));
        QCOMPARE(bytes.mid(20, 4).toHex(' '), QByteArray("05 05 0a 00"));
        // The items are not part of the header's defaults.
        QCOMPARE(bytes.mid(kTwoToneHeaderSize), QByteArray(kTwoToneDataSize - 24, '\x77'));
    }

    // Offsets are those of the data file record.
    void defaultBytes_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // A DTMF code memory is 24 bytes of code plus a 16-bit length, 26 bytes in all, so memory
        // 16 starts at 2 + 15 × 26 = 392. Empty means 24 spaces and length 0.
        QTest::newRow("DTMF code memory 1: empty") << 2 << QByteArray(24, ' ') + Hex("00 00");
        QTest::newRow("DTMF code memory 16: empty") << 392 << QByteArray(24, ' ') + Hex("00 00");
        QTest::newRow("DTMF PTT-ID, kill and stun: empty")
            << 418
            << QByteArray(24, ' ') + Hex("0000") + QByteArray(24, ' ') + Hex("0000")
                   + QByteArray(14, ' ') + Hex("0000") + QByteArray(14, ' ') + Hex("0000");
        // Words are little-endian: 0100 is 1 and 0e00 is 14. The three bytes between them are the
        // DTMF ID text "000".
        QTest::newRow("DTMF ANI .. SideTone")
            << 502
            << Hex("0000 0100 0300") + QByteArray("000")
                   + Hex("0e00 0a00 0000 1400 1400 0000 1400 0a00 0000");
        // 2-tone items are 17 bytes apart (553, 570, ...), so item 32 lies at 553 + 31 × 17 =
        // 1080. Names are left out because InitFunData keeps them.
        QTest::newRow("2-tone item 1 in use") << 553 << Hex("0000 3a48 1434 0c91 2441");
        QTest::newRow("2-tone item 2 empty") << 570 << Hex("0100 0000 0000 0000 0000");
        QTest::newRow("2-tone item 32 empty") << 1080 << Hex("0100 0000 0000 0000 0000");
        // Bytes 1097 to 1123 hold five single bytes, the 5-tone ID as NUL and spaces, four more
        // bytes, then six little-endian words. Information code 1 follows at 1124.
        QTest::newRow("5-tone header")
            << 1097
            << Hex("00 00 00 00 46") + QByteArray("\0     ", 6)
                   + Hex("00 14 14 0a 1400 1400 0000 1400 0000 0d00");
        // Each information code takes 22 bytes, so code 8 sits at 1124 + 7 × 22 = 1278. Only its
        // first 15 bytes are compared, because the 7-byte name is kept from the record.
        QTest::newRow("5-tone information code 1")
            << 1124 << Hex("00 00 00") + QByteArray("\0" "           ", 12);
        QTest::newRow("5-tone information code 8")
            << 1278 << Hex("00 00 00") + QByteArray("\0" "           ", 12);
        // 5-tone items are 53 bytes apart, so item 100 is at 1406 + 99 × 53 = 6653. The 46 bytes
        // compared stop before each kept name.
        QTest::newRow("5-tone item 1") << 1406 << Hex("0100 00 00 00 46") + QByteArray(40, ' ');
        QTest::newRow("5-tone item 100") << 6653 << Hex("0100 00 00 00 46") + QByteArray(40, ' ');
        QTest::newRow("user tone standard")
            << 6706
            << Hex("c05d 6829 502d 9c31 b036 c43b 3c41 7c47 204e f055 606d a41f e425 9222 9065 5424");
        QTest::newRow("options all 0") << 6738 << QByteArray(46, '\0');
        QTest::newRow("power-on text and password")
            << 6784 << QByteArray("Welcome") + Hex("0000") + QByteArray("\0     ", 6);
        QTest::newRow("scan") << 6799 << Hex("00 00 00 05 05 00 00 00 00 00 00 00 00 00");
        // The last two bytes are the pre-alert time and the lone worker time. The 5 here is the
        // value initFunDataWorksOnTheWorkingRecord expects.
        QTest::newRow("alarm") << 6813 << Hex("00 00 00 00 00 00 00 00 00 00 01 05");
        // A book entry is 14 bytes (index word, 5-byte ID, 7-byte name). Entry 127, at 6827 + 127
        // × 14 = 8605, carries its own number 7f00 as its index.
        QTest::newRow("book entry 0") << 6827 << Hex("0000") + QByteArray("\0    \0      ", 12);
        QTest::newRow("book entry 127")
            << 8605 << Hex("7f00") + QByteArray("\0    \0      ", 12);
        QTest::newRow("5-tone decode time") << 8619 << Hex("02");
    }
    void defaultBytes()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        RadioDataType data = FilledRecord('\x5A');
        InitFunData(data);
        QCOMPARE(WriteRadioData(data).mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
    }

    // Everything but the names, the two 5-tone PTT-ID items, the band code and the channel count
    // takes its default whatever the record held.
    void initFunDataLeavesOnlyTheNamedFields()
    {
        // Two records that start from opposite contents, 0x5A everywhere and all zeros, go through
        // the same defaults. Whatever still differs afterwards is something InitFunData left as it
        // found it.
        RadioDataType filled = FilledRecord('\x5A');
        InitFunData(filled);
        RadioDataType fresh = FilledRecord('\0');
        InitFunData(fresh);

        QCOMPARE(filled.BandCode, int16_t(0x5A5A));
        QCOMPARE(filled.CHCount, int16_t(0x5A5A));
        const QString kept(7, QChar(0x5A));
        for (const auto& item : filled.FunData.TwoTone.Items)
            QCOMPARE(item.Name, kept);
        for (const auto& item : filled.FunData.FiveTone.DecCodes)
            QCOMPARE(item.Name, kept);
        for (const auto& item : filled.FunData.FiveTone.Items)
            QCOMPARE(item.Name, kept);
        QCOMPARE(filled.FunData.FiveTone.PTTIDBegin.ToneTime, uint8_t(0x5A));

        // With those set alike, the two records are equal.
        fresh.BandCode = filled.BandCode;
        fresh.CHCount = filled.CHCount;
        for (int i = 0; i < kTwoToneItemCount; ++i)
            fresh.FunData.TwoTone.Items[i].Name = kept;
        for (int i = 0; i < kFiveToneDecCount; ++i)
            fresh.FunData.FiveTone.DecCodes[i].Name = kept;
        for (int i = 0; i < kFiveToneItemCount; ++i)
            fresh.FunData.FiveTone.Items[i].Name = kept;
        fresh.FunData.FiveTone.PTTIDBegin = filled.FunData.FiveTone.PTTIDBegin;
        fresh.FunData.FiveTone.PTTIDEnd = filled.FunData.FiveTone.PTTIDEnd;
        QCOMPARE(WriteRadioData(fresh).toHex(), WriteRadioData(filled).toHex());
    }

    void initFunDataWorksOnTheWorkingRecord()
    {
        // 200 differs from the default of 5, so the checks can see which of the two records the
        // call without an argument wrote.
        RadioData.FunData.Alert.LoneWorkerTime = 200;
        RadioDataSaved.FunData.Alert.LoneWorkerTime = 200;
        InitFunData();
        QCOMPARE(RadioData.FunData.Alert.LoneWorkerTime, uint8_t(5));
        QCOMPARE(RadioDataSaved.FunData.Alert.LoneWorkerTime, uint8_t(200));
        ResetRecords();
        QVERIFY(RadioData == RadioDataType{});
        QVERIFY(RadioDataSaved == RadioDataType{});
    }

    void embeddedInformation_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("manufacture");
        // The serial is the date as yyyyMMdd followed by 00000001, and the manufacture code starts
        // with the two-digit month. For example, 5 March 2024 gives 2024030500000001 and 03-1-E-1.
        QTest::newRow("month and day padded") << QDate(2024, 3, 5) << "2024030500000001" << "03-1-E-1";
        QTest::newRow("two-digit month and day") << QDate(2031, 12, 24) << "2031122400000001" << "12-1-E-1";
    }
    void embeddedInformation()
    {
        QFETCH(QDate, day);
        QFETCH(QString, serial);
        QFETCH(QString, manufacture);
        EMGDataType emg;
        emg.EMGBand = 33;
        InitEMGData(emg, day);
        QCOMPARE(emg.EMGBand, int16_t(0));
        QCOMPARE(emg.SerialNumber, serial);
        QCOMPARE(emg.ManufactureCode, manufacture);
        QCOMPARE(emg.FirmwareVersion, QString("V1.01"));
        QCOMPARE(emg.AreaCode, QString("0595"));
        QCOMPARE(emg.UserCode, QString("001A"));
        QCOMPARE(emg.Seller, NulText(16));
        QCOMPARE(emg.DealerCode, NulText(16));
        QCOMPARE(emg.MaintainedReason, NulText(96));
        // A date: the short date text, NUL, spaces to 16 characters.
        const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
        QCOMPARE(emg.ProductionDate.size(), 16);
        QCOMPARE(emg.ProductionDate, (date + QChar(0)).leftJustified(16, ' '));
        QCOMPARE(emg.MaintainedDate, emg.ProductionDate);
        QCOMPARE(emg.StockDate, emg.ProductionDate);
        QCOMPARE(emg.SellDate, emg.ProductionDate);
    }
};

QTEST_GUILESS_MAIN(RecordDefaultsTest)
#include "tst_record_defaults.moc"
