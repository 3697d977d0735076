#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace zv::platform {
class ByteWriter;
class ByteReader;
}

namespace zv::core {

// 2-tone signalling settings: a 24-byte header and 32 code items. Tone frequencies are in units of
// 0.1 Hz. The header's decode words and the items' dividers and tones are stored high byte first,
// as the radio takes them; only the tone table ToneFreq is stored low byte first.

inline constexpr int kTwoToneItemCount = 32;  // items 1..32 are Items[0..31], shown as rows 0..31
inline constexpr int kToneFreqCount = 4;      // tones A..D
inline constexpr int kTwoToneNameWidth = 7;

inline constexpr int kTwoToneHeaderSize = 24;
inline constexpr int kTwoToneItemSize = 17;
inline constexpr int kTwoToneDataSize = 568;

struct TwoToneItemType {
    int16_t EmptyFlag = 0;  // 1 = empty, 0 = in use
    uint16_t Div1 = 0;      // divider of Freq1, high byte first
    uint16_t Div2 = 0;      // divider of Freq2, 0 when there is no second tone
    uint16_t Freq1 = 0;     // first tone, high byte first
    uint16_t Freq2 = 0;     // second tone, 0 when none
    QString Name;           // 7 characters

    bool operator==(const TwoToneItemType&) const = default;
};

struct TwoToneDataType {
    uint16_t DecFreq1 = 0;  // first tone of the decode pair, high byte first
    uint16_t DecFreq2 = 0;  // second tone of the pair; 0 for the long-tone pairs
    uint8_t DecPair = 0;    // 0..14: A-B .. D-C, then long A, long B, long C
    uint16_t DecDiv1 = 0;   // 9600000 / (2 x f) of DecFreq1, high byte first
    uint16_t DecDiv2 = 0;   // the same for DecFreq2; 0 without a second tone
    uint8_t ResetTime = 0;  // list index 0..250 = 0.0..25.0 s
    uint8_t DecodeResponse = 0;  // 0..2
    uint8_t SideTone = 0;        // 0/1
    std::array<uint16_t, kToneFreqCount> ToneFreq{};  // tones A..D, low byte first
    uint8_t FirstToneTime = 0;   // 0.1 s, 5..100
    uint8_t SecondToneTime = 0;  // 0.1 s, 5..100
    uint8_t LongToneTime = 0;    // 0.1 s, 5..100
    uint8_t ToneGapTime = 0;     // list index 0..20 = 0..2000 ms
    std::array<TwoToneItemType, kTwoToneItemCount> Items;

    bool operator==(const TwoToneDataType&) const = default;
};

void WriteTwoToneItem(platform::ByteWriter& out, const TwoToneItemType& item);
TwoToneItemType ReadTwoToneItem(platform::ByteReader& in);

void WriteTwoToneData(platform::ByteWriter& out, const TwoToneDataType& twoTone);
QByteArray WriteTwoToneData(const TwoToneDataType& twoTone);
TwoToneDataType ReadTwoToneData(platform::ByteReader& in);
TwoToneDataType ReadTwoToneData(const QByteArray& bytes);

}  // namespace zv::core
