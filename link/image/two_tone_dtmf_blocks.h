#pragma once
#include "core/records/radio_data_record.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The 2-tone and DTMF signalling settings in the radio image.
//
// 2-tone: header 0x0300..0x0317 (decode words and dividers low byte first, the tone table A..D
// high byte first), in-use bitmap 0x0380..0x0383 (bit set = empty), 32 items of 16 bytes at
// 0x0B00 (dividers and tones low byte first, 7-byte name).
// DTMF: settings and own ID 0x02E0..0x02EF, kill and stun codes 0x02F0..0x02FF, PTT-ID codes
// 0x0340..0x035F, 16 code memories at 0x0400 + 16*i. Codes are two digits per byte with a separate
// digit count. ANI and SendTime live in the option bytes and are not touched here; PTTIDMode is not
// in the image.
//
// Order in the whole image, both ways: the 5-tone block, then 2-tone, then DTMF, then the
// communication book. The DTMF unpacker must run after the option unpacker: it keeps the ANI and
// SendTime that the option unpacker put into the DTMF record.

// Returns false on an EmptyFlag other than 0 and 1 or a name character that takes more than one
// code-page byte, and stops there.
bool SetCommDataBy2Tone(const core::RadioDataType& data, Image& image);
// Rebuilds data.FunData.TwoTone from zeros and the image; a decode pair above 14 reads as 0.
void Set2ToneByCommData(const Image& image, core::RadioDataType& data);

// Packs the DTMF block. The own ID is normalised first and written back into the record (even if
// a later field then fails): a numeric ID shorter than three digits gets "0" appended, anything
// else not numeric becomes "000". Returns false on a setting outside 0..255, an own-ID character
// that is not a decimal digit, or a code digit that is not hexadecimal, and stops there.
bool SetCommDataByDTMF(core::RadioDataType& data, Image& image);
// Fills data.FunData.DTMF from the image, keeping ANI, SendTime and PTTIDMode. Repairs the image's
// decode response (above 2) and first-digit delay (above 250) to 0 before reading them. A group
// code of 255 reads back as off (255).
void SetDTMFByCommData(Image& image, core::RadioDataType& data);

}  // namespace zv::link
