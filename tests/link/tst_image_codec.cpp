// The whole radio image: its fill, the packers and unpackers in order over the program's records,
// a failing packer, the band taken from the radio, and images no radio should hold.
#include "core/band.h"
#include "core/channel_table.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"
#include "platform/ansi_text.h"
#include "radio_fixture.h"
#include "support/scripted_msgbox.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace zv;
using namespace zv::test;
using core::CHData;
using core::RadioData;
using link::CommData;
using link::Image;

namespace {

// The fill of the memory map as the radio's documentation gives it, written in the same steps.
Image ExpectedFill(uint8_t untouched)
{
    Image image;
    image.fill(untouched);
    const auto fill = [&image](int first, int last, uint8_t value) {
        std::fill(image.begin() + first, image.begin() + last + 1, value);
    };
    fill(0x0010, 0x00FF, 0x00);
    fill(0x0100, 0x01FF, 0xFF);
    fill(0x0200, 0x037F, 0x00);
    fill(0x0380, 0x039F, 0xFF);
    fill(0x03A0, 0x3FFF, 0x00);
    fill(0x03F0, 0x03FF, 0xFF);
    return image;
}

// Every byte a write must leave at its fill: the ranges no block uses, the embedded information
// (the program never writes it), and the bytes inside blocks that no field uses.
QList<int> BytesThatKeepTheFill()
{
    QList<int> addresses;
    const auto range = [&addresses](int first, int last) {
        for (int a = first; a <= last; ++a)
            addresses << a;
    };
    range(0x0010, 0x00FF);
    range(0x011A, 0x011F);
    range(0x013A, 0x020F);
    range(0x0216, 0x021F);
    range(0x0239, 0x025F);
    range(0x02A0, 0x02BF);
    range(0x0318, 0x031F);
    range(0x0336, 0x033F);
    range(0x0384, 0x038F);
    range(0x039D, 0x039F);
    range(0x03AD, 0x03AF);
    range(0x03BE, 0x03BF);
    range(0x03E7, 0x03FF);
    range(0x09E8, 0x0AFF);
    range(0x3900, 0x3FFF);
    // Unused bytes of the channel, option and alarm blocks.
    for (int n = 0; n < 200; ++n)
        addresses << 0x2000 + 32 * n + 31;
    addresses << 0x027F << 0x029F << 0x02DF << 0x0224 << 0x0236 << 0x0237 << 0x03A7;
    // ... and of the signalling and book blocks.
    addresses << 0x032A << 0x0360 << 0x0370 << 0x02E6;
    range(0x02EA, 0x02EC);
    range(0x034D, 0x034F);
    range(0x035D, 0x035F);
    for (int i = 0; i < 16; ++i)
        range(0x040D + 16 * i, 0x040F + 16 * i);
    for (int j = 0; j < 8; ++j) {
        addresses << 0x0500 + 32 * j + 15;
        range(0x0500 + 32 * j + 23, 0x0500 + 32 * j + 31);
    }
    for (int k = 0; k < 100; ++k)
        addresses << 0x0D00 + 32 * k << 0x0D00 + 32 * k + 31;
    for (int k = 0; k < 32; ++k)
        addresses << 0x0B00 + 16 * k + 15;
    for (int n = 0; n < 128; ++n)
        addresses << 0x1C00 + 8 * n + 7;
    return addresses;
}

// The first byte of the image that a write must leave at its fill but does not; -1 when none.
int FirstStrayByte(const Image& image)
{
    const Image fill = ExpectedFill(0);
    for (int address : BytesThatKeepTheFill()) {
        if (image[size_t(address)] != fill[size_t(address)])
            return address;
    }
    return -1;
}

// The blocks each failing packer owns, in the order the packers run.
const QList<ImageRanges> kPackerBlocks = {
    {link::kCHInUseMap, link::kCHScanSkipMap, link::kCHRecordPB, link::kCHRecordPA,
     link::kCHRecordVFO, link::kCHPttIDCodes, link::kCHRecords},
    {link::kOptionBlock, link::kPowerOnPassWord, link::kPowerOnText},
    {link::kFiveToneHeader, link::kUserToneTable, link::kFiveTonePttIDBlock,
     link::kFiveToneInfoCodes, link::kFiveToneInUseMap, link::kFiveToneItems},
    {link::kTwoToneHeader, link::kTwoToneInUseMap, link::kTwoToneItems},
    {link::kDTMFBlock, link::kDTMFPttIDBlock, link::kDTMFCodeMemories},
    {link::kCommuBookIDs, link::kCommuBookNames},
};

// An entry that holds only what the image does not carry, so that an unpacker that forgot a
// field leaves it visibly wrong.
core::CHDataType UncarriedOnly(const core::CHDataType& ch)
{
    core::CHDataType blank;
    blank.ScanSkip = ch.ScanSkip;    // kept for "VFO"
    blank.PttIDCode = ch.PttIDCode;  // kept for "PA", "PB", "VFO"
    blank.SigRelation = ch.SigRelation;
    blank.Spare68 = ch.Spare68;
    blank.Spare70 = ch.Spare70;
    blank.Spare84 = ch.Spare84;
    blank.Spare100 = ch.Spare100;
    blank.OptSigPttID = ch.OptSigPttID;
    blank.ExtraDisplay = ch.ExtraDisplay;
    return blank;
}

void LoadRichData()
{
    RadioData = RichRadioData();
    FillRichChannels(CHData, RadioData.CHCount);
}

}  // namespace

