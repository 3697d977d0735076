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

// DTMF signalling settings. A DTMF code is kept as digit characters "0".."9", "A".."D", with "E"
// for "*" and "F" for "#", together with its digit count; a count of 0 is an empty code whatever
// the characters hold.

inline constexpr int kDTMFCodeWidth = 24;
inline constexpr int kDTMFKillCodeWidth = 14;  // kill and stun codes
inline constexpr int kDTMFIDWidth = 3;
inline constexpr int kDTMFCodeCount = 16;      // code memories M1..M16

inline constexpr int kDTMFCodeItemSize = 26;   // bytes in files
inline constexpr int kDTMFDataSize = 527;

struct DTMFCodeItemType {
    QString Code;         // 24 characters
    int16_t CodeLen = 0;  // the number of characters of Code that count

    bool operator==(const DTMFCodeItemType&) const = default;
};

struct DTMFDataType {
    std::array<DTMFCodeItemType, kDTMFCodeCount> CodeList;
    QString PTTIDBegin;          // 24: sent at transmit start
    int16_t PTTIDBeginLen = 0;
    QString PTTIDEnd;            // 24: sent at transmit end
    int16_t PTTIDEndLen = 0;
    QString KillCode;            // 14: remote kill, must differ from StunCode
    int16_t KillLen = 0;
    QString StunCode;            // 14: remote stun
    int16_t StunLen = 0;
    int16_t ANI = 0;             // 0/1
    int16_t SendTime = 0;        // digit length index 0..5 = 30, 50, 100, 200, 300, 500 ms
    int16_t PTTIDMode = 0;       // 0..3; not in the radio image
    QString DTMFID;              // 3 decimal digits, zero-padded
    int16_t Separator = 0;       // 10..15 = A, B, C, D, *, #
    int16_t GroupCode = 0;       // 10..15 = A..#, 255 = off
    int16_t DecodeResponse = 0;  // 0..2
    int16_t FirstDelay = 0;      // 10 ms units, 0..250
    int16_t PreSendDelay = 0;    // 10 ms units, 1..250
    int16_t ResetTime = 0;       // 0.1 s units, 0..250
    int16_t PostSendDelay = 0;   // 10 ms units, 1..250
    int16_t PauseTime = 0;       // 0 = off, or 5..75
    int16_t SideTone = 0;        // 0/1

    bool operator==(const DTMFDataType&) const = default;
};

// Field-by-field file layout: Integers little-endian, texts as code-page bytes padded with spaces.
// Readers are total: bytes missing at the end read as 0, every value is kept as stored.
void WriteDTMFCodeItem(platform::ByteWriter& out, const DTMFCodeItemType& item);
DTMFCodeItemType ReadDTMFCodeItem(platform::ByteReader& in);

void WriteDTMFData(platform::ByteWriter& out, const DTMFDataType& dtmf);
QByteArray WriteDTMFData(const DTMFDataType& dtmf);
DTMFDataType ReadDTMFData(platform::ByteReader& in);
DTMFDataType ReadDTMFData(const QByteArray& bytes);

}  // namespace zv::core
