// The 5-tone block of the radio image: bytes as the radio holds them, round trips, refusals.
#include <QtTest>

#include <functional>

#include "core/code_helpers.h"
#include "core/records/radio_data_record.h"
#include "link/image/five_tone_blocks.h"
#include "platform/ansi_text.h"
#include "signalling_fixture.h"

using namespace zv;
using zv::test::Bytes;
using zv::test::FreshImage;

namespace {

// Every item empty, so that one test can switch on just the items it looks at.
core::RadioDataType EmptyFiveTone()
{
    core::RadioDataType data;
    data.FunData.FiveTone = test::RichFiveTone();
    // Taken by reference so the flag is set on the record's own items; packing such a record
    // leaves every item bit set in the in-use map.
    for (core::FiveToneItemType& item : data.FunData.FiveTone.Items)
        item.EmptyFlag = 1;
    return data;
}

// The ranges a 5-tone pack may touch. Tests pass them to test::ChangedOutside and require -1,
// meaning nothing else in the image changed.
const link::ImageRange kFiveToneBlocks[] = {link::kFiveToneHeader, link::kFiveTonePttIDBlock,
                                            link::kFiveToneInUseMap, link::kUserToneTable,
                                            link::kFiveToneInfoCodes, link::kFiveToneItems};

using Mutation = std::function<void(core::RadioDataType&)>;

}  // namespace

// Registers the std::function type so QFETCH can take it from a data column.
Q_DECLARE_METATYPE(Mutation)

