/*
 * Lists the occupied code items a channel editor can offer: DTMF memories named "M" plus a 1-based
 * number when CodeLen is positive, and 2-tone and 5-tone items by their 0-based number when
 * EmptyFlag is 0.
 */
#include "core/code_item_lists.h"

namespace zv::core {

namespace {

template <typename Items>
QStringList NumbersInUse(const Items& items)
{
    QStringList numbers;
    // With items 0 and 3 in use the list is "0","3", so list row 1 names item 3.
    for (size_t n = 0; n < items.size(); ++n)
        if (items[n].EmptyFlag == 0)
            numbers << QString::number(n);
    return numbers;
}

}  // namespace

QStringList DTMFCodeMemoriesInUse(const DTMFDataType& dtmf)
{
    QStringList items;
    for (size_t i = 0; i < dtmf.CodeList.size(); ++i)
        if (dtmf.CodeList[i].CodeLen > 0)
            items << QStringLiteral("M%1").arg(i + 1);
    return items;
}

QStringList TwoToneItemsInUse(const TwoToneDataType& twoTone)
{
    return NumbersInUse(twoTone.Items);
}

QStringList FiveToneItemsInUse(const FiveToneDataType& fiveTone)
{
    return NumbersInUse(fiveTone.Items);
}

}  // namespace zv::core
