/*
 * Parses the radio's identification reply, keeps it in the link globals and core settings, and
 * judges whether the identified radio suits the current conversation. IsIdentReply chains
 * ParseIdentReply and StoreIdent. CheckRadioIdent then reads what StoreIdent kept, together with
 * CommMode and core::BandCode. ClearRadioStatus resets only killed and stunned, while
 * ResetIdentification also resets the band and the version.
 */
#include "link/identification.h"

#include "core/band.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "platform/ansi_text.h"
#include "platform/msgbox.h"

namespace zv::link {

int16_t RadioBandCode = 0;
QString RadioBandText;
QString DataVersion = QString::fromLatin1(kProgramVersion);
int16_t RadioKilled = 0;
int16_t RadioFainted = 0;

namespace {

// Offsets in the identification, from the "I".
constexpr int kModel = 1;
constexpr int kModelLen = 7;
constexpr int kBand = 8;
constexpr int kVersion = 9;
constexpr int kVersionLen = 4;
constexpr int kFeatures = 13;
constexpr int kStatus = 14;

constexpr uint8_t kFiveToneBit = 0x80;
constexpr uint8_t kTwoToneBit = 0x40;
constexpr uint8_t kDTMFBit = 0x20;
constexpr uint8_t kFeature4Bit = 0x10;
constexpr uint8_t kKilledBit = 0x01;
constexpr uint8_t kStunnedBit = 0x02;

bool IsFiller(uint8_t byte)
{
    return byte == 0x00 || byte == 0xFF;
}

// Only ever turns a flag from 0 to 1; a flag that is already set stays set, whatever the bit.
void SwitchOnWhenSet(int16_t& flag, uint8_t features, uint8_t bit)
{
    if (flag == 0 && (features & bit))
        flag = 1;
}

}  // namespace

// The low nibble must be 0..7 and the byte at most 0x37: 0x25 is kept, while 0x18 (nibble 8) and
// 0x40 (above 0x37) both become 0x30.
int16_t RepairBandCode(uint8_t band)
{
    if (band % 16 > 7 || band > 0x37)
        return 0x30;
    return band;
}

std::optional<RadioIdent> ParseIdentReply(const QByteArray& buffer, int echoLen)
{
    // Any length other than the echo plus 16 bytes is rejected, so a short or overlong buffer
    // gives no identification.
    if (echoLen < 0 || buffer.size() != echoLen + kIdentReplyLen)
        return std::nullopt;
    // Offsets count from the first byte after the echo, where the "I" must stand.
    const auto byte = [&](int offset) { return uint8_t(buffer[echoLen + offset]); };
    if (byte(0) != kIdentMarker || byte(kIdentReplyLen - 1) != kAck)
        return std::nullopt;

    RadioIdent ident;
    QByteArray model;
    // The model stops at its first filler byte, while the version below skips fillers anywhere:
    // version bytes 'V', '2', 0xFF, '0' give "V20".
    for (int i = kModel; i < kModel + kModelLen && !IsFiller(byte(i)); ++i)
        model.append(char(byte(i)));
    ident.model = platform::FromAnsi(model);
    ident.bandCode = RepairBandCode(byte(kBand));
    QByteArray version;
    for (int i = kVersion; i < kVersion + kVersionLen; ++i)
        if (!IsFiller(byte(i)))
            version.append(char(byte(i)));
    ident.version = platform::FromAnsi(version);
    ident.features = byte(kFeatures);
    ident.killed = byte(kStatus) & kKilledBit;
    ident.stunned = byte(kStatus) & kStunnedBit;
    return ident;
}

void StoreIdent(const RadioIdent& ident)
{
    core::RadioModel = ident.model;
    RadioBandCode = ident.bandCode;
    RadioBandText = core::GetBandText(ident.bandCode);
    DataVersion = ident.version;
    SwitchOnWhenSet(core::FiveToneEnabled, ident.features, kFiveToneBit);
    SwitchOnWhenSet(core::TwoToneEnabled, ident.features, kTwoToneBit);
    SwitchOnWhenSet(core::DTMFEnabled, ident.features, kDTMFBit);
    SwitchOnWhenSet(core::Feature4Enabled, ident.features, kFeature4Bit);
    // The kept status uses -1 for set and 0 for clear.
    RadioKilled = ident.killed ? -1 : 0;
    RadioFainted = ident.stunned ? -1 : 0;
}

bool IsIdentReply(const QByteArray& buffer, int echoLen)
{
    const auto ident = ParseIdentReply(buffer, echoLen);
    if (!ident)
        return false;
    StoreIdent(*ident);
    return true;
}

bool IsVersionMatch(const QString& pcVersion, const QString& radioVersion)
{
    return pcVersion == radioVersion ||
           (pcVersion == QLatin1String("V200") && radioVersion == QLatin1String("V101"));
}

// A model mismatch and a version mismatch share one message, the model taking precedence. For
// anything but a write the result ends there. The band is checked even after a model or version
// mismatch, while killed and stunned are reported only when nothing failed before, killed taking
// precedence.
bool CheckRadioIdent()
{
    const QString pcModel = QString::fromLatin1(core::kDefaultRadioModel);
    const QString pcVersion = QString::fromLatin1(kProgramVersion);
    const QString crlf = QStringLiteral("\r\n");
    const bool modelOK = core::RadioModel == pcModel;
    bool ok = modelOK && IsVersionMatch(pcVersion, DataVersion);
    if (!ok) {
        if (!modelOK)
            platform::MsgBox(core::MsgModelWrong[core::LangIndex] + crlf + QStringLiteral("PC is ") + pcModel + crlf +
                             QStringLiteral("Radio is ") + core::RadioModel);
        else
            platform::MsgBox(core::MsgVersionWrong[core::LangIndex] + crlf + QStringLiteral("PC is ") + pcVersion + crlf +
                             QStringLiteral("Radio is ") + DataVersion);
    }
    if (CommMode != kModeWrite)
        return ok;
    if (RadioBandCode != core::BandCode) {
        platform::MsgBox(core::MsgBandWrong[core::LangIndex], platform::vbOKOnly | platform::vbExclamation);
        ok = false;
    }
    if (ok && RadioKilled) {
        platform::MsgBox(core::MsgRadioKilled[core::LangIndex]);
        ok = false;
    } else if (ok && RadioFainted) {
        platform::MsgBox(core::MsgRadioFainted[core::LangIndex]);
        ok = false;
    }
    return ok;
}

void ClearRadioStatus()
{
    RadioKilled = 0;
    RadioFainted = 0;
}

// Unlike ClearRadioStatus, this also forgets the band and sets the version back to the program's
// own.
void ResetIdentification()
{
    RadioBandCode = 0;
    RadioBandText.clear();
    DataVersion = QString::fromLatin1(kProgramVersion);
    RadioKilled = 0;
    RadioFainted = 0;
}

}  // namespace zv::link
