/*
 * Checks the mapping between COM port numbers and serial device paths in both directions, and the
 * ports.ini overrides file that can change it. Each test makes a fresh TestHome and may write the
 * overrides file there through WriteOverrides. It then calls PortDevice, PortNumber or
 * SetPortOverride, so no case sees another case's file.
 */
#include "platform/port_names.h"

#include "support/test_home.h"

#include <QTest>

using namespace zv::platform;

class TestPortNames : public QObject {
    Q_OBJECT

    // Each case writes its own overrides file into a fresh home.
    static void WriteOverrides(const zv::test::TestHome& home, const QByteArray& ini)
    {
        // A null array writes no file; an empty but non-null one would write an empty file.
        if (!ini.isNull())
            home.writeFile(QStringLiteral("config/ZV614/ports.ini"), ini);
    }

private slots:
    void deviceOfNumber_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");
        const QByteArray none;
        // Without overrides, 1-8 map to ttyS0-7, 9-24 to ttyUSB0-15 and 25-40 to ttyACM0-15. For
        // COM24, 24 - 9 = 15 gives ttyUSB15.
        QTest::newRow("COM1") << none << 1 << "/dev/ttyS0";
        QTest::newRow("COM8") << none << 8 << "/dev/ttyS7";
        QTest::newRow("COM9") << none << 9 << "/dev/ttyUSB0";
        QTest::newRow("COM24") << none << 24 << "/dev/ttyUSB15";
        QTest::newRow("COM25") << none << 25 << "/dev/ttyACM0";
        QTest::newRow("COM40") << none << 40 << "/dev/ttyACM15";
        QTest::newRow("COM41 has no device") << none << 41 << "";
        QTest::newRow("COM0 has no device") << none << 0 << "";
        // Keys count in any case and with blanks around the equals sign. A number above 255, a
        // leading zero, the PORT prefix and the empty COM7 value are ignored.
        const QByteArray ini = "[ports]\ncom3=/dev/pts/7\nCOM41 = /dev/ttyXR0\nCOM256=/dev/pts/1\nCOM05=/dev/pts/2\n"
                               "PORT6=/dev/pts/3\nCOM7=\n";
        QTest::newRow("override wins, key case does not count") << ini << 3 << "/dev/pts/7";
        QTest::newRow("override beyond the rule") << ini << 41 << "/dev/ttyXR0";
        QTest::newRow("number above 255 ignored") << ini << 256 << "";
        QTest::newRow("leading zero ignored") << ini << 5 << "/dev/ttyS4";
        QTest::newRow("empty override ignored") << ini << 7 << "/dev/ttyS6";
        QTest::newRow("untouched numbers keep the rule") << ini << 9 << "/dev/ttyUSB0";
        // A file that is not readable text leaves the rule in force.
        QTest::newRow("unreadable file: the rule") << QByteArray("\xFF\xFE garbage") << 2 << "/dev/ttyS1";
    }
    void deviceOfNumber()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, number);
        QFETCH(QString, device);
        zv::test::TestHome home(false);
        WriteOverrides(home, ini);
        QCOMPARE(PortDevice(number), device);
    }

    void numberOfDevice_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        const QByteArray none;
        QTest::newRow("ttyS0") << none << "/dev/ttyS0" << 1;
        // A name without /dev/ is accepted, and ttyACM3 gives 25 + 3 = 28.
        QTest::newRow("bare name") << none << "ttyUSB15" << 24;
        QTest::newRow("ttyACM3") << none << "/dev/ttyACM3" << 28;
        QTest::newRow("beyond the rule") << none << "/dev/ttyUSB16" << 0;
        // ttyS01 is not ttyS1, so it has no number.
        QTest::newRow("leading zero is another device") << none << "/dev/ttyS01" << 0;
        QTest::newRow("unknown device") << none << "/dev/pts/4" << 0;
        QTest::newRow("empty") << none << "" << 0;
        // When two numbers point at one device, the lower number wins. ttyUSB0 gets 2 from the
        // override although the rule gives 9. ttyS1 loses its rule number 2, which the override
        // now holds.
        const QByteArray ini = "[ports]\nCOM50=/dev/pts/4\nCOM60=/dev/pts/4\nCOM2=/dev/ttyUSB0\n";
        QTest::newRow("override: the lowest number") << ini << "/dev/pts/4" << 50;
        QTest::newRow("override gives a lower number than the rule") << ini << "ttyUSB0" << 2;
        QTest::newRow("rule number taken by an override") << ini << "/dev/ttyS1" << 0;
    }
    void numberOfDevice()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, device);
        QFETCH(int, number);
        zv::test::TestHome home(false);
        WriteOverrides(home, ini);
        QCOMPARE(PortNumber(device), number);
        // A number that is found must lead back to itself through PortDevice.
        if (number > 0)
            QCOMPARE(PortNumber(PortDevice(number)), number);
    }

    void writingOverrides()
    {
        zv::test::TestHome home(false);
        QCOMPARE(PortOverridesFile(), home.file(QStringLiteral("config/ZV614/ports.ini")));
        WriteOverrides(home, "[ports]\ncom4=/dev/old\nCOM5=/dev/pts/5\n[other]\nkeep=1\n");
        // The new value replaces the com4 line whatever its spelling, and the [other] section
        // survives.
        QVERIFY(SetPortOverride(4, QStringLiteral("/dev/pts/9")));
        QCOMPARE(PortDevice(4), QStringLiteral("/dev/pts/9"));
        QCOMPARE(PortDevice(5), QStringLiteral("/dev/pts/5"));
        QVERIFY(home.readFile(QStringLiteral("config/ZV614/ports.ini")).contains("keep=1"));
        QVERIFY(!home.readFile(QStringLiteral("config/ZV614/ports.ini")).contains("/dev/old"));
        // An empty device removes the override, and COM4 falls back to ttyS3.
        QVERIFY(SetPortOverride(4, QString()));
        QCOMPARE(PortDevice(4), QStringLiteral("/dev/ttyS3"));
        // Numbers 0 and 256 are refused, and the call returns false.
        QVERIFY(!SetPortOverride(0, QStringLiteral("/dev/pts/1")));
        QVERIFY(!SetPortOverride(256, QStringLiteral("/dev/pts/1")));
    }
};

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_port_names.moc"
