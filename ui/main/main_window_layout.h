#pragma once
#include <QRect>

namespace zv::ui {

// The layout of the main window's client area in twips: the tree on the left, the channel grid on
// the right, a splitter between them that the user drags; the tool bar on top and the status bar at
// the bottom are docked and only read here.
namespace layout {
inline constexpr int kLeastWindowWidth = 3000;
inline constexpr int kSplitterMargin = 30;     // least splitter position, and least distance to the right edge
inline constexpr int kGridGap = 40;            // splitter position to the grid's left edge
inline constexpr int kGridShorter = 30;        // the grid is this much shorter than the tree
inline constexpr int kLeastGridWidth = 11438;  // beyond it the grid's last column takes the surplus
inline constexpr int kDragBarShorter = 20;     // the drag bar against the grab strip
inline constexpr int kSplitterStart = 2400;    // first position of every run
inline constexpr int kSplitterStripWidth = 150;
}  // namespace layout

struct LayoutInput {
    double x = layout::kSplitterStart;  // wanted splitter position
    int windowWidth = 0;                // outer width of the window
    int clientWidth = 0;
    int clientHeight = 0;
    bool toolBarVisible = true;
    int toolBarTop = 0;
    int toolBarHeight = 0;
    bool statusBarVisible = true;
    int statusBarHeight = 0;
};

struct LayoutResult {
    int splitter = 0;         // the splitter position: the tree's width and the grab strip's left edge
    QRect image;              // background picture
    QRect tree;               // left edge always 0
    QRect splitterStrip;      // its width stays as it is (stripWidth)
    QRect grid;               // may run past the client area's right edge
    int lastColumnWidth = -1; // width of the grid's last column; -1 leaves it as it is
};

// Places every control for the wanted splitter position. Sizes that come out negative (a
// minimised window) are 0.
LayoutResult ComputeLayout(const LayoutInput& in, int stripWidth = layout::kSplitterStripWidth);

// Where the drag bar goes for a pointer at p (the strip's left edge plus the pointer's x):
// 30 .. windowWidth / 2.
int DragBarLeft(int p, int windowWidth);

}  // namespace zv::ui
