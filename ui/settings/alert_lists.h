#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/records/dtmf_record.h"
#include "core/records/five_tone_record.h"

namespace zv::ui {

// The ID code list of the alarm dialog, by the selected ID code type.
inline constexpr int kIDCodeNone = 0;
inline constexpr int kIDCodeDTMF = 1;
inline constexpr int kIDCodeFiveTone = 2;

// DTMF: "M1".."M16" for the code memories that hold digits. 5-tone: the numbers "0".."99" of the
// items in use, or the single item "0" when none is. Any other type: no item.
QStringList IDCodeItems(int type, const core::DTMFDataType& dtmf, const core::FiveToneDataType& fiveTone);
// The item an ID code index names under a type: "M" and index + 1 for DTMF, the index for 5-tone.
QString IDCodeItem(int type, uint8_t index);
// The index an item stores under a type: the number after "M", minus 1, for DTMF; the number for
// 5-tone; 0 for no type or an empty item.
uint8_t IDCodeIndex(int type, const QString& item);

}  // namespace zv::ui
