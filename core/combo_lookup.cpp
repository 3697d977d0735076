/*
 * Implements the list-control lookups on a plain QStringList. Each one falls back to item 0, a
 * default index or the empty text instead of failing, and InRange is the one bounds check they
 * share.
 */
#include "core/combo_lookup.h"

namespace zv::core {

namespace {
bool InRange(const QStringList& list, int index)
{
    return index >= 0 && index < list.size();
}
}  // namespace

QString FindComboText(const QStringList& list, const QString& text)
{
    if (list.isEmpty())
        return {};
    return list.contains(text) ? text : list.first();
}

QString GetComboText(const QStringList& list, int16_t index)
{
    if (list.isEmpty())
        return {};
    // Index 5 in a three-item list gives item 0.
    return list.at(InRange(list, index) ? index : 0);
}

QString GetComboItem(int16_t index, const QStringList& list, int16_t defaultIndex)
{
    if (InRange(list, index))
        return list.at(index);
    return InRange(list, defaultIndex) ? list.at(defaultIndex) : QString();
}

int16_t GetComboIndex(const QStringList& list, const QString& text, int16_t defaultIndex)
{
    // An empty text returns defaultIndex even when the list holds an empty item.
    if (list.isEmpty() || text.isEmpty())
        return defaultIndex;
    const qsizetype found = list.indexOf(text);
    // A list control's index is 16 bits; an item beyond that cannot be selected by its index.
    return found >= 0 && found <= 0x7FFF ? int16_t(found) : 0;
}

void AddComboItemOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list.append(text);
}

}  // namespace zv::core
