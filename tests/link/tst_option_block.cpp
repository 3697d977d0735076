// The option bytes, the power-on password and the power-on text in the radio image.
#include "link/image/option_block.h"
#include "platform/ansi_text.h"
#include "radio_fixture.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;
using link::Image;

namespace {

// SetCommDataByOption may change only these three ranges; ChangedOutside reports the first byte
// written elsewhere.
const ImageRanges kOptionBlocks = {link::kOptionBlock, link::kPowerOnPassWord, link::kPowerOnText};

// A record whose every option field differs from its neighbours'.
core::RadioDataType Numbered()
{
    // Opt5, Opt12 and the three operation flags are 0 or 1 in the image, so they repeat the value
    // 1 instead of counting on.
    core::RadioDataType data;
    core::OptionDataType& o = data.FunData.Option;
    o.Opt0 = 1;
    o.Opt1 = 2;
    o.Opt2 = 3;
    o.Opt3 = 4;
    o.Opt4 = 5;
    o.Opt5 = 1;
    o.Opt6 = 7;
    o.Opt7 = 8;
    o.Opt8 = 9;
    o.Opt9 = 10;
    o.Opt10 = 11;
    o.Opt11 = 12;
    o.Opt12 = 1;
    o.TailElimination = 0;
    o.Opt14 = 14;
    o.FunctionOperation = 1;
    o.InnerFunctionOperation = 1;
    o.InitKeys = 1;
    o.Opt18 = 18;
    o.Opt19 = 19;
    o.PowerOnPassWordOn = 1;
    o.PowerOnText = QStringLiteral("Welcome");
    o.PowerOnPassWord = Ended(QStringLiteral("1234"), core::kPowerOnPassWordWidth);
    data.FunData.DTMF.ANI = 1;
    data.FunData.DTMF.SendTime = 5;
    return data;
}

}  // namespace

class TstOptionBlock : public QObject {
    Q_OBJECT

private slots:
    void everyOptionByte();
    void texts_data();
    void texts();
    void radioBitsAndRepairs();
    void roundTripKeepsWhatTheImageLacks();
    void packerRefuses_data();
    void packerRefuses();
};

// The whole option range, with 0xEE written first where the packer must leave the bytes alone or
// clear them.
void TstOptionBlock::everyOptionByte()
{
    Image image = FreshImage();
    std::fill(image.begin() + 0x0220, image.begin() + 0x0239, uint8_t(0xEE));
    // Byte by byte: Opt0..Opt3 go to 0x0220..0x0223 and 0x0224 keeps its 0xEE. Opt4..Opt7 go to
    // 0x0225..0x0228, 0x0229..0x022A are cleared, Opt8 and Opt9 go to 0x022B..0x022C, and 0x022D
    // is cleared.
    QVERIFY(link::SetCommDataByOption(Numbered(), image));

    // After Opt10 and Opt11: 0x0230 holds Opt12 in bit 0 and ANI in bit 2 (0x05), then Opt14 and
    // SendTime follow. The three flags at 0x0233 make 0x0B, then Opt18 and Opt19, 0x0236..0x0237
    // keep 0xEE, and PowerOnPassWordOn sits at 0x0238.
    QCOMPARE(Bytes(image, 0x0220, 25),
             QByteArray::fromHex("01020304" "EE" "05010708" "0000" "090A" "00" "0B0C" "05" "0E"
                                 "05" "0B" "1213" "EEEE" "01"));
    QCOMPARE(Bytes(image, 0x03E0, 7), QByteArray("Welcome"));
    // The password "1234" fills its six bytes with two trailing zeros.
    QCOMPARE(Bytes(image, 0x0210, 6), QByteArray::fromHex("313233340000"));
}

