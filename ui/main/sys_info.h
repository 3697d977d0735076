#pragma once
#include <QString>
#include <optional>

namespace zv::ui {

// The system-information tool that the About box can start. Where it lives is kept in the
// machine's settings of our settings layer ("System"): the full path of the tool under
// "SystemInformation/Path", or the folder that holds the tool's file under
// "SystemInformationLocation/Folder".
inline constexpr const char* kSysInfoSettings = "System";
inline constexpr const char* kSysInfoToolFile = "sysinfo";
// Shown, in every language, when the tool cannot be found or started.
inline constexpr const char16_t* kSysInfoUnavailable = u"此时系统信息不可用";

// One value of the machine settings: true and the text when it is there and not empty. The text
// is cut at its first NUL.
bool GetKeyValue(const QString& keyName, const QString& subKeyRef, QString* keyVal);

// The tool's path: the full path when one is kept, else the folder's tool file when it exists.
std::optional<QString> FindSysInfoTool();

// Starts the tool apart from this program and returns at once; when it cannot be found or
// started, says so in a message box.
void StartSysInfo();

}  // namespace zv::ui
