#include "platform/user_settings.h"

#include <QSettings>

namespace zv::platform {

namespace {
QString KeyPath(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}
}  // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZV614"), appName);
    return settings.value(KeyPath(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZV614"), appName);
    settings.setValue(KeyPath(section, key), value);
}

}  // namespace zv::platform
