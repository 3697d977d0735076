#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace zv::link {

// What the radio reports of itself, in answer to the identification request 0x02: 16 bytes
// behind the echo, with no checksum.
//   0      "I"
//   1..7   model name, ASCII, ending at the first 0x00 or 0xFF
//   8      band code
//   9..12  version, ASCII; every 0x00 or 0xFF byte is left out
//   13     feature bits: 7 5-tone, 6 2-tone, 5 DTMF, 4 the fourth feature
//   14     status bits: 0 killed, 1 stunned
//   15     0x06
struct RadioIdent {
    QString model;
    int16_t bandCode = 0;  // repaired: always a code of the band table's pattern
    QString version;
    uint8_t features = 0;
    bool killed = false;
    bool stunned = false;
};

// The program's own version, against which the radio's is compared (its model is
// core::kDefaultRadioModel).
inline constexpr const char* kProgramVersion = "V200";

// The identification kept after the conversation (the model is core::RadioModel).
extern int16_t RadioBandCode;
extern QString RadioBandText;
extern QString DataVersion;   // "V200" until the first identification
extern int16_t RadioKilled;   // -1 or 0
extern int16_t RadioFainted;  // -1 or 0: the radio is stunned

// New data forgets that the last radio was killed or stunned.
void ClearRadioStatus();

// A band byte outside 0x00..0x07, 0x10..0x17, 0x20..0x27, 0x30..0x37 is taken as 0x30.
int16_t RepairBandCode(uint8_t band);

// The identification in a buffer of the echo plus exactly 16 bytes from "I" to 0x06.
std::optional<RadioIdent> ParseIdentReply(const QByteArray& buffer, int echoLen);

// Keeps what the radio reported: model, band and its text, version, killed and stunned; and
// switches on every feature flag whose bit is set (a flag is never switched off here).
void StoreIdent(const RadioIdent& ident);

// ParseIdentReply, then StoreIdent when it is one.
bool IsIdentReply(const QByteArray& buffer, int echoLen);

// The radio's version suits the program's: equal, or "V101" for a program of "V200".
bool IsVersionMatch(const QString& pcVersion, const QString& radioVersion);

// Whether the identified radio may be used for the current conversation: model and version
// must match; a write also needs the data's band and a radio neither killed nor stunned. Every
// reason found is shown in a message box (model or version, then band, then killed or stunned).
bool CheckRadioIdent();

void ResetIdentification();

}  // namespace zv::link
