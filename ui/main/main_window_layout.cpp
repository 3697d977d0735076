/*
 * Converts the wanted splitter position and the bar sizes into the rectangles of the tree, the
 * splitter strip and the grid, all in twips.
 */
#include "ui/main/main_window_layout.h"

#include <algorithm>
#include <cmath>

namespace zv::ui {

using namespace layout;

LayoutResult ComputeLayout(const LayoutInput& in, int stripWidth)
{
    LayoutResult out;
    out.image = QRect(0, 0, std::max(0, in.clientWidth), std::max(0, in.clientHeight));

    double x = in.x;
    // The splitter is clamped to 30 .. windowWidth - 30; with windowWidth 5000, a wanted 6000
    // becomes 4970.
    if (x < kSplitterMargin)
        x = kSplitterMargin;
    if (x > in.windowWidth - kSplitterMargin)
        x = in.windowWidth - kSplitterMargin;
    out.splitter = int(std::lround(x));

    const int gridLeft = out.splitter + kGridGap;
    // With clientWidth 14000 and splitter 2400, gridLeft is 2440 and gridWidth is 11560, so the
    // last column gets 122.
    int gridWidth = in.clientWidth - gridLeft;
    if (gridWidth < kLeastGridWidth)
        gridWidth = kLeastGridWidth;
    else if (gridWidth > kLeastGridWidth)
        out.lastColumnWidth = gridWidth - kLeastGridWidth;

    const int top = in.toolBarVisible ? in.toolBarHeight : 0;
    int height = in.statusBarVisible ? in.clientHeight - in.statusBarHeight : in.clientHeight;
    // With the tool bar shown, both its top offset and its height come off the available height.
    if (in.toolBarVisible)
        height -= in.toolBarTop + in.toolBarHeight;
    height = std::max(0, height);

    out.tree = QRect(0, top, std::max(0, out.splitter), height);
    out.grid = QRect(gridLeft, top, gridWidth, std::max(0, height - kGridShorter));
    out.splitterStrip = QRect(out.splitter, top, stripWidth, height);
    return out;
}

int DragBarLeft(int p, int windowWidth)
{
    if (p < kSplitterMargin)
        return kSplitterMargin;
    // The drag bar stops at half the window width, tighter than the windowWidth - 30 cap that
    // ComputeLayout applies.
    if (p > windowWidth / 2)
        return windowWidth / 2;
    return p;
}

}  // namespace zv::ui
