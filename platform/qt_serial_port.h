#pragma once
#include "platform/serial_port.h"

#include <QSerialPort>

namespace zv::platform {

// The real serial port, on QSerialPort.
//
// Handshaking modes:
//   0  none
//   1  XON/XOFF (software flow control; the line discipline then takes the bytes 0x11 and 0x13 out of
//      the received data, so binary frames that hold them arrive short)
//   2  RTS/CTS (hardware flow control)
//   3  RTS/CTS and XON/XOFF together (QSerialPort offers one or the other; the XON/XOFF flags are added
//      through termios after opening, with the same effect on 0x11 and 0x13 as mode 1)
//
// Errors while the port is open (the device removed, the other end of a pseudo-terminal closed, a
// failed read or write) close the port and then raise Lost, from the event loop, never from within
// Output().
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* parent = nullptr);
    ~QtSerialPort() override;

    // Opens the device of port number `portNumber` (see port_names.h). The error says which port and
    // device, and why: not assigned, missing, in use, not permitted, not a serial port.
    bool Open(int portNumber, const QString& settings, int handshaking, QString* error) override;
    // The same for a device path, for ports that have no number.
    bool OpenDevice(const QString& device, const QString& settings, int handshaking, QString* error);
    void Close() override;
    bool IsOpen() const override;

    // The device of the open port, "" when closed.
    QString DevicePath() const;

protected:
    void Send(const QByteArray& bytes) override;

private:
    bool OpenNamed(const QString& name, const QString& device, const QString& settings, int handshaking,
                   QString* error);
    void OnReadyRead();
    void OnError(QSerialPort::SerialPortError code);

    QSerialPort m_port;
    QString m_name;  // "COM3 (/dev/ttyS2)" or the device path, for messages
};

}  // namespace zv::platform
