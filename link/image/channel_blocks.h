#pragma once
#include <cstdint>
#include <optional>

#include "core/records/radio_data.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The channels in the image. Entry n + 1 (memory channels 1..200, "PA" 201, "PB" 202, "VFO" 203)
// has a bit in the in-use and scan-skip bitmaps (not "VFO"), a 32-byte record, and for memory
// channels a 5-byte PTT-ID code.
//
// The 32-byte record, bits counted from 0 (least significant):
//   0-3   RX frequency: its first eight digits, two per byte, first digit in the high nibble;
//         an empty RX is FF FF FF FF. The 10 Hz digit is not sent and is rebuilt on reading.
//   4-7   TX offset, the same way
//   8     StepIndex
//   9     bit 0 TxInhibit, 1 Reverse, 2-3 Bandwidth, 4 En_CDCSS_Inv, 5 bit 8 of En_CDCSS,
//         6 PttIDDecode
//   10    bits 0-1 offset direction (0 none, 2 minus, 3 plus), 2-3 TxPower, 4 De_CDCSS_Inv,
//         5 bit 8 of De_CDCSS, 6 Compander, 7 Talkaround
//   11    bits 0-1 En_CTC_Type, 2-3 De_CTC_Type, 4-7 DTMFCode
//   12-18 En_CTCSS, De_CTCSS, low byte of En_CDCSS, low byte of De_CDCSS, OptSignal, TwoToneCode,
//         FiveToneCode
//   19-25 CHName, padded with spaces; seven 0x00 when the name is empty
//   26-30 BusyLock, Spare124, DTMFPttID (low nibble) and FiveTonePttID (high nibble), SqlMode,
//         Scrambler
//   31    not used
// The PTT-ID code: five bytes, the value 0..15 of each hexadecimal digit.

inline constexpr int kCHRecordSize = 32;
inline constexpr int kCHPttIDSize = 5;

// The record of an entry number; none for a number that is no entry.
std::optional<int> CHRecordAddress(int CHNo);

// Packs table[0 .. count - 1] in table order. False at the first value that does not fit its byte
// or bit field, a frequency or PTT-ID digit that is not hexadecimal, a name character that is not
// one code-page byte, an entry number outside 1..203, Used or ScanSkip other than 0 and 1, or a
// count outside 0..203; the entries packed before stay in the image.
bool SetCommDataByFrequency(const core::CHTableType& table, int count, Image& image);

// Replaces the table with the entries of the image, in entry-number order, and sets count. An
// entry is read when its in-use bit is clear ("VFO" always) and its RX digits are all decimal.
// Each new entry starts from the slot it lands in, so the fields the image does not carry
// (SigRelation, the spare words, OptSigPttID, ExtraDisplay; ScanSkip of "VFO"; the PTT-ID code of
// "PA", "PB" and "VFO") keep that slot's previous content. Any bytes give a sound table. The one
// repair is written back into the image: a PTT-ID code byte above 15 of an entry read becomes 0.
void SetFrequencyByCommData(Image& image, core::CHTableType& table, int16_t& count);

}  // namespace zv::link
