// The scan and the emergency alarm blocks of the radio image.
#include "link/image/scan_alarm_blocks.h"
#include "radio_fixture.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;
using link::Image;

// Each test packs a record into a fresh image with SetCommDataByScan and SetCommDataByAlert,
// checks the bytes, then unpacks with SetScanByCommData and SetAlertByCommData and compares the
// records.
class TstScanAlarmBlocks : public QObject {
    Q_OBJECT

private slots:
    void bytesAndRoundTrip();
    void channelNumbers_data();
    void channelNumbers();
};

// Packs the rich record, checks the bytes of both blocks, then unpacks into an empty record and
// compares it with the rich one.
void TstScanAlarmBlocks::bytesAndRoundTrip()
{
    const core::RadioDataType rich = RichRadioData();
    Image image = FreshImage();
    image[0x03A7] = 0xEE;  // between the alarm fields: not written
    link::SetCommDataByScan(rich, image);
    link::SetCommDataByAlert(rich, image);

    // Priority channels 0 (none) and 203 ("VFO") go out as 255 and 202.
    QCOMPARE(Bytes(image, 0x03B0, 14), QByteArray::fromHex("0103072D2C313003" "01FF" "FFCA00C7"));
    // Alarm channel 201 ("PA") as 200; 0x03A7 kept.
    QCOMPARE(Bytes(image, 0x03A0, 13), QByteArray::fromHex("030263C8C9CA01" "EE" "C8FF01FEFF"));
    // A result of -1 means no byte outside the scan and alert ranges differs from a fresh image,
    // so packing writes only inside its own two blocks.
    QCOMPARE(ChangedOutside(FreshImage(), image, ImageRanges{link::kScanBlock, link::kAlertBlock}),
             -1);

    // The record starts default-constructed, so the equality checks hold only if every compared
    // field comes from the image.
    core::RadioDataType read;
    link::SetScanByCommData(image, read);
    link::SetAlertByCommData(image, read);
    QVERIFY(read.FunData.Scan == rich.FunData.Scan);
    QVERIFY(read.FunData.Alert == rich.FunData.Alert);
}

// Each row pairs an entry number with the byte it goes out as: 1 to 255 go out as the entry minus
// one (1 as 0x00, 200 as 0xC7, 203 as 0xCA, 255 as 0xFE), and 0 (none) as 0xFF.
void TstScanAlarmBlocks::channelNumbers_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("byte");

    QTest::newRow("none") << 0 << 0xFF;
    QTest::newRow("entry 1") << 1 << 0x00;
    QTest::newRow("entry 200") << 200 << 0xC7;
    QTest::newRow("VFO") << 203 << 0xCA;
    QTest::newRow("255 as 254") << 255 << 0xFE;
}

// The same rule for every channel field: the alarm channel and the four priority fields.
void TstScanAlarmBlocks::channelNumbers()
{
    QFETCH(int, entry);
    QFETCH(int, byte);
    core::RadioDataType data;
    data.FunData.Alert.AlarmCH = uint8_t(entry);
    data.FunData.Scan.PriorityGroup1 = uint8_t(entry);
    data.FunData.Scan.PriorityCH1 = uint8_t(entry);
    data.FunData.Scan.PriorityGroup2 = uint8_t(entry);
    data.FunData.Scan.PriorityCH2 = uint8_t(entry);
    Image image = FreshImage();
    link::SetCommDataByScan(data, image);
    link::SetCommDataByAlert(data, image);
    // All five channel fields are checked for the same byte, so the mapping must be the same in
    // each.
    for (int address : {0x03A8, 0x03BA, 0x03BB, 0x03BC, 0x03BD})
        QCOMPARE(int(image[size_t(address)]), byte);

    // Reading back must give the entry again, so the mapping is one to one in every row, including
    // 0 and 255.
    core::RadioDataType read;
    link::SetScanByCommData(image, read);
    link::SetAlertByCommData(image, read);
    QVERIFY(read.FunData.Scan == data.FunData.Scan);
    QVERIFY(read.FunData.Alert == data.FunData.Alert);
}

QTEST_GUILESS_MAIN(TstScanAlarmBlocks)
#include "tst_scan_alarm_blocks.moc"