class TestFiveToneBlock : public QObject {
    Q_OBJECT

private slots:
    // A full record is packed, then unpacked into a blank one. It must give back the same 5-tone
    // data and DecodeTime, with no bytes touched outside the 5-tone blocks.
    void roundTripOfAFullRecord()
    {
        core::RadioDataType data = test::RichSignalling();
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, image));

        core::RadioDataType back;
        link::Set5ToneByCommData(image, back);
        QCOMPARE(back.FunData.FiveTone, data.FunData.FiveTone);
        QCOMPARE(back.DecodeTime, data.DecodeTime);
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kFiveToneBlocks), -1);
    }

    void headerBytes()
    {
        core::RadioDataType data = EmptyFiveTone();
        data.DecodeTime = 0x42;
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, image));
        // In the 22 header bytes at 0x0320, 0x0323 holds the own ID length 5 and 0x0325..0x0329
        // hold the ID digits. 0x032A is a zero, and 0x0334, index 20, holds the DecodeTime 0x42.
        QCOMPARE(Bytes(image, 0x0320, 22),
                 QByteArray::fromHex("a5020f0564" "0900080107" "00" "01ff4bfa" "c8010d0f63" "42" "07"));
    }

    // The own ID: one digit value per byte for its length, 0x00 after it.
    void ownID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("five digits") << "12345" << 5 << QByteArray::fromHex("0102030405") << "12345";
        // With length 3 only the first three digits of 12345 are stored, 01 02 03, and the rest of
        // the five bytes is zero.
        QTest::newRow("length 3") << "12345" << 3 << QByteArray::fromHex("0102030000") << "123";
        QTest::newRow("none") << "" << 0 << QByteArray::fromHex("0000000000") << "";
    }
    void ownID()
    {
        QFETCH(QString, id);
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        core::RadioDataType data = EmptyFiveTone();
        data.FunData.FiveTone.FiveToneID = id;
        data.FunData.FiveTone.FiveToneIDLen = uint8_t(length);
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, image));
        QCOMPARE(Bytes(image, 0x0325, 5), bytes);
        // 0x032A, just past the five ID bytes, stays zero whatever the length.
        QCOMPARE(image[0x032A], uint8_t(0x00));

        core::RadioDataType back;
        link::Set5ToneByCommData(image, back);
        QCOMPARE(core::TrimFixStr(back.FunData.FiveTone.FiveToneID), readBack);
    }

    // From the radio: one digit per byte for the ID's length. A byte that is no digit turns the
    // whole ID into zeros of its length, so that the next write sends what was read.
    void radioOwnID_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("id");
        QTest::newRow("five digits") << 5 << QByteArray::fromHex("0102030405") << "12345";
        // 0x0C is no digit, so the whole ID of length 3 reads as 000.
        QTest::newRow("byte 12 in the third place") << 3 << QByteArray::fromHex("01020c0000") << "000";
        QTest::newRow("all 0xFF") << 5 << QByteArray::fromHex("ffffffffff") << "00000";
        // Bytes past the length are not looked at, so the 0xFF there does not spoil the ID.
        QTest::newRow("no digit beyond the length") << 2 << QByteArray::fromHex("0102ffffff") << "12";
    }
    void radioOwnID()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, id);
        link::Image image = FreshImage();
        // 0x0323 holds the ID length that the read uses.
        image[0x0323] = uint8_t(length);
        for (int i = 0; i < bytes.size(); ++i)
            image[size_t(0x0325 + i)] = uint8_t(bytes[i]);
        core::RadioDataType data = EmptyFiveTone();
        link::Set5ToneByCommData(image, data);
        QCOMPARE(core::TrimFixStr(data.FunData.FiveTone.FiveToneID), id);

        QByteArray sent;
        // Builds the expected bytes from the ID read back, each character minus '0': 000 gives 00
        // 00 00. This shows that a write sends back exactly what was read.
        for (QChar c : id)
            sent += char(c.unicode() - u'0');
        link::Image again = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, again));
        QCOMPARE(Bytes(again, 0x0325, length), sent);
    }

    void userToneTableIsLowByteFirst()
    {
        core::RadioDataType data = EmptyFiveTone();
        data.FunData.FiveTone.UserToneFreq[0] = 24000;
        data.FunData.FiveTone.UserToneFreq[15] = 2885;
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, image));
        // 24000 is 0x5DC0 and is stored c0 5d. Entry 15 sits at 0x03C0 + 2 * 15 = 0x03DE, and 2885
        // = 0x0B45 is stored 45 0b.
        QCOMPARE(Bytes(image, 0x03C0, 2), QByteArray::fromHex("c05d"));
        QCOMPARE(Bytes(image, 0x03DE, 2), QByteArray::fromHex("450b"));
    }

    // A word that does not fit the signed field reads as the top of the editor's range, so a read
    // never leaves a negative frequency behind that the next write would refuse.
    void userToneWordAboveTheSignedRange_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("value");
        // 0x7FFF is the largest word that fits and reads as 32767. 0x8000 and 0xFFFF would be
        // negative as signed words, so they read as 31060 instead.
        QTest::newRow("0x7FFF fits") << QByteArray::fromHex("ff7f") << 32767;
        QTest::newRow("0x8000") << QByteArray::fromHex("0080") << 31060;
        QTest::newRow("0xFFFF") << QByteArray::fromHex("ffff") << 31060;
    }
    void userToneWordAboveTheSignedRange()
    {
        QFETCH(QByteArray, word);
        QFETCH(int, value);
        link::Image image = FreshImage();
        // Entry 2 of the user tone table is at 0x03C0 + 2 * 2 = 0x03C4, low byte first.
        image[0x03C4] = uint8_t(word[0]);
        image[0x03C5] = uint8_t(word[1]);
        core::RadioDataType data;
        link::Set5ToneByCommData(image, data);
        QCOMPARE(int(data.FunData.FiveTone.UserToneFreq[2]), value);
        link::Image again = FreshImage();
        // The value read must pack again without refusal.
        QVERIFY(link::SetCommDataBy5Tone(data, again));
    }

    void inUseBitmap()
    {
        core::RadioDataType data = EmptyFiveTone();
        data.FunData.FiveTone.Items[0].EmptyFlag = 0;
        data.FunData.FiveTone.Items[99].EmptyFlag = 0;
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, image));
        // 100 items take 13 bytes, low bit first, and a set bit means empty. Item 0 clears bit 0
        // of byte 0 (0xFE); item 99 = 12 * 8 + 3 clears bit 3 of byte 12 (0xF7).
        QCOMPARE(Bytes(image, 0x0390, 13),
                 QByteArray::fromHex("fe" "ffffffffffffffffffffff" "f7"));

        core::RadioDataType back;
        link::Set5ToneByCommData(image, back);
        QCOMPARE(back.FunData.FiveTone.Items[0].EmptyFlag, int16_t(0));
        QCOMPARE(back.FunData.FiveTone.Items[1].EmptyFlag, int16_t(1));
        QCOMPARE(back.FunData.FiveTone.Items[99].EmptyFlag, int16_t(0));
    }

    // Code digits two per byte; an odd count ends in E, a short code is padded with E.
    void itemRecord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("toneTime");
        QTest::addColumn<QByteArray>("bytes");  // A+1 .. A+5
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<int>("toneTimeBack");
        // The bytes are standard, length, tone time, then the code: 7, 3, 40 = 0x28, and 1E2
        // padded with E to 1E 2E.
        QTest::newRow("odd count") << "1E2" << 3 << 40 << QByteArray::fromHex("0703281e2e") << "1E2" << 40;
        // Length 4 with two digits fills the rest with E, so the read gives 12EE; the tone time 70
        // is 0x46.
        QTest::newRow("padded with E") << "12" << 4 << 70 << QByteArray::fromHex("07044612ee") << "12EE" << 70;
        QTest::newRow("lower case sent upper") << "ab" << 2 << 100 << QByteArray::fromHex("070264ab00") << "AB" << 100;
        // Tone times 120 and 29 are out of range and go out as 70, while 40 and 100 above pass
        // unchanged.
        QTest::newRow("tone time 120 sent as 70") << "" << 0 << 120 << QByteArray::fromHex("0700460000") << "" << 70;
        QTest::newRow("tone time 29 sent as 70") << "" << 0 << 29 << QByteArray::fromHex("0700460000") << "" << 70;
    }
    void itemRecord()
    {
        QFETCH(QString, code);
        QFETCH(int, length);
        QFETCH(int, toneTime);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        QFETCH(int, toneTimeBack);
        core::FiveToneItemType item;
        item.ToneStandard = 7;
        item.CodeLen = uint8_t(length);
        item.ToneTime = uint8_t(toneTime);
        item.Code = code;
        link::Image image = FreshImage();
        // 0x0D20 is the second 32-byte item record, so its bytes A+1..A+5 start at 0x0D21.
        QVERIFY(link::SetCommDataByFiveToneItem(item, 0x0D20, true, image));
        QCOMPARE(Bytes(image, 0x0D21, 5), bytes);

        core::FiveToneItemType back;
        link::SetFiveToneItemByCommData(image, 0x0D20, true, back);
        QCOMPARE(core::TrimFixStr(back.Code), readBack);
        QCOMPARE(int(back.ToneTime), toneTimeBack);
    }

    void radioToneTimeOutsideItsRangeReadsAs70()
    {
        link::Image image = FreshImage();
        // A+3 of the record at 0x0D00 is the tone time byte; 25 lies outside the accepted range
        // and reads as 70.
        image[0x0D03] = 25;
        core::FiveToneItemType item;
        link::SetFiveToneItemByCommData(image, 0x0D00, true, item);
        QCOMPARE(int(item.ToneTime), 70);
    }

    void itemNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        // Names take seven bytes from A+24 (0x0D38) and are padded with spaces on write.
        QTest::newRow("padded with spaces") << "AB" << QByteArray::fromHex("41422020202020") << "AB";
        // Seven spaces are written as seven zero bytes and read back empty.
        QTest::newRow("empty") << "       " << QByteArray(7, '\0') << "";
        QTest::newRow("seven") << "ABCDEFG" << QByteArray("ABCDEFG") << "ABCDEFG";
    }
    void itemNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        core::FiveToneItemType item;
        item.ToneTime = 70;
        item.Name = name;
        link::Image image = FreshImage();
        image[0x0D3F] = 0x5A;  // A+31 belongs to nobody
        QVERIFY(link::SetCommDataByFiveToneItem(item, 0x0D20, true, image));
        QCOMPARE(Bytes(image, 0x0D38, 7), bytes);
        // The marker survives, so the name write stops at A+30.
        QCOMPARE(image[0x0D3F], uint8_t(0x5A));

        core::FiveToneItemType back;
        // A stale name, to show that the read replaces it even when the bytes are empty.
        back.Name = QStringLiteral("OLDNAME");
        link::SetFiveToneItemByCommData(image, 0x0D20, true, back);
        QCOMPARE(core::TrimFixStr(back.Name), readBack);
    }

    // The PTT-ID records have no name and no in-use flag: what the record holds there is neither
    // sent nor replaced by a read, and the bytes after the two records are left alone.
    void pttIDRecords()
    {
        core::RadioDataType data = EmptyFiveTone();
        data.FunData.FiveTone.PTTIDEnd.Name = QStringLiteral("NAME");
        data.FunData.FiveTone.PTTIDEnd.EmptyFlag = 1;
        link::Image image = FreshImage();
        // A marker just after the two PTT-ID records, checked unchanged below.
        image[0x0385] = 0x12;
        QVERIFY(link::SetCommDataBy5Tone(data, image));
        // The begin record at 0x0360 holds length 24 (0x18) at 0x0362. Its 24 digits sit two per
        // byte in the 12 bytes after the four header bytes.
        QCOMPARE(Bytes(image, 0x0360, 16),
                 QByteArray::fromHex("0003181e") + QByteArray::fromHex(test::HexRun(1, 24).toLatin1()));
        // The end record at 0x0370 has length 7 at 0x0372; seven digits fill four bytes, and the
        // last nibble is the E pad.
        QCOMPARE(Bytes(image, 0x0370, 8), QByteArray::fromHex("000e0763" "5c3a18fe"));
        QCOMPARE(Bytes(image, 0x0380, 16), QByteArray::fromHex("ffffffffff12ffffffffffffffffffff"));

        link::Set5ToneByCommData(image, data);
        // The Name and EmptyFlag of the PTT-ID end record keep the values set before the read.
        QCOMPARE(data.FunData.FiveTone.PTTIDEnd.Name, QStringLiteral("NAME"));
        QCOMPARE(data.FunData.FiveTone.PTTIDEnd.EmptyFlag, int16_t(1));
        QCOMPARE(core::TrimFixStr(data.FunData.FiveTone.PTTIDEnd.Code), test::HexRun(5, 7));
    }

    void informationCodes()
    {
        core::FiveToneDecItemType code;
        code.DecodeFunction = 3;
        code.DecodeResponse = 1;
        code.CodeLen = 3;
        code.Code = QStringLiteral("123");
        code.Name = QStringLiteral("KILL");
        link::Image image = FreshImage();
        QVERIFY(link::SetCommDataByInfoCode(code, 0x0520, image));
        // 23 bytes: function 3, response 1 and length 3, then 12 code places of one digit per byte
        // (01 02 03 and nine zeros). One zero byte and the seven-byte name KILL, padded with
        // zeros, follow. Unlike items, these codes are not packed two digits per byte.
        QCOMPARE(Bytes(image, 0x0520, 23),
                 QByteArray::fromHex("030103" "010203" "000000000000000000" "00" "4b494c4c000000"));

        core::FiveToneDecItemType back;
        link::SetInfoCodeByCommData(image, 0x0520, back);
        QCOMPARE(back.CodeLen, uint8_t(3));
        QCOMPARE(core::TrimFixStr(back.Code), QStringLiteral("123"));
        QCOMPARE(core::TrimFixStr(back.Name), QStringLiteral("KILL"));
    }

    void erasedInformationCodeReadsEmpty()
    {
        link::Image image = FreshImage();
        // A 32-byte code record fully erased to 0xFF must read as an empty code, and the old name
        // is cleared too.
        std::fill(image.begin() + 0x0500, image.begin() + 0x0520, uint8_t(0xFF));
        core::FiveToneDecItemType code;
        code.Name = QStringLiteral("OLD");
        link::SetInfoCodeByCommData(image, 0x0500, code);
        QCOMPARE(code.DecodeFunction, uint8_t(0));
        QCOMPARE(code.DecodeResponse, uint8_t(0));
        QCOMPARE(code.CodeLen, uint8_t(0));
        QCOMPARE(core::TrimFixStr(code.Code), QString());
        QCOMPARE(core::TrimFixStr(code.Name), QString());
    }

    // Lengths from the radio are cut to the room of their record, so that the next write stays
    // inside it.
    void lengthsFromTheRadioAreClamped()
    {
        link::Image image = FreshImage();
        image[0x0323] = 0xFF;         // own ID
        image[0x0362] = 0xFF;         // PTT-ID begin
        image[0x0502] = 0xFE;         // information code 1
        image[0x0D02] = 0xFF;         // item 1
        core::RadioDataType data;
        link::Set5ToneByCommData(image, data);
        const core::FiveToneDataType& f = data.FunData.FiveTone;
        // Each oversized length is cut to its record's room: 5 for the own ID, 24 for a PTT-ID
        // code, 12 for an information code (from 0xFE) and 40 for an item. The item's code then
        // has 40 characters.
        QCOMPARE(int(f.FiveToneIDLen), 5);
        QCOMPARE(int(f.PTTIDBegin.CodeLen), 24);
        QCOMPARE(int(f.DecCodes[0].CodeLen), 12);
        QCOMPARE(int(f.Items[0].CodeLen), 40);
        QCOMPARE(core::TrimFixStr(f.Items[0].Code).size(), 40);

        link::Image again = FreshImage();
        QVERIFY(link::SetCommDataBy5Tone(data, again));
        // The clamped record packs again without writing outside the 5-tone blocks.
        QCOMPARE(test::ChangedOutside(FreshImage(), again, kFiveToneBlocks), -1);
    }

    // Each refusal stops the pack; nothing is written outside the 5-tone blocks.
    void refusals_data()
    {
        QTest::addColumn<Mutation>("mutate");
        using D = core::RadioDataType;
        // Each row breaks one rule of the otherwise valid RichSignalling record; here, that the
        // own ID takes at most 5 digits.
        QTest::newRow("own ID length 6") << Mutation([](D& d) { d.FunData.FiveTone.FiveToneIDLen = 6; });
        QTest::newRow("own ID shorter than its length") << Mutation([](D& d) {
            d.FunData.FiveTone.FiveToneID = QStringLiteral("12");
        });
        QTest::newRow("own ID not a digit") << Mutation([](D& d) {
            d.FunData.FiveTone.FiveToneID = QStringLiteral("12A45");
        });
        // A 16-bit field above 255 does not fit its byte.
        QTest::newRow("16-bit header field above 255") << Mutation([](D& d) { d.FunData.FiveTone.PauseCode = 256; });
        QTest::newRow("negative header field") << Mutation([](D& d) { d.FunData.FiveTone.FirstDelay = -1; });
        QTest::newRow("negative user tone") << Mutation([](D& d) { d.FunData.FiveTone.UserToneFreq[3] = -5; });
        QTest::newRow("PTT-ID length 25") << Mutation([](D& d) { d.FunData.FiveTone.PTTIDEnd.CodeLen = 25; });
        QTest::newRow("information code length 13") << Mutation([](D& d) { d.FunData.FiveTone.DecCodes[7].CodeLen = 13; });
        QTest::newRow("information code not hexadecimal") << Mutation([](D& d) {
            d.FunData.FiveTone.DecCodes[2].Code = QStringLiteral("12G");
            d.FunData.FiveTone.DecCodes[2].CodeLen = 3;
        });
        // Item codes hold at most 40 digits, and 255 is refused as well rather than wrapped.
        QTest::newRow("item length 41") << Mutation([](D& d) { d.FunData.FiveTone.Items[99].CodeLen = 41; });
        QTest::newRow("item length 255") << Mutation([](D& d) { d.FunData.FiveTone.Items[99].CodeLen = 255; });
        QTest::newRow("item code still a token word") << Mutation([](D& d) {
            d.FunData.FiveTone.Items[5].Code = QStringLiteral("12345SelfID");
            d.FunData.FiveTone.Items[5].CodeLen = 11;
        });
        // EmptyFlag must be 0 or 1.
        QTest::newRow("empty flag 2") << Mutation([](D& d) { d.FunData.FiveTone.Items[8].EmptyFlag = 2; });
        QTest::newRow("empty flag -1") << Mutation([](D& d) { d.FunData.FiveTone.Items[0].EmptyFlag = -1; });
        QTest::newRow("name character of two bytes") << Mutation([](D& d) {
            // With the Chinese code page this character takes two bytes, and such a name is
            // refused.
            d.FunData.FiveTone.Items[50].Name = QString::fromUtf8("A\u4E2D");
        });
    }
    void refusals()
    {
        QFETCH(Mutation, mutate);
        // The Chinese code page is on only around the pack and is switched off before any check. A
        // failing QVERIFY returns early and would otherwise leave it set for later tests.
        platform::SetAnsiCodePageChinese(true);
        core::RadioDataType data = test::RichSignalling();
        mutate(data);
        const core::RadioDataType before = data;
        link::Image image = FreshImage();
        const bool packed = link::SetCommDataBy5Tone(data, image);
        platform::SetAnsiCodePageChinese(false);
        QVERIFY(!packed);
        // A refused pack must leave the record itself untouched.
        QCOMPARE(data, before);
        QCOMPARE(test::ChangedOutside(FreshImage(), image, kFiveToneBlocks), -1);
    }

    // A refused item stops the pack at that item: the ones before it are packed, the rest of the
    // block keeps the fill.
    void aRefusalStopsAtTheFaultyField()
    {
        core::RadioDataType data = test::RichSignalling();
        data.FunData.FiveTone.Items[10].CodeLen = 41;
        link::Image image = FreshImage();
        QVERIFY(!link::SetCommDataBy5Tone(data, image));
        // Item 9, before the faulty item 10, was packed, so its 32 bytes are not all zero.
        QVERIFY(Bytes(image, 0x0D00 + 32 * 9, 32) != QByteArray(32, '\0'));
        // From item 10's third byte to the end of item 99, 32 * 90 - 2 bytes, the image keeps the
        // zero fill of FreshImage.
        QCOMPARE(Bytes(image, 0x0D00 + 32 * 10 + 2, 32 * 90 - 2), QByteArray(32 * 90 - 2, '\0'));
    }

    void subRecordsRefuseAddressesOutsideTheirBlock()
    {
        link::Image image = FreshImage();
        const link::Image before = image;
        // 0x1970 lies outside the items block, and 0x0D00 is refused when the flag is false. An
        // information code at 0x3FF0 would run past the image.
        QVERIFY(!link::SetCommDataByFiveToneItem(core::FiveToneItemType{}, 0x1970, true, image));
        QVERIFY(!link::SetCommDataByFiveToneItem(core::FiveToneItemType{}, 0x0D00, false, image));
        QVERIFY(!link::SetCommDataByInfoCode(core::FiveToneDecItemType{}, 0x3FF0, image));
        // None of the refused calls wrote any byte.
        QVERIFY(image == before);
        core::FiveToneItemType item;
        // A record at 0x3FFA would run past the end of the image, so the item is left
        // default-constructed.
        link::SetFiveToneItemByCommData(image, 0x3FFA, true, item);  // no read beyond the image
        QCOMPARE(item, core::FiveToneItemType{});
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestFiveToneBlock)
#include "tst_five_tone_block.moc"
