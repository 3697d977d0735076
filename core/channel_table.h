#pragma once
#include <QString>
#include <cstdint>

#include "core/records/channel_record.h"

namespace zv::core {

// The working channel table: the entries CHData[0 .. RadioData.CHCount - 1]
// (core/records/radio_data.h), compact and in the order they were added. Entry numbers are unique
// in the table; every lookup takes the first entry with the wanted number. Slots at and above the
// count keep whatever they held last: a deletion leaves a copy of the entry that moved down.
//
// A count read from a damaged file may lie outside 0..203; every procedure here uses it as
// UsedCHCount() does, so no slot outside the table is ever addressed.

// RadioData.CHCount held within 0..kCHTableSize.
int UsedCHCount();

// An entry that is not in use: RX empty ("FFFFFFFFF"), no offset, a name of seven spaces, PTT-ID code
// "00000", every other field 0. The table is not touched.
CHDataType GetEmptyCHData(int16_t CHNo);

// Appends the entry in the slot at the count. False, with nothing changed, when the table is full
// or already holds an entry with that number.
bool AppendCH(const CHDataType& ch);

// The adders below refuse, with nothing changed, exactly when AppendCH would.

// Appends a new channel in use with that entry number and the RX frequency rx (MHz text, rounded
// half to even to 100 Hz): scan skipped, no offset, empty name (a NUL, then spaces), CTCSS 127.3 Hz
// both ways, every other field 0. Also false when rx is not a number or lies outside 0..9999.9999.
bool AddCHData(int16_t CHNo, const QString& rx);

// Appends the "VFO" entry at the middle of the receive band: (RxFreHigh rounded to whole MHz +
// RxFreLow) / 2, so 155 MHz for 136..173.9975 MHz.
bool AddDefaultCH();

// Appends a new channel in use at the exact middle of the receive band (rounded to 100 Hz), built
// over the slot it fills: the codec-only DCS high bits, SigRelation and the spare words keep that
// slot's old values; the rest is as for AddCHData, but scanned and with no CTCSS tone.
bool AddCHByNo(int16_t CHNo);

// AddCHByNo, then the RX frequency rx checked against the band and its raster (CheckRxFreText:
// clamped with the warning text 2001, aligned).
bool AddCHWithFre(int16_t CHNo, const QString& rx);

// Slot 0..count-1 of the first entry with that number; -1 when there is none.
int16_t FindCHIndex(int16_t CHNo);

bool IsCHExist(int16_t CHNo);
// True when the entry exists and its Used is 1.
bool IsCHUsed(int16_t CHNo);

// CHNo when a memory channel (1..MemCHCount) with that number exists; otherwise the number of the
// last memory channel in table order (not the highest number); 0 when the table holds none.
int16_t GetValidCHNo(int16_t CHNo);

// Removes the first entry with that number and moves the later ones down one slot; the slot that
// was last keeps its content. Nothing happens when there is no such entry.
void DeleteCH(int16_t CHNo);

// An empty table with every slot zero, and an empty clipboard CHClip.
void ResetChannelTable();

}  // namespace zv::core
