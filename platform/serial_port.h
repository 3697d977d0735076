#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

namespace zv::platform {

// The serial line as the conversation with the radio sees it, with the receive threshold of the
// program's serial control: received bytes are buffered; when the buffered count reaches the
// threshold the receive event fires once and hands over all that is buffered; every send clears
// what was buffered before it. A threshold of 0 never fires.
//
// The real port (QSerialPort) and the test fakes derive from it and only move bytes.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Opens port `portNumber` with settings such as "9600,N,8,1" and handshaking 0..3.
    // On failure returns false and says why in *error.
    virtual bool Open(int portNumber, const QString& settings, int handshaking, QString* error) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Sends bytes; what was buffered from earlier replies is dropped first.
    void Output(const QByteArray& bytes);

    void SetRThreshold(int count) { m_threshold = count; }
    int RThreshold() const { return m_threshold; }
    int InBufferCount() const { return int(m_buffer.size()); }
    void ClearInBuffer() { m_buffer.clear(); }

signals:
    // The receive event: all bytes buffered when the count reached the threshold.
    void Received(const QByteArray& bytes);
    // The port went away while open (cable pulled, device removed).
    void Lost(const QString& reason);

protected:
    // Transport: write the bytes to the line.
    virtual void Send(const QByteArray& bytes) = 0;
    // Called by the transport with every byte that arrives.
    void Feed(const QByteArray& bytes);

private:
    QByteArray m_buffer;
    int m_threshold = 0;
};

}  // namespace zv::platform
