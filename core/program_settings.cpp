/*
 * Keeps the program-wide settings as namespace globals, fills them from two files and writes them
 * back. ReadMySetup reads the "language" section of mysetup.ini through ReadKey and ReadInt, so a
 * key whose text does not parse leaves the MySetupDefaults value in place. WriteMySetupKey writes
 * single keys back. ReadFeatureFlags and WriteFeatureFlags move the four feature flags as one
 * fixed-length binary record of Setting.ini, in the same field order both ways.
 * ResetProgramSettings puts each global back to its starting value without touching either file.
 */
#include "core/program_settings.h"

#include "platform/byte_codec.h"
#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"

namespace zv::core {

int16_t IsVista = 0;
bool IsFirstRun = MySetupDefaults::IsFirstRun;
int16_t ComPort = MySetupDefaults::ComPort;
int16_t HandShaking = MySetupDefaults::HandShaking;
int16_t StopBits = MySetupDefaults::StopBits;
int16_t FactoryFres = MySetupDefaults::FactoryFres;
int16_t ForceInit = 0;
int16_t FiveToneEnabled = 0;
int16_t TwoToneEnabled = 0;
int16_t DTMFEnabled = 0;
int16_t Feature4Enabled = 0;

namespace {
// Four 16-bit flags of 2 bytes each.
constexpr int kFeatureRecordLength = 8;
const QString kSection = QStringLiteral("language");

// Every key lives in the one section; a missing key yields the empty default text, with at most
// 512 characters read.
QString ReadKey(const QString& key)
{
    return platform::GetPrivateProfileString(kSection, key, QString(), 512, MySetupPath());
}

// The fallback is used whenever ToInt16 gives no value, for example for an empty or non-numeric
// text.
int16_t ReadInt(const QString& key, int16_t fallback)
{
    return platform::ToInt16(ReadKey(key)).value_or(fallback);
}
}  // namespace

QString MySetupPath()
{
    return platform::ProgramPath(QStringLiteral("language/mysetup.ini"));
}

QString FeatureFlagsPath()
{
    return platform::ProgramPath(QStringLiteral("Setting.ini"));
}

void ReadMySetup()
{
    // Accepts a number (any non-zero value, such as "2", means true) or "true"/"false" in any
    // case; any other text, such as "yes", gives the default.
    const QString firstRunText = ReadKey(QStringLiteral("IsFirstRun"));
    if (const auto number = platform::ParseNumber(firstRunText))
        IsFirstRun = *number != 0;
    else if (firstRunText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        IsFirstRun = true;
    else
        IsFirstRun = firstRunText.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
                         ? false : MySetupDefaults::IsFirstRun;
    ReadKey(QStringLiteral("Skin"));  // read and not used
    ComPort = ReadInt(QStringLiteral("comPort"), MySetupDefaults::ComPort);
    HandShaking = ReadInt(QStringLiteral("Handshaking"), MySetupDefaults::HandShaking);
    StopBits = ReadInt(QStringLiteral("StopBit"), MySetupDefaults::StopBits);
    FactoryFres = ReadInt(QStringLiteral("FactoryFres"), MySetupDefaults::FactoryFres);
}

bool WriteMySetupKey(const QString& key, const QString& value)
{
    return platform::WritePrivateProfileString(kSection, key, value, MySetupPath());
}

void ReadFeatureFlags()
{
    // A missing or short file gives no record, and every flag then reads as 0.
    const auto record = platform::ReadRecord(FeatureFlagsPath(), kFeatureRecordLength);
    if (!record) {
        FiveToneEnabled = TwoToneEnabled = DTMFEnabled = Feature4Enabled = 0;
        return;
    }
    // The read order must stay the same as the write order in WriteFeatureFlags.
    platform::ByteReader in(*record);
    FiveToneEnabled = in.I16();
    TwoToneEnabled = in.I16();
    DTMFEnabled = in.I16();
    Feature4Enabled = in.I16();
}

bool WriteFeatureFlags()
{
    platform::ByteWriter out;
    out.I16(FiveToneEnabled);
    out.I16(TwoToneEnabled);
    out.I16(DTMFEnabled);
    out.I16(Feature4Enabled);
    return platform::WriteRecords(FeatureFlagsPath(), kFeatureRecordLength, out.Bytes());
}

// Restores the same values the definitions above start with; no file is read or written.
void ResetProgramSettings()
{
    IsVista = 0;
    IsFirstRun = MySetupDefaults::IsFirstRun;
    ComPort = MySetupDefaults::ComPort;
    HandShaking = MySetupDefaults::HandShaking;
    StopBits = MySetupDefaults::StopBits;
    FactoryFres = MySetupDefaults::FactoryFres;
    ForceInit = 0;
    FiveToneEnabled = TwoToneEnabled = DTMFEnabled = Feature4Enabled = 0;
}

}  // namespace zv::core
