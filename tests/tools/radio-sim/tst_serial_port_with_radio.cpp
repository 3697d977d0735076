// The real serial port against the simulated radio on a pseudo-terminal: the receive threshold, the
// cable's echo, clearing on every send, pacing at the line rate, and losing the device.
#include "platform/port_names.h"
#include "platform/qt_serial_port.h"
#include "tools/radio-sim/pty_radio.h"
#include "tools/radio-sim/radio_simulator.h"

#include "support/test_home.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <termios.h>

using namespace zv::sim;
using zv::platform::QtSerialPort;

namespace {

constexpr int kWaitMs = 5000;
const QByteArray kIdent(1, 0x02);

QByteArray ReadFrame(int address)
{
    return QByteArray("R") + char(address >> 8) + char(address & 0xFF) + char(16);
}

// A radio on a pseudo-terminal that is port COM7 of a fresh home, and the port open on it.
struct Bench {
    zv::test::TestHome home {false};
    RadioSimulator radio;
    PtyRadio pty {&radio};
    QtSerialPort port;
    QString error;

    bool Start(int handshaking = 0, const QString& settings = QStringLiteral("9600,N,8,1"))
    {
        return pty.Start(&error) && zv::platform::SetPortOverride(7, pty.DevicePath())
            && port.Open(7, settings, handshaking, &error);
    }
    // Sends a frame with a threshold and returns every receive event's bytes until one came.
    QList<QByteArray> Exchange(const QByteArray& frame, int threshold)
    {
        QSignalSpy received(&port, &QtSerialPort::Received);
        port.SetRThreshold(threshold);
        port.Output(frame);
        QList<QByteArray> events;
        if (received.wait(kWaitMs)) {
            QTest::qWait(30);  // room for a second event, which must not come
            for (const QList<QVariant>& args : received)
                events.append(args.at(0).toByteArray());
        }
        return events;
    }
};

}  // namespace

