#include "ui/channels/batch_lists.h"

#include "core/value_lists.h"

namespace zv::ui {

QStringList BatchToneItems(const QString& noneText)
{
    QStringList items;
    items.reserve(kBatchToneCount);
    items << noneText << core::CTCSSToneTexts() << core::DCSEditorTexts();
    return items;
}

}  // namespace zv::ui
