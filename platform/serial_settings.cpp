/*
 * Parses the four comma-separated fields of a line-settings text and counts the bits each byte
 * takes on the wire.
 */
#include "platform/serial_settings.h"

#include <QStringList>

namespace zv::platform {

std::optional<LineSettings> ParseLineSettings(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    LineSettings settings;
    bool baudOk = false, dataOk = false, stopOk = false;
    // All fields are parsed before any check. Spaces around fields are allowed, so " 9600 , n , 8
    // , 1 " parses.
    settings.baudRate = parts[0].trimmed().toInt(&baudOk);
    const QString parity = parts[1].trimmed().toUpper();
    settings.dataBits = parts[2].trimmed().toInt(&dataOk);
    settings.stopBits = parts[3].trimmed().toInt(&stopOk);
    if (!baudOk || settings.baudRate <= 0)
        return std::nullopt;
    // contains() alone would accept an empty string or a run such as "NE", so the length is
    // checked first.
    if (parity.size() != 1 || !QStringLiteral("NEOMS").contains(parity))
        return std::nullopt;
    settings.parity = parity[0].toLatin1();
    if (!dataOk || settings.dataBits < 5 || settings.dataBits > 8)
        return std::nullopt;
    if (!stopOk || (settings.stopBits != 1 && settings.stopBits != 2))
        return std::nullopt;
    return settings;
}

int BitsPerByte(const LineSettings& settings)
{
    // Example: 9600,E,7,2 gives 1 + 7 + 1 + 2 = 11 bits.
    return 1 + settings.dataBits + (settings.parity == 'N' ? 0 : 1) + settings.stopBits;
}

}  // namespace zv::platform