class TstImageCodec : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initCommDataFill();
    void defaultDataKeepsTheMap();
    void wholeConfigurationRoundTrip();
    void failingPackerStopsTheRest_data();
    void failingPackerStopsTheRest();
    void adoptRadioBand();
    void hostileImages_data();
    void hostileImages();
};

void TstImageCodec::init()
{
    core::ResetRecords();
    core::ResetBand();
    link::ResetCommData();
}

void TstImageCodec::cleanup()
{
    platform::SetAnsiCodePageChinese(false);
    init();
}

void TstImageCodec::initCommDataFill()
{
    Image image;
    image.fill(0x5A);
    link::InitCommData(image);
    QVERIFY(image == ExpectedFill(0x5A));  // the calibration block 0x0000..0x000F untouched

    CommData.fill(0x5A);
    link::InitCommData();
    QVERIFY(CommData == ExpectedFill(0x5A));
}

void TstImageCodec::defaultDataKeepsTheMap()
{
    core::InitFunData();
    QVERIFY(core::AddDefaultCH());
    link::InitCommData();
    QVERIFY(link::SetCommData());
    QVERIFY(link::PackOK);

    QCOMPARE(FirstStrayByte(CommData), -1);
    // Only the VFO, which has no bits: every channel bit says empty and skipped.
    for (int address = 0x0100; address <= 0x0139; ++address)
        QCOMPARE(int(CommData[size_t(address)]), 0xFF);
    QCOMPARE(Bytes(CommData, 0x02C0, 4), QByteArray::fromHex("01550000"));
}

