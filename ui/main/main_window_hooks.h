#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace zv::ui {

// The dialogs the main window opens but other subsystems build. The program fills them at start
// (app/hook_wiring.cpp); a member left empty makes its command do nothing. Every dialog is modal
// and needs nothing set before it is shown; the command goes on when it has closed.
struct MainWindowHooks {
    std::function<void()> ShowComSet;      // the port dialog (Setup > Communication Port, "TCommPort")
    std::function<void()> ShowTestData;    // factory test data (test mode only)
    std::function<void()> ShowOption;      // option dialog; its OK rebuilds the tree itself
    std::function<void()> ShowDTMF;
    std::function<void()> Show2Tone;
    std::function<void()> Show5Tone;
    std::function<void()> ShowScan;
    std::function<void()> ShowAlert;
    std::function<void()> ShowCommuBook;
    std::function<void()> ShowCHBatch;
    std::function<void()> ShowPrintList;
    std::function<void(int entryNo)> ShowCHEdit;  // the channel dialog of one entry
    std::function<void()> ShowEMG;                // viewer of the embedded information, after its read
};

MainWindowHooks& MainHooks();

// The open and save dialogs of the data files. Tests replace them; the program uses the
// platform's file dialogs. Each gives the chosen path, or no value when the user cancelled.
struct FileDialogs {
    std::function<std::optional<QString>(const QString& filter)> GetOpenFileName;
    std::function<std::optional<QString>(const QString& filter, const QString& preset)> GetSaveFileName;
};

// Where a program is started apart from this one: false when it could not be done. Tests replace
// it. (The help file opens through platform::ShowHelp.)
struct DesktopCalls {
    std::function<bool(const QString& program)> StartProgram;
};

// The desktop of this machine; tests replace its members and put them back.
DesktopCalls& Desktop();

}  // namespace zv::ui
