/*
 * Maps port numbers to serial device paths and back, with overrides from an INI file taking
 * precedence over a fixed numbering rule. Overrides are read through QSettings but written through
 * the profile functions, so the rest of the file keeps its text. Each query reads the file again.
 */
#include "platform/port_names.h"

#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zv::platform {

namespace {

const QString kSection = QStringLiteral("ports");

struct RuleRange {
    int firstNumber;
    int count;
    const char* devicePrefix;
};
// The ranges do not overlap, so a number or a device matches at most one entry.
constexpr RuleRange kRule[] = {
    {1, 8, "/dev/ttyS"},
    {9, 16, "/dev/ttyUSB"},
    {25, 16, "/dev/ttyACM"},
};

// Example: port 10 falls in the range starting at 9 and gives "/dev/ttyUSB1"; 41 matches no range
// and gives "".
QString RuleDevice(int portNumber)
{
    for (const RuleRange& range : kRule)
        if (portNumber >= range.firstNumber && portNumber < range.firstNumber + range.count)
            return QLatin1String(range.devicePrefix) + QString::number(portNumber - range.firstNumber);
    return QString();
}

// The inverse of RuleDevice: "/dev/ttyACM3" gives 25 + 3 = 28; anything else, including an index
// past the range's count, gives 0.
int RuleNumber(const QString& device)
{
    for (const RuleRange& range : kRule) {
        const QString prefix = QLatin1String(range.devicePrefix);
        if (!device.startsWith(prefix))
            continue;
        const QString digits = device.mid(prefix.size());
        bool ok = false;
        const int index = digits.toInt(&ok);
        // "ttyS01" is not ttyS1: the kernel names have no leading zeros.
        if (ok && index >= 0 && index < range.count && digits == QString::number(index))
            return range.firstNumber + index;
    }
    return 0;
}

// "COM<n>" in any case, n in 1..kMaxPortNumber without a leading zero; 0 otherwise.
int KeyNumber(const QString& key)
{
    // At least one character must follow "COM"; "com7" gives 7 and "COM0" gives 0.
    if (key.size() < 4 || key.left(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) != 0)
        return 0;
    const QString digits = key.mid(3);
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < 1 || number > kMaxPortNumber || digits != QString::number(number))
        return 0;
    return number;
}

QString FullDevicePath(const QString& device)
{
    // A bare name such as "ttyUSB0" becomes "/dev/ttyUSB0"; a path is cleaned, so "/dev//ttyS0"
    // and "/dev/ttyS0" compare equal.
    return device.contains(QLatin1Char('/')) ? QDir::cleanPath(device) : QStringLiteral("/dev/") + device;
}

}  // namespace

QString PortOverridesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ZV614/ports.ini");
}

QMap<int, QString> PortOverrides()
{
    QMap<int, QString> overrides;
    if (!QFileInfo::exists(PortOverridesFile()))
        return overrides;
    QSettings settings(PortOverridesFile(), QSettings::IniFormat);
    settings.beginGroup(kSection);
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        const int number = KeyNumber(key);
        const QString device = settings.value(key).toString().trimmed();
        // When two keys differ only in case, the one that childKeys returns first wins.
        if (number > 0 && !device.isEmpty() && !overrides.contains(number))
            overrides.insert(number, device);
    }
    return overrides;
}

bool SetPortOverride(int portNumber, const QString& device)
{
    if (portNumber < 1 || portNumber > kMaxPortNumber)
        return false;
    const QString file = PortOverridesFile();
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    // Written as a profile file, whole or not at all, so that the user's own lines stay as they
    // are; keys compare without case, so every spelling of this port's key is the one changed.
    const QString key = QStringLiteral("COM") + QString::number(portNumber);
    // An empty device removes every spelling of the key, so the port falls back to the rule.
    if (device.isEmpty())
        return RemovePrivateProfileKey(kSection, key, file);
    return WritePrivateProfileString(kSection, key, device, file);
}

QString PortDevice(int portNumber)
{
    const QMap<int, QString> overrides = PortOverrides();
    const auto found = overrides.constFind(portNumber);
    return found != overrides.cend() ? *found : RuleDevice(portNumber);
}

int PortNumber(const QString& device)
{
    if (device.trimmed().isEmpty())
        return 0;
    const QString path = FullDevicePath(device.trimmed());
    const QMap<int, QString> overrides = PortOverrides();
    int number = 0;
    // The map iterates in ascending port order, so the first override whose path matches has the
    // lowest such number.
    for (auto it = overrides.cbegin(); it != overrides.cend() && number == 0; ++it)
        if (FullDevicePath(*it) == path)
            number = it.key();
    const int ruleNumber = RuleNumber(path);
    // The rule's number is taken only when no override claims that number and it is lower than any
    // override match: with "COM3=/dev/ttyUSB0", "/dev/ttyUSB0" gives 3, not 9.
    if (ruleNumber > 0 && !overrides.contains(ruleNumber) && (number == 0 || ruleNumber < number))
        number = ruleNumber;
    return number;
}

}  // namespace zv::platform
