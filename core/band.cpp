/*
 * Maps band codes to their frequency range texts, and keeps the current band's code, text and the
 * Rx and Tx limits read from that text. A code is valid when it is below 64 and its low four bits
 * are below 8. The conversions between a code and its table row depend on BandTable listing those
 * codes in ascending order. SetFreLimitByBand parses the global BandText, so BandText must be set
 * before it is called, as ResetBand does.
 */
#include "core/band.h"

#include "platform/numbers.h"

namespace zv::core {

// Rows 0-7 hold codes 0-7, rows 8-15 hold 16-23, rows 16-23 hold 32-39 and rows 24-31 hold 48-55.
const std::array<BandEntry, kBandCount> BandTable = {{
    {0, "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)"},
    {1, "Rx(33 - 42.9950 MHz) Tx(33 - 42.9950 MHz)"},
    {2, "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)"},
    {3, "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"},
    {4, "Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)"},
    {5, "Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)"},
    {6, "Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)"},
    {7, "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"},
    {16, "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)"},
    {17, "Rx(220 - 259.9950 MHz) Tx(220 - 259.9950 MHz)"},
    {18, "Rx(200 - 229.9950 MHz) Tx(200 - 229.9950 MHz)"},
    {19, "Rx(230 - 249.9950 MHz) Tx(230 - 249.9950 MHz)"},
    {20, "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)"},
    {21, "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)"},
    {22, "Rx(216 - 279.9950 MHz) Tx(222 - 224.9950 MHz)"},
    {23, "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)"},
    {32, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {33, "Rx(350 - 369.9950 MHz) Tx(350 - 369.9950 MHz)"},
    {34, "Rx(350 - 389.9950 MHz) Tx(350 - 389.9950 MHz)"},
    {35, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {36, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {37, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {38, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {39, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {48, "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)"},
    {49, "Rx(400 - 489.9950 MHz) Tx(400 - 489.9950 MHz)"},
    {50, "Rx(430 - 439.9950 MHz) Tx(430 - 439.9950 MHz)"},
    {51, "Rx(420 - 449.9950 MHz) Tx(420 - 449.9950 MHz)"},
    {52, "Rx(350 - 511.9950 MHz) Tx(400 - 489.9950 MHz)"},
    {53, "Rx(440 - 511.9950 MHz) Tx(440 - 511.9950 MHz)"},
    {54, "Rx(410 - 429.9950 MHz) Tx(410 - 429.9950 MHz)"},
    {55, "Rx(400 - 429.9950 MHz) Tx(400 - 429.9950 MHz)"},
}};

namespace {

constexpr double kDefaultLow = 136;
constexpr double kDefaultHigh = 173.9975;

struct Limits {
    double low;
    double high;
};

// One half of a band text: "<prefix>low - high MHz)". The numbers are the text before the first
// space, and the text between the second and the third space.
bool ParseLimits(const QString& text, QLatin1String prefix, Limits& out)
{
    // For "Rx(136 - 173.99750 MHz)", part is "136 - 173.99750 MHz", so low is 136 and high is
    // 173.9975.
    const qsizetype open = text.indexOf(prefix);
    if (open < 0)
        return false;
    const qsizetype start = open + prefix.size();
    const qsizetype close = text.indexOf(QLatin1Char(')'), start);
    if (close < 0)
        return false;
    const QString part = text.mid(start, close - start);
    const qsizetype s1 = part.indexOf(QLatin1Char(' '));
    const qsizetype s2 = s1 < 0 ? -1 : part.indexOf(QLatin1Char(' '), s1 + 1);
    const qsizetype s3 = s2 < 0 ? -1 : part.indexOf(QLatin1Char(' '), s2 + 1);
    if (s3 < 0)
        return false;
    // Val reads the text before the first space and the text between the second and third spaces.
    out.low = platform::Val(part.left(s1));
    out.high = platform::Val(part.mid(s2 + 1, s3 - s2 - 1));
    return true;
}

}  // namespace

int16_t BandCode = kDefaultBandCode;
QString BandText = QString::fromLatin1(BandTable[kDefaultBandCode].text);
double RxFreLow = kDefaultLow;
double RxFreHigh = kDefaultHigh;
double TxFreLow = kDefaultLow;
double TxFreHigh = kDefaultHigh;

bool IsValidBandCode(int code)
{
    // This excludes codes 8-15, 24-31, 40-47 and 56-63, which have no rows in the table.
    return code >= 0 && code < 64 && (code & 15) < 8;
}

QString GetBandText(int16_t code)
{
    // An invalid code shows the fallback band's text instead of failing.
    const int index = BandCodeToListIndex(IsValidBandCode(code) ? code : kFallbackBandCode);
    return QString::fromLatin1(BandTable[index].text);
}

bool SetFreLimitByBand()
{
    Limits rx{}, tx{};
    // The limits change only if both halves parse, so a malformed text keeps the old four limits.
    if (!ParseLimits(BandText, QLatin1String("Rx("), rx) || !ParseLimits(BandText, QLatin1String("Tx("), tx))
        return false;
    RxFreLow = rx.low;
    RxFreHigh = rx.high;
    TxFreLow = tx.low;
    TxFreHigh = tx.high;
    return true;
}

int BandCodeToListIndex(int code)
{
    if (!IsValidBandCode(code))
        return -1;
    // This halves the high bits and adds the low ones: code 50 gives 48 / 2 + 2 = 26, the row of
    // code 50.
    return (code - (code & 15)) / 2 + (code & 15);
}

int BandListIndexToCode(int index)
{
    if (index < 0 || index >= kBandCount)
        return -1;
    // This inverts the row mapping: row 26 gives 52 - 2 = 50.
    return 2 * index - (index & 7);
}

int BandBaseRaster(int code)
{
    // Codes 2 to 7 get 250 and every other code gets 500.
    return code >= 2 && code <= 7 ? 250 : 500;
}

void ResetBand()
{
    BandCode = kDefaultBandCode;
    BandText = GetBandText(kDefaultBandCode);
    SetFreLimitByBand();
}

}  // namespace zv::core
