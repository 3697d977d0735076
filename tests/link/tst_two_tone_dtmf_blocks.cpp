// The 2-tone and DTMF blocks of the radio image: byte orders, digit codes, normalisations.
#include <QtTest>

#include <functional>

#include "core/code_helpers.h"
#include "core/records/radio_data_record.h"
#include "link/image/two_tone_dtmf_blocks.h"
#include "platform/ansi_text.h"
#include "signalling_fixture.h"

using namespace zv;
using zv::test::Bytes;
using zv::test::FreshImage;

namespace {

// The areas the 2-tone and DTMF packers may write; ChangedOutside with these lists checks that a
// packer leaves every other byte of the image as in a fresh one.
const link::ImageRange kTwoToneBlocks[] = {link::kTwoToneHeader, link::kTwoToneInUseMap,
                                           link::kTwoToneItems};
const link::ImageRange kDTMFBlocks[] = {link::kDTMFBlock, link::kDTMFPttIDBlock,
                                        link::kDTMFCodeMemories};

using Mutation = std::function<void(core::RadioDataType&)>;

// Packs a record holding only the given DTMF settings into a fresh image. A refusal only warns, so
// a test can still check the bytes. The record is returned because packing can rewrite fields in
// it, as dtmfOwnID checks for the own ID.
core::RadioDataType PackedDTMF(const core::DTMFDataType& dtmf, link::Image& image)
{
    core::RadioDataType data;
    data.FunData.DTMF = dtmf;
    image = FreshImage();
    if (!link::SetCommDataByDTMF(data, image))
        qWarning("the DTMF block did not pack");
    return data;
}

// Unpacks into a default record. The image is taken by non-const reference because reading can
// repair bytes in it (see dtmfRadioValuesOutOfRange).
core::DTMFDataType ReadDTMF(link::Image& image)
{
    core::RadioDataType data;
    link::SetDTMFByCommData(image, data);
    return data.FunData.DTMF;
}

}  // namespace

// Registers the std::function alias so a mutation can be a QTest data column.
Q_DECLARE_METATYPE(Mutation)

