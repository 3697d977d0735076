/*
 * Resolves the program folder by trying $ZV614_HOME, then the executable's folder when a
 * QCoreApplication exists, then the working folder, and builds paths under it.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace zv::platform {

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("ZV614_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramPath(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes are dropped so the path stays under the folder: "\language\x" becomes
    // "<folder>/language/x".
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return ProgramFolder() + QLatin1Char('/') + rel;
}

}  // namespace zv::platform
