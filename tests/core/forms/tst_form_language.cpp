/*
 * Checks that forms and the language dialogs follow the selected language file. ApplyFormLanguage
 * replaces each title, caption or tool tip that holds a text ID with that ID's text, keeps the ID
 * in the tag for the next switch, and sets the font from keys 20 and 21. FrmLanguage switches the
 * language and asks for a reload through core::MainWindow().Form_ReLoad, but keeps the old
 * language when the other file cannot give the texts. FrmInit stores its check box in
 * core::FactoryFres and the setup profile. Language, main window calls and the modal hook are
 * shared, so init() resets the language and tests clear the hooks they set.
 */
#include "core/forms/apply_form_language.h"
#include "core/forms/frm_init.h"
#include "core/forms/frm_language.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "platform/forms/form_controls.h"
#include "platform/forms/modal.h"
#include "platform/profile.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using namespace zv;

class TestFormLanguage : public QObject {
    Q_OBJECT

    // Language files of our own, so that each text shows which language it came from.
    static void writeLanguageFiles(const test::TestHome& home)
    {
        // Keys 20 and 21 give the font name and point size set on the controls.
        home.writeFile("language/english.ini",
                       "[OTHER]\r\n20=Liberation Sans\r\n21=11\r\n101=OK\r\n102=Cancel\r\n500=Main\r\n"
                       "1000=&File\r\n1041=&Read\r\n1052=About\r\n1100=Label text\r\n1200=Button\r\n"
                       "1300=Tip\r\n1411=Factory\r\n1412=Keep all\r\n1501=English\r\n1502=Chinese\r\n1503=Language\r\n"
                       "[MSG]\r\n9001=Save?\r\n");
        home.writeFile("language/chinese.ini",
                       "[OTHER]\r\n20=WenQuanYi Micro Hei\r\n21=12\r\n101=zh-OK\r\n102=zh-Cancel\r\n500=zh-Main\r\n"
                       "1000=zh-File\r\n1041=zh-Read\r\n1052=zh-About\r\n1100=zh-Label\r\n1200=zh-Button\r\n"
                       "1300=zh-Tip\r\n1501=zh-English\r\n1502=zh-Chinese\r\n1503=zh-Language\r\n"
                       "[MSG]\r\n9001=zh-Save?\r\n");
    }

    struct SmallForm {
        QMainWindow form;
        QMenu* menu;
        QAction* read;
        QAction* about;
        QLabel* label;
        QPushButton* button;
        SmallForm()
        {
            // Each tag, caption or tool tip holds a text ID as text until ApplyFormLanguage
            // replaces it with the language text.
            platform::SetTag(&form, QStringLiteral("500"));
            menu = form.menuBar()->addMenu(QStringLiteral("1000"));
            read = menu->addAction(QStringLiteral("1041"));
            QToolBar* bar = form.addToolBar(QStringLiteral("tools"));
            // The action's text is not an ID; only its tool tip, 1052, is looked up.
            about = bar->addAction(QStringLiteral("x"));
            about->setToolTip(QStringLiteral("1052"));
            label = new QLabel(&form);
            platform::SetTag(label, QStringLiteral("1100"));
            button = new QPushButton(&form);
            platform::SetTag(button, QStringLiteral("1200.4 extra"));  // leading number, rounded
            button->setToolTip(QStringLiteral("1300"));
        }
    };

private slots:
    void init()
    {
        core::ResetLanguage();
    }

