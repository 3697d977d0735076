#pragma once
#include <QString>

namespace zv::platform {

// Per-user settings of the application (window placement), kept as a profile file (profile.h)
// $XDG_CONFIG_HOME/ZV614/<appName>.ini, written whole or left as it was. The folder is looked up at
// every call, so a change of XDG_CONFIG_HOME (as tests make) takes effect at once.
QString SettingsFile(const QString& appName);
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

}  // namespace zv::platform
