// The serial ports the program offers: the system's devices numbered by the port rule, the user's
// overrides, and what start-up and the dialogs make of an empty list.

#include "core/program_settings.h"
#include "core/startup.h"
#include "link/com_ports.h"
#include "platform/port_names.h"

#include "support/test_home.h"

#include <QDir>
#include <QTest>

using namespace zv;

namespace {

// The list as "COM<n>=<device>" texts, in its order.
QStringList Listed()
{
    QStringList listed;
    for (const link::ComPortEntry& entry : link::ComPortEntries())
        listed.append(QStringLiteral("COM%1=%2").arg(entry.number).arg(entry.device));
    return listed;
}

// "<home>" in a text stands for the test's folder, where stand-in devices are created.
QString InHome(const test::TestHome& home, QString text)
{
    return text.replace(QStringLiteral("<home>"), home.path());
}

}  // namespace

class TestComPorts : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after each test function, so handing back an empty device source keeps
    // one test's stubbed device list from reaching the next.
    void cleanup() { link::SetSystemSerialDevicesForTest({}); }

    void portsAreNumberedByTheRuleAndTheOverrides_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QStringList>("overrides");  // "COM<n>=<device>"
        QTest::addColumn<QStringList>("expected");
        // The rule this row expects, traced: ttyS0 is COM1 and ttyS7 is COM8 (number plus one),
        // ttyUSB1 is COM10 and ttyACM0 is COM25. The list comes back sorted by COM number, not in
        // the order the system gave the devices.
        QTest::newRow("rule, in number order")
            << QStringList{"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyS7"} << QStringList{}
            << QStringList{"COM1=/dev/ttyS0", "COM8=/dev/ttyS7", "COM10=/dev/ttyUSB1", "COM25=/dev/ttyACM0"};
        // ttyS8 and ttyUSB16 lie past the numbers this row expects the rule to cover, and ttyAMA0
        // has no rule, so only ttyS1 (COM2) is listed.
        QTest::newRow("devices without a number are left out")
            << QStringList{"/dev/ttyS8", "/dev/ttyAMA0", "/dev/ttyUSB16", "/dev/ttyS1"} << QStringList{}
            << QStringList{"COM2=/dev/ttyS1"};
        QTest::newRow("an override numbers a pseudo-terminal")
            << QStringList{"/dev/ttyS0"} << QStringList{"COM41=<home>/pts7"}
            << QStringList{"COM1=/dev/ttyS0", "COM41=<home>/pts7"};
        // Once an override claims COM1, ttyS0 drops out of the list instead of moving to another
        // number.
        QTest::newRow("an override takes a number from the rule")
            << QStringList{"/dev/ttyS0", "/dev/ttyS1"} << QStringList{"COM1=<home>/pts7"}
            << QStringList{"COM1=<home>/pts7", "COM2=/dev/ttyS1"};
        // The override points at a path that is never created, so it adds no port, and it does not
        // stop ttyS1 from keeping its rule number, COM2.
        QTest::newRow("an override whose device is gone is not a port")
            << QStringList{"/dev/ttyS1"} << QStringList{"COM3=<home>/gone"} << QStringList{"COM2=/dev/ttyS1"};
        // A device the rule leaves out still gets a port when an override names it.
        QTest::newRow("an override numbers a system device the rule does not")
            << QStringList{"/dev/ttyAMA0"} << QStringList{"COM60=/dev/ttyAMA0"} << QStringList{"COM60=/dev/ttyAMA0"};
    }
    void portsAreNumberedByTheRuleAndTheOverrides()
    {
        QFETCH(QStringList, system);
        QFETCH(QStringList, overrides);
        QFETCH(QStringList, expected);
        test::TestHome home;
        // The overrides in the rows point at pts7 in the test folder, so it must exist as a file
        // before the list is read; "gone" is never created.
        home.writeFile("pts7", QByteArray());
        // The lambda captures the row's list by value, so it stays valid after this function
        // returns.
        link::SetSystemSerialDevicesForTest([system] { return system; });
        for (const QString& line : overrides) {
            // "COM41=<home>/pts7" gives the section "COM41", then mid(3) gives "41", which becomes
            // 41.
            const int number = line.section(QLatin1Char('='), 0, 0).mid(3).toInt();
            // Every override is expected to be accepted, including the one whose device is
            // missing; the missing device is only filtered out when the list is read.
            QVERIFY(platform::SetPortOverride(number, InHome(home, line.section(QLatin1Char('='), 1))));
        }
        for (QString& line : expected)
            line = InHome(home, line);
        QCOMPARE(Listed(), expected);

        // The list is sorted, so the first expected entry has the lowest number, for example 1
        // from "COM1=/dev/ttyS0".
        const int16_t first = int16_t(expected.first().section(QLatin1Char('='), 0, 0).mid(3).toInt());
        QCOMPARE(link::GetFirstComPort(), first);
        QVERIFY(link::IsComPortExist(first));
        // COM4 appears in no row, neither from the rule nor from an override, so it must be
        // reported absent in every case.
        QVERIFY(!link::IsComPortExist(4));
        // GetComPortList fills the array from the front and returns how many ports it wrote.
        std::array<int16_t, 256> list{};
        QCOMPARE(int(link::GetComPortList(list)), expected.size());
        QCOMPARE(list[0], first);
    }

    // Items read "COM<n>"; the wanted port is selected when present, else the first one.
    void dialogListSelectsTheStoredPortOrTheFirst()
    {
        test::TestHome home;
        // By the rule, ttyS0 is COM1 and ttyS2 is COM3, so the items are "COM1" and "COM3" with
        // the devices in the same order.
        link::SetSystemSerialDevicesForTest([] { return QStringList{"/dev/ttyS0", "/dev/ttyS2"}; });
        link::ComPortChoice choice = link::ChooseComPort(3, false);
        QCOMPARE(choice.items, (QStringList{"COM1", "COM3"}));
        QCOMPARE(choice.devices, (QStringList{"/dev/ttyS0", "/dev/ttyS2"}));
        QCOMPARE(choice.selected, 1);
        QCOMPARE(int(choice.port), 3);
        // Port 2 is not in the list, so the first item is selected (index 0) and the chosen port
        // falls back to COM1.
        choice = link::ChooseComPort(2, false);
        QCOMPARE(choice.selected, 0);
        QCOMPARE(int(choice.port), 1);
        // The fixed list of Windows 6.0: COM1..COM255, COM1 for a port outside it.
        choice = link::ChooseComPort(0, true);
        QCOMPARE(choice.items.size(), 255);
        QCOMPARE(choice.items.last(), QStringLiteral("COM255"));
        // Port 0 is outside COM1..COM255, so the fixed list falls back to COM1.
        QCOMPARE(int(choice.port), 1);
    }

    void noPortAtAll()
    {
        test::TestHome home;
        link::SetSystemSerialDevicesForTest([] { return QStringList{}; });
        QVERIFY(link::ComPortEntries().isEmpty());
        for (int16_t port : {int16_t(0), int16_t(1), int16_t(255)})
            QVERIFY(!link::IsComPortExist(port));
        // With no ports, 0 stands for "no port", both here and in the dialog's result below.
        QCOMPARE(int(link::GetFirstComPort()), 0);
        std::array<int16_t, 256> list{};
        QCOMPARE(int(link::GetComPortList(list)), 0);
        const link::ComPortChoice choice = link::ChooseComPort(1, false);
        // Index -1 means no item is selected.
        QCOMPARE(choice.selected, -1);
        QCOMPARE(int(choice.port), 0);

        // Start-up then stores port 0.
        home.writeFile("language/mysetup.ini", "[language]\r\nIsFirstRun=0\r\ncomPort=3\r\n");
        core::StartupSteps steps;
        // Start-up is given the link's own lookups, so it sees the same empty device list as the
        // checks above.
        steps.IsComPortExist = [](int16_t port) { return link::IsComPortExist(port); };
        steps.GetFirstComPort = [] { return link::GetFirstComPort(); };
        QVERIFY(core::Main(steps));
        QCOMPARE(int(core::ComPort), 0);
        // The replacement port 0 is written back to the settings file, not only kept in memory.
        QVERIFY(home.readFile("language/mysetup.ini").contains("comPort=0"));
    }

    void itemNumbers_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("number");
        QTest::newRow("one digit") << "COM3" << 3;
        QTest::newRow("three digits") << "COM255" << 255;
        // A suffix that is not a number gives 0, the same value as an empty item.
        QTest::newRow("not a number") << "COMx" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void itemNumbers()
    {
        QFETCH(QString, item);
        QFETCH(int, number);
        QCOMPARE(int(link::ComPortItemNumber(item)), number);
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output included below is
// needed to build it.
QTEST_GUILESS_MAIN(TestComPorts)
#include "tst_com_ports.moc"
