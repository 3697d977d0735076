/*
 * Builds decimal list items and picks the item a list shows for a stored index, falling back to a
 * default.
 */
#include "ui/settings/numbered_items.h"

namespace zv::ui {

QStringList DecimalItems(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items.append(QString::number(n));
    return items;
}

int ShownItemIndex(int value, int itemCount, int defaultIndex)
{
    return value >= 0 && value < itemCount ? value : defaultIndex;
}

}  // namespace zv::ui