    void formIsRelabelledAtEverySwitch()
    {
        test::TestHome home;
        writeLanguageFiles(home);
        SmallForm f;
        core::ApplyFormLanguage(&f.form);
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Main"));
        QCOMPARE(f.menu->title(), QStringLiteral("&File"));
        // The title's ID moves into the tag, which is how the later switches still find 1000 after
        // the title became text.
        QCOMPARE(platform::Tag(f.menu->menuAction()), QStringLiteral("1000"));
        QCOMPARE(f.read->text(), QStringLiteral("&Read"));
        QCOMPARE(f.about->toolTip(), QStringLiteral("About"));
        QCOMPARE(f.label->text(), QStringLiteral("Label text"));
        QCOMPARE(f.button->text(), QStringLiteral("Button"));
        QCOMPARE(f.button->toolTip(), QStringLiteral("Tip"));
        QCOMPARE(f.button->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(f.button->font().pointSize(), 11);

        core::SelectLanguage(core::kChinese);
        core::ApplyFormLanguage(&f.form);
        QCOMPARE(f.form.windowTitle(), QStringLiteral("zh-Main"));
        QCOMPARE(f.menu->title(), QStringLiteral("zh-File"));
        QCOMPARE(f.read->text(), QStringLiteral("zh-Read"));
        QCOMPARE(f.about->toolTip(), QStringLiteral("zh-About"));  // tool tips follow the switch too
        QCOMPARE(f.button->toolTip(), QStringLiteral("zh-Tip"));
        QCOMPARE(f.label->text(), QStringLiteral("zh-Label"));
        QCOMPARE(f.button->font().pointSize(), 12);

        // Switching back gives the English texts again, so the IDs survive two switches.
        core::SelectLanguage(core::kEnglish);
        core::ApplyFormLanguage(&f.form);
        QCOMPARE(f.read->text(), QStringLiteral("&Read"));
        QCOMPARE(f.about->toolTip(), QStringLiteral("About"));
    }

    void missingTextsLeaveEmptyCaptionsAndNoCrash()
    {
        test::TestHome home(false);
        SmallForm f;
        const QFont before = f.button->font();
        // This test writes no language file, so every lookup misses.
        core::ApplyFormLanguage(&f.form);
        QCOMPARE(f.read->text(), QString());
        // The ID stays in the tag though the caption went empty, so a later switch can still fill
        // it.
        QCOMPARE(platform::Tag(f.read), QStringLiteral("1041"));
        QCOMPARE(f.button->font().family(), before.family());  // no font name: the font stays
    }

    void languageDialogSwitchesAndAsksForReload()
    {
        test::TestHome home;
        writeLanguageFiles(home);
        int reloads = 0;
        // Counts the reload requests the dialog makes through the main window calls.
        core::MainWindow().Form_ReLoad = [&] { ++reloads; };

        core::FrmLanguage dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Language"));
        QCOMPARE(dialog.CommandOK->text(), QStringLiteral("OK"));
        // Index 0 is the language in force, English after init's reset.
        QCOMPARE(dialog.Combo1->currentIndex(), 0);
        // The hook stands in for exec(): it picks the second language, presses OK and returns the
        // dialog's result.
        platform::SetModalHook([](QDialog& d) {
            auto& lang = static_cast<core::FrmLanguage&>(d);
            lang.Combo1->setCurrentIndex(1);
            lang.CommandOK->click();
            return d.result();
        });
        QCOMPARE(platform::ShowModal(dialog), int(QDialog::Accepted));
        // Combo index 1 ends as LangIndex 2: the stored index is one above the combo's.
        QCOMPARE(int(core::LangIndex), 2);
        QCOMPARE(core::LangFilePath, QStringLiteral("\\language\\chinese.ini"));
        QCOMPARE(reloads, 1);
        QCOMPARE(core::GetLangText(1503), QStringLiteral("zh-Language"));

        core::FrmLanguage second;  // the next dialog speaks the new language
        QCOMPARE(second.windowTitle(), QStringLiteral("zh-Language"));
        // Cancel changes neither the language nor the reload count.
        second.CommandCancel->click();
        QCOMPARE(int(core::LangIndex), 2);
        QCOMPARE(reloads, 1);
        // Both hooks are cleared so that later tests run dialogs with exec() and no reload call.
        platform::SetModalHook({});
        core::MainWindow() = {};
    }

    // Loaded hidden, as a whole-dialog walk loads it, the dialog changes neither records nor language.
    void languageDialogLoadsHiddenChangingNothing()
    {
        test::TestHome home;
        test::RecordGuard guard;
        {
            core::FrmLanguage dialog;
            QVERIFY(!dialog.isVisible());
        }
        // An empty report from the guard means no record changed while the dialog was built and
        // destroyed.
        QCOMPARE(guard.Changed(), QString());
        // LangIndex 1 is the default that init() left.
        QCOMPARE(int(core::LangIndex), 1);
    }

    // Switching to a file that cannot give the texts says so, and the language stays.
    void languageDialogKeepsTheLanguageWhenTheOtherFileCannotServe_data()
    {
        QTest::addColumn<QByteArray>("chinese");  // "none": no file
        QTest::newRow("missing") << QByteArray("none");
        QTest::newRow("empty") << QByteArray();
        // A file without a [MSG] section must count as unable to serve, like a missing or empty
        // one.
        QTest::newRow("no [MSG]") << QByteArray("[OTHER]\r\n1000=zh-File\r\n1503=zh-Language\r\n");
    }
    void languageDialogKeepsTheLanguageWhenTheOtherFileCannotServe()
    {
        QFETCH(QByteArray, chinese);
        test::TestHome home;
        writeLanguageFiles(home);
        // The row's file replaces the Chinese one; for "none" the file stays removed.
        QFile::remove(home.file("language/chinese.ini"));
        if (chinese != "none")
            home.writeFile("language/chinese.ini", chinese);
        int reloads = 0;
        core::MainWindow().Form_ReLoad = [&] { ++reloads; };
        test::ScriptedMsgBox boxes;
        // One message box naming chinese.ini is expected; its text is checked below.
        boxes.expect(QStringLiteral("chinese.ini"));

        core::FrmLanguage dialog;
        dialog.Combo1->setCurrentIndex(1);
        dialog.CommandOK->click();
        // The dialog ends rejected, not accepted, when the switch fails.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(boxes.shownTexts().value(0).contains(QStringLiteral("stays as it was")));
        QCOMPARE(int(core::LangIndex), 1);
        QCOMPARE(reloads, 0);
        QCOMPARE(core::GetLangText(1503), QStringLiteral("Language"));
        core::MainWindow() = {};
    }

    void factoryFrequencyDialogStoresTheChoice()
    {
        test::TestHome home;
        writeLanguageFiles(home);
        // Starts from 0 so that the 1 below can only come from this dialog.
        core::FactoryFres = 0;
        core::FrmInit dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Factory"));
        QVERIFY(!dialog.Check1->isChecked());
        dialog.Check1->click();
        dialog.CommandOK->click();
        QCOMPARE(int(core::FactoryFres), 1);
        // The choice also goes to the [language] section of the setup file, as "1".
        QCOMPARE(platform::GetPrivateProfileString("language", "FactoryFres", "", 255, core::MySetupPath()),
                 QStringLiteral("1"));

        core::FrmInit cancelled;
        // The new dialog reads the stored 1 and starts checked.
        QVERIFY(cancelled.Check1->isChecked());
        cancelled.Check1->click();
        cancelled.CommandCancel->click();
        // Cancel drops the unchecked state; the stored 1 stays.
        QCOMPARE(int(core::FactoryFres), 1);
    }
};

QTEST_MAIN(TestFormLanguage)
#include "tst_form_language.moc"
