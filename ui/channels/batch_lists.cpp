/*
 * Builds the batch editor's list texts: the tone list from the value lists, and the DTMF memory
 * list from RadioData's code memories.
 */
#include "ui/channels/batch_lists.h"

#include "core/records/radio_data.h"
#include "core/value_lists.h"

namespace zv::ui {

QStringList BatchToneItems(const QString& noneText)
{
    QStringList items;
    items.reserve(kBatchToneCount);
    items << noneText << core::CTCSSToneTexts() << core::DCSEditorTexts();
    return items;
}

QStringList DTMFCodeMemoriesInUse()
{
    const auto& memories = core::RadioData.FunData.DTMF.CodeList;
    QStringList items;
    for (size_t i = 0; i < memories.size(); ++i)
        if (memories[i].CodeLen > 0)
            items << QStringLiteral("M%1").arg(i + 1);
    return items;
}

}  // namespace zv::ui
