#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zv::test {

// A fresh program folder for one test: $ZV614_HOME and $XDG_CONFIG_HOME point into a temporary
// folder that holds a copy of the shipped language/ files. Both are restored when it goes.
class TestHome {
public:
    explicit TestHome(bool withLanguageFiles = true);
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig;
    bool m_hadHome, m_hadConfig;
};

// The source tree's copy of a shipped file, e.g. "data/language/english.ini".
QString SourceFile(const QString& relative);

}  // namespace zv::test
