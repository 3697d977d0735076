// The About box with its system-information button, and the help command.

#include "main_window_fixture.h"
#include "platform/forms/context_help.h"
#include "platform/msgbox.h"
#include "platform/user_settings.h"
#include "support/scripted_msgbox.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_splash.h"
#include "ui/main/sys_info.h"

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QLabel>
#include <QPushButton>

using namespace zv;
using test::MainFixture;

namespace {

// Replaces the desktop's calls and the help opener for one test and records them.
struct RecordingDesktop {
    // The desktop calls and the previous help opener are kept here so that the destructor can put
    // both back after the test.
    ui::DesktopCalls saved = ui::Desktop();
    platform::HelpOpener savedOpener;
    QStringList opened, started;
    // One flag drives both fakes: it decides whether opening help and starting a program report
    // success.
    bool succeed = true;
    RecordingDesktop()
    {
        savedOpener = platform::SetHelpOpener([this](const QString& path, int) {
            opened << path;
            return succeed;
        });
        ui::Desktop().StartProgram = [this](const QString& program) {
            started << program;
            return succeed;
        };
    }
    ~RecordingDesktop()
    {
        ui::Desktop() = saved;
        platform::SetHelpOpener(savedOpener);
    }
};

void SetMachineValue(const QString& key, const QString& value, const QString& text)
{
    // Values are written to the same settings section that the About box reads when looking for
    // the system-information tool.
    platform::SaveSetting(QString::fromLatin1(ui::kSysInfoSettings), key, value, text);
}

}  // namespace