void TstImageCodec::wholeConfigurationRoundTrip()
{
    LoadRichData();
    const core::RadioDataType packed = RadioData;
    link::InitCommData();
    QVERIFY(link::SetCommData());
    QCOMPARE(FirstStrayByte(CommData), -1);

    // A radio with information of its own, read into different data.
    std::copy_n("SN-77", 5, CommData.begin() + 0x0020);
    RadioData = core::RadioDataType{};
    RadioData.BandCode = 48;
    RadioData.FunData.Option.Opt20 = packed.FunData.Option.Opt20;
    RadioData.FunData.Option.Opt21 = packed.FunData.Option.Opt21;
    RadioData.FunData.Option.Opt22 = packed.FunData.Option.Opt22;
    RadioData.FunData.DTMF.PTTIDMode = packed.FunData.DTMF.PTTIDMode;
    for (int i = 0; i < core::kCHTableSize; ++i)
        CHData[size_t(i)] = UncarriedOnly(RichChannel(int16_t(i + 1)));
    link::SetDataByCommData();

    core::RadioDataType expected = packed;
    expected.BandCode = 48;  // the band is not in the image
    QCOMPARE(RadioData.CHCount, int16_t(core::kCHTableSize));
    QVERIFY(RadioData.FunData.Option == expected.FunData.Option);
    QVERIFY(RadioData.FunData.Scan == expected.FunData.Scan);
    QVERIFY(RadioData.FunData.Alert == expected.FunData.Alert);
    QVERIFY(RadioData.FunData.DTMF == expected.FunData.DTMF);  // ANI and SendTime included
    QVERIFY(RadioData.FunData.TwoTone == expected.FunData.TwoTone);
    QVERIFY(RadioData.FunData.FiveTone == expected.FunData.FiveTone);
    QVERIFY(RadioData.CommuBook == expected.CommuBook);
    QVERIFY(RadioData == expected);
    for (int i = 0; i < core::kCHTableSize; ++i)
        QCOMPARE(WriteCHData(CHData[size_t(i)]), WriteCHData(RichChannel(int16_t(i + 1))));
    QCOMPARE(core::EMGData.SerialNumber, QStringLiteral("SN-77").append(QChar(0)).leftJustified(16));
}

void TstImageCodec::failingPackerStopsTheRest_data()
{
    QTest::addColumn<int>("packer");  // index into the order of the packers
    QTest::addColumn<QString>("message");

    QTest::newRow("channels") << 0 << "SetCommDataByFrequencyError";
    QTest::newRow("options") << 1 << "SetCommDataByOptionError";
    QTest::newRow("5-tone") << 2 << "SetCommDataBy5ToneError";
    QTest::newRow("2-tone") << 3 << "SetCommDataBy2ToneError";
    QTest::newRow("DTMF") << 4 << "SetCommDataByDTMFError";
    QTest::newRow("communication book") << 5 << "SetCommDataByDTMFCommuBookError";
}

// The blocks before the failing one are packed as in a good write, the failing block's message is
// the only one shown, and every later block keeps the fill.
void TstImageCodec::failingPackerStopsTheRest()
{
    QFETCH(int, packer);
    QFETCH(QString, message);
    platform::SetAnsiCodePageChinese(true);  // so that a character can take two bytes
    LoadRichData();
    link::InitCommData();
    QVERIFY(link::SetCommData());
    const Image good = CommData;

    LoadRichData();
    switch (packer) {
    case 0: CHData[100].StepIndex = -1; break;
    case 1: RadioData.FunData.Option.Opt7 = 256; break;
    case 2: RadioData.FunData.FiveTone.PauseCode = 300; break;
    case 3: RadioData.FunData.TwoTone.Items[3].EmptyFlag = 2; break;
    case 4: RadioData.FunData.DTMF.PreSendDelay = 300; break;
    case 5: RadioData.CommuBook[9].Name = QStringLiteral("\u4E2D"); break;
    }
    link::InitCommData();
    link::PackOK = true;
    {
        ScriptedMsgBox boxes;
        boxes.expect(message);
        QVERIFY(!link::SetCommData());
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().front().text, message);
    }
    QVERIFY(!link::PackOK);

    const Image fresh = ExpectedFill(0);
    QCOMPARE(Bytes(CommData, 0x03A0, 32), Bytes(good, 0x03A0, 32));  // alarm and scan
    for (int p = 0; p < kPackerBlocks.size(); ++p) {
        if (p == packer)
            continue;
        for (link::ImageRange block : kPackerBlocks[p]) {
            const Image& reference = p < packer ? good : fresh;
            QVERIFY2(Bytes(CommData, block.first, block.Size())
                         == Bytes(reference, block.first, block.Size()),
                     qPrintable(QStringLiteral("block at %1").arg(block.first, 4, 16)));
        }
    }
    QCOMPARE(FirstStrayByte(CommData), -1);
}