void TstOptionBlock::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("textBytes");
    QTest::addColumn<QByteArray>("passwordBytes");
    QTest::addColumn<QString>("textRead");
    QTest::addColumn<QString>("passwordRead");

    QTest::newRow("full") << "Welcome" << "123456" << QByteArray("Welcome") << QByteArray("123456")
                          << "Welcome" << "123456";
    QTest::newRow("short") << Ended("ABC", 7) << Ended("12", 6)
                           << QByteArray::fromHex("41424300000000")
                           << QByteArray::fromHex("313200000000") << Ended("ABC", 7)
                           << Ended("12", 6);
    // A password of six spaces packs as six zero bytes and reads back equal to Ended("", 6), the
    // same as an empty one.
    QTest::newRow("empty") << Ended("", 7) << QString(6, QLatin1Char(' '))
                           << QByteArray(7, '\0') << QByteArray(6, '\0') << Ended("", 7)
                           << Ended("", 6);
    // Leading and inner spaces are written as 0x20; only the unused tail becomes 0x00.
    QTest::newRow("spaces inside stay") << Ended(" A B", 7) << Ended("1", 6)
                                        << QByteArray::fromHex("20412042000000")
                                        << QByteArray::fromHex("310000000000") << Ended(" A B", 7)
                                        << Ended("1", 6);
}

void TstOptionBlock::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, password);
    QFETCH(QByteArray, textBytes);
    QFETCH(QByteArray, passwordBytes);
    QFETCH(QString, textRead);
    QFETCH(QString, passwordRead);
    core::RadioDataType data = Numbered();
    data.FunData.Option.PowerOnText = text;
    data.FunData.Option.PowerOnPassWord = password;

    Image image = FreshImage();
    QVERIFY(link::SetCommDataByOption(data, image));
    QCOMPARE(Bytes(image, 0x03E0, 7), textBytes);
    QCOMPARE(Bytes(image, 0x0210, 6), passwordBytes);

    core::RadioDataType read;
    link::SetOptionByCommData(image, read);
    QCOMPARE(read.FunData.Option.PowerOnText, textRead);
    QCOMPARE(read.FunData.Option.PowerOnPassWord, passwordRead);
}

void TstOptionBlock::radioBitsAndRepairs()
{
    Image image = FreshImage();
    // Reading 0xFF sets Opt12, TailElimination and ANI to 1; the packing below shows the extra
    // bits are not kept.
    image[0x0230] = 0xFF;  // bits 0..2 set, and bits no field names
    // The three flags live in bits 0, 1 and 3 of 0x0233, so 0xF4 reads them all as 0.
    image[0x0233] = 0xF4;  // bit 2 and bits 4..7 name nothing
    image[0x0226] = 5;     // Opt5 is 0 or 1
    image[0x0210] = 0xFF;  // an erased password
    image[0x03E0] = 0x41;
    // The text stops at 0xFF, so it reads as "A".
    image[0x03E1] = 0xFF;  // an erased text after one character

    core::RadioDataType read = Numbered();
    link::SetOptionByCommData(image, read);
    const core::OptionDataType& o = read.FunData.Option;
    QCOMPARE(o.Opt12, int16_t(1));
    QCOMPARE(o.TailElimination, int16_t(1));
    QCOMPARE(read.FunData.DTMF.ANI, int16_t(1));
    QCOMPARE(o.FunctionOperation, int16_t(0));
    QCOMPARE(o.InnerFunctionOperation, int16_t(0));
    QCOMPARE(o.InitKeys, int16_t(0));
    QCOMPARE(o.Opt5, int16_t(0));
    QCOMPARE(o.PowerOnPassWord, Ended("", 6));
    QCOMPARE(o.PowerOnText, Ended("A", 7));

    core::RadioDataType bits;
    bits.FunData.Option.TailElimination = 1;
    bits.FunData.DTMF.ANI = 1;
    QVERIFY(link::SetCommDataByOption(bits, image));
    // A default record with TailElimination (bit 1) and ANI (bit 2) set gives 0x06: the byte is
    // rebuilt, not merged with the 0xFF already there.
    QCOMPARE(int(image[0x0230]), 0x06);
}

