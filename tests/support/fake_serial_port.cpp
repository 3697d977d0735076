/*
 * Stands in for a real port: each Open records its arguments and counts successes and refusals,
 * and TakeSent moves a cursor through the list of sent frames.
 */
#include "fake_serial_port.h"

namespace zv::test {

bool FakeSerialPort::Open(int portNumber, const QString& settings, int handshaking, QString* error)
{
    lastPortNumber = portNumber;
    lastSettings = settings;
    lastHandshaking = handshaking;
    if (refuseOpen) {
        ++openFailures;
        if (error)
            *error = QStringLiteral("port %1 is busy").arg(portNumber);
        return false;
    }
    ++opens;
    m_open = true;
    return true;
}

void FakeSerialPort::Close()
{
    m_open = false;
}

void FakeSerialPort::Vanish()
{
    m_open = false;
    emit Lost(QStringLiteral("device removed"));
}

QByteArrayList FakeSerialPort::TakeSent()
{
    // With five frames sent and m_taken at 3, the last two are returned and m_taken becomes 5.
    QByteArrayList frames = sent.mid(m_taken);
    m_taken = sent.size();
    return frames;
}

void FakeSerialPort::Send(const QByteArray& bytes)
{
    sent.append(bytes);
}

}  // namespace zv::test
