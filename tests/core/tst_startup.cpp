/*
 * Drives core::Main through a fresh test home per test and checks the global state and files it
 * leaves behind: language choice from the locale, settings read from and written to
 * language/mysetup.ini, feature flags from Setting.ini, the port check and the Windows version
 * flag. StartupSteps hooks replace the port probes, the first-run link and the main window, so
 * each test can steer or observe one step. Main's result tells whether startup went on to the main
 * window. Because Main writes process-wide globals, init resets them and the environment before
 * every test function.
 */
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/startup.h"
#include "platform/ansi_text.h"
#include "platform/profile.h"
#include "platform/windows_version.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zv;

class TestStartup : public QObject {
    Q_OBJECT

    QString setupValue(const test::TestHome& home, const char* key)
    {
        return platform::GetPrivateProfileString("language", QLatin1String(key), "<none>", 512,
                                                 home.file("language/mysetup.ini"));
    }

private slots:
    void init()
    {
        // Main fills these globals and later tests read them, so a value left over from an earlier
        // test could make a check pass wrongly.
        core::ResetProgramSettings();
        core::ResetLanguage();
        platform::ResetWindowsVersion();
        // Under POSIX rules LC_ALL and LC_MESSAGES outrank LANG, so they are cleared to let each
        // row's LANG alone choose the locale.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "en_US.UTF-8");
    }

