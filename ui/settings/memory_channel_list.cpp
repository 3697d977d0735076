/*
 * Collects the channel table's memory entry numbers into a sorted list of shown numbers without
 * repeats, and maps a shown number back to its entry number.
 */
#include "ui/settings/memory_channel_list.h"

#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/records/radio_data.h"

#include <algorithm>
#include <vector>

namespace zv::ui {

QStringList MemoryChannelList()
{
    std::vector<int> numbers;
    const int count = core::UsedCHCount();
    for (int i = 0; i < count; ++i) {
        const int entryNo = core::CHData[size_t(i)].CHNo;
        if (entryNo >= 1 && entryNo <= core::MemCHCount)
            numbers.push_back(entryNo - 1);
    }
    std::sort(numbers.begin(), numbers.end());
    // std::unique drops only neighbouring repeats, so the sort must come first: entries 5, 3, 5
    // give "2", "4".
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList items;
    for (int number : numbers)
        items.append(QString::number(number));
    return items;
}

uint8_t MemoryChannelEntryNo(const QString& item)
{
    // Adding 1 turns "199" into entry 200 and the default -1 into 0.
    return uint8_t(core::TextToLongDef(item, -1) + 1);
}

}  // namespace zv::ui