class TestAboutAndHelp : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxShowsTitleVersionAndTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    void aboutBoxShowsTitleVersionAndTexts()
    {
        QFETCH(int, language);
        MainFixture f;
        core::SelectLanguage(int16_t(language));
        ui::FrmMain& w = f.Build();
        QString caption, title, version, description, disclaimer, ok, sysInfo;
        QWidget* owner = nullptr;
        // The hook runs in place of the modal loop. It reads the box's fields, closes it with OK
        // and returns that result, so the toolbar call below returns without waiting for a user.
        platform::SetModalHook([&](QDialog& dialog) {
            auto& about = static_cast<ui::FrmAbout&>(dialog);
            owner = about.parentWidget();
            caption = about.windowTitle();
            title = about.lblTitle->text();
            version = about.lblVersion->text();
            description = about.lblDescription->text();
            disclaimer = about.lblDisclaimer->text();
            ok = about.cmdOK->text();
            sysInfo = about.cmdSysInfo->text();
            about.cmdOK->click();
            return about.result();
        });
        w.tbToolBar_ButtonClick(QStringLiteral("TAbout"));
        // The About box is owned by the main window that opened it.
        QCOMPARE(owner, &w);
        QCOMPARE(caption, f.Text(5052));
        QCOMPARE(title, QStringLiteral("RV915"));
        // The version label is the language's version text followed by a space and the version
        // number.
        QCOMPARE(version, f.Text(2200) + QStringLiteral(" 2.0.0"));
        QCOMPARE(description, f.Text(2101));
        QCOMPARE(disclaimer, f.Text(2100));
        QCOMPARE(ok, f.Text(101));
        QCOMPARE(sysInfo, f.Text(1036));
        // The texts are checked for being nonempty so that two empty lookups cannot pass the
        // equality checks.
        QVERIFY(!caption.isEmpty() && !description.isEmpty());
    }

    void systemInformationTool_data()
    {
        QTest::addColumn<QString>("path");     // the full path kept, or ""
        QTest::addColumn<QString>("folder");   // the folder kept, or ""
        QTest::addColumn<bool>("toolInFolder");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<QString>("started");  // "path", "folder" or "" (the message)
        QTest::newRow("nothing kept") << "" << "" << false << true << "";
        QTest::newRow("full path") << "/opt/tools/info" << "" << false << true << "path";
        QTest::newRow("full path first") << "/opt/tools/info" << "tools" << true << true << "path";
        QTest::newRow("folder with the tool") << "" << "tools" << true << true << "folder";
        QTest::newRow("folder without it") << "" << "tools" << false << true << "";
        QTest::newRow("start fails") << "/opt/tools/info" << "" << false << false << "";
    }
    void systemInformationTool()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, toolInFolder);
        QFETCH(bool, startWorks);
        QFETCH(QString, started);
        MainFixture f;
        RecordingDesktop desktop;
        desktop.succeed = startWorks;
        // With no folder in the row, this path is never used, since both the folder setting and
        // the tool file depend on folder being nonempty.
        const QString toolFolder = f.home.file(folder);
        if (!path.isEmpty())
            SetMachineValue(QStringLiteral("SystemInformation"), QStringLiteral("Path"), path);
        if (!folder.isEmpty()) {
            QDir().mkpath(toolFolder);
            SetMachineValue(QStringLiteral("SystemInformationLocation"), QStringLiteral("Folder"), toolFolder);
        }
        if (toolInFolder)
            f.home.writeFile(folder + QStringLiteral("/sysinfo"), "#!/bin/sh\n");

        test::ScriptedMsgBox boxes;
        // Every row where nothing starts expects the fixed message. This includes a kept path
        // whose start fails.
        if (started.isEmpty())
            boxes.expect(QString::fromUtf8("此时系统信息不可用"));
        ui::FrmAbout about;
        about.cmdSysInfo->click();
        QStringList expected;
        // A kept path is always tried first and is recorded even when its start fails. The folder
        // is tried only when no path is kept, and only if the sysinfo file exists in it.
        if (started == QLatin1String("path") || (!path.isEmpty() && !startWorks))
            expected << path;
        else if (started == QLatin1String("folder"))
            expected << toolFolder + QStringLiteral("/sysinfo");
        QCOMPARE(desktop.started, expected);
    }

    void helpOpensTheFileOfTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("message");  // 0: none
        QTest::newRow("English") << int(core::kEnglish) << true << true << "ZV614NE.chm" << 0;
        QTest::newRow("Chinese") << int(core::kChinese) << true << true << "ZV614NC.chm" << 0;
        QTest::newRow("missing") << int(core::kEnglish) << false << true << "ZV614NE.chm" << 2030;
        QTest::newRow("nothing opens it") << int(core::kChinese) << true << false << "ZV614NC.chm" << 2031;
    }
    void helpOpensTheFileOfTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, present);
        QFETCH(bool, opens);
        QFETCH(QString, file);
        QFETCH(int, message);
        MainFixture f;
        core::SelectLanguage(int16_t(language));
        RecordingDesktop desktop;
        desktop.succeed = opens;
        if (present)
            f.home.writeFile(file, "help");
        ui::FrmMain& w = f.Build();
        test::ScriptedMsgBox boxes;
        // The expected message is the language's text, then CRLF, then the full path of the help
        // file: 2030 when the file is missing and 2031 when the opener fails.
        if (message)
            boxes.expect(f.Text(message) + QStringLiteral("\r\n") + f.home.file(file));
        w.action("MnuHelpContent")->trigger();
        // A missing file is never handed to the opener. A present file is handed over even when
        // opening it fails.
        QCOMPARE(desktop.opened, present ? QStringList{f.home.file(file)} : QStringList());
        if (message)
            QVERIFY(!f.Text(message).isEmpty());
    }

    void splashShowsThePictureOfTheLanguageThenTheMainWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");  // of the picture that language shows
        QTest::addColumn<bool>("click");
        QTest::newRow("English, the time runs out") << int(core::kEnglish) << 40 << false;
        QTest::newRow("Chinese, clicked") << int(core::kChinese) << 60 << true;
    }
    void splashShowsThePictureOfTheLanguageThenTheMainWindow()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        QFETCH(bool, click);
        test::TestHome home;
        core::SelectLanguage(int16_t(language));
        // The two pictures differ in width, so the width of the loaded pixmap shows which
        // language's picture the splash chose.
        QImage(40, 30, QImage::Format_RGB32).save(home.file(QStringLiteral("StartE.jpg")));
        QImage(60, 30, QImage::Format_RGB32).save(home.file(QStringLiteral("StartC.jpg")));
        int shown = 0;
        ui::FrmSplash splash([&shown] { ++shown; });
        splash.Form_Load();
        splash.show();
        QCOMPARE(splash.picLogo->pixmap().width(), width);
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 2000);
        if (click) {
            QTest::mouseClick(splash.picLogo, Qt::LeftButton);
        } else {
            // Restarting at 10 ms fires the same tick without the 2000 ms wait. Either a click or
            // the tick must call the callback exactly once, hide the splash and stop the timer.
            splash.Timer1->start(10);  // the tick, without the wait
            QTRY_COMPARE(shown, 1);
        }
        QCOMPARE(shown, 1);
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.Timer1->isActive());
        // This test changes the language without a MainFixture to reset it, so it puts the
        // language back itself.
        core::ResetLanguage();
    }
};

QTEST_MAIN(TestAboutAndHelp)
#include "tst_about_and_help.moc"
