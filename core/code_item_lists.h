#pragma once
#include <QStringList>

#include "core/records/dtmf_record.h"
#include "core/records/five_tone_record.h"
#include "core/records/two_tone_record.h"

namespace zv::core {

// The code items a channel can name, as the channel editors list them: only the items that hold a
// code, so that a list index is not an item number.

// "M1" .. "M16" for the DTMF code memories that hold digits.
QStringList DTMFCodeMemoriesInUse(const DTMFDataType& dtmf);
// The numbers "0" .. "31" ("0" .. "99") of the 2-tone (5-tone) items in use, ascending.
QStringList TwoToneItemsInUse(const TwoToneDataType& twoTone);
QStringList FiveToneItemsInUse(const FiveToneDataType& fiveTone);

}  // namespace zv::core
