#pragma once
#include <QStringList>

namespace zv::ui {

// The items of the 2-tone dialog's value lists; the stored value is the item index (plus 5 for
// the three tone times).
QStringList ToneTimeItems();   // 96 items, 0.5 .. 10.0 s in steps of 0.1 s
QStringList ToneGapItems();    // 21 items, "0" .. "2000" ms in steps of 100 ms
QStringList ResetTimeItems();  // 251 items, 0.0 .. 25.0 s in steps of 0.1 s
QStringList DecodePairItems(); // "A-B" .. "Long C", by pair number

}  // namespace zv::ui
