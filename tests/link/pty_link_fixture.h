#pragma once
// The program's link on the real serial port and timer, with simulated radios on pseudo-terminals
// that are numbered ports through the user's overrides. The system's own serial devices are left
// out of the port list, so that only the simulated radios are found.

#include "core/band.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/com_ports.h"
#include "link/comm_engine.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"
#include "link/link_state.h"
#include "link/port_search.h"
#include "link/test_data.h"
#include "platform/one_shot_timer.h"
#include "platform/port_names.h"
#include "platform/qt_serial_port.h"
#include "tools/radio-sim/pty_radio.h"
#include "tools/radio-sim/radio_simulator.h"

#include "support/test_home.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>

namespace zv::test {

struct PtyLink {
    static constexpr int kConversationMs = 120'000;

    TestHome home;
    std::vector<std::unique_ptr<sim::RadioSimulator>> radios;
    std::vector<std::unique_ptr<sim::PtyRadio>> ptys;
    platform::QtSerialPort port;
    platform::QtOneShotTimer timer;
    link::CommEngine engine{port, timer};
    QString error;

    PtyLink()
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
        link::ResetTestData();
        link::ResetPortSearch();
        link::SetSystemSerialDevicesForTest([] { return QStringList{}; });
    }
    ~PtyLink() { link::SetSystemSerialDevicesForTest({}); }

    // A radio on a new pseudo-terminal that is port `number`; nullptr (and the reason in error)
    // when it cannot be made.
    sim::RadioSimulator* AddRadio(int number)
    {
        radios.push_back(std::make_unique<sim::RadioSimulator>());
        ptys.push_back(std::make_unique<sim::PtyRadio>(radios.back().get()));
        if (!ptys.back()->Start(&error) || !platform::SetPortOverride(number, ptys.back()->DevicePath()))
            return nullptr;
        radios.back()->SetPassword(QByteArray());
        return radios.back().get();
    }

    // Starts the conversation as the main window's commands do, and waits until it has ended.
    bool Run(int32_t mode)
    {
        link::CommMode = mode;
        if (!engine.OpenCommPort()) {
            link::CommMode = link::kModeIdle;
            return false;
        }
        link::InitCommData();
        if (mode == link::kModeWrite && !link::SetCommData())
            return false;
        if (mode == link::kModeEMGRead)
            engine.SendProgramCommand();
        else
            engine.SendOpeningFrame();
        return RunLoopUntilIdle();
    }

    // A real event loop: QTest::qWaitFor sleeps between its looks and would slow every exchange.
    static bool RunLoopUntilIdle()
    {
        if (link::CommMode == link::kModeIdle)
            return true;
        QEventLoop loop;
        QTimer look, deadline;
        QObject::connect(&look, &QTimer::timeout, &loop, [&loop] {
            if (link::CommMode == link::kModeIdle)
                loop.quit();
        });
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        look.start(1);
        deadline.setSingleShot(true);
        deadline.start(kConversationMs);
        loop.exec();
        return link::CommMode == link::kModeIdle;
    }

    QString Text(int id) const { return core::GetLangText(id); }
};

inline QList<sim::FrameKind> KindsOf(const sim::RadioSimulator& radio)
{
    QList<sim::FrameKind> kinds;
    for (const sim::Frame& frame : radio.Frames())
        kinds.append(frame.kind);
    return kinds;
}

}  // namespace zv::test
