#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace zv::link {

// What the conversation engine hands to others. Each hook may be left empty: the engine then
// goes on without it, so engine tests run headless and later parts plug in without touching it.

// The progress dialog, while it is loaded (it sets these at load and clears them at unload).
struct ProgressView {
    std::function<bool()> IsVisible;
    std::function<void(int32_t)> SetProgressValue;
    std::function<void()> Unload;  // ends its modal display
    // Its caption, which the port search replaces while it runs.
    std::function<QString()> Caption;
    std::function<void(const QString&)> SetCaption;
};

// Modal dialogs and the main window's signalling menus.
struct LinkDialogs {
    std::function<void()> ShowPassWord;  // sets PassWordOK and, on OK, PassWordInput
    std::function<void()> ShowEMG;       // the viewer of the embedded information
    // Shows the signalling menus that the feature flags allow; the tree is rebuilt after it.
    std::function<void()> ShowSignallingMenus;
};

// The automatic port search, which takes the port (CommMode 9) when a read or write gets no
// answer to its opening outside factory test mode. Without it, that case asks Retry/Cancel.
struct PortSearchSteps {
    std::function<void()> SearchCommSetting;                // start
    std::function<void(const QByteArray&)> SearchNextStep;  // an answer to "PROGRAM" or 0x02
    std::function<void()> SendSearchProgram;                // "PROGRAM" again, same setting
    std::function<void(bool advance)> TryNextCommSetting;   // give up this setting
};

// The factory test-data steps on the calibration block at 0x0000, run in factory test mode
// (TestMode). They send their frames through CommEngine::SendFrame with the calibration kinds.
struct FactorySteps {
    std::function<void()> SendFactoryCommand;  // opens a write instead of "PROGRAM"
    std::function<void()> SendReadTestData;
    std::function<void()> SendWriteTestData;
    std::function<bool(const QByteArray&)> IsTestDataReply;
    std::function<void(const QByteArray&)> SaveReadTestData;   // a read keeps all 16 bytes
    std::function<void(const QByteArray&)> MergeReadTestData;  // a write keeps the radio's own
};

}  // namespace zv::link