void TstImageCodec::adoptRadioBand()
{
    link::AdoptRadioBand(48, core::GetBandText(48));
    QCOMPARE(core::BandCode, int16_t(48));
    QCOMPARE(core::BandText, QStringLiteral("Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)"));
    QCOMPARE(core::RxFreLow, 400.0);
    QCOMPARE(core::RxFreHigh, 469.995);
    QCOMPARE(core::TxFreLow, 400.0);
    QCOMPARE(core::TxFreHigh, 469.995);
}

void TstImageCodec::hostileImages_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("chinese");

    const auto bytes = [](const Image& image) {
        return QByteArray(reinterpret_cast<const char*>(image.data()), link::kImageSize);
    };
    for (quint32 seed : {1u, 614u, 0xBADC0DEu}) {
        Image random;
        QRandomGenerator generator(seed);
        for (uint8_t& byte : random)
            byte = uint8_t(generator.bounded(256));
        QTest::addRow("random, seed %u", seed) << bytes(random) << false;
        QTest::addRow("random, seed %u, Chinese code page", seed) << bytes(random) << true;
    }
    Image zeros;
    zeros.fill(0x00);
    QTest::newRow("all 0x00") << bytes(zeros) << false;
    Image ones;
    ones.fill(0xFF);
    QTest::newRow("all 0xFF") << bytes(ones) << false;

    // A good image of rich data, then spoiled.
    LoadRichData();
    link::InitCommData();
    QVERIFY(link::SetCommData());
    Image lengths = CommData;
    for (int address : {0x0323, 0x02F7, 0x02FF, 0x034C, 0x035C, 0x0362, 0x0372})
        lengths[size_t(address)] = 0xFF;
    for (int i = 0; i < 16; ++i)
        lengths[size_t(0x040C + 16 * i)] = 0xFF;
    for (int j = 0; j < 8; ++j)
        lengths[size_t(0x0502 + 32 * j)] = 0xFE;
    for (int k = 0; k < 100; ++k)
        lengths[size_t(0x0D02 + 32 * k)] = 0xFF;
    QTest::newRow("lengths 0xFF") << bytes(lengths) << false;

    Image nibbles = CommData;
    for (int n = 0; n < 200; n += 3)
        nibbles[size_t(0x2000 + 32 * n + (n % 8))] = uint8_t(0x0A + 0x10 * (n % 16));
    nibbles[0x02C1] = 0xB0;  // VFO RX
    nibbles[0x0285] = 0xCD;  // PA offset
    QTest::newRow("non-decimal frequency nibbles") << bytes(nibbles) << false;
    init();
}

// Any image reads into records the program can hold, and those write back without touching a
// byte outside their blocks. In the Western code page every byte is one character, so the write
// must go through; in the Chinese one a lone lead byte may not, and the write is then refused.
void TstImageCodec::hostileImages()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, chinese);
    platform::SetAnsiCodePageChinese(chinese);
    std::copy(image.begin(), image.end(), CommData.begin());
    link::SetDataByCommData();

    QVERIFY(RadioData.CHCount >= 0 && RadioData.CHCount <= core::kCHTableSize);
    for (int i = 1; i < RadioData.CHCount; ++i)
        QVERIFY(CHData[size_t(i - 1)].CHNo < CHData[size_t(i)].CHNo);

    link::InitCommData();
    QList<QString> messages;
    const platform::MsgBoxHandler previous = platform::SetMsgBoxHandler(
        [&messages](const platform::MsgBoxRequest& request) {
            messages << request.text;
            return int(platform::vbOK);
        });
    const bool packed = link::SetCommData();
    platform::SetMsgBoxHandler(previous);
    if (!chinese) {
        QVERIFY2(packed, qPrintable(messages.join(QLatin1Char(' '))));
    }
    QCOMPARE(messages.size(), packed ? 0 : 1);
    QCOMPARE(FirstStrayByte(CommData), -1);
}

QTEST_GUILESS_MAIN(TstImageCodec)
#include "tst_image_codec.moc"
