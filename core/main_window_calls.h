#pragma once
#include <functional>

namespace zv::core {

// The redraws and rebuilds that the data and dialogs ask of the main window. The main window
// registers them when it loads and clears them when it unloads; while no main window exists
// the requests do nothing.
struct MainWindowCalls {
    std::function<void()> ReShowListByData;             // redraw the whole channel table
    std::function<void(int, int, int)> ReShowGrid;      // redraw one channel's row
    std::function<void()> LoadShowTree;                 // rebuild the navigation tree
    std::function<void()> Form_ReLoad;                  // re-label after a language switch
};

MainWindowCalls& MainWindow();

void RequestReShowListByData();
void RequestReShowGrid(int grid, int entryNo, int column);
void RequestLoadShowTree();
void RequestFormReLoad();

}  // namespace zv::core
