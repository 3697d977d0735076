// F1 in a dialog opens the help file of the language in force when it is pressed, at the focused
// control's number, else the dialog's.
#include "core/forms/context_help_file.h"
#include "core/language.h"
#include "tests/support/test_home.h"

#include <QDialog>
#include <QLineEdit>
#include <QtTest>

using namespace zv;

class TstContextHelpFile : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheLanguagesFileAtTheTopic()
    {
        test::TestHome home;
        core::ResetLanguage();
        QString openedPath;
        int openedTopic = -1;
        // The opener records the path and topic it is given instead of opening anything, and
        // returns true; the opener in force before is kept to be put back.
        const platform::HelpOpener old = platform::SetHelpOpener([&](const QString& path, int topic) {
            openedPath = path;
            openedTopic = topic;
            return true;
        });
        // Both help files exist, so either language's file can be found; their contents do not
        // matter to the checks.
        home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        home.writeFile(QStringLiteral("ZV614NC.chm"), "help");

        QDialog dialog;
        auto* plain = new QLineEdit(&dialog);
        auto* numbered = new QLineEdit(&dialog);
        // Only the numbered field has its own help number; the plain one falls back to the
        // dialog's 3100.
        platform::SetHelpContextID(numbered, 3105);
        core::InstallLanguageHelp(&dialog, 3100);
        dialog.show();
        // The key clicks need the dialog active so that F1 reaches the focused field.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_F1);
        QCOMPARE(openedTopic, 3100);
        QCOMPARE(openedPath, home.file(QStringLiteral("ZV614NE.chm")));

        // The language changes after the help was installed, so the file must be chosen when F1 is
        // pressed.
        core::SelectLanguage(core::kChinese);
        numbered->setFocus();
        QTest::keyClick(numbered, Qt::Key_F1);
        QCOMPARE(openedTopic, 3105);
        QCOMPARE(openedPath, home.file(QStringLiteral("ZV614NC.chm")));
        platform::SetHelpOpener(old);
    }
};

QTEST_MAIN(TstContextHelpFile)
#include "tst_context_help_file.moc"
