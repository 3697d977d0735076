/*
 * Converts between the alarm dialog's ID code items and the stored index: DTMF items are "M"
 * followed by the memory number counted from 1, and 5-tone items are the plain index counted from
 * 0.
 */
#include "ui/settings/alert_lists.h"

#include "core/code_helpers.h"

namespace zv::ui {

QStringList IDCodeItems(int type, const core::DTMFDataType& dtmf, const core::FiveToneDataType& fiveTone)
{
    QStringList items;
    if (type == kIDCodeDTMF) {
        // Only code memories with CodeLen > 0 are listed, each under its own number, so empty
        // memories leave gaps in the numbering.
        for (int i = 0; i < core::kDTMFCodeCount; ++i)
            if (dtmf.CodeList[size_t(i)].CodeLen > 0)
                items.append(IDCodeItem(type, uint8_t(i)));
    } else if (type == kIDCodeFiveTone) {
        for (int i = 0; i < core::kFiveToneItemCount; ++i)
            if (fiveTone.Items[size_t(i)].EmptyFlag == 0)
                items.append(IDCodeItem(type, uint8_t(i)));
        // For 5-tone, the single item "0" keeps the list from ever being empty.
        if (items.isEmpty())
            items.append(QStringLiteral("0"));
    }
    return items;
}

QString IDCodeItem(int type, uint8_t index)
{
    return type == kIDCodeDTMF ? QStringLiteral("M%1").arg(int(index) + 1) : QString::number(index);
}

uint8_t IDCodeIndex(int type, const QString& item)
{
    if (item.isEmpty())
        return 0;
    // "M3" becomes "3" and then index 2; if no number can be read, the fallback 1 gives index 0.
    if (type == kIDCodeDTMF)
        return uint8_t(core::TextToLongDef(item.mid(1), 1) - 1);
    if (type == kIDCodeFiveTone)
        return uint8_t(core::TextToLongDef(item, 0));
    return 0;
}

}  // namespace zv::ui
