/*
 * Reads and writes single values in a per-user profile file. The file's path is rebuilt from the
 * generic configuration location on every call.
 */
#include "platform/user_settings.h"

#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zv::platform {

namespace {
// Values are short texts (numbers); the buffer only has to hold them.
constexpr int kValueBufferSize = 1024;
}  // namespace

QString SettingsFile(const QString& appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/ZV614/") +
           appName + QStringLiteral(".ini");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    return GetPrivateProfileString(section, key, defaultValue, kValueBufferSize, SettingsFile(appName));
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    const QString file = SettingsFile(appName);
    // The ZV614 folder may not exist on the first save, so it is created before the profile is
    // written.
    QDir().mkpath(QFileInfo(file).path());
    WritePrivateProfileString(section, key, value, file);
}

}  // namespace zv::platform