class TestSerialPortWithRadio : public QObject {
    Q_OBJECT

private slots:
    void thresholdFiresOnceWithEchoAndReply()
    {
        Bench bench;
        QVERIFY2(bench.Start(), qPrintable(bench.error));
        QCOMPARE(bench.Exchange("PROGRAM", 10), QList<QByteArray> {"PROGRAMZV\x06"});
        const QList<QByteArray> ident = bench.Exchange(kIdent, 17);
        QCOMPARE(ident.size(), 1);
        QCOMPARE(ident[0], kIdent + IdentReply(bench.radio.identity()));
        for (int i = 0; i < 16; ++i)
            bench.radio.memory()[0x1230 + i] = uint8_t(0x11 * i);
        const QList<QByteArray> block = bench.Exchange(ReadFrame(0x1230), 26);
        QCOMPARE(block.size(), 1);
        QCOMPARE(block[0].size(), 26);
        QCOMPARE(block[0].mid(8, 16), QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));
        QCOMPARE(bench.port.InBufferCount(), 0);
    }

    void shortReplyRaisesNoEvent()
    {
        // A dropped reply leaves only the echo: below the threshold, so no event.
        Bench bench;
        bench.radio.AddFault(*ParseFaultRule(Fault::Drop, QStringLiteral("program")));
        QVERIFY2(bench.Start(), qPrintable(bench.error));
        QSignalSpy received(&bench.port, &QtSerialPort::Received);
        bench.port.SetRThreshold(10);
        bench.port.Output("PROGRAM");
        QTRY_COMPARE_WITH_TIMEOUT(bench.port.InBufferCount(), 7, kWaitMs);
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);
        QCOMPARE(bench.Exchange("PROGRAM", 10), QList<QByteArray> {"PROGRAMZV\x06"});
    }

    void sendClearsWhatCameBefore()
    {
        // The identification answers late; the handshake sent meanwhile must see only its own bytes.
        Bench bench;
        bench.radio.SetDelayMs(300);
        bench.radio.AddFault(*ParseFaultRule(Fault::Delay, QStringLiteral("ident")));
        QVERIFY2(bench.Start(), qPrintable(bench.error));
        QVERIFY(!bench.Exchange("PROGRAM", 10).isEmpty());
        bench.port.SetRThreshold(17);
        bench.port.Output(kIdent);
        QTRY_COMPARE_WITH_TIMEOUT(bench.port.InBufferCount(), 1, kWaitMs);  // the echo
        QCOMPARE(bench.Exchange("PROGRAM", 10), QList<QByteArray> {"PROGRAMZV\x06"});
    }

    void portReopensForEachSession()
    {
        // The program opens and closes the port for every conversation; the radio stays reachable.
        Bench bench;
        QVERIFY2(bench.Start(), qPrintable(bench.error));
        for (int session = 0; session < 3; ++session) {
            QCOMPARE(bench.Exchange("PROGRAM", 10), QList<QByteArray> {"PROGRAMZV\x06"});
            QCOMPARE(bench.Exchange("END", 4), QList<QByteArray> {"END\x06"});
            bench.port.Close();
            QVERIFY(!bench.port.IsOpen());
            QVERIFY2(bench.port.Open(7, QStringLiteral("9600,N,8,1"), 0, &bench.error), qPrintable(bench.error));
        }
    }

    void lostWhenTheRadioVanishes()
    {
        Bench bench;
        bench.radio.AddFault(*ParseFaultRule(Fault::Vanish, QStringLiteral("read:0x0020")));
        QVERIFY2(bench.Start(), qPrintable(bench.error));
        QSignalSpy lost(&bench.port, &QtSerialPort::Lost);
        QVERIFY(!bench.Exchange("PROGRAM", 10).isEmpty());
        QVERIFY(!bench.Exchange(ReadFrame(0x0010), 26).isEmpty());
        bench.port.SetRThreshold(26);
        bench.port.Output(ReadFrame(0x0020));
        QVERIFY(lost.wait(kWaitMs));
        QVERIFY(!bench.port.IsOpen());
        QVERIFY2(lost.at(0).at(0).toString().contains(QLatin1String("COM7")), qPrintable(lost.at(0).at(0).toString()));
        QTest::qWait(50);
        QCOMPARE(lost.size(), 1);
        // Sending on the lost port does nothing, and the device is gone for good.
        bench.port.Output("PROGRAM");
        QString error;
        QVERIFY(!bench.port.Open(7, QStringLiteral("9600,N,8,1"), 0, &error));
        QVERIFY2(error.contains(QLatin1String("does not exist")), qPrintable(error));
    }

    void lostWhileIdle()
    {
        // The device goes away between frames: noticed without sending anything.
        Bench bench;
        QVERIFY2(bench.Start(), qPrintable(bench.error));
        QSignalSpy lost(&bench.port, &QtSerialPort::Lost);
        bench.pty.Vanish();
        QVERIFY(lost.wait(kWaitMs));
        QVERIFY(!bench.port.IsOpen());
    }

    void pacedAtTheLineRate_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("bitsPerByte");
        QTest::newRow("8N1") << "9600,N,8,1" << 10;
        QTest::newRow("8N2") << "9600,N,8,2" << 11;
    }
    void pacedAtTheLineRate()
    {
        // A read exchange is 4 echoed and 22 reply bytes; at 9600 baud that takes 26 byte times.
        QFETCH(QString, settings);
        QFETCH(int, bitsPerByte);
        Bench bench;
        bench.pty.SetPacing(9600, bitsPerByte);
        QVERIFY2(bench.Start(0, settings), qPrintable(bench.error));
        QVERIFY(!bench.Exchange("PROGRAM", 10).isEmpty());
        QElapsedTimer clock;
        clock.start();
        QSignalSpy received(&bench.port, &QtSerialPort::Received);
        bench.port.SetRThreshold(26);
        bench.port.Output(ReadFrame(0x0100));
        QVERIFY(received.wait(kWaitMs));
        const double lineMs = 26.0 * bitsPerByte * 1000.0 / 9600.0;
        QVERIFY2(clock.nsecsElapsed() / 1e6 >= lineMs, qPrintable(QString::number(clock.nsecsElapsed() / 1e6)));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toByteArray().size(), 26);
    }

    void handshakingAndStopBitsReachTheLine_data()
    {
        QTest::addColumn<int>("handshaking");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("rtsCts");
        QTest::addColumn<bool>("xonXoff");
        QTest::addColumn<bool>("twoStopBits");
        QTest::newRow("0 none") << 0 << "9600,N,8,1" << false << false << false;
        QTest::newRow("1 XON/XOFF") << 1 << "9600,N,8,1" << false << true << false;
        QTest::newRow("2 RTS/CTS") << 2 << "9600,N,8,2" << true << false << true;
        QTest::newRow("3 both") << 3 << "9600,N,8,1" << true << true << false;
    }
    void handshakingAndStopBitsReachTheLine()
    {
        QFETCH(int, handshaking);
        QFETCH(QString, settings);
        QFETCH(bool, rtsCts);
        QFETCH(bool, xonXoff);
        QFETCH(bool, twoStopBits);
        Bench bench;
        QVERIFY2(bench.Start(handshaking, settings), qPrintable(bench.error));
        unsigned cflag = 0, iflag = 0, speed = 0;
        QVERIFY(bench.pty.LineFlags(&cflag, &iflag, &speed));
        QCOMPARE(speed, unsigned(B9600));
        QCOMPARE(bool(cflag & CRTSCTS), rtsCts);
        QCOMPARE(bool(iflag & IXON) && bool(iflag & IXOFF), xonXoff);
        QCOMPARE(bool(cflag & CSTOPB), twoStopBits);
        QCOMPARE(cflag & CSIZE, unsigned(CS8));
        QCOMPARE(bool(cflag & PARENB), false);
    }
};

QTEST_GUILESS_MAIN(TestSerialPortWithRadio)
#include "tst_serial_port_with_radio.moc"
