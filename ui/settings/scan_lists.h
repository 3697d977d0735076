#pragma once
#include <QStringList>
#include <vector>

namespace zv::ui {

// The lists of the scan dialog in the current language.

// Times in tenths of a second, one decimal: (5, 50) gives "0.5", "0.6", ... "5.0".
QStringList ScanTimeItems(int firstTenths, int lastTenths);
// The dwell times in milliseconds: 2..255 units of 25 ms, "50" to "6375".
QStringList DwellTimeItems();
// Off, priority channel 1, priority channel 2, both.
QStringList PriorityModeItems();
// Every revert channel choice, by its stored index 0..7.
QStringList RevertTemplateItems();
// The revert choices a priority mode offers, as stored indexes in list order; none for a mode
// outside 0..3.
std::vector<int> RevertChoices(int priorityMode);

}  // namespace zv::ui
