#include "platform/user_settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace zv::platform {

namespace {
QString KeyPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
}  // namespace

QString SettingsFile(const QString& appName)
{
    // QSettings' own user scope keeps the folder it found first for the rest of the process.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ZV614/") +
           appName + QStringLiteral(".ini");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings settings(SettingsFile(appName), QSettings::IniFormat);
    return settings.value(KeyPath(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    QSettings settings(SettingsFile(appName), QSettings::IniFormat);
    settings.setValue(KeyPath(section, key), value);
}

}  // namespace zv::platform
