#pragma once
#include <QByteArrayList>
#include <QString>

#include "platform/serial_port.h"

namespace zv::test {

// A serial port for tests: it records every opening and every frame sent, and a test hands the
// "line" bytes to it with Feed(); the receive threshold of the base class applies as on a real port.
class FakeSerialPort : public platform::SerialPort {
    Q_OBJECT
public:
    using platform::SerialPort::SerialPort;

    bool Open(int portNumber, const QString& settings, int handshaking, QString* error) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }

    // Bytes arriving on the line (echo included, as the cable gives it).
    using platform::SerialPort::Feed;
    // The cable's echo of the last frame sent, followed by the radio's reply.
    void Answer(const QByteArray& reply) { Feed(LastSent() + reply); }
    // The port goes away (device removed): it closes and says so.
    void Vanish();

    QByteArrayList sent;      // every frame, in order
    int opens = 0;            // successful openings
    int openFailures = 0;     // openings refused
    bool refuseOpen = false;  // the next openings fail (port missing or busy)
    int lastPortNumber = 0;
    QString lastSettings;
    int lastHandshaking = -1;

    QByteArray LastSent() const { return sent.isEmpty() ? QByteArray() : sent.last(); }
    // The frames sent since the last call, and forget them.
    QByteArrayList TakeSent();

protected:
    void Send(const QByteArray& bytes) override;

private:
    bool m_open = false;
    qsizetype m_taken = 0;
};

}  // namespace zv::test
