#pragma once
#include "core/records/radio_data_record.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The 5-tone signalling settings in the radio image:
//   0x0320..0x0335  header, own ID (one digit value per byte), 0x0334 the 5-tone decode time
//   0x0360, 0x0370  PTT-ID records at transmit start and end, 16 bytes each (24 code digits)
//   0x0390..0x039C  in-use bitmap of the 100 code-list items (bit set = empty)
//   0x03C0..0x03DF  user-defined tone table, 16 words, low byte first
//   0x0500 + 32*j   the 8 information codes (one digit per byte, 12 digits)
//   0x0D00 + 32*k   the 100 code-list items (two digits per byte, 40 digits, 7-byte name)
//
// SetCommDataBy5Tone packs, in this order: header up to the tone length, own ID, the rest of the
// header, user tone table, PTT-ID begin and end, information codes 1..8, then for each item its
// bitmap bit and its record. Set5ToneByCommData unpacks in the same order. In the whole image
// these run after the option block and before the 2-tone block, both ways.
//
// Packers return false when a value does not fit its field or would fall outside its record (an
// own-ID length above 5, a code length above its record's room, a digit that is not a digit, an
// EmptyFlag other than 0 and 1, a name character that takes more than one code-page byte); they
// stop at that field, so what they wrote before it stays. Unpackers accept any bytes and clamp
// lengths to the room of their record.

// The whole 5-tone block, with RadioDataType.DecodeTime at 0x0334. The record is not changed.
bool SetCommDataBy5Tone(const core::RadioDataType& data, Image& image);
// Fills data.FunData.FiveTone and data.DecodeTime from the image. Fields the image does not hold
// (the items' Spare2, the PTT-ID records' EmptyFlag and names) keep their values.
void Set5ToneByCommData(const Image& image, core::RadioDataType& data);

// One information code at address (0x0500 + 32 * (j - 1)).
bool SetCommDataByInfoCode(const core::FiveToneDecItemType& code, int address, Image& image);
void SetInfoCodeByCommData(const Image& image, int address, core::FiveToneDecItemType& code);

// One 5-tone item record at address. withName marks a code-list item (40 digits of room and a
// name at address + 24); without it the record is a PTT-ID record (24 digits, no name).
bool SetCommDataByFiveToneItem(const core::FiveToneItemType& item, int address, bool withName,
                               Image& image);
void SetFiveToneItemByCommData(const Image& image, int address, bool withName,
                               core::FiveToneItemType& item);

}  // namespace zv::link
