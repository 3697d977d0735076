#pragma once
#include <cstdint>
#include <functional>

namespace zv::core {

// The steps of the program's start that belong to the link, the main window and other subsystems.
// The program wires them; a step left empty is skipped.
struct StartupSteps {
    std::function<bool(int16_t port)> IsComPortExist;
    std::function<int16_t()> GetFirstComPort;
    std::function<void()> ResetLinkState;  // password given, data version, echo and block lengths
    std::function<void()> ShowFirstRunLink;  // modal; clears IsFirstRun when it reaches a radio
    std::function<void()> ResetCurCHState;   // the channel and grid cell being edited back to 0
    std::function<void()> InitPrintText;
    std::function<void()> CheckTestMode;
    std::function<void()> LoadBatchFun;
    std::function<void()> ShowMainWindow;  // modeless
};

// The program's start, in its order. Returns false when the program is to end at once (the
// language file cannot give the program its texts, or the first run did not reach a radio); true when the main window is shown and the event loop is to run.
bool Main(const StartupSteps& steps);

// The message shown, in both languages, when the operating-system version cannot be read.
inline const char* const kUnknownSystemText = "未知操作系统";

}  // namespace zv::core
