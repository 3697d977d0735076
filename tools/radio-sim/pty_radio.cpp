/*
 * Serves a RadioSimulator on the master side of a pseudo-terminal. OnReadable drains what the
 * device side wrote, passes it to Receive, queues each reply in the LineQueue at its delay, and
 * emits the frames that are new. OnLineTick moves the bytes that are due into m_unwritten.
 * WritePending writes them as far as the master accepts, and Schedule arms an absolute timerfd for
 * the next due byte. A single-shot 20 ms timer reports gaps in the input. Vanish closes every
 * descriptor and notifier together once the pending output has left.
 */
#include "tools/radio-sim/pty_radio.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace zv::sim {

namespace {

// A gap on the line after which the radio drops an incomplete frame.
constexpr int kIdleGapMs = 20;

QString SystemError(const char* what)
{
    // errno is read when this runs, so it must be called straight after the call that failed.
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

int64_t Now()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Uses CLOCK_MONOTONIC nanoseconds, the same clock the line timer is created on, so Schedule's
    // absolute times line up with these.
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

bool MakeRaw(int fd)
{
    termios tio {};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    // Raw mode stops the terminal layer from echoing, translating or line-buffering, so bytes pass
    // through unchanged.
    cfmakeraw(&tio);
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

PtyRadio::PtyRadio(RadioSimulator* radio, QObject* parent)
    : QObject(parent), m_radio(radio)
{
    // The timer is restarted on every read, so it fires only after 20 ms with no input.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kIdleGapMs);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { m_radio->LineIdle(); });
}

PtyRadio::~PtyRadio()
{
    if (m_lineTimer >= 0)
        ::close(m_lineTimer);
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyRadio::Start(QString* error)
{
    // Non-blocking mode lets the read and write loops stop at EAGAIN instead of stalling the event
    // loop.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0) {
        *error = SystemError("posix_openpt");
        return false;
    }
    const char* name = nullptr;
    if (grantpt(master) != 0 || unlockpt(master) != 0 || (name = ptsname(master)) == nullptr) {
        *error = SystemError("pseudo-terminal");
        ::close(master);
        return false;
    }
    const QString path = QString::fromLocal8Bit(name);
    // This process keeps the device side open itself, and MakeRaw sets its mode before any client
    // opens it.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave < 0 || !MakeRaw(slave)) {
        *error = SystemError("pseudo-terminal device");
        if (slave >= 0)
            ::close(slave);
        ::close(master);
        return false;
    }
    const int lineTimer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (lineTimer < 0) {
        *error = SystemError("timerfd_create");
        ::close(slave);
        ::close(master);
        return false;
    }
    m_lineTimer = lineTimer;
    m_lineTimerNotifier = new QSocketNotifier(m_lineTimer, QSocketNotifier::Read, this);
    connect(m_lineTimerNotifier, &QSocketNotifier::activated, this, [this] {
        // Reading the expiration count clears the timerfd's readiness; without this read, the
        // notifier would fire again at once.
        uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t n = ::read(m_lineTimer, &expirations, sizeof expirations);
        OnLineTick();
    });
    // The members are set only after every step above has succeeded, so a failed Start leaves no
    // descriptors for the destructor to close.
    m_master = master;
    m_slave = slave;
    m_devicePath = path;
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyRadio::OnReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // The write notifier stays off until a write falls short, and WritePending switches it on only
    // when bytes are left.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyRadio::WritePending);
    return true;
}

void PtyRadio::SetPacing(int baud, int bitsPerByte)
{
    // At 9600 baud with 10 bits per byte, this is 10 × 10^9 / 9600 = 1041666 ns per byte. A baud
    // of 0 or less leaves the line unpaced.
    m_line.SetByteTime(baud > 0 ? int64_t(bitsPerByte) * 1'000'000'000 / baud : 0);
    // The line timer of this thread wakes on its byte times, not up to 50 µs later as the kernel
    // lets ordinary threads' timers slip by default.
    if (baud > 0)
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

bool PtyRadio::LineFlags(unsigned* cflag, unsigned* iflag, unsigned* speed) const
{
    termios tio {};
    // On Linux the master side reports the settings of the device side.
    if (m_master < 0 || tcgetattr(m_master, &tio) != 0)
        return false;
    *cflag = tio.c_cflag;
    *iflag = tio.c_iflag;
    *speed = cfgetospeed(&tio);
    return true;
}

void PtyRadio::OnReadable()
{
    char buffer[4096];
    QByteArray received;
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The loop ends at EAGAIN, at any other error, or when read returns 0.
        break;  // EAGAIN: all read
    }
    if (received.isEmpty())
        return;
    m_idleTimer.start();
    // Only frames recorded during this Receive call are emitted, starting from the count taken
    // before it.
    const int framesBefore = int(m_radio->Frames().size());
    const RadioResponse response = m_radio->Receive(received);
    const int64_t now = Now();
    for (const LineOutput& out : response.output)
        m_line.Push(out.bytes, now + int64_t(out.delayMs) * 1'000'000);
    for (qsizetype i = framesBefore; i < m_radio->Frames().size(); ++i)
        emit FrameReceived(m_radio->Frames().at(i));
    if (response.vanish) {
        // What was already on the line (the echo) still leaves before the device goes.
        m_vanishPending = true;
        // Input is switched off, and the device goes away only in OnLineTick, once the queue and
        // m_unwritten are both empty.
        m_readNotifier->setEnabled(false);
    }
    // Called straight away, so that unpaced output such as the echo leaves without waiting for the
    // timer.
    OnLineTick();
}

void PtyRadio::OnLineTick()
{
    if (m_master < 0)
        return;
    m_unwritten.append(m_line.TakeDue(Now()));
    WritePending();
    if (m_vanishPending && m_line.NextDue() < 0 && m_unwritten.isEmpty()) {
        Vanish();
        return;
    }
    Schedule();
}

void PtyRadio::Schedule()
{
    const int64_t next = m_line.NextDue();
    if (next < 0 || m_vanishPending)
        return;
    itimerspec at {};
    // An absolute time of 5000000123 ns splits into 5 s and 123 ns.
    at.it_value.tv_sec = time_t(next / 1'000'000'000);
    at.it_value.tv_nsec = long(next % 1'000'000'000);
    timerfd_settime(m_lineTimer, TFD_TIMER_ABSTIME, &at, nullptr);
}

void PtyRadio::WritePending()
{
    while (!m_unwritten.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_unwritten.constData(), size_t(m_unwritten.size()));
        if (n > 0) {
            // After a partial write only the bytes that went out are removed; the rest wait for
            // the write notifier.
            m_unwritten.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // the device side's input is full: wait until it drains
    }
    // The write notifier is null before Start and after Vanish.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_unwritten.isEmpty());
}

void PtyRadio::Vanish()
{
    if (m_master < 0)
        return;
    m_idleTimer.stop();
    // Each notifier is deleted before its descriptor is closed, so none fires on a closed
    // descriptor.
    delete m_lineTimerNotifier;
    m_lineTimerNotifier = nullptr;
    ::close(m_lineTimer);
    m_lineTimer = -1;
    m_line.Clear();
    m_unwritten.clear();
    delete m_readNotifier;
    delete m_writeNotifier;
    m_readNotifier = m_writeNotifier = nullptr;
    ::close(m_slave);
    ::close(m_master);
    // Setting the descriptors to -1 turns later calls to OnLineTick, WritePending and Vanish into
    // no-ops, and stops the destructor from closing them again.
    m_slave = m_master = -1;
    m_vanishPending = false;
    // Emitted last, once the object is in its closed state; main's handler then quits the loop.
    emit Vanished();
}

}  // namespace zv::sim
