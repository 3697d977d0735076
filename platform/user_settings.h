#pragma once
#include <QString>

namespace zv::platform {

// Per-user settings of the application (window placement), kept by QSettings under
// $XDG_CONFIG_HOME/ZV614/<appName>.conf.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

}  // namespace zv::platform
