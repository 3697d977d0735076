/*
 * Runs one serial connection on QSerialPort. A port number is turned into a device through
 * PortDevice, and the line settings and handshaking mode are applied before the port opens. Every
 * open first closes the port held before. Received bytes go to the base class through Feed, and an
 * error on an open port closes it and emits Lost later from the event loop.
 */
#include "platform/qt_serial_port.h"

#include "platform/port_names.h"
#include "platform/serial_settings.h"

#include <QFileInfo>
#include <QMetaObject>

#include <cerrno>
#include <termios.h>
#include <unistd.h>

namespace zv::platform {

namespace {

// Any letter other than E, O, M or S means no parity.
QSerialPort::Parity ToQtParity(char parity)
{
    switch (parity) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

// Mode 3 is applied as RTS/CTS here; AddSoftwareFlowControl adds XON/XOFF after the port is open.
QSerialPort::FlowControl ToQtFlowControl(int handshaking)
{
    // Mode 1 is XON/XOFF and mode 2 is RTS/CTS; 0 and any other value give none, though OpenNamed
    // refuses values outside 0..3.
    switch (handshaking) {
    case 1: return QSerialPort::SoftwareControl;
    case 2:
    case 3: return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

bool AddSoftwareFlowControl(int fd)
{
    termios tio {};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    // IXON obeys XON/XOFF from the other side and IXOFF sends them; the other flags, the RTS/CTS
    // setting among them, stay as read.
    tio.c_iflag |= IXON | IXOFF;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

bool MayReadAndWrite(const QString& device)
{
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}

QString OpenErrorText(const QString& name, const QString& device, QSerialPort::SerialPortError code,
                      const QString& detail)
{
    switch (code) {
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("%1 does not exist.").arg(name);
    case QSerialPort::PermissionError:
        // QSerialPort reports a port locked or held by another program the same way as a device
        // the user may not open; the file's permissions tell the two apart.
        if (QFileInfo::exists(device) && !MayReadAndWrite(device))
            return QStringLiteral("You may not use %1: serial devices belong to the group \"dialout\"; "
                                  "add your user to it (sudo usermod -aG dialout $USER) and log in again.")
                .arg(name);
        return QStringLiteral("%1 is in use by another program.").arg(name);
    case QSerialPort::UnsupportedOperationError:
        return QStringLiteral("%1 is not a serial port.").arg(name);
    default:
        return QStringLiteral("%1 cannot be opened: %2").arg(name, detail);
    }
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

QtSerialPort::QtSerialPort(QObject* parent)
    : SerialPort(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &QtSerialPort::OnReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::OnError);
}

QtSerialPort::~QtSerialPort()
{
    // Closing here, before m_port goes, keeps its errors from reaching a half-destroyed object.
    disconnect(&m_port, nullptr, this, nullptr);
    m_port.close();
}

bool QtSerialPort::Open(int portNumber, const QString& settings, int handshaking, QString* error)
{
    const QString device = PortDevice(portNumber);
    // The COM name goes into every error text, with the device when one is known: "COM3
    // (/dev/ttyS2)".
    const QString number = QStringLiteral("COM") + QString::number(portNumber);
    if (device.isEmpty()) {
        // The port held before is closed even though nothing new opens.
        Close();
        SetError(error, QStringLiteral("%1 is not assigned to a serial device (see %2).")
                            .arg(number, PortOverridesFile()));
        return false;
    }
    return OpenNamed(QStringLiteral("%1 (%2)").arg(number, device), device, settings, handshaking, error);
}

bool QtSerialPort::OpenDevice(const QString& device, const QString& settings, int handshaking, QString* error)
{
    return OpenNamed(device, device, settings, handshaking, error);
}

bool QtSerialPort::OpenNamed(const QString& name, const QString& device, const QString& settings,
                             int handshaking, QString* error)
{
    Close();
    // The settings and the mode are checked before the device is touched, and a bad value leaves
    // the port closed.
    const std::optional<LineSettings> line = ParseLineSettings(settings);
    if (!line) {
        SetError(error, QStringLiteral("Unsupported line settings \"%1\".").arg(settings));
        return false;
    }
    if (handshaking < 0 || handshaking > 3) {
        SetError(error, QStringLiteral("Unsupported handshaking mode %1.").arg(handshaking));
        return false;
    }
    m_port.setPortName(device);
    m_port.setBaudRate(line->baudRate);
    m_port.setParity(ToQtParity(line->parity));
    // Data bits convert directly, as QSerialPort numbers its data bit values 5 to 8.
    m_port.setDataBits(QSerialPort::DataBits(line->dataBits));
    m_port.setStopBits(line->stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    m_port.setFlowControl(ToQtFlowControl(handshaking));
    // The name is set before opening, so that errors reported later by OnError name this port.
    m_name = name;
    if (!m_port.open(QIODevice::ReadWrite)) {
        SetError(error, OpenErrorText(name, device, m_port.error(), m_port.errorString()));
        // Clearing the error keeps it from showing up in a later open or error check.
        m_port.clearError();
        return false;
    }
    if (handshaking == 3 && !AddSoftwareFlowControl(int(m_port.handle()))) {
        // The reason is taken before close, which could change errno.
        const QString reason = QString::fromLocal8Bit(strerror(errno));
        m_port.close();
        SetError(error, QStringLiteral("%1 cannot be set to RTS/CTS with XON/XOFF: %2").arg(name, reason));
        return false;
    }
    ClearInBuffer();
    return true;
}

void QtSerialPort::Close()
{
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
}

bool QtSerialPort::IsOpen() const
{
    return m_port.isOpen();
}

QString QtSerialPort::DevicePath() const
{
    // A closed port has no path, even after a failed open has set its name.
    return m_port.isOpen() ? m_port.portName() : QString();
}

void QtSerialPort::Send(const QByteArray& bytes)
{
    if (!m_port.isOpen())
        return;
    // Whatever the line delivered before this frame, in the driver or in QSerialPort, is stale.
    m_port.clear(QSerialPort::AllDirections);
    // Clearing can report an error, and OnError then closes the port, so the port is checked again
    // before writing.
    if (!m_port.isOpen())
        return;
    // QSerialPort would write from the next pass of the event loop; the frame goes now, so that the
    // radio's answer is not late by that pass.
    m_port.write(bytes);
    m_port.flush();
}

void QtSerialPort::OnReadyRead()
{
    const QByteArray bytes = m_port.readAll();
    if (!bytes.isEmpty())
        Feed(bytes);
}

void QtSerialPort::OnError(QSerialPort::SerialPortError code)
{
    // A failing open also reports here and is ignored because the port is not open; timeouts are
    // not treated as losses, and an error on a port already closed cannot emit Lost twice.
    if (code == QSerialPort::NoError || code == QSerialPort::TimeoutError || !m_port.isOpen())
        return;
    const QString reason = QStringLiteral("%1 went away: %2").arg(m_name, m_port.errorString());
    m_port.close();
    m_port.clearError();
    // Lost is queued so that its receivers run only after this handler and QSerialPort's own call
    // have returned.
    QMetaObject::invokeMethod(this, [this, reason] { emit Lost(reason); }, Qt::QueuedConnection);
}

}  // namespace zv::platform
