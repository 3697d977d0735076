// A full read and a full write of the radio over the real serial port, against the simulated radio
// on a pseudo-terminal that runs in a thread of its own:
//   paced    the radio's side sends at 9600 baud, 8N1: each transfer beside the time its bytes take
//            on the line (goal: within 2 % of it);
//   unpaced  the radio answers at once: the program's own cost per block, the processor time of the
//            program's thread divided by the blocks (goal: under 0.3 ms).
// Run it on a quiet machine: other load shows up as time on the line.

#include "core/band.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/comm_engine.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"
#include "link/link_state.h"
#include "platform/msgbox.h"
#include "platform/one_shot_timer.h"
#include "platform/port_names.h"
#include "platform/qt_serial_port.h"
#include "tools/radio-sim/pty_radio.h"
#include "tools/radio-sim/radio_simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>
#include <cstdio>
#include <future>
#include <optional>
#include <time.h>

using namespace zv;

namespace {

constexpr int kPort = 7;
constexpr int kBaud = 9600;
constexpr int kBitsPerByte = 10;  // 8N1: start bit, 8 data bits, stop bit
constexpr double kPacedGoal = 0.02;
constexpr double kCostGoalMs = 0.3;
constexpr double kHeldUpMs = 10;

double ThreadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The simulated radio on its pseudo-terminal, in a thread of its own, so that its work neither
// delays the program nor counts as the program's.
class RadioThread {
public:
    explicit RadioThread(bool paced) : m_paced(paced) {}
    ~RadioThread() { Stop(); }

    sim::RadioSimulator& radio() { return m_radio; }

    // Starts the radio; the device the program opens, "" when it could not start.
    QString Start()
    {
        std::promise<QString> device;
        std::future<QString> started = device.get_future();
        m_thread = QThread::create([this, &device] {
            sim::PtyRadio pty(&m_radio);
            if (m_paced)
                pty.SetPacing(kBaud, kBitsPerByte);
            QString error;
            if (!pty.Start(&error)) {
                std::fprintf(stderr, "radio: %s\n", qPrintable(error));
                device.set_value(QString());
                return;
            }
            device.set_value(pty.DevicePath());
            QEventLoop loop;
            loop.exec();  // until the thread is told to quit
        });
        m_thread->start();
        return started.get();
    }

    void Stop()
    {
        if (!m_thread)
            return;
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }

private:
    bool m_paced;
    sim::RadioSimulator m_radio;
    QThread* m_thread = nullptr;
};

struct Transfer {
    bool ok = false;
    int blocks = 0;
    qint64 lineBytes = 0;  // every byte received: the echo of each frame and the radio's answer
    double wallSeconds = 0;
    double cpuSeconds = 0;  // of the program's thread
    // Per exchange, the time beyond its bytes' line time, from one complete reply to the next.
    std::vector<double> overheadMs;
    // Per exchange, the engine's own time from the receive event to the next frame written.
    std::vector<double> reactionMs;

