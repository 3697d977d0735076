/*
 * Finds the system-information tool through the machine settings and starts it as a separate
 * process. A stored full path is tried first, then the tool file inside a stored folder, and when
 * neither works a message box is shown.
 */
#include "ui/main/sys_info.h"

#include "platform/msgbox.h"
#include "platform/user_settings.h"
#include "ui/main/main_window_hooks.h"

#include <QDir>
#include <QFileInfo>

namespace zv::ui {

bool GetKeyValue(const QString& keyName, const QString& subKeyRef, QString* keyVal)
{
    QString value = platform::GetSetting(QString::fromLatin1(kSysInfoSettings), keyName, subKeyRef);
    // Only the text before the first NUL is kept; a value that starts with NUL therefore counts as
    // missing.
    if (const qsizetype nul = value.indexOf(QChar(0)); nul >= 0)
        value.truncate(nul);
    *keyVal = value;
    return !value.isEmpty();
}

std::optional<QString> FindSysInfoTool()
{
    QString path;
    // A stored full path is returned without checking that the file exists, unlike the folder's
    // tool file below.
    if (GetKeyValue(QStringLiteral("SystemInformation"), QStringLiteral("Path"), &path))
        return path;
    QString folder;
    if (GetKeyValue(QStringLiteral("SystemInformationLocation"), QStringLiteral("Folder"), &folder)) {
        const QString tool = QDir(folder).filePath(QString::fromLatin1(kSysInfoToolFile));
        if (QFileInfo(tool).isFile())
            return tool;
    }
    return std::nullopt;
}

void StartSysInfo()
{
    const std::optional<QString> tool = FindSysInfoTool();
    // A missing StartProgram hook, an unknown path and a failed start all lead to the same
    // message.
    if (tool && Desktop().StartProgram && Desktop().StartProgram(*tool))
        return;
    platform::MsgBox(QString::fromUtf16(kSysInfoUnavailable), platform::vbOKOnly);
}

}  // namespace zv::ui
