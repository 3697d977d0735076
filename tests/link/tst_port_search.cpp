// The automatic port search over the real serial port (QtSerialPort), with simulated radios on two
// pseudo-terminals, and its limits on a scripted line: never in the embedded-information read or in
// factory test mode, an empty port list, and a radio that answers "PROGRAM" but not the
// identification.

#include "engine_fixture.h"
#include "pty_link_fixture.h"

#include "core/lang_tables.h"
#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;

namespace {

constexpr int kFirst = 41;
constexpr int kSecond = 42;

QString SetupValue(const test::TestHome& home, const char* key)
{
    const QList<QByteArray> lines = home.readFile("language/mysetup.ini").split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(QByteArray(key) + '='))
            return QString::fromLatin1(line.mid(qsizetype(strlen(key)) + 1)).trimmed();
    return QString();
}

void Silence(sim::RadioSimulator& radio)
{
    radio.AddFault(*sim::ParseFaultRule(sim::Fault::Drop, QStringLiteral("program*all")));
}

}  // namespace

class TestPortSearch : public QObject {
    Q_OBJECT

private slots:
    void searchFindsTheRadio_data()
    {
        QTest::addColumn<QString>("first");   // what answers on the first port: none, other
        QTest::addColumn<QString>("second");  // and on the second: none, right
        QTest::addColumn<int>("adopted");     // the port stored afterwards, 0: unchanged
        QTest::addColumn<bool>("success");
        QTest::newRow("the radio on the second port") << "none" << "right" << kSecond << true;
        QTest::newRow("another model first, then the right one") << "other" << "right" << kSecond << true;
        QTest::newRow("only another model") << "other" << "none" << kFirst << false;
        QTest::newRow("no radio") << "none" << "none" << 0 << false;
    }
    void searchFindsTheRadio()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, adopted);
        QFETCH(bool, success);
        test::PtyLink l;
        sim::RadioSimulator* one = l.AddRadio(kFirst);
        sim::RadioSimulator* two = l.AddRadio(kSecond);
        QVERIFY2(one && two, qPrintable(l.error));
        link::InstallPortSearch(l.engine);
        // The conversation opens on the first port, which does not answer its opening.
        one->AddFault(*sim::ParseFaultRule(sim::Fault::Drop, QStringLiteral("program*3")));
        if (first == QLatin1String("none"))
            Silence(*one);
        else
            one->identity().model = "ZV-999";
        if (second == QLatin1String("none"))
            Silence(*two);
        core::ComPort = kFirst;
        l.home.writeFile("language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\ncomPort=41\r\nHandshaking=2\r\nStopBit=2\r\n");
        core::HandShaking = 2;
        core::StopBits = 2;

        QString caption = QStringLiteral("Read data from radio");
        QStringList captions;
        l.engine.progress.Caption = [&] { return caption; };
        l.engine.progress.SetCaption = [&](const QString& text) {
            caption = text;
            captions << text;
        };
        test::ScriptedMsgBox boxes;
        if (success)
            boxes.expect(l.Text(2004));
        else if (adopted != 0)
            boxes.expect(core::MsgModelWrong[core::LangIndex]).expect(l.Text(2006));
        else
            boxes.expect(l.Text(2006));
        QVERIFY(l.Run(link::kModeRead));

        QCOMPARE(captions.value(0), link::SearchCaptionText(core::LangIndex));
        QCOMPARE(caption, QStringLiteral("Read data from radio"));
        if (adopted != 0) {
            QCOMPARE(int(core::ComPort), adopted);
            QCOMPARE(SetupValue(l.home, "comPort"), QString::number(adopted));
            QCOMPARE(SetupValue(l.home, "Handshaking"), QStringLiteral("0"));
            QCOMPARE(SetupValue(l.home, "StopBit"), QStringLiteral("1"));
        } else {
            QCOMPARE(int(core::ComPort), kFirst);
            QCOMPARE(int(core::HandShaking), 2);
            QCOMPARE(SetupValue(l.home, "Handshaking"), QStringLiteral("2"));
        }
        if (success)
            QCOMPARE(test::KindsOf(*two).count(sim::FrameKind::Read), 1023 + 1);  // the password block too
    }

    // Neither the embedded-information read nor factory test mode searches.
    void noSearchOutsideReadAndWrite_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("testMode");
        QTest::newRow("embedded information") << int(link::kModeEMGRead) << false;
        QTest::newRow("test mode read") << int(link::kModeRead) << true;
    }
    void noSearchOutsideReadAndWrite()
    {
        QFETCH(int, mode);
        QFETCH(bool, testMode);
        test::EngineFixture f;
        link::ResetPortSearch();
        link::SetSystemSerialDevicesForTest([] { return QStringList{"/dev/ttyS0", "/dev/ttyS1"}; });
        link::InstallPortSearch(f.engine);
        link::TestMode = testMode ? 1 : 0;
        test::ScriptedMsgBox boxes;
        if (testMode)
            boxes.expect(f.Text(2003), platform::vbCancel).expect(f.Text(2006));
        else
            boxes.expect(f.Text(2008));
        QVERIFY(f.Start(mode));
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.timer.Fire());
        QCOMPARE(link::CommMode, 0);
        QCOMPARE(f.port.opens, 1);
        for (const QByteArray& frame : f.port.sent)
            QCOMPARE(frame, QByteArray("PROGRAM"));
        link::SetSystemSerialDevicesForTest({});
    }

    // Per port: stop bits 1 then 2, each with handshaking 0 and 2; the XON/XOFF modes 1 and 3 are
    // never tried. Each setting gets three "PROGRAM" before the next.
    void searchOrderSkipsSoftwareFlowControl()
    {
        test::EngineFixture f;
        link::ResetPortSearch();
        link::SetSystemSerialDevicesForTest([] { return QStringList{"/dev/ttyS0", "/dev/ttyS1"}; });
        link::InstallPortSearch(f.engine);
        core::ComPort = 1;
        core::HandShaking = 1;
        test::ScriptedRadio radio;
        radio.tamper = [](const QByteArray&, const QByteArray&) -> std::optional<QByteArray> {
            return std::nullopt;  // no radio on any port
        };
        QStringList tried;
        int opens = 0;
        int programs = 0;
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2006));
        QVERIFY(f.Start(link::kModeRead));
        for (int n = 0; n < 100 && link::CommMode != link::kModeIdle; ++n) {
            if (f.port.opens != opens) {
                opens = f.port.opens;
                tried << QStringLiteral("%1:%2:%3")
                             .arg(f.port.lastPortNumber)
                             .arg(f.port.lastHandshaking)
                             .arg(f.port.lastSettings.right(1));  // port:handshaking:stop bits
            }
            QVERIFY(f.timer.Fire());
        }
        QCOMPARE(link::CommMode, 0);
        QCOMPARE(tried, QStringList({"1:1:1", "1:0:1", "1:2:1", "1:0:2", "1:2:2", "2:0:1", "2:2:1", "2:0:2", "2:2:2"}));
        for (const QByteArray& frame : f.port.sent)
            programs += frame == "PROGRAM" ? 1 : 0;
        QCOMPARE(programs, 3 * int(tried.size()));
        QCOMPARE(int(core::HandShaking), 1);  // nothing found: the setting stays
        link::SetSystemSerialDevicesForTest({});
    }

    void emptyPortListFailsAtOnce()
    {
        test::EngineFixture f;
        link::ResetPortSearch();
        link::SetSystemSerialDevicesForTest([] { return QStringList{}; });
        link::InstallPortSearch(f.engine);
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2007));
        QVERIFY(link::SetCommData());
        QVERIFY(f.Start(link::kModeWrite));
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.timer.Fire());
        QCOMPARE(link::CommMode, 0);
        QVERIFY(!f.timer.IsActive());
        QCOMPARE(f.progressUnloads, 1);
        link::SetSystemSerialDevicesForTest({});
    }

    // A radio that answers the identification only right after "PROGRAM" passes the search but
    // not the conversation that follows: the second failed opening ends it instead of searching
    // again and again.
    void searchRunsOncePerConversation()
    {
        test::EngineFixture f;
        link::ResetPortSearch();
        link::SetSystemSerialDevicesForTest([] { return QStringList{"/dev/ttyS0"}; });
        link::InstallPortSearch(f.engine);
        test::ScriptedRadio radio;
        int identsSinceProgram = 0;
        radio.tamper = [&](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (frame == "PROGRAM")
                identsSinceProgram = 0;
            if (frame == QByteArray(1, '\x02') && ++identsSinceProgram > 1)
                return std::nullopt;
            return answer;
        };
        // The opening itself gets no answer, so the search starts.
        int programs = 0;
        auto inner = radio.tamper;
        radio.tamper = [&](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (frame == "PROGRAM" && ++programs <= 3)
                return std::nullopt;
            return inner(frame, answer);
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2006));
        QVERIFY(f.Start(link::kModeRead));
        QVERIFY(f.Run(radio, 200));
        QCOMPARE(link::CommMode, 0);
        link::SetSystemSerialDevicesForTest({});
    }
};

QTEST_MAIN(TestPortSearch)
#include "tst_port_search.moc"
