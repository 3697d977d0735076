#pragma once
#include <QStringList>
#include <cstdint>

namespace zv::ui {

// The memory channels of the channel table (entry numbers 1..200, used or not) as the numbers the
// user knows, "0".."199": each once, in ascending numeric order whatever the table's order. "PA",
// "PB" and "VFO" are never in it. The scan dialog's priority lists and the alarm dialog's channel
// list offer these.
QStringList MemoryChannelList();

// The entry number of a list's shown channel: the item's number + 1, so "0" gives 1; 0 (no
// channel) for an empty text, which a list without selection shows.
uint8_t MemoryChannelEntryNo(const QString& item);

}  // namespace zv::ui
