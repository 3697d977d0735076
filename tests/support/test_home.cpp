/*
 * Points the program's home and config variables into a temporary folder for one test. On
 * destruction it restores them and unsets any that were not set before. Files are written and read
 * through it by paths relative to that folder.
 */
#include "test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zv::test {

QString SourceFile(const QString& relative)
{
    return QStringLiteral(ZV_SOURCE_DIR) + QLatin1Char('/') + relative;
}

// The old values, and whether each variable existed at all, are captured in the initializer list,
// before the body overwrites them.
TestHome::TestHome(bool withLanguageFiles)
    : m_oldHome(qgetenv("ZV614_HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
      m_hadHome(qEnvironmentVariableIsSet("ZV614_HOME")), m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("ZV614_HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
    QDir(m_dir.path()).mkpath(QStringLiteral("language"));
    if (withLanguageFiles) {
        for (const char* name : {"english.ini", "chinese.ini", "mysetup.ini"})
            QFile::copy(SourceFile(QStringLiteral("data/language/") + QLatin1String(name)),
                        file(QStringLiteral("language/") + QLatin1String(name)));
        // A second pass gives the copies owner read and write permission, whatever permissions the
        // copy left them.
        for (const char* name : {"english.ini", "chinese.ini", "mysetup.ini"})
            QFile(file(QStringLiteral("language/") + QLatin1String(name)))
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

TestHome::~TestHome()
{
    if (m_hadHome)
        qputenv("ZV614_HOME", m_oldHome);
    else
        qunsetenv("ZV614_HOME");
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void TestHome::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = file(relative);
    // Missing parent folders are made first; a file that cannot be opened is left unwritten, with
    // no report.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestHome::readFile(const QString& relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace zv::test
