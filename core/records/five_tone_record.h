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

// 5-tone signalling settings. Codes are digits "0".."9", "A".."F" as sent, a digit equal to its
// predecessor stored as "E".

inline constexpr int kFiveToneDecCount = 8;     // information (decode) codes 1..8
inline constexpr int kFiveToneItemCount = 100;  // items 1..100 are Items[0..99], rows 0..99
inline constexpr int kUserToneCount = 16;       // digits 0..9, A..F of the user-defined standard
inline constexpr int kUserToneStandard = 15;    // the standard index that uses UserToneFreq

inline constexpr int kFiveToneIDWidth = 6;
inline constexpr int kFiveToneDecCodeWidth = 12;
inline constexpr int kFiveToneCodeWidth = 40;
inline constexpr int kFiveToneNameWidth = 7;

inline constexpr int kFiveToneDecItemSize = 22;
inline constexpr int kFiveToneItemSize = 53;
// In files the record has no gap between PauseTime and FirstDelay; the in-memory alignment byte
// that once sat there is not part of the layout.
inline constexpr int kFiveToneDataSize = 5641;

struct FiveToneDecItemType {
    uint8_t DecodeFunction = 0;  // 0..6; 3 kill, 4 stun, 5 waken
    uint8_t DecodeResponse = 0;  // 0..2
    uint8_t CodeLen = 0;         // number of characters of Code that count
    QString Code;                // 12 characters
    QString Name;                // 7 characters

    bool operator==(const FiveToneDecItemType&) const = default;
};

struct FiveToneItemType {
    int16_t EmptyFlag = 0;     // 1 = empty, 0 = in use
    uint8_t Spare2 = 0;        // edited by no dialog, not sent to the radio
    uint8_t ToneStandard = 0;  // 0..15
    uint8_t CodeLen = 0;       // 0..40
    uint8_t ToneTime = 0;      // tone length in ms, 30..100
    QString Code;              // 40 characters
    QString Name;              // 7 characters

    bool operator==(const FiveToneItemType&) const = default;
};

struct FiveToneDataType {
    uint8_t Spare0 = 0;          // edited by no dialog; carried to and from the radio
    uint8_t DecodeResponse = 0;  // 0..2
    uint8_t ToneStandard = 0;    // 0..15 (15 = user-defined)
    uint8_t FiveToneIDLen = 0;   // digits of FiveToneID that count
    uint8_t ToneTime = 0;        // ms, 30..100
    QString FiveToneID;          // 6 characters: the own ID, 5 decimal digits
    uint8_t ResetTime = 0;       // list index 0..250 = 0.0..25.0 s
    uint8_t PreSendDelay = 0;    // ms / 10
    uint8_t PostSendDelay = 0;   // ms / 10
    uint8_t PauseTime = 0;       // 0 = off, or 5..75
    int16_t FirstDelay = 0;      // ms / 10
    int16_t PauseCodeTime = 0;   // ms / 10
    int16_t PauseCode = 0;       // 0 = off, or 11, 12, 13, 15
    int16_t PauseFirstDelay = 0; // list index
    int16_t SideTone = 0;        // 0/1
    int16_t Separator = 0;       // ANI separator: 0 none, or 10..15
    std::array<FiveToneDecItemType, kFiveToneDecCount> DecCodes;
    FiveToneItemType PTTIDBegin;
    FiveToneItemType PTTIDEnd;
    std::array<FiveToneItemType, kFiveToneItemCount> Items;
    std::array<int16_t, kUserToneCount> UserToneFreq{};  // 0.1 Hz

    bool operator==(const FiveToneDataType&) const = default;
};

void WriteFiveToneDecItem(platform::ByteWriter& out, const FiveToneDecItemType& item);
FiveToneDecItemType ReadFiveToneDecItem(platform::ByteReader& in);

void WriteFiveToneItem(platform::ByteWriter& out, const FiveToneItemType& item);
FiveToneItemType ReadFiveToneItem(platform::ByteReader& in);

void WriteFiveToneData(platform::ByteWriter& out, const FiveToneDataType& fiveTone);
QByteArray WriteFiveToneData(const FiveToneDataType& fiveTone);
FiveToneDataType ReadFiveToneData(platform::ByteReader& in);
FiveToneDataType ReadFiveToneData(const QByteArray& bytes);

}  // namespace zv::core
