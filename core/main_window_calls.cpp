/*
 * Holds the main window's callbacks in one static instance and forwards each request to its
 * callback only when one is set.
 */
#include "core/main_window_calls.h"

namespace zv::core {

MainWindowCalls& MainWindow()
{
    static MainWindowCalls calls;
    return calls;
}

void RequestReShowListByData()
{
    // An empty std::function would throw when called, so each request checks first; with no main
    // window registered it does nothing.
    if (MainWindow().ReShowListByData)
        MainWindow().ReShowListByData();
}

void RequestReShowGrid(int grid, int entryNo, int column)
{
    if (MainWindow().ReShowGrid)
        MainWindow().ReShowGrid(grid, entryNo, column);
}

void RequestLoadShowTree()
{
    if (MainWindow().LoadShowTree)
        MainWindow().LoadShowTree();
}

void RequestFormReLoad()
{
    if (MainWindow().Form_ReLoad)
        MainWindow().Form_ReLoad();
}

}  // namespace zv::core
