#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "core/records/two_tone_record.h"

namespace zv::ui {

// The tones of 2-tone signalling as the dialog shows and stores them: texts in Hz, words in
// 0.1 Hz, and the dividers the radio's tone generator and decoder count with.

inline constexpr double kToneLowHz = 288.0;    // the lowest tone a user can enter
inline constexpr double kToneHighHz = 3116.0;  // the highest
inline constexpr double kStoredToneLowHz = 280.0;  // OK keeps a decode tone from here up

// A stored word as shown: one decimal in Hz, 3217 gives "321.7".
QString ToneWordText(uint16_t word);
// A tone in Hz as stored: tenths of Hz rounded half to even. The tone must lie within 0..6553.5 Hz.
uint16_t ToneWord(double hz);
// The divider of a decode tone, 9600000 / (2 x hz), and of a code's tone, 9600000 / (16 x hz),
// both cut to whole numbers. The tone must be at least 280 Hz, so that they fit 16 bits.
uint16_t DecodeDivider(double hz);
uint16_t CodeDivider(double hz);

// A number in its shortest decimal form, no forced decimal: 288 gives "288", 1000.5 "1000.5".
QString PlainNumberText(double value);

// A tone box after the user leaves it: empty counts as 0, a number is brought to 288..3116 Hz; a
// text that is no number (".", "1.2.") becomes "2000", as OK would make it.
QString LeftToneBoxText(const QString& text);
// A tone box as OK reads it: no number gives "2000", a number is brought to 280..3116 Hz.
QString StoredToneBoxText(const QString& text);

// Tone A..D (0..3) of the decode table as shown: a word whose high byte is 0 or 255 (below 25.6 Hz,
// or from 6528.0 Hz up) is no tone the radio can use and gives the letter's default.
uint16_t ShownToneWord(uint16_t stored, int letter);

// The decode pairs "A-B" .. "D-C", "Long A", "Long B", "Long C", by their stored number 0..14: the
// letters (0..3) of the first and second tone; the long pairs have no second tone (-1).
struct DecodePair {
    const char* text;
    int first;
    int second;
};
inline constexpr int kDecodePairCount = 15;
extern const std::array<DecodePair, kDecodePairCount> kDecodePairs;

// The decode words of a pair whose tones are f1 and f2 Hz; f2 of 0 (a long pair) gives no second
// tone and no second divider.
struct DecodeWords {
    uint16_t freq1 = 0, div1 = 0, freq2 = 0, div2 = 0;
};
DecodeWords DecodeWordsOf(double f1, double f2);

}  // namespace zv::ui
