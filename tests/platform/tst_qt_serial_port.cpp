// Opening the real serial port: the settings it takes and the reasons it gives when it cannot open.
// The conversation over it is tested against the simulated radio (tests/tools/radio-sim).
#include "platform/port_names.h"
#include "platform/qt_serial_port.h"
#include "platform/serial_settings.h"

#include "support/test_home.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace zv::platform;

namespace {

// A bare pseudo-terminal: something that can be opened as a serial port.
struct Pty {
    // posix_openpt with O_NOCTTY opens a pseudo-terminal master that does not become the test
    // process's controlling terminal; a negative descriptor here leaves path empty.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    QString path;
    Pty()
    {
        // The slave side is usable only after both grantpt and unlockpt succeed; the short-circuit
        // calls ptsname only on a usable master, so path stays empty on any failure, which
        // portInUse checks before opening it.
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            path = QString::fromLocal8Bit(ptsname(master));
    }
    ~Pty()
    {
        // Only a master that was really opened is closed; closing it ends the pseudo-terminal, so
        // each test's Pty lasts just for that test.
        if (master >= 0)
            ::close(master);
    }
};

}  // namespace

class TestQtSerialPort : public QObject {
    Q_OBJECT

private slots:
    void lineSettings_data()
    {
        // Each row gives a text in baud,parity,data bits,stop bits form, whether it parses, and
        // the bits one byte takes on the line; rows that do not parse carry 0, which is never
        // compared.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("bitsPerByte");
        // One start bit, eight data bits, no parity and one stop bit make 10; a second stop bit
        // makes 11, and 7 data bits with even parity make 1 + 7 + 1 + 1 = 10.
        QTest::newRow("8N1") << "9600,N,8,1" << true << 10;
        QTest::newRow("8N2") << "9600,N,8,2" << true << 11;
        QTest::newRow("lower-case parity, even") << "4800,e,7,1" << true << 10;
        QTest::newRow("stop bits missing") << "9600,N,8," << false << 0;
        QTest::newRow("three stop bits") << "9600,N,8,3" << false << 0;
        QTest::newRow("unknown parity") << "9600,X,8,1" << false << 0;
        QTest::newRow("nine data bits") << "9600,N,9,1" << false << 0;
        QTest::newRow("baud not a number") << "fast,N,8,1" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void lineSettings()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, bitsPerByte);
        const std::optional<LineSettings> settings = ParseLineSettings(text);
        QCOMPARE(settings.has_value(), valid);
        // BitsPerByte is called only when parsing gave a value, so invalid rows never dereference
        // an empty optional.
        if (valid)
            QCOMPARE(BitsPerByte(*settings), bitsPerByte);
    }

    void openErrors_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");  // the override of the number, if any
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("handshaking");
        QTest::addColumn<QString>("error");
        // Without an override, port 200 has no device, and Open fails before touching any file,
        // naming the port as COM200.
        QTest::newRow("number without a device") << 200 << "" << "9600,N,8,1" << 0 << "COM200 is not assigned";
        QTest::newRow("missing device") << 3 << "/dev/zv614-no-such-port" << "9600,N,8,1" << 0
                                        << "COM3 (/dev/zv614-no-such-port) does not exist.";
        // /dev/null exists and can be opened, so this reason has to differ from the one for a
        // missing path.
        QTest::newRow("not a serial port") << 3 << "/dev/null" << "9600,N,8,1" << 0
                                           << "COM3 (/dev/null) is not a serial port.";
        // Bad settings and handshaking are each refused with their own reason even though the
        // device exists.
        QTest::newRow("bad settings") << 3 << "/dev/null" << "9600,N,8" << 0 << "Unsupported line settings";
        QTest::newRow("bad handshaking") << 3 << "/dev/null" << "9600,N,8,1" << 4 << "Unsupported handshaking mode 4";
    }
    void openErrors()
    {
        QFETCH(int, number);
        QFETCH(QString, device);
        QFETCH(QString, settings);
        QFETCH(int, handshaking);
        QFETCH(QString, error);
        zv::test::TestHome home(false);
        if (!device.isEmpty())
            QVERIFY(SetPortOverride(number, device));
        QtSerialPort port;
        QString reason;
        QVERIFY(!port.Open(number, settings, handshaking, &reason));
        // Only the start of the reason is compared, so detail may follow the expected text; the
        // whole reason is printed if the check fails.
        QVERIFY2(reason.startsWith(error), qPrintable(reason));
        // A failed Open must leave the port closed.
        QVERIFY(!port.IsOpen());
    }

    void portInUse()
    {
        Pty pty;
        QVERIFY(!pty.path.isEmpty());
        QtSerialPort first, second;
        QString reason;
        // OpenDevice takes the device path directly, without the port-number lookup that Open
        // does.
        QVERIFY2(first.OpenDevice(pty.path, QStringLiteral("9600,N,8,1"), 0, &reason), qPrintable(reason));
        QVERIFY(!second.OpenDevice(pty.path, QStringLiteral("9600,N,8,1"), 0, &reason));
        QCOMPARE(reason, pty.path + QStringLiteral(" is in use by another program."));
        first.Close();
        // The same object that failed to open now opens the freed device, so a failed attempt
        // leaves it able to open again.
        QVERIFY2(second.OpenDevice(pty.path, QStringLiteral("9600,N,8,1"), 0, &reason), qPrintable(reason));
    }

    void portNotPermitted()
    {
        // Root is not stopped by file permissions, so clearing them would not make the open fail.
        if (::geteuid() == 0)
            QSKIP("root may open every device");
        Pty pty;
        // Clearing every permission bit on the slave's path makes the open fail for an ordinary
        // user; the reason must then mention the dialout group.
        QVERIFY(QFile::setPermissions(pty.path, QFileDevice::Permissions()));
        QtSerialPort port;
        QString reason;
        QVERIFY(!port.OpenDevice(pty.path, QStringLiteral("9600,N,8,1"), 0, &reason));
        QVERIFY2(reason.contains(QLatin1String("dialout")), qPrintable(reason));
    }
};

QTEST_GUILESS_MAIN(TestQtSerialPort)
#include "tst_qt_serial_port.moc"
