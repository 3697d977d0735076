#pragma once
#include <QStringList>
#include <cstdint>

namespace zv::ui {

// Small helpers for the settings dialogs' lists of fixed items.

// The decimal numbers first, first + 1, ..., last as list items: (1, 3) gives "1", "2", "3".
QStringList DecimalItems(int first, int last);

// The item a list shows for a stored index: the index itself while it lies in the list, else the
// default item (the first, unless the list names another). The stored value keeps what it holds
// until the user picks.
int ShownItemIndex(int value, int itemCount, int defaultIndex = 0);

}  // namespace zv::ui
