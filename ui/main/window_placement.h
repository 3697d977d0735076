#pragma once
#include <QList>
#include <QRect>

namespace zv::ui {

// The main window's placement, kept in the per-user settings of the application ("RV915",
// section "Settings": "MainLeft", "MainTop", "MainWidth", "MainHeight"), in twips, as texts of
// single-precision numbers. The window state is not kept.

// The stored placement; a value that is missing or not a number gives its default: left and top
// 0, width and height those of the screen.
QRect ReadPlacement(const QSize& screenTwips);
void StorePlacement(const QRect& twips);

// A placement that can be reached: a window whose top edge lies off every screen, or of which too
// little shows, is moved onto the screen it overlaps most (else the first), and made no larger
// than that screen. Pixels; screens are their available areas, the primary one first.
QRect PlaceOnScreen(const QRect& wanted, const QList<QRect>& screens);

}  // namespace zv::ui
