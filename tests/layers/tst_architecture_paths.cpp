// ARCHITECTURE.md is the map of the code, and the README points to it. Every file and folder the
// map names must exist, so that a rename or a move that forgets the map fails here.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

QString SourceText(const char* relative)
{
    QFile file(QStringLiteral(ZV_SOURCE_DIR "/") + QLatin1String(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The paths a Markdown text names: code spans of path characters holding a "/" or ending in a
// file extension (`core/`, `link/image/comm_data.h`, `README.md`), and the targets of its links.
// Spans such as `MainHooks()`, `core::Main` or `<dialog>_lists` name no path.
QStringList NamedPaths(const QString& text)
{
    static const QRegularExpression span(QStringLiteral("`([A-Za-z0-9_./-]+)`"));
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)#\\s]+)\\)"));
    static const QRegularExpression file(QStringLiteral("\\.(cpp|h|md|txt|ini|cmake|sh|supp)$"));
    QStringList paths;
    for (auto it = span.globalMatch(text); it.hasNext();) {
        const QString path = it.next().captured(1);
        if (path.contains(QLatin1Char('/')) || file.match(path).hasMatch())
            paths << path;
    }
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (!target.contains(QLatin1String("://")))
            paths << target;
    }
    return paths;
}

}  // namespace

class TstArchitecturePaths : public QObject {
    Q_OBJECT
private slots:
    void everyPathTheMapNamesExists()
    {
        const QString map = SourceText("ARCHITECTURE.md");
        QVERIFY2(!map.isEmpty(), "ARCHITECTURE.md is missing");
        const QStringList paths = NamedPaths(map);
        QVERIFY(!paths.isEmpty());
        QStringList missing;
        for (const QString& path : paths)
            if (!QFileInfo::exists(QStringLiteral(ZV_SOURCE_DIR "/") + path))
                missing << path;
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("named in ARCHITECTURE.md, not in the tree:\n")
                                               + missing.join(QLatin1Char('\n'))));
    }

    void theReadmeLinksTheMap()
    {
        QVERIFY(NamedPaths(SourceText("README.md")).contains(QStringLiteral("ARCHITECTURE.md")));
    }
};

QTEST_GUILESS_MAIN(TstArchitecturePaths)
#include "tst_architecture_paths.moc"
