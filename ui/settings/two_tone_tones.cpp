/*
 * Converts 2-tone tones between the Hz texts the dialog shows, stored words in tenths of Hz, and
 * dividers of 9600000. It also clamps typed tone texts to an allowed range. Stored decode words
 * that are out of range fall back to the core record's defaults.
 */
#include "ui/settings/two_tone_tones.h"

#include "core/records/record_defaults.h"
#include "platform/numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

constexpr double kDividerClock = 9600000.0;
constexpr char kNoNumberTone[] = "2000";

QString ClampedToneText(const QString& text, double low)
{
    const auto value = platform::ParseNumber(text);
    if (!value)
        return QLatin1String(kNoNumberTone);
    return PlainNumberText(std::clamp(*value, low, kToneHighHz));
}

}  // namespace

const std::array<DecodePair, kDecodePairCount> kDecodePairs = {{
    {"A-B", 0, 1}, {"A-C", 0, 2}, {"A-D", 0, 3}, {"B-A", 1, 0}, {"B-C", 1, 2},
    {"B-D", 1, 3}, {"C-A", 2, 0}, {"C-B", 2, 1}, {"C-D", 2, 3}, {"D-A", 3, 0},
    {"D-B", 3, 1}, {"D-C", 3, 2}, {"Long A", 0, -1}, {"Long B", 1, -1}, {"Long C", 2, -1},
}};

QString ToneWordText(uint16_t word)
{
    return platform::FormatFixed(word / 10.0, 1);
}

uint16_t ToneWord(double hz)
{
    // Halves round to even: 440.25 Hz gives 4402.5, which is stored as 4402.
    return uint16_t(platform::RoundHalfEven(hz * 10.0));
}

uint16_t DecodeDivider(double hz)
{
    // At 1000 Hz this is 9600000 / 2000 = 4800.
    return uint16_t(std::trunc(kDividerClock / (2.0 * hz)));
}

uint16_t CodeDivider(double hz)
{
    // At 1000 Hz this is 9600000 / 16000 = 600.
    return uint16_t(std::trunc(kDividerClock / (16.0 * hz)));
}

QString PlainNumberText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString LeftToneBoxText(const QString& text)
{
    return ClampedToneText(text.isEmpty() ? QStringLiteral("0") : text, kToneLowHz);
}

QString StoredToneBoxText(const QString& text)
{
    return ClampedToneText(text, kStoredToneLowHz);
}

uint16_t ShownToneWord(uint16_t stored, int letter)
{
    const int high = stored >> 8;
    // Only the high byte decides. 0x0C8D is kept as it is, while 0x00FF or 0xFF10 gives the
    // letter's default.
    if (high != 0 && high != 0xFF)
        return stored;
    // The defaults come from a freshly initialised record, and letter is used directly as the
    // index into its ToneFreq entries.
    core::TwoToneDataType defaults;
    core::InitTwoToneData(defaults);
    return defaults.ToneFreq[size_t(letter)];
}

DecodeWords DecodeWordsOf(double f1, double f2)
{
    DecodeWords words;
    words.freq1 = ToneWord(f1);
    words.div1 = DecodeDivider(f1);
    if (f2 > 0) {
        words.freq2 = ToneWord(f2);
        words.div2 = DecodeDivider(f2);
    }
    return words;
}

}  // namespace zv::ui