    double LineSeconds() const { return double(lineBytes) * kBitsPerByte / kBaud; }
};

// One read or write from the first frame to the ending, as the main window's commands run it.
Transfer RunTransfer(int32_t mode, bool paced)
{
    Transfer t;
    RadioThread radioThread(paced);
    sim::Memory& memory = radioThread.radio().memory();
    for (int i = 0; i < sim::kMemorySize; ++i)
        memory[size_t(i)] = uint8_t(i * 7 + i / 256);
    radioThread.radio().SetPassword(QByteArray());
    const sim::Memory before = memory;
    const QString device = radioThread.Start();
    if (device.isEmpty() || !platform::SetPortOverride(kPort, device))
        return t;
    core::ComPort = kPort;

    platform::QtSerialPort port;
    platform::QtOneShotTimer timer;
    QElapsedTimer wall;
    // The receive event runs its handlers in the order they were connected: this one before the
    // engine's, the one below after it, so the two stamps enclose the engine's answer to a reply.
    qint64 replyTaken = 0;
    QObject::connect(&port, &platform::SerialPort::Received, [&] { replyTaken = wall.nsecsElapsed(); });
    std::optional<link::CommEngine> engineHolder;
    link::CommEngine& engine = engineHolder.emplace(port, timer);
    QEventLoop loop;
    link::Image atUnload {};  // a read's unpacking repairs a few image bytes afterwards
    double cpuStart = 0;
    // The transfer is over when the ending unloads the progress dialog; what the ending does after
    // that (a read's unpacking, the message) is no part of the line's work.
    engine.progress.Unload = [&] {
        t.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
        t.cpuSeconds = ThreadCpuSeconds() - cpuStart;
        atUnload = link::CommData;
        loop.quit();
    };
    qint64 lastReply = 0;
    QObject::connect(&port, &platform::SerialPort::Received, [&](const QByteArray& bytes) {
        t.lineBytes += bytes.size();
        const qint64 now = wall.nsecsElapsed();
        const double lineMs = double(bytes.size()) * kBitsPerByte * 1000 / kBaud;
        t.overheadMs.push_back(double(now - lastReply) / 1e6 - lineMs);
        lastReply = now;
        t.reactionMs.push_back(double(wall.nsecsElapsed() - replyTaken) / 1e6);
    });

    link::CommMode = mode;
    if (!engine.OpenCommPort()) {
        link::CommMode = link::kModeIdle;
        return t;
    }
    link::InitCommData();
    if (mode == link::kModeWrite && !link::SetCommData())
        return t;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(120'000);

    cpuStart = ThreadCpuSeconds();
    wall.start();
    engine.SendOpeningFrame();
    if (link::CommMode != link::kModeIdle)
        loop.exec();
    // The ending goes on after the dialog's unload: the message, then idle.
    QCoreApplication::processEvents();
    radioThread.Stop();

    t.blocks = mode == link::kModeRead ? (0x3FF0 - 0x0010) / 16 + 1 : (0x3FF0 - 0x0100) / 16 + 1;
    if (mode == link::kModeRead) {
        t.ok = std::equal(memory.begin() + 0x0010, memory.end(), atUnload.begin() + 0x0010);
    } else {
        t.ok = std::equal(memory.begin() + 0x0100, memory.end(), link::CommData.begin() + 0x0100) &&
               std::equal(before.begin(), before.begin() + 0x0100, memory.begin());
    }
    t.ok = t.ok && link::CommMode == link::kModeIdle;
    return t;
}

void ResetProgram()
{
    core::ResetLanguage();
    core::ResetProgramSettings();
    core::ResetRadioModel();
    core::ResetBand();
    core::ResetRecords();
    core::InitFunData();
    core::ResetDataFile();
    core::InitMsgText();
    link::ResetLinkState();
    link::ResetCommData();
}

// The median, the 99th percentile and the most of times in ms.
void PrintSpread(const char* what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    std::printf("         %s: median %.3f ms, 99th percentile %.3f ms, most %.3f ms\n", what, ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back());
}

const char* ModeName(int32_t mode)
{
    return mode == link::kModeRead ? "read " : "write";
}

}  // namespace

int main(int argc, char** argv)
{
    // Settings and port overrides go to a folder of the benchmark's own; texts come from the build.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    const QString programFolder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    qputenv("ZV614_HOME", programFolder.toLocal8Bit());
    platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return int(platform::vbOK); });

    // "paced" or "unpaced" runs only that half (for profiling one of them).
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool allOK = true;
    std::printf("Transfers against the simulated radio at %d baud, 8N1 (%d bits a byte)\n", kBaud, kBitsPerByte);
    std::printf("paced: time beside the line-rate limit of the bytes exchanged (goal: within %.0f %%)\n",
                kPacedGoal * 100);
    for (int32_t mode : {link::kModeRead, link::kModeWrite}) {
        if (only == QLatin1String("unpaced"))
            break;
        ResetProgram();
        const Transfer t = RunTransfer(mode, true);
        const double ratio = t.wallSeconds / t.LineSeconds();
        const bool met = t.ok && ratio <= 1 + kPacedGoal;
        allOK = allOK && t.ok;
        std::printf("  %s  %4d blocks  %6lld bytes  %7.3f s  limit %7.3f s  ratio %.4f  %s\n", ModeName(mode),
                    t.blocks, static_cast<long long>(t.lineBytes), t.wallSeconds, t.LineSeconds(), ratio,
                    !t.ok ? "FAILED" : met ? "goal met" : "goal missed");
        PrintSpread("each exchange beyond its line time", t.overheadMs);
        // Exchanges held up for tens of milliseconds wait for the system (the pseudo-terminal's
        // delivery, other processes), not for the program: say how much of the time they take.
        double heldUp = 0;
        int heldUpCount = 0;
        for (double ms : t.overheadMs) {
            if (ms > kHeldUpMs) {
                heldUp += ms / 1000;
                ++heldUpCount;
            }
        }
        std::printf("         %d exchanges held up over %.0f ms, %.3f s in all; without them the ratio is %.4f\n",
                    heldUpCount, kHeldUpMs, heldUp, (t.wallSeconds - heldUp) / t.LineSeconds());
        PrintSpread("of that, the program from a reply to its next frame", t.reactionMs);
    }
    std::printf("unpaced: the program's processor time per block (goal: under %.1f ms)\n", kCostGoalMs);
    for (int32_t mode : {link::kModeRead, link::kModeWrite}) {
        if (only == QLatin1String("paced"))
            break;
        ResetProgram();
        const Transfer t = RunTransfer(mode, false);
        const double costMs = t.cpuSeconds * 1000 / t.blocks;
        const double wallMs = t.wallSeconds * 1000 / t.blocks;
        const bool met = t.ok && costMs < kCostGoalMs;
        allOK = allOK && t.ok;
        std::printf("  %s  %4d blocks  %7.3f s  %.4f ms/block program  %.4f ms/block in all  ratio %.3f  %s\n",
                    ModeName(mode), t.blocks, t.wallSeconds, costMs, wallMs, costMs / kCostGoalMs,
                    !t.ok ? "FAILED" : met ? "goal met" : "goal missed");
    }
    platform::SetPortOverride(kPort, QString());
    return allOK ? 0 : 1;
}
