#pragma once
#include <QString>
#include <QStringList>

namespace zv::ui {

// The batch editor's tone lists, 1076 items: noneText at 0, the 51 CTCSS tones at 1..51
// ("62.5" .. "254.1"), the DCS codes "D000N" .. "D777N" at 52..563 and "D000I" .. "D777I" at
// 564..1075.
inline constexpr int kBatchToneCount = 1076;
QStringList BatchToneItems(const QString& noneText);

// "M1" .. "M16" for the DTMF code memories of RadioData that hold digits: an empty memory is left
// out, so a list index is not a memory number.
QStringList DTMFCodeMemoriesInUse();

}  // namespace zv::ui
