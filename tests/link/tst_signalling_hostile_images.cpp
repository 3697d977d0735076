// Any bytes a radio may hold unpack into records that pack again inside their blocks.
#include <QtTest>

#include <QRandomGenerator>

#include "link/image/commu_book_block.h"
#include "link/image/five_tone_blocks.h"
#include "link/image/two_tone_dtmf_blocks.h"
#include "platform/ansi_text.h"
#include "signalling_fixture.h"

using namespace zv;

namespace {

// Every length byte of the signalling blocks at its largest.
link::Image LengthsAt0xFF()
{
    link::Image image = test::FreshImage();
    for (int address : {0x0323, 0x0362, 0x0372, 0x02F7, 0x02FF, 0x034C, 0x035C})
        image[size_t(address)] = 0xFF;
    for (int j = 0; j < 8; ++j)
        image[size_t(0x0502 + 32 * j)] = 0xFF;
    for (int k = 0; k < 100; ++k)
        image[size_t(0x0D02 + 32 * k)] = 0xFF;
    for (int i = 0; i < 16; ++i)
        image[size_t(0x040C + 16 * i)] = 0xFF;
    return image;
}

link::Image Random(quint32 seed)
{
    QRandomGenerator random(seed);
    link::Image image;
    for (uint8_t& byte : image)
        byte = uint8_t(random.bounded(256));
    return image;
}

void Unpack(link::Image& image, core::RadioDataType& data)
{
    link::Set5ToneByCommData(image, data);
    link::Set2ToneByCommData(image, data);
    link::SetDTMFByCommData(image, data);
    link::SetDTMFCommuBookByCommData(image, data);
}

// Packs into a fresh image; true when every block packed.
bool Pack(core::RadioDataType& data, link::Image& image)
{
    image = test::FreshImage();
    return link::SetCommDataBy5Tone(data, image) && link::SetCommDataBy2Tone(data, image)
        && link::SetCommDataByDTMF(data, image) && link::SetCommDataByDTMFCommuBook(data, image);
}

}  // namespace

Q_DECLARE_METATYPE(zv::link::Image)

class TestSignallingHostileImages : public QObject {
    Q_OBJECT

private slots:
    void unpackAndRepack_data()
    {
        QTest::addColumn<link::Image>("image");
        // In the Chinese code page a byte above 0x7F alone is no character, and its name may not
        // pack again; in the Western one every byte is one character.
        QTest::addColumn<bool>("chinese");
        link::Image zeros{};
        link::Image ones;
        ones.fill(0xFF);
        QTest::newRow("all 0x00") << zeros << false;
        QTest::newRow("all 0xFF") << ones << false;
        QTest::newRow("lengths 0xFF") << LengthsAt0xFF() << false;
        for (quint32 seed : {1u, 614u, 0xC0FFEEu})
            QTest::addRow("random, seed %u", seed) << Random(seed) << false;
        QTest::newRow("random, Chinese code page") << Random(915) << true;
    }
    void unpackAndRepack()
    {
        QFETCH(link::Image, image);
        QFETCH(bool, chinese);
        platform::SetAnsiCodePageChinese(chinese);
        auto restore = qScopeGuard([] { platform::SetAnsiCodePageChinese(false); });
        core::RadioDataType data = test::RichSignalling();
        Unpack(image, data);

        const core::FiveToneDataType& f = data.FunData.FiveTone;
        QVERIFY(f.FiveToneIDLen <= 5);
        QVERIFY(f.PTTIDBegin.CodeLen <= 24 && f.PTTIDEnd.CodeLen <= 24);
        for (const core::FiveToneDecItemType& code : f.DecCodes)
            QVERIFY(code.CodeLen <= 12);
        for (const core::FiveToneItemType& item : f.Items)
            QVERIFY(item.CodeLen <= 40 && item.ToneTime >= 30 && item.ToneTime <= 100);
        for (int16_t freq : f.UserToneFreq)
            QVERIFY(freq >= 0);

        link::Image packed;
        const bool ok = Pack(data, packed);
        if (!chinese)
            QVERIFY(ok);
        QCOMPARE(test::ChangedOutside(test::FreshImage(), packed, test::kSignallingBlocks), -1);

        // What was packed reads back into a record that packs into the same bytes.
        if (ok) {
            core::RadioDataType again = data;
            Unpack(packed, again);
            link::Image repacked;
            QVERIFY(Pack(again, repacked));
            QCOMPARE(test::ChangedOutside(packed, repacked, std::array<link::ImageRange, 0>{}), -1);
        }
    }
};

QTEST_GUILESS_MAIN(TestSignallingHostileImages)
#include "tst_signalling_hostile_images.moc"