void TstOptionBlock::roundTripKeepsWhatTheImageLacks()
{
    const core::RadioDataType rich = RichRadioData();
    Image image = FreshImage();
    QVERIFY(link::SetCommDataByOption(rich, image));
    QCOMPARE(ChangedOutside(FreshImage(), image, kOptionBlocks), -1);

    // Opt20 to Opt22 and PTTIDMode are set before the read; PTTIDMode must still be 3 afterwards,
    // as the image does not carry it.
    core::RadioDataType read;
    read.FunData.Option.Opt20 = 20;
    read.FunData.Option.Opt21 = 21;
    read.FunData.Option.Opt22 = 22;
    read.FunData.DTMF.PTTIDMode = 3;
    link::SetOptionByCommData(image, read);
    QVERIFY(read.FunData.Option == rich.FunData.Option);
    QCOMPARE(read.FunData.DTMF.ANI, rich.FunData.DTMF.ANI);
    QCOMPARE(read.FunData.DTMF.SendTime, rich.FunData.DTMF.SendTime);
    QCOMPARE(read.FunData.DTMF.PTTIDMode, int16_t(3));
}

void TstOptionBlock::packerRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // An empty range (0x0220..0x021F for Opt0) means no option byte may change at all.
    QTest::addColumn<int>("packedUpTo");  // the last option byte written before the fault

    QTest::newRow("Opt4 above a byte") << "Opt4" << 256 << "" << 0x0223;
    QTest::newRow("negative Opt0") << "Opt0" << -1 << "" << 0x021F;
    QTest::newRow("tail elimination beyond its bit") << "TailElimination" << 2 << "" << 0x022F;
    QTest::newRow("ANI beyond its bit") << "ANI" << 2 << "" << 0x022F;
    QTest::newRow("init keys beyond its bit") << "InitKeys" << 3 << "" << 0x0232;
    QTest::newRow("send time above a byte") << "SendTime" << 300 << "" << 0x0231;
    QTest::newRow("power-on text of two-byte characters") << "PowerOnText" << 0
                                                          << QStringLiteral("A\u4E2D") << 0x0238;
    QTest::newRow("password of two-byte characters") << "PowerOnPassWord" << 0
                                                     << QStringLiteral("\u4E2D") << 0x0238;
}

void TstOptionBlock::packerRefuses()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, packedUpTo);
    core::RadioDataType data = Numbered();
    core::OptionDataType& o = data.FunData.Option;
    // Points at the numeric field to spoil, so one table covers the option and DTMF fields alike.
    const QHash<QString, int16_t*> numbers = {
        {"Opt4", &o.Opt4}, {"Opt0", &o.Opt0}, {"TailElimination", &o.TailElimination},
        {"ANI", &data.FunData.DTMF.ANI}, {"InitKeys", &o.InitKeys},
        {"SendTime", &data.FunData.DTMF.SendTime}};
    if (numbers.contains(field))
        *numbers[field] = int16_t(value);
    else if (field == "PowerOnText")
        o.PowerOnText = text;
    else
        o.PowerOnPassWord = text;

    // U+4E2D then needs two bytes, which do not fit the one-character slots the packer checks.
    platform::SetAnsiCodePageChinese(true);  // where a character can take two bytes
    Image image = FreshImage();
    const bool ok = link::SetCommDataByOption(data, image);
    // The code page is reset before QVERIFY, which returns on failure, so a failing row cannot
    // leave Chinese set for later rows.
    platform::SetAnsiCodePageChinese(false);
    QVERIFY(!ok);

    // A complete pack of the unspoiled record gives the bytes the refused pack must match up to
    // the fault.
    Image whole = FreshImage();
    QVERIFY(link::SetCommDataByOption(Numbered(), whole));
    // The power-on text may have been written before a password fault, but the password block
    // never may.
    QCOMPARE(ChangedOutside(FreshImage(), image, ImageRanges{{0x0220, packedUpTo}, link::kPowerOnText}),
             -1);
    for (int address = 0x0220; address <= packedUpTo; ++address)
        QCOMPARE(image[size_t(address)], whole[size_t(address)]);
}

QTEST_GUILESS_MAIN(TstOptionBlock)
#include "tst_option_block.moc"
