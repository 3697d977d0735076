/*
 * Builds the scan dialog's time, dwell, priority and revert lists from language texts and numbers;
 * RevertChoices picks which RevertTemplateItems entries a priority mode offers.
 */
#include "ui/settings/scan_lists.h"

#include "core/language.h"

namespace zv::ui {

namespace {

// "Priority channel 1" and the like: the prefix text and the channel's number.
QString PriorityChannel(int n)
{
    return core::GetLangText(2403) + QString::number(n);
}

QString WithTalkback(const QString& text)
{
    return text + QStringLiteral(" + ") + core::GetLangText(2433);
}

}  // namespace

QStringList ScanTimeItems(int firstTenths, int lastTenths)
{
    QStringList items;
    // Each step is one tenth of a second, so (5, 50) gives 46 items, "0.5" to "5.0".
    for (int n = firstTenths; n <= lastTenths; ++n)
        items.append(QString::number(n / 10.0, 'f', 1));
    return items;
}

QStringList DwellTimeItems()
{
    QStringList items;
    // List position i shows (i + 2) × 25, so position 0 is "50" and the last of the 254 items is
    // "6375".
    for (int n = 2; n <= 255; ++n)
        items.append(QString::number(n * 25));
    return items;
}

QStringList PriorityModeItems()
{
    return {core::GetLangText(2430), PriorityChannel(1), PriorityChannel(2),
            PriorityChannel(1) + QStringLiteral(" + ") + PriorityChannel(2)};
}

QStringList RevertTemplateItems()
{
    const QString selected = core::GetLangText(2432);
    // Indexes 1, 6 and 7 add the talkback text to indexes 0, 2 and 3; RevertChoices refers to
    // these positions.
    return {selected,
            WithTalkback(selected),
            PriorityChannel(1),
            PriorityChannel(2),
            core::GetLangText(2434),
            core::GetLangText(2435),
            WithTalkback(PriorityChannel(1)),
            WithTalkback(PriorityChannel(2))};
}

std::vector<int> RevertChoices(int priorityMode)
{
    switch (priorityMode) {
    // Mode 1 leaves out 3 and 7, mode 2 leaves out 2 and 6, and mode 0 leaves out all four. A list
    // position is then not its stored index: under mode 2, position 2 stores 3.
    case 0: return {0, 1, 4, 5};
    case 1: return {0, 1, 2, 4, 5, 6};
    case 2: return {0, 1, 3, 4, 5, 7};
    case 3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
    }
}

}  // namespace zv::ui
