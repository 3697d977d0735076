#pragma once
#include <QString>
#include <array>

#include "core/records/dtmf_record.h"
#include "ui/settings/dtmf_lists.h"

namespace zv::ui {

// The DTMF dialog's controls as values: what its load shows of a DTMF record, and what its save
// stores from them. Values the record holds outside their lists are repaired here, in the shown
// values only: the record itself changes only when the user confirms.

// The code boxes: 0..15 the code memories M1..M16, 16 and 17 the PTT-ID codes sent at the start
// and at the end of a transmission, 18 the kill code, 19 the stun code.
inline constexpr int kDTMFCodeBoxCount = 20;
inline constexpr int kPTTIDBeginBox = 16;
inline constexpr int kPTTIDEndBox = 17;
inline constexpr int kKillCodeBox = 18;
inline constexpr int kStunCodeBox = 19;

struct DTMFFormValues {
    std::array<int, kDTMFListCount> listIndex{};  // selection of list i; lists 0 and 4 unused
    QString ownID;                                 // three digits
    int sideTone = 0;                              // 0 or 1
    std::array<QString, kDTMFCodeBoxCount> codes;  // as shown: "*" and "#", no padding
};

// The room of a code box in digits: 24, or 14 for the kill and stun codes.
int DTMFCodeBoxWidth(int box);

// A stored code as its box shows it: the first count characters, with "*" and "#" for the stored
// "E" and "F". A count outside 0..width shows an empty box.
QString ShownDTMFCode(const QString& code, int count, int width);

// The values the dialog shows for a record. Each value outside its list shows the list's fallback:
// item 0 (off where the list has an off item), the separator "*"; an own ID that is not one to
// three digits shows "000". Negative values count as outside.
DTMFFormValues ShowDTMFValues(const core::DTMFDataType& dtmf);

// The record the dialog stores from its values: every field of the record. Each code becomes the box's characters with "E" and "F" for "*" and "#", padded with spaces to
// its field, and its count the number of characters (a text longer than the field is cut to it).
void StoreDTMFValues(const DTMFFormValues& values, core::DTMFDataType& dtmf);

}  // namespace zv::ui
