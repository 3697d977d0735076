// The production and dealer information read from the radio image.
#include "core/records/emg_data.h"
#include "link/image/emg_block.h"
#include "platform/ansi_text.h"
#include "radio_fixture.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;
using link::Image;

namespace {

// Copies bytes into the image starting at the given address.
void Put(Image& image, int address, const QByteArray& bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

// Builds the text, one NUL, then spaces up to the width, cut at the width. For example, Nul("SN",
// 16) is "SN", a NUL and 13 spaces.
QString Nul(const QString& text, int width)
{
    return (text + QChar(0)).leftJustified(width, QLatin1Char(' '), true);
}

}  // namespace

class TstEMGBlock : public QObject {
    Q_OBJECT

private slots:
    void everyFieldFromItsOwnBytes();
    void areaCode_data();
    void areaCode();
    void fixedText_data();
    void fixedText();
};

void TstEMGBlock::everyFieldFromItsOwnBytes()
{
    Image image{};
    // With a zeroed image, each field ends right after the two letters written into it, so a field
    // that read its neighbour's bytes would fail its compare.
    image.fill(0x00);
    image[0x0017] = 0x99;  // no band code: taken as it is
    Put(image, 0x0019, "WXYZ");
    Put(image, 0x0020, "SN");
    Put(image, 0x0030, "PD");
    Put(image, 0x0040, "MC");
    Put(image, 0x0048, "UC");
    Put(image, 0x004C, "9999");  // the programming password, not part of the information
    Put(image, 0x0050, "MD");
    Put(image, 0x0060, "DC");
    Put(image, 0x0070, "SD");
    Put(image, 0x0080, "LD");
    Put(image, 0x0090, "SE");
    Put(image, 0x00A0, "MR");

    core::EMGDataType emg;
    // The firmware version is not in the image; setting it first checks that the reader leaves it
    // alone.
    emg.FirmwareVersion = QStringLiteral("V1.0");
    link::SetEMGByCommData(image, emg);
    QCOMPARE(emg.EMGBand, int16_t(0x99));
    // The area code is the four bytes at 0x0019, followed by one NUL and no padding.
    QCOMPARE(emg.AreaCode, QStringLiteral("WXYZ") + QChar(0));
    QCOMPARE(emg.SerialNumber, Nul("SN", 16));
    QCOMPARE(emg.ProductionDate, Nul("PD", 16));
    QCOMPARE(emg.ManufactureCode, Nul("MC", 8));
    QCOMPARE(emg.UserCode, Nul("UC", 4));
    QCOMPARE(emg.MaintainedDate, Nul("MD", 16));
    QCOMPARE(emg.DealerCode, Nul("DC", 16));
    QCOMPARE(emg.StockDate, Nul("SD", 16));
    QCOMPARE(emg.SellDate, Nul("LD", 16));
    QCOMPARE(emg.Seller, Nul("SE", 16));
    QCOMPARE(emg.MaintainedReason, Nul("MR", 96));
    QCOMPARE(emg.FirmwareVersion, QStringLiteral("V1.0"));
}

void TstEMGBlock::areaCode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("four characters") << QByteArray::fromHex("31323334") << QStringLiteral("1234");
    // The area code stops at the first 0x00 or 0xFF byte; a first byte of either kind gives an
    // empty code.
    QTest::newRow("0xFF ends it") << QByteArray::fromHex("3132FF34") << QStringLiteral("12");
    QTest::newRow("0x00 ends it") << QByteArray::fromHex("31003334") << QStringLiteral("1");
    QTest::newRow("empty") << QByteArray::fromHex("00313233") << QString();
    QTest::newRow("erased") << QByteArray::fromHex("FFFFFFFF") << QString();
}

void TstEMGBlock::areaCode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    Image image{};
    Put(image, 0x0019, bytes);
    image[0x001D] = 0x35;  // the byte after the code is not part of it
    core::EMGDataType emg;
    link::SetEMGByCommData(image, emg);
    QCOMPARE(emg.AreaCode, text + QChar(0));
}

void TstEMGBlock::fixedText_data()
{
    QTest::addColumn<QByteArray>("bytes");  // at the serial number, 0x0020..0x002F
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("text");

    // Sixteen characters fill the width, so Nul would cut off its own NUL; the expected text has
    // no NUL at all.
    QTest::newRow("sixteen characters leave no room for the NUL")
        << QByteArray("ABCDEFGHIJKLMNOP") << false << QStringLiteral("ABCDEFGHIJKLMNOP");
    // A 0x00 first byte gives an empty text: one NUL followed by 15 spaces.
    QTest::newRow("first byte 0x00 is empty") << QByteArray("\0BC", 3) << false << Nul("", 16);
    // Spaces before a 0x00 are kept, while in the next row, with no 0x00, trailing spaces are
    // dropped.
    QTest::newRow("spaces before the 0x00 stay") << QByteArray("AB  \0", 5) << false << Nul("AB  ", 16);
    QTest::newRow("trailing spaces without a 0x00 go") << QByteArray("AB              ") << false
                                                       << Nul("AB", 16);
    // 0xFF does not end this field, and the row expects it to be read as the character U+00FF.
    QTest::newRow("0xFF does not end it") << QByteArray("A\xFF" "B\0", 4) << false
                                          << Nul(QStringLiteral("A\u00FFB"), 16);
    // Under the Chinese code page, each two-byte pair becomes one character, so six bytes give
    // three characters and the NUL.
    QTest::newRow("double-byte characters") << QByteArray("\xD6\xD0\xCE\xC4" "1\0", 6) << true
                                            << Nul(QStringLiteral("\u4E2D\u65871"), 16);
}

void TstEMGBlock::fixedText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, chinese);
    QFETCH(QString, text);
    Image image{};
    Put(image, 0x0020, bytes);
    // The bytes at 0x0030 belong to the next field, so a field with no 0x00 must stop at 0x002F.
    Put(image, 0x0030, "NEXT");  // the next field does not run into this one
    platform::SetAnsiCodePageChinese(chinese);
    core::EMGDataType emg;
    link::SetEMGByCommData(image, emg);
    // The code page is reset before the compare, so a failing row does not leave it set for later
    // rows.
    platform::SetAnsiCodePageChinese(false);
    QCOMPARE(emg.SerialNumber, text);
}

QTEST_GUILESS_MAIN(TstEMGBlock)
#include "tst_emg_block.moc"