class TestTwoToneDTMFBlocks : public QObject {
    Q_OBJECT

private slots:
    // Packs the full signalling record, checks that nothing outside the 2-tone areas changed, then
    // reads into a record pre-filled with other values and expects the original 2-tone part.
    void twoToneRoundTrip()
    {
        const core::RadioDataType data = test::RichSignalling();
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy2Tone(data, image));
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kTwoToneBlocks), -1);

        core::RadioDataType back;
        back.FunData.TwoTone = test::RichTwoTone();  // nothing of it may survive the read
        back.FunData.TwoTone.Items[4].Name = QStringLiteral("STALE  ");
        link::Set2ToneByCommData(image, back);
        QCOMPARE(back.FunData.TwoTone, data.FunData.TwoTone);
    }

    // Decode words and dividers low byte first, the tone table A..D high byte first.
    void twoToneHeaderByteOrder()
    {
        // Only the 2-tone part is filled; the packer reads nothing else for the header bytes at
        // 0x0300.
        core::RadioDataType data;
        data.FunData.TwoTone = test::RichTwoTone();
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy2Tone(data, image));
        QCOMPARE(Bytes(image, 0x0300, 24), QByteArray::fromHex("1027" "efbe" "483a" "ff01"
                                                               "02" "05" "64" "4d" "14" "fa" "01" "0e"
                                                               "0c91" "2441" "1879" "fe01"));
    }

    // Every item is empty except item 0, which carries distinct values, and item 31, whose name is
    // blank. Empty items must read back empty and the two used ones as used.
    void twoToneItems()
    {
        core::RadioDataType data;
        for (core::TwoToneItemType& item : data.FunData.TwoTone.Items)
            item.EmptyFlag = 1;
        core::TwoToneItemType& first = data.FunData.TwoTone.Items[0];
        first.EmptyFlag = 0;
        first.Div1 = 0x1234;
        first.Div2 = 0x5678;
        first.Freq1 = 3217;
        first.Freq2 = 9281;
        first.Name = QStringLiteral("AB");
        data.FunData.TwoTone.Items[31].EmptyFlag = 0;
        data.FunData.TwoTone.Items[31].Name = QStringLiteral("       ");
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy2Tone(data, image));
        QCOMPARE(Bytes(image, 0x0380, 4), QByteArray::fromHex("feffff7f"));
        // Item 0 at 0x0B00: Div1, Div2, Freq1 and Freq2, each low byte first (0x1234 as 34 12,
        // 3217 = 0x0C91 as 91 0C, 9281 = 0x2441 as 41 24). Then the name padded with spaces to
        // seven bytes, then a 0.
        QCOMPARE(Bytes(image, 0x0B00, 16),
                 QByteArray::fromHex("3412" "7856" "910c" "4124" "41422020202020" "00"));
        // Item 31 starts at 0x0B00 + 31·16 = 0x0CF0, with its name 8 bytes in. A name of only
        // blanks goes out as seven NULs and reads back empty.
        QCOMPARE(Bytes(image, 0x0CF8, 7), QByteArray(7, '\0'));

        core::RadioDataType back;
        link::Set2ToneByCommData(image, back);
        QCOMPARE(back.FunData.TwoTone.Items[0].EmptyFlag, int16_t(0));
        QCOMPARE(back.FunData.TwoTone.Items[1].EmptyFlag, int16_t(1));
        QCOMPARE(core::TrimFixStr(back.FunData.TwoTone.Items[0].Name), QStringLiteral("AB"));
        QCOMPARE(core::TrimFixStr(back.FunData.TwoTone.Items[31].Name), QString());
    }

    // The same record is read twice. 15 at 0x030F reads as 0, and 14 overwrites that 0, so 14 is
    // the highest value kept.
    void twoToneDecodePairAbove14ReadsAs0()
    {
        link::Image image = FreshImage();
        image[0x030F] = 15;
        core::RadioDataType data;
        link::Set2ToneByCommData(image, data);
        QCOMPARE(int(data.FunData.TwoTone.DecPair), 0);
        image[0x030F] = 14;
        link::Set2ToneByCommData(image, data);
        QCOMPARE(int(data.FunData.TwoTone.DecPair), 14);
    }

    // Refused cases: an empty flag other than 0 or 1, and a name character that takes two bytes in
    // the Chinese code page.
    void twoToneRefusals_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::newRow("empty flag 2") << Mutation([](core::RadioDataType& d) {
            d.FunData.TwoTone.Items[9].EmptyFlag = 2;
        });
        QTest::newRow("empty flag -1") << Mutation([](core::RadioDataType& d) {
            d.FunData.TwoTone.Items[0].EmptyFlag = -1;
        });
        QTest::newRow("name character of two bytes") << Mutation([](core::RadioDataType& d) {
            d.FunData.TwoTone.Items[20].Name = QString::fromUtf8("\u4E2D");
        });
    }
    void twoToneRefusals()
    {
        QFETCH(Mutation, mutate);
        core::RadioDataType data = test::RichSignalling();
        mutate(data);
        link::Image image = FreshImage();
        // The code page is reset before QVERIFY, so a failed check cannot leave the Chinese code
        // page set for later tests.
        platform::SetAnsiCodePageChinese(true);
        const bool packed = link::SetCommDataBy2Tone(data, image);
        platform::SetAnsiCodePageChinese(false);
        QVERIFY(!packed);
        // Even a refused pack leaves every byte outside the 2-tone areas untouched.
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kTwoToneBlocks), -1);
    }

    // ANI, SendTime and PTTIDMode are set in the target record before reading. The DTMF read must
    // keep them, and every other DTMF field must come from the image.
    void dtmfRoundTripKeepsTheSettingsOfOtherBlocks()
    {
        core::RadioDataType data = test::RichSignalling();
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataByDTMF(data, image));
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kDTMFBlocks), -1);

        core::RadioDataType back;
        back.FunData.DTMF.ANI = 1;  // the option block's, read before this one
        back.FunData.DTMF.SendTime = 4;
        back.FunData.DTMF.PTTIDMode = 2;  // not in the image
        link::SetDTMFByCommData(image, back);
        core::DTMFDataType expected = test::RichDTMF();
        expected.ANI = 1;
        expected.SendTime = 4;
        expected.PTTIDMode = 2;
        QCOMPARE(back.FunData.DTMF, expected);
    }

    void dtmfSettingsBytes()
    {
        link::Image image;
        // The image holds only RichDTMF, so the 16 settings bytes at 0x02E0 depend on nothing
        // else.
        PackedDTMF(test::RichDTMF(), image);
        QCOMPARE(Bytes(image, 0x02E0, 16),
                 QByteArray::fromHex("0fff0201fafa" "00" "040009" "000000" "01ff4b"));
    }

    // Two digits per byte, the count beside them; an odd count leaves a 0 nibble.
    void dtmfCodes()
    {
        core::DTMFDataType dtmf = test::RichDTMF();
        dtmf.PTTIDBegin = QStringLiteral("123");
        dtmf.PTTIDBeginLen = 3;
        dtmf.KillCode = QStringLiteral("1234");
        dtmf.KillLen = 15;  // above the limit: no kill code
        dtmf.CodeList[3].Code = QStringLiteral("E0F");
        dtmf.CodeList[3].CodeLen = 0;
        dtmf.CodeList[4].Code = QStringLiteral("1");
        dtmf.CodeList[4].CodeLen = 4;  // padded with 0
        link::Image image;
        PackedDTMF(dtmf, image);
        // "123" packs high nibble first as 0x12, 0x30; the odd count leaves the last nibble 0. The
        // rest of the field is zero, and the count 3 sits 12 bytes in, at 0x034C.
        QCOMPARE(Bytes(image, 0x0340, 13), QByteArray::fromHex("1230") + QByteArray(10, '\0') + '\x03');
        // A kill length of 15 is above the limit, so all eight kill-code bytes at 0x02F0 are 0.
        QCOMPARE(Bytes(image, 0x02F0, 8), QByteArray(8, '\0'));
        QCOMPARE(Bytes(image, 0x0430, 13), QByteArray(13, '\0'));
        // Code-list entries are 16 bytes apart from 0x0400, so entry 3 starts at 0x0430 and entry
        // 4 at 0x0440. Entry 3, with count 0, is all zeros. Entry 4's "1" with count 4 is padded
        // to "1000" as 10 00, and its count 4 sits at 0x044C.
        QCOMPARE(Bytes(image, 0x0440, 3), QByteArray::fromHex("100000"));
        QCOMPARE(image[0x044C], uint8_t(4));

        const core::DTMFDataType back = ReadDTMF(image);
        QCOMPARE(core::TrimFixStr(back.PTTIDBegin), QStringLiteral("123"));
        QCOMPARE(back.PTTIDBeginLen, int16_t(3));
        QCOMPARE(back.KillLen, int16_t(0));
        QCOMPARE(core::TrimFixStr(back.KillCode), QString());
        QCOMPARE(core::TrimFixStr(back.CodeList[3].Code), QString());
        QCOMPARE(core::TrimFixStr(back.CodeList[4].Code), QStringLiteral("1000"));
    }

    // Counts the radio holds above the limit read as 0: the kill count 15 at 0x02F7, the PTT-ID
    // end count 0xFF at 0x035C, and code-list entry 0's count 25 at 0x040C.
    void dtmfRadioCountAboveTheLimitReadsEmpty()
    {
        link::Image image = FreshImage();
        image[0x02F7] = 15;
        image[0x035C] = 0xFF;
        image[0x040C] = 25;
        const core::DTMFDataType back = ReadDTMF(image);
        QCOMPARE(back.KillLen, int16_t(0));
        QCOMPARE(back.PTTIDEndLen, int16_t(0));
        QCOMPARE(back.CodeList[0].CodeLen, int16_t(0));
    }

    // Separator and group code: A..# are 10..15; the group code can be off (255). Values the
    // radio cannot use are sent and read as the defaults * and A.
    void dtmfSeparatorAndGroupCode_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("groupCode");
        QTest::addColumn<int>("sentSeparator");
        QTest::addColumn<int>("sentGroupCode");
        QTest::addColumn<int>("readGroupCode");
        // A separator of 9 goes out as 14 (*). A group code of 9 goes out and reads as 255 (off),
        // the same as an explicit 255.
        QTest::newRow("in range") << 10 << 15 << 10 << 15 << 15;
        QTest::newRow("separator 9") << 9 << 12 << 14 << 12 << 12;
        QTest::newRow("group code off") << 15 << 255 << 15 << 255 << 255;
        QTest::newRow("group code 9 (off in the dialog)") << 11 << 9 << 11 << 255 << 255;
    }
    void dtmfSeparatorAndGroupCode()
    {
        QFETCH(int, separator);
        QFETCH(int, groupCode);
        QFETCH(int, sentSeparator);
        QFETCH(int, sentGroupCode);
        QFETCH(int, readGroupCode);
        core::DTMFDataType dtmf = test::RichDTMF();
        dtmf.Separator = int16_t(separator);
        dtmf.GroupCode = int16_t(groupCode);
        link::Image image;
        PackedDTMF(dtmf, image);
        QCOMPARE(int(image[0x02E0]), sentSeparator);
        QCOMPARE(int(image[0x02E1]), sentGroupCode);
        QCOMPARE(int(ReadDTMF(image).GroupCode), readGroupCode);
    }

    // Bytes outside the usable ranges read as defaults: separator 3 as 14, group code 16 as 10,
    // and 3 at 0x02E2 and 251 at 0x02E4 as 0. The read also writes those last two zeros into the
    // image.
    void dtmfRadioValuesOutOfRange()
    {
        link::Image image = FreshImage();
        image[0x02E0] = 3;
        image[0x02E1] = 16;
        image[0x02E2] = 3;
        image[0x02E4] = 251;
        const core::DTMFDataType back = ReadDTMF(image);
        QCOMPARE(back.Separator, int16_t(14));
        QCOMPARE(back.GroupCode, int16_t(10));
        QCOMPARE(back.DecodeResponse, int16_t(0));
        QCOMPARE(back.FirstDelay, int16_t(0));
        QCOMPARE(image[0x02E2], uint8_t(0));  // repaired in the image too
        QCOMPARE(image[0x02E4], uint8_t(0));
    }

    // The own ID is sent as three digit values and kept in its sent form: one or two digits are
    // completed with "0" as the DTMF dialog does, anything but one to three digits becomes 000 (a
    // point, a blank or a sign would otherwise stay in the record and stop every later write).
    void dtmfOwnID_data()
    {
        // Each row gives the ID in the record, the three digit bytes at 0x02E7 and the ID stored
        // after packing. A trailing blank or NUL counts as a missing digit and becomes "0", as "7
        // " becomes 7,0,0 and "700".
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("stored");
        QTest::newRow("007") << "007" << QByteArray::fromHex("000007") << "007";
        QTest::newRow("one digit") << "7  " << QByteArray::fromHex("070000") << "700";
        QTest::newRow("two digits") << "12" << QByteArray::fromHex("010200") << "120";
        QTest::newRow("two digits and NUL") << QString::fromLatin1("12\0", 3) << QByteArray::fromHex("010200") << "120";
        QTest::newRow("empty") << "   " << QByteArray::fromHex("000000") << "000";
        QTest::newRow("not numeric") << "1A2" << QByteArray::fromHex("000000") << "000";
        QTest::newRow("decimal point") << "1.5" << QByteArray::fromHex("000000") << "000";
        QTest::newRow("leading blank") << " 12" << QByteArray::fromHex("000000") << "000";
        QTest::newRow("sign") << "+12" << QByteArray::fromHex("000000") << "000";
        QTest::newRow("four digits") << "1234" << QByteArray::fromHex("000000") << "000";
    }
    // The returned record shows that packing writes the completed ID back into it, and the
    // read-back shows that the image gives the same text.
    void dtmfOwnID()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, stored);
        core::DTMFDataType dtmf = test::RichDTMF();
        dtmf.DTMFID = id;
        link::Image image;
        const core::RadioDataType data = PackedDTMF(dtmf, image);
        QCOMPARE(Bytes(image, 0x02E7, 3), bytes);
        QCOMPARE(data.FunData.DTMF.DTMFID, stored);
        QCOMPARE(ReadDTMF(image).DTMFID, stored);
    }

    // 0x0A is not a digit value, so the whole ID reads as "000" rather than keeping the 1 and the
    // 3.
    void dtmfRadioOwnIDWithANonDigitReadsAs000()
    {
        link::Image image = FreshImage();
        image[0x02E7] = 0x01;
        image[0x02E8] = 0x0A;
        image[0x02E9] = 0x03;
        QCOMPARE(ReadDTMF(image).DTMFID, QStringLiteral("000"));
    }

    // Each row breaks one DTMF rule: a byte value out of 0..255, or a code digit that is not
    // hexadecimal. storedID is the own ID expected in the record afterwards. RichDTMF's "409"
    // stays unchanged, while the last row's "5" is completed to "500" although the pack is
    // refused.
    void dtmfRefusals_data()
    {
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<QString>("storedID");
        using D = core::RadioDataType;
        QTest::newRow("pre-send delay 256") << Mutation([](D& d) { d.FunData.DTMF.PreSendDelay = 256; }) << "409";
        QTest::newRow("negative decode response") << Mutation([](D& d) { d.FunData.DTMF.DecodeResponse = -1; }) << "409";
        QTest::newRow("negative first delay") << Mutation([](D& d) { d.FunData.DTMF.FirstDelay = -1; }) << "409";
        QTest::newRow("pause time 300") << Mutation([](D& d) { d.FunData.DTMF.PauseTime = 300; }) << "409";
        QTest::newRow("code digit not hexadecimal") << Mutation([](D& d) {
            d.FunData.DTMF.CodeList[15].Code = QStringLiteral("12*");
            d.FunData.DTMF.CodeList[15].CodeLen = 3;
            d.FunData.DTMF.DTMFID = QStringLiteral("5");
        }) << "500";
    }
    void dtmfRefusals()
    {
        QFETCH(Mutation, mutate);
        QFETCH(QString, storedID);
        core::RadioDataType data = test::RichSignalling();
        mutate(data);
        link::Image image = FreshImage();
        // A refused pack still writes nothing outside the DTMF areas.
        QVERIFY(!link::SetCommDataByDTMF(data, image));
        QCOMPARE(data.FunData.DTMF.DTMFID, storedID);
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kDTMFBlocks), -1);
    }
};

QTEST_GUILESS_MAIN(TestTwoToneDTMFBlocks)
#include "tst_two_tone_dtmf_blocks.moc"
