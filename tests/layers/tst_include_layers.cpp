// The folders' dependencies run one way: core and link never reach up into the windows, and the
// dialog libraries and the report never reach the main window, which finds them only through its
// hooks. Checked on the sources' includes, so that a stray include fails here and not in a build
// that happens to link everything.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TstIncludeLayers : public QObject {
    Q_OBJECT
private slots:
    void foldersIncludeOnlyBelowThem_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("forbidden");  // include paths the folder must not use
        QTest::newRow("core") << "core" << "^(link|ui|print|app)/";
        QTest::newRow("core is headless") << "core" << "^Q(Widget|Dialog|Label|LineEdit|ComboBox|PushButton)";
        QTest::newRow("link") << "link" << "^(ui|print|app)/";
        QTest::newRow("link is headless") << "link" << "^Q(Widget|Dialog|Label|LineEdit|ComboBox|PushButton)";
        QTest::newRow("platform") << "platform" << "^(core|link|ui|print|app)/";
        QTest::newRow("platform is headless") << "platform" << "^Q(Widget|Dialog|Label|LineEdit|ComboBox|PushButton)";
        QTest::newRow("channel dialogs") << "ui/channels" << "^(ui/main|ui/settings|ui/fivetone|print|app)/";
        QTest::newRow("settings dialogs") << "ui/settings" << "^(ui/main|ui/channels|ui/fivetone|print|app)/";
        QTest::newRow("5-tone dialogs") << "ui/fivetone" << "^(ui/main|ui/channels|ui/settings|print|app)/";
        QTest::newRow("5-tone rules are headless")
            << "ui/fivetone/logic" << "^(Q(Widget|Dialog|Label|LineEdit|ComboBox|PushButton)|(platform|core)/forms/|ui/fivetone/frm)";
        QTest::newRow("report") << "print" << "^(ui/main|app)/";
        // The main window opens the dialogs and the report through MainHooks() alone.
        QTest::newRow("main window") << "ui/main" << "^(ui/channels|ui/settings|ui/fivetone|print|app)/";
        // The simulated radio is the other end of the line: it shares no code with the program.
        QTest::newRow("simulated radio") << "tools/radio-sim" << "^(core|link|ui|print|app)/";
        // The build-time writers use the program's records and image code, never its windows.
        QTest::newRow("band init writer") << "tools/make-init-files" << "^(link|ui|print|app)/";
        QTest::newRow("sample radio writer") << "tools/make-sample-radio" << "^(ui|print|app)/";
    }
    void foldersIncludeOnlyBelowThem()
    {
        QFETCH(QString, folder);
        QFETCH(QString, forbidden);
        // core/forms and link/forms are widget layers of their own; the headless rules skip them.
        const bool headlessRule = forbidden.startsWith(QLatin1String("^Q"));
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                         QRegularExpression::MultilineOption);
        const QRegularExpression bad(forbidden);
        QStringList offences;
        QDirIterator files(QStringLiteral(ZV_SOURCE_DIR "/") + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (headlessRule && path.contains(QLatin1String("/forms/")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = include.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                if (bad.match(target).hasMatch())
                    offences << path.mid(int(qstrlen(ZV_SOURCE_DIR)) + 1) + QStringLiteral(": ") + target;
            }
        }
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TstIncludeLayers)
#include "tst_include_layers.moc"
