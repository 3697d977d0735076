#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "core/records/channel_record.h"

namespace zv::print {

// The texts of a channel block that the report works out itself rather than reading them from the
// channel dialog.

// The channel numbers of the used entries of CHData, ascending.
std::vector<int16_t> SortedChannelNumbers();

// The first used entry with that channel number, or nullptr.
const core::CHDataType* FindChannel(int16_t chNo);

// A block's heading name: 201 "PA", 202 "PB", 203 "VFO", any other number n as n - 1.
QString ChannelHeadingName(int16_t chNo);

// A tone by its type: 1 the CTCSS tone ("88.5"), 2 the DCS code ("D023N", "D023I" when inverted is
// 1 or more), anything else noneText. An index outside its list (negative too) stands for the first.
QString ToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const QString& noneText);

// The optional signalling: "DTMF M3", "2tone 5", "5tone 7", or noneText.
QString SignalText(const core::CHDataType& ch, const QString& noneText);

// "146.00000 MHz"; " MHz" for an empty frequency; the empty text for a field that is not digits.
QString RxFreCell(const QString& rxFre);

// The offset direction's text, a space and "0.60000 MHz"; the empty text for an offset field that
// is not digits.
QString OffsetCell(const QString& directionText, const QString& txOffset);

}  // namespace zv::print
