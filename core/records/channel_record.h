#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zv::platform {
class ByteWriter;
class ByteReader;
}

namespace zv::core {

// One entry of the channel table: a memory channel, "PA", "PB" or "VFO".

inline constexpr int kCHTableSize = 203;    // slots 0..202 of CHData
inline constexpr int16_t MemCHCount = 200;  // memory channels are entry numbers 1..200
inline constexpr int16_t CHNoPA = 201;
inline constexpr int16_t CHNoPB = 202;
inline constexpr int16_t CHNoVFO = 203;

inline constexpr int kFreTextWidth = 9;  // RxFre and TxOffset: 9 digits in units of 10 Hz
inline constexpr int kCHNameWidth = 7;
inline constexpr int kPttIDCodeWidth = 5;

inline constexpr int kCHDataSize = 108;  // one record of a channel file

inline constexpr int kCTCSSToneCount = 51;  // CTCSS tone indexes 0..50, 62.5 to 254.1 Hz
inline constexpr int kDCSCodeCount = 512;   // DCS code values 0..511 (three octal digits)

struct CHDataType {
    int16_t CHNo = 0;          // 1..200 memory channels ("0".."199"), 201 PA, 202 PB, 203 VFO
    int16_t Used = 0;          // 1 = in use
    int16_t ScanSkip = 0;      // 1 = skipped by scan
    QString RxFre;             // 9 digits, "FFFFFFFFF" = empty
    QString TxOffset;          // 9 digits, "000000000" = no offset; the sign is OffsetDir
    QString CHName;            // 7 characters
    int16_t StepIndex = 0;
    int16_t TxInhibit = 0;
    int16_t Bandwidth = 0;     // 0 25 kHz, 1 20 kHz, 2 12.5 kHz
    int16_t En_CDCSS_Inv = 0;
    int16_t En_CDCSS_Hi = 0;   // bit 8 of the encode DCS code; radio image only
    int16_t SigRelation = 0;
    int16_t Spare68 = 0;
    int16_t Spare70 = 0;
    int16_t OffsetDir = 0;     // 0 none, 1 minus, 2 plus
    int16_t TxPower = 0;       // 0..2
    int16_t Talkaround = 0;
    int16_t De_CDCSS_Inv = 0;
    int16_t De_CDCSS_Hi = 0;   // bit 8 of the decode DCS code; radio image only
    int16_t Compander = 0;
    int16_t Spare84 = 0;
    int16_t En_CTC_Type = 0;   // 0 none, 1 CTCSS, 2 DCS
    int16_t De_CTC_Type = 0;
    int16_t En_CTCSS = 0;      // index into the 51 CTCSS tones
    int16_t De_CTCSS = 0;
    int16_t En_CDCSS = 0;      // DCS code value 0..511
    int16_t De_CDCSS = 0;
    int16_t OptSignal = 0;     // 0 none, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t Spare100 = 0;
    int16_t TwoToneCode = 0;   // 2-tone item 0..31
    int16_t FiveToneCode = 0;  // 5-tone item 0..99
    int16_t OptSigPttID = 0;
    int16_t Reverse = 0;
    int16_t Scrambler = 0;
    int16_t DTMFPttID = 0;     // 0..3
    int16_t FiveTonePttID = 0; // 0..3
    int16_t SqlMode = 0;       // 0..4
    int16_t DTMFCode = 0;      // DTMF code memory 0..15
    int16_t ExtraDisplay = 0;
    int16_t BusyLock = 0;      // 0 off, 1 repeater, 2 busy
    int16_t Spare124 = 0;      // carried to and from the radio image unchanged
    int16_t PttIDDecode = 0;
    QString PttIDCode;         // 5 digits, "00000" when empty

    bool operator==(const CHDataType&) const = default;
};

void WriteCHData(platform::ByteWriter& out, const CHDataType& ch);
QByteArray WriteCHData(const CHDataType& ch);
CHDataType ReadCHData(platform::ByteReader& in);
CHDataType ReadCHData(const QByteArray& bytes);

}  // namespace zv::core
