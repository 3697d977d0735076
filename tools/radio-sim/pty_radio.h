#pragma once
#include "tools/radio-sim/line_queue.h"
#include "tools/radio-sim/radio_simulator.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace zv::sim {

// A RadioSimulator on a pseudo-terminal: the programming software opens DevicePath() as its serial
// port. The simulator keeps a descriptor of that device open itself, so the program can open and
// close the port as often as it likes without the line hanging up; Vanish() hangs it up for good.
class PtyRadio : public QObject {
    Q_OBJECT
public:
    explicit PtyRadio(RadioSimulator* radio, QObject* parent = nullptr);
    ~PtyRadio() override;

    // Creates the pseudo-terminal (raw, 9600 baud). False, with the reason, when that fails.
    bool Start(QString* error);
    QString DevicePath() const { return m_devicePath; }
    bool IsRunning() const { return m_master >= 0; }

    // Paces the output at the line rate: baud bits per second, bitsPerByte bits a byte (10 for 8N1).
    // A baud rate of 0 sends everything at once.
    void SetPacing(int baud, int bitsPerByte);

    // The settings the other end has given its side of the line (cflag and iflag of termios), for
    // checking its baud rate and flow control. False when not running.
    bool LineFlags(unsigned* cflag, unsigned* iflag, unsigned* speed) const;

    // The radio and its cable go away: the device hangs up and disappears.
    void Vanish();

signals:
    // A frame came in (after the radio took it).
    void FrameReceived(const zv::sim::Frame& frame);
    void Vanished();

private:
    void OnReadable();
    void OnLineTick();
    void WritePending();
    void Schedule();

    RadioSimulator* m_radio;
    int m_master = -1;
    int m_slave = -1;  // held open so that the line does not hang up between the program's sessions
    QString m_devicePath;
    QSocketNotifier* m_readNotifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    int m_lineTimer = -1;  // a timerfd: QTimer's millisecond steps would make the paced line late
    QSocketNotifier* m_lineTimerNotifier = nullptr;
    QByteArray m_unwritten;
    LineQueue m_line;
    QTimer m_idleTimer;
    bool m_vanishPending = false;
};

}  // namespace zv::sim
