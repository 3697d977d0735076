#pragma once
#include <QString>
#include <cstdint>

namespace zv::core {

// One cell of the channel grid read from or stored into its channel. The field codes are the
// grid's columns.
enum CHField : int16_t {
    kFieldRxFre = 1,
    kFieldTxFre = 2,
    kFieldName = 3,
    kFieldStep = 4,
    kFieldBandwidth = 5,
    kFieldSigRelation = 6,
    kFieldPower = 7,
    kFieldDecodeTone = 8,
    kFieldEncodeTone = 9,
    kFieldOptSignal = 10,
};

// Which part of a tone cell a value is for.
enum ToneKind : int16_t {
    kToneType = 0,   // 0 none, 1 CTCSS, 2 DCS
    kToneCTCSS = 1,  // index into the CTCSS tones
    kToneDCS = 2,    // index into the DCS list: code value, plus 512 when inverted
};

// The DCS list of the tone editors: codes 0..511 normal, then the same codes inverted.
inline constexpr int kDCSListCount = 1024;

// The value of one tone field of the channel, by its exact name (case counts):
// "De_CTC_Type", "De_CTCSS", "De_CDCSS", "En_CTC_Type", "En_CTCSS", "En_CDCSS". The DCS names give
// the index into the DCS list. Every value is read as the grid shows it, so that a record from a
// file or the radio never gives an index outside its list: a tone type outside 0..2, a CTCSS index
// outside 0..50 and a DCS code outside 0..511 read as 0, an inversion flag of 1 or more as
// inverted (DCS index 0..1023). 0 when the channel does not exist or the name is none of the six.
int16_t GetCHToneValue(int16_t CHNo, const QString& name);

// Stores one edited grid cell into the channel and marks the channel in use (Used = 1), whatever
// the field. The entry is edited as a copy and written back only when the whole edit succeeded.
//
//  1 RX frequency: checked against the band and raster (CheckRxFreText, warning 2001 when clamped).
//  2 TX frequency: the TX text is checked the same way and turned into the offset from RX and its
//    direction; value is rewritten to the size of that offset ("0.60000"), or to the empty text
//    when the channel has no RX frequency (the offset then becomes "000000000").
//  3 name: TrimFixStr of value, cut or padded with spaces to 7 characters.
//  4 step, 5 bandwidth, 7 power, 10 optional signalling: the field is set to value.
//  6 signalling relation, and any other field code: nothing besides Used.
//  8 decode tone, 9 encode tone: by kind, the tone type, the CTCSS index (0..50) or the DCS list
//    index (0..1023: code value and inversion); any other kind: nothing besides Used.
//
// False, with nothing stored, when value does not convert to a 16-bit integer where one is needed
// (fields 4, 5 and 7..10) or a tone index lies outside its list; and when the channel does not
// exist, which also shows "No Find Data!".
bool SetCHFieldValue(int16_t CHNo, QString& value, int16_t field, int16_t kind);

}  // namespace zv::core
