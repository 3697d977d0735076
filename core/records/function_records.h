#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/records/dtmf_record.h"
#include "core/records/five_tone_record.h"
#include "core/records/two_tone_record.h"

namespace zv::platform {
class ByteWriter;
class ByteReader;
}

namespace zv::core {

// The option, scan and alarm records and FunDataType, the function settings that hold them after
// the three signalling records.

inline constexpr int kPowerOnTextWidth = 7;
inline constexpr int kPowerOnPassWordWidth = 6;

inline constexpr int kOptionDataSize = 61;
inline constexpr int kScanDataSize = 14;
inline constexpr int kAlertDataSize = 12;
inline constexpr int kFunDataSize = 6823;

// Each word holds the list index or state of one control of the option dialog.
struct OptionDataType {
    int16_t Opt0 = 0;
    int16_t Opt1 = 0;
    int16_t Opt2 = 0;  // a channel as 0-based number: entry number - 1, 200 "PA", 201 "PB"
    int16_t Opt3 = 0;
    int16_t Opt4 = 0;
    int16_t Opt5 = 0;
    int16_t Opt6 = 0;
    int16_t Opt7 = 0;
    int16_t Opt8 = 0;
    int16_t Opt9 = 0;
    int16_t Opt10 = 0;
    int16_t Opt11 = 0;
    int16_t Opt12 = 0;
    int16_t TailElimination = 0;
    int16_t Opt14 = 0;
    int16_t FunctionOperation = 0;
    int16_t InnerFunctionOperation = 0;
    int16_t InitKeys = 0;
    int16_t Opt18 = 0;
    int16_t Opt19 = 0;
    int16_t Opt20 = 0;  // not in the radio image
    int16_t Opt21 = 0;  // not in the radio image
    int16_t Opt22 = 0;  // not in the radio image
    QString PowerOnText;            // 7 characters shown at power-on
    int16_t PowerOnPassWordOn = 0;  // 0/1
    QString PowerOnPassWord;        // 6 characters: up to 6 digits, a shorter one ends in NUL

    bool operator==(const OptionDataType&) const = default;
};

struct ScanDataType {
    uint8_t ScanMode = 0;        // 0 off, 1 on
    uint8_t PriorityMode = 0;    // 0 off, 1 channel 1, 2 channel 2, 3 both
    uint8_t RevertCH = 0;        // 0..7
    uint8_t LookBackTimeA = 0;   // 0..45 = 0.5..5.0 s
    uint8_t LookBackTimeB = 0;   // same list
    uint8_t RxResumeDelay = 0;   // 0..49 = 0.1..5.0 s
    uint8_t TxResumeDelay = 0;   // same list
    uint8_t ScanType = 0;        // 0..3
    uint8_t ScanEntryTone = 0;   // 0/1
    uint8_t DwellTime = 0;       // 25 ms units
    uint8_t PriorityGroup1 = 0;  // no dialog edits it
    uint8_t PriorityCH1 = 0;     // entry number, 0 = none
    uint8_t PriorityGroup2 = 0;  // no dialog edits it
    uint8_t PriorityCH2 = 0;     // entry number, 0 = none

    bool operator==(const ScanDataType&) const = default;
};

// Emergency alarm and lone worker.
struct AlertDataType {
    uint8_t AlarmType = 0;             // 0..3
    uint8_t IDCodeType = 0;            // 0 none, 1 DTMF, 2 5-tone
    uint8_t IDCodeIndex = 0;           // DTMF code 0..15 or 5-tone item 0..99
    uint8_t AlarmTime = 0;             // s
    uint8_t AlarmTxTime = 0;           // s
    uint8_t AlarmRxTime = 0;           // s
    uint8_t AlarmCHSelect = 0;         // 0/1
    uint8_t AlarmCH = 0;               // entry number, 0 = none
    uint8_t AlarmCycle = 0;            // 0 or 1..255
    uint8_t LoneWorkerAutoDetect = 0;  // 0/1
    uint8_t PreAlertTime = 0;          // s, 1..254
    uint8_t LoneWorkerTime = 0;        // s, 5..255

    bool operator==(const AlertDataType&) const = default;
};

struct FunDataType {
    DTMFDataType DTMF;
    TwoToneDataType TwoTone;
    FiveToneDataType FiveTone;
    OptionDataType Option;
    ScanDataType Scan;
    AlertDataType Alert;

    bool operator==(const FunDataType&) const = default;
};

void WriteOptionData(platform::ByteWriter& out, const OptionDataType& option);
QByteArray WriteOptionData(const OptionDataType& option);
OptionDataType ReadOptionData(platform::ByteReader& in);
OptionDataType ReadOptionData(const QByteArray& bytes);

void WriteScanData(platform::ByteWriter& out, const ScanDataType& scan);
QByteArray WriteScanData(const ScanDataType& scan);
ScanDataType ReadScanData(platform::ByteReader& in);
ScanDataType ReadScanData(const QByteArray& bytes);

void WriteAlertData(platform::ByteWriter& out, const AlertDataType& alert);
QByteArray WriteAlertData(const AlertDataType& alert);
AlertDataType ReadAlertData(platform::ByteReader& in);
AlertDataType ReadAlertData(const QByteArray& bytes);

void WriteFunData(platform::ByteWriter& out, const FunDataType& fun);
QByteArray WriteFunData(const FunDataType& fun);
FunDataType ReadFunData(platform::ByteReader& in);
FunDataType ReadFunData(const QByteArray& bytes);

}  // namespace zv::core