    void languageFollowsTheSystemLocale_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<int>("langIndex");
        // Only the simplified Chinese locale selects index 2; the traditional Chinese locales fall
        // back to English like en_US.
        QTest::newRow("zh_CN") << QByteArray("zh_CN.UTF-8") << 2;
        QTest::newRow("zh_TW") << QByteArray("zh_TW.UTF-8") << 1;
        QTest::newRow("zh_HK") << QByteArray("zh_HK.UTF-8") << 1;
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << 1;
    }
    void languageFollowsTheSystemLocale()
    {
        QFETCH(QByteArray, lang);
        QFETCH(int, langIndex);
        test::TestHome home;
        qputenv("LANG", lang);
        QVERIFY(core::Main({}));
        QCOMPARE(int(core::LangIndex), langIndex);
        QCOMPARE(core::LangFilePath, langIndex == 2 ? QStringLiteral("\\language\\chinese.ini")
                                                    : QStringLiteral("\\language\\english.ini"));
        // The ANSI code page flag follows the chosen language, and init does not reset it, so the
        // end of the test sets it back to false.
        QCOMPARE(platform::AnsiCodePageIsChinese(), langIndex == 2);
        QVERIFY(core::HelpFilePath().endsWith(langIndex == 2 ? "ZV614NC.chm" : "ZV614NE.chm"));
        // MsgFileError holds one text per language and is indexed by LangIndex.
        QCOMPARE(core::MsgFileError[core::LangIndex],
                 langIndex == 2 ? QString::fromUtf8("文件错误。") : QStringLiteral("file error."));
        platform::SetAnsiCodePageChinese(false);
    }

    void missingOrBrokenSettingsFallBackToShippedValues_data()
    {
        QTest::addColumn<QByteArray>("mysetup");  // empty: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("empty section") << QByteArray("[language]\r\n");
        // Each key is malformed in its own way (not a number, empty, two dots, too large), and
        // every one must fall back to its shipped value.
        QTest::newRow("not numbers") << QByteArray("[language]\r\nIsFirstRun=x\r\ncomPort=abc\r\nHandshaking=\r\n"
                                                   "StopBit=1.5.5\r\nFactoryFres=99999\r\n");
    }
    void missingOrBrokenSettingsFallBackToShippedValues()
    {
        QFETCH(QByteArray, mysetup);
        test::TestHome home;
        // The removal makes the "no file" row start without mysetup.ini whatever the test home
        // holds.
        QFile::remove(home.file("language/mysetup.ini"));
        if (!mysetup.isEmpty())
            home.writeFile("language/mysetup.ini", mysetup);
        QVERIFY(core::Main({}));
        QCOMPARE(core::IsFirstRun, false);
        QCOMPARE(int(core::ComPort), 1);
        QCOMPARE(int(core::HandShaking), 0);
        QCOMPARE(int(core::StopBits), 1);
        QCOMPARE(int(core::FactoryFres), 0);
        // The fallback port is written back to the file, so the "no file" row ends with a file
        // that holds comPort=1.
        QCOMPARE(setupValue(home, "comPort"), QStringLiteral("1"));
    }

    void settingsAreRead()
    {
        test::TestHome home;
        // IsFirstRun=70000 does not fit in 16 bits and must still read as true.
        home.writeFile("language/mysetup.ini",
                       "[language]\r\nIsFirstRun=70000\r\ncomPort=4\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n");
        QVERIFY(core::Main({}));
        QCOMPARE(core::IsFirstRun, true);  // any number but 0
        QCOMPARE(int(core::ComPort), 4);
        QCOMPARE(int(core::HandShaking), 2);
        QCOMPARE(int(core::StopBits), 2);
        QCOMPARE(int(core::FactoryFres), 1);
    }

    void vanishedPortIsReplacedAndStored_data()
    {
        QTest::addColumn<int>("firstPort");
        QTest::newRow("another port") << 3;
        QTest::newRow("no port at all") << 0;
    }
    void vanishedPortIsReplacedAndStored()
    {
        QFETCH(int, firstPort);
        test::TestHome home;
        home.writeFile("language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\ncomPort=9\r\n");
        core::StartupSteps steps;
        // Only port 3 exists, so the stored port 9 counts as gone and GetFirstComPort gives the
        // replacement; in the second row that replacement is 0, and 0 is what gets stored.
        steps.IsComPortExist = [](int16_t port) { return port == 3; };
        steps.GetFirstComPort = [firstPort] { return int16_t(firstPort); };
        QVERIFY(core::Main(steps));
        QCOMPARE(int(core::ComPort), firstPort);
        QCOMPARE(setupValue(home, "comPort"), QString::number(firstPort));
    }

    void firstRunWithoutRadioEndsWritingNothing()
    {
        test::TestHome home;
        home.writeFile("language/mysetup.ini", "[language]\r\nIsFirstRun=1\r\ncomPort=2\r\n");
        bool shown = false;
        core::StartupSteps steps;
        // IsFirstRun stays true after this hook, so Main returns false and the settings file must
        // stay byte for byte as it was written.
        steps.ShowFirstRunLink = [] {};  // closed without reaching a radio
        steps.ShowMainWindow = [&] { shown = true; };
        QVERIFY(!core::Main(steps));
        QVERIFY(!shown);
        QCOMPARE(home.readFile("language/mysetup.ini"), QByteArray("[language]\r\nIsFirstRun=1\r\ncomPort=2\r\n"));
    }

    void firstRunThatReachesTheRadioIsStored()
    {
        test::TestHome home;
        home.writeFile("language/mysetup.ini", "[language]\r\nIsFirstRun=1\r\ncomPort=2\r\n");
        core::StartupSteps steps;
        // This hook stands for a first-run link that reaches the radio: it clears IsFirstRun and
        // picks port 5, and Main must then store both values.
        steps.ShowFirstRunLink = [] {
            core::IsFirstRun = false;
            core::ComPort = 5;
        };
        QVERIFY(core::Main(steps));
        QCOMPARE(setupValue(home, "IsFirstRun"), QStringLiteral("0"));
        QCOMPARE(setupValue(home, "comPort"), QStringLiteral("5"));
    }

    // The main window is built after the feature flags and the test mode are known.
    void featureFlagsAreKnownBeforeTheMainWindow_data()
    {
        QTest::addColumn<QByteArray>("setting");  // "none": no file
        QTest::addColumn<QList<int>>("flags");
        // The expected lists below define how the file maps to the four flags: a ninth byte
        // changes nothing, and a file shorter than eight bytes, like no file at all, gives all
        // zeros.
        QTest::newRow("vector") << QByteArray("\x01\x00\x00\x00\xFF\xFF\x00\x00", 8) << QList<int>{1, 0, -1, 0};
        QTest::newRow("longer file") << QByteArray("\x02\x00\x03\x00\x04\x00\x05\x00\x09", 9) << QList<int>{2, 3, 4, 5};
        QTest::newRow("short file") << QByteArray("\x01\x00\x01\x00", 4) << QList<int>{0, 0, 0, 0};
        QTest::newRow("missing") << QByteArray("none") << QList<int>{0, 0, 0, 0};
    }
    void featureFlagsAreKnownBeforeTheMainWindow()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QList<int>, flags);
        test::TestHome home;
        if (setting != "none")
            home.writeFile("Setting.ini", setting);
        // The value 7 is in none of the expected lists, so if it is still seen, Main did not reset
        // the flag when the file was short or missing.
        core::FiveToneEnabled = 7;  // stale values must not survive
        QStringList order;
        QList<int> seen;
        core::StartupSteps steps;
        steps.ResetCurCHState = [&] { order << "channel state"; };
        steps.CheckTestMode = [&] { order << "test mode"; };
        steps.ShowMainWindow = [&] {
            order << "main window";
            seen = {core::FiveToneEnabled, core::TwoToneEnabled, core::DTMFEnabled, core::Feature4Enabled};
        };
        QVERIFY(core::Main(steps));
        // The channel state reset and the test mode check must both run before the main window is
        // shown.
        QCOMPARE(order, QStringList({"channel state", "test mode", "main window"}));
        QCOMPARE(seen, flags);
        QCOMPARE(QFile::exists(home.file("Setting.ini")), setting != "none");  // reading never creates it
    }

    void featureFlagsRoundTrip()
    {
        test::TestHome home;
        core::FiveToneEnabled = 1;
        core::TwoToneEnabled = 0;
        core::DTMFEnabled = -1;
        core::Feature4Enabled = 0;
        QVERIFY(core::WriteFeatureFlags());
        // These are the same eight bytes the "vector" row reads as {1, 0, -1, 0}, so writing and
        // reading agree.
        QCOMPARE(home.readFile("Setting.ini"), QByteArray("\x01\x00\x00\x00\xFF\xFF\x00\x00", 8));
    }

    // A language file that cannot give the program its texts ends the start with a message in both
    // languages that names the file and its folder; nothing is read or written after it.
    void damagedLanguageFileEndsTheStart_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");  // "none": no file at all
        const QByteArray msg = "[MSG]\r\n9001=The data has been changed. Save it now?\r\n";
        QTest::newRow("missing") << QByteArray("en_US.UTF-8") << "english.ini" << QByteArray("none");
        QTest::newRow("a folder in its place") << QByteArray("en_US.UTF-8") << "english.ini" << QByteArray("folder");
        QTest::newRow("empty") << QByteArray("en_US.UTF-8") << "english.ini" << QByteArray();
        // Subtracting one from sizeof drops the closing NUL, and the explicit length keeps the
        // embedded NULs.
        static const char garbage[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe=\x01[";
        QTest::newRow("garbage") << QByteArray("en_US.UTF-8") << "english.ini"
                                 << QByteArray(garbage, sizeof garbage - 1);
        QTest::newRow("no [OTHER]") << QByteArray("en_US.UTF-8") << "english.ini" << msg + "1000=&File\r\n";
        QTest::newRow("no [MSG]") << QByteArray("en_US.UTF-8") << "english.ini"
                                  << QByteArray("[OTHER]\r\n1000=&File\r\n1006=E&xit\r\n");
        // The sections are present, but 1000 is empty and the other keys are not the main window's
        // texts.
        QTest::newRow("none of the main window's texts")
            << QByteArray("en_US.UTF-8") << "english.ini"
            << "[OTHER]\r\n101=&OK\r\n1000=\r\n1501=English\r\n" + msg;
        QTest::newRow("Chinese locale, chinese.ini missing")
            << QByteArray("zh_CN.UTF-8") << "chinese.ini" << QByteArray("none");
        // With a Chinese locale the file that is checked is chinese.ini, and the message must name
        // it.
        QTest::newRow("Chinese locale, chinese.ini empty") << QByteArray("zh_CN.UTF-8") << "chinese.ini" << QByteArray();
    }
    void damagedLanguageFileEndsTheStart()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        test::TestHome home;
        qputenv("LANG", lang);
        const QString relative = QStringLiteral("language/") + file;
        QFile::remove(home.file(relative));
        // A folder with the file's name makes the path exist but leaves it unreadable as a file.
        if (bytes == "folder")
            QDir(home.path()).mkpath(relative);
        else if (bytes != "none")
            home.writeFile(relative, bytes);
        // This snapshot lets the test prove that the failed start left mysetup.ini untouched.
        const QByteArray setup = home.readFile("language/mysetup.ini");
        bool shown = false;
        core::StartupSteps steps;
        steps.ShowMainWindow = [&] { shown = true; };
        test::ScriptedMsgBox boxes;
        boxes.expect(file);

        QVERIFY(!core::Main(steps));
        QVERIFY(!shown);
        const QString text = boxes.shownTexts().value(0);
        // QVERIFY2 prints the full message on failure, which shows which folder path was given.
        QVERIFY2(text.contains(QDir::toNativeSeparators(home.file("language"))), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("ends")));                     // English
        QVERIFY(text.contains(QString::fromUtf8("语言文件 ") + file));      // and Chinese
        QCOMPARE(home.readFile("language/mysetup.ini"), setup);
        platform::SetAnsiCodePageChinese(false);
    }

    // Only a file without the program's texts stops the start: a few missing keys show empty.
    void languageFileWithSomeTextsMissingStillStarts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile file(test::SourceFile(QStringLiteral("data/language/english.ini")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray shipped = file.readAll();
        // The check guards against the shipped file's line format changing, in which case replace
        // would silently remove nothing.
        QVERIFY(shipped.contains("1000=&File\r\n") && shipped.contains("1006=E&xit\r\n"));
        QTest::newRow("shipped, without File and Exit")
            << shipped.replace("1000=&File\r\n", "").replace("1006=E&xit\r\n", "");
        // The section names here are in lower case, and one main window text is enough for the
        // start to go on.
        QTest::newRow("one main window text and an empty [MSG]") << QByteArray("[msg]\r\n[other]\r\n1050=&Help\r\n");
    }
    void languageFileWithSomeTextsMissingStillStarts()
    {
        QFETCH(QByteArray, bytes);
        test::TestHome home;
        home.writeFile("language/english.ini", bytes);
        QVERIFY(core::Main({}));
        // A key missing from the file reads back as an empty string instead of stopping the
        // program.
        QCOMPARE(core::GetLangText(1000), QString());
    }

    void unknownSystemVersionIsReportedAndStartGoesOn()
    {
        test::TestHome home;
        // With a version that cannot be read, Main reports it in a box, still returns true and
        // leaves IsVista at 0.
        platform::SetWindowsVersionForTest({false, 0, 0, 0});
        test::ScriptedMsgBox boxes;
        boxes.expect(QString::fromUtf8(core::kUnknownSystemText));
        QVERIFY(core::Main({}));
        QCOMPARE(int(core::IsVista), 0);
    }

    void windowsSixZeroAloneSetsTheFlagAndKeepsThePort()
    {
        test::TestHome home;
        home.writeFile("language/mysetup.ini", "[language]\r\ncomPort=9\r\n");
        core::StartupSteps steps;
        // Every port is reported as missing, yet on Windows 6.0 the stored port 9 is kept and not
        // replaced.
        steps.IsComPortExist = [](int16_t) { return false; };
        steps.GetFirstComPort = [] { return int16_t(1); };
        platform::SetWindowsVersionForTest({true, 2, 6, 0});
        QVERIFY(core::Main(steps));
        QCOMPARE(int(core::IsVista), 1);
        QCOMPARE(int(core::ComPort), 9);
        platform::SetWindowsVersionForTest({true, 2, 6, 1});
        // On this second call IsVista changes from 1 to 0, so Main works the flag out again on
        // every start instead of keeping the old value.
        QVERIFY(core::Main(steps));
        QCOMPARE(int(core::IsVista), 0);
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application object; message boxes here come only
// through ScriptedMsgBox.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
