/*
 * Holds the table of 5-tone standards and the lookups the 5-tone dialog uses. Each row has a name,
 * the 16 digit frequencies as display text, and a default tone time in milliseconds.
 * StandardIndexByName maps a name to a row, and any name it does not find falls to
 * core::kUserToneStandard, which the code uses as the user-defined row. DefaultToneTime and
 * StandardInfoText read that row. StandardNames lists the named rows, then the language text of
 * the user-defined one. For the user-defined standard, the frequencies come from the record in
 * tenths of hertz, and TenthsText turns them into text.
 */
#include "ui/fivetone/logic/tone_standards.h"

#include "core/language.h"

#include <QStringList>

namespace zv::fivetone {

// Each cell is the exact text the info box shows; the repeated rows of related standards differ in
// a few cells on purpose (DZVEI's A, PDZVEI's A, B and D, PCCIR's A, CCITT's F).
const std::array<FiveToneStandard, kFiveToneStandardCount> FiveToneStandards = {{
    {"ZVEI1",
     {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"},
     70},
    {"ZVEI2",
     {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"},
     70},
    {"ZVEI3",
     {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""},
     70},
    {"PZVEI",
     {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"},
     70},
    {"DZVEI",
     {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"},
     70},
    {"PDZVEI",
     {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""},
     70},
    {"CCIR1",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"},
     100},
    {"CCIR2",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"},
     70},
    {"PCCIR",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""},
     100},
    {"EEA",
     {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"},
     40},
    {"EURO SIGNAL",
     {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""},
     100},
    {"NATEL",
     {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"},
     70},
    {"MODAT",
     {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""},
     40},
    {"CCITT",
     {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0",
      "2200.0", "2300.0", "0.0"},
     70},
    {"EIA",
     {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0",
      "2292.0", "459.0", "1091.0"},
     33},
    {"", {}, kDefaultToneTime},  // user-defined: name from the language file, frequencies from the record
}};

int StandardIndexByName(const QString& name)
{
    // This is a linear, exact, case-sensitive search over the named rows only. "zvei1" is not
    // found.
    for (int i = 0; i < core::kUserToneStandard; ++i)
        if (name == QLatin1String(FiveToneStandards[size_t(i)].name))
            return i;
    // An unknown or empty name selects the user-defined standard. Its tone time is then
    // kDefaultToneTime, and its info text uses the record's frequencies.
    return core::kUserToneStandard;
}

int DefaultToneTime(const QString& name)
{
    // "CCIR1" gives 100, "CCIR2" gives 70 and "EIA" gives 33.
    return FiveToneStandards[size_t(StandardIndexByName(name))].toneTime;
}

QStringList StandardNames()
{
    QStringList names;
    for (int i = 0; i < core::kUserToneStandard; ++i)
        names << QLatin1String(FiveToneStandards[size_t(i)].name);
    // The user-defined entry comes last, so a name's position in this list matches its table row.
    names << core::GetLangText(3102);
    return names;
}

QString TenthsText(int16_t tenths)
{
    const int value = tenths;
    // The sign is handled on its own, so the digits come from the magnitude. -15 gives "-1.5".
    const int magnitude = value < 0 ? -value : value;
    const int whole = magnitude / 10;
    // A zero whole part is left out entirely: 5 gives ".5", not "0.5". 9798 gives "979.8".
    return (value < 0 ? QStringLiteral("-") : QString()) + (whole > 0 ? QString::number(whole) : QString())
           + QLatin1Char('.') + QString::number(magnitude % 10);
}

QString StandardInfoText(const QString& name, const std::array<int16_t, core::kUserToneCount>& userToneFreq)
{
    // Lines end in CR LF.
    const QString crlf = QStringLiteral("\r\n");
    const QString frequency = core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60085"));
    const QString toneTime = core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60086"));
    const QString aLine = core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60087"));
    const QString eLine = core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60088"));

    const int index = StandardIndexByName(name);
    const FiveToneStandard& standard = FiveToneStandards[size_t(index)];
    QString text = name + crlf + frequency + QStringLiteral("(Hz)") + crlf;
    for (int digit = 0; digit < core::kUserToneCount; ++digit) {
        // Only the user-defined row reads the record's tenths; the named rows show the table text
        // exactly.
        const QString hz = index == core::kUserToneStandard ? TenthsText(userToneFreq[size_t(digit)])
                                                            : QLatin1String(standard.digitHz[size_t(digit)]);
        // Each digit line starts with its index as an uppercase hexadecimal digit. Digit 10 of
        // ZVEI1 prints as "A 2800".
        text += QString::number(digit, 16).toUpper() + QLatin1Char(' ') + hz + crlf;
    }
    // The tone time always comes from the table row, so the user-defined standard shows
    // kDefaultToneTime.
    text += toneTime + QStringLiteral("(ms) ") + QString::number(standard.toneTime) + crlf;
    // The last two lines are language texts 60087 and 60088, followed by the letters A and E.
    text += aLine + QStringLiteral(" A") + crlf;
    text += eLine + QStringLiteral(" E") + crlf;
    return text;
}

}  // namespace zv::fivetone
