#pragma once
#include <QString>

#include "core/records/five_tone_record.h"

namespace zv::fivetone {

// The codes that carry the radio's own 5-tone ID (PTT-ID "E6", own-ID "E2" and ANI codes) follow
// the own ID: when the list is saved, and when the own ID changes. Data calls and ordinary codes
// keep their text.

// An own ID the radio can take: exactly five decimal digits.
bool IsOwnID(const QString& text);

// The code a list item is saved with (the code as the item holds it, ownID the own ID in force):
// a code of 2 characters or fewer is kept as it is; otherwise "E2" and "E6" codes get the own ID
// after their prefix, an ANI code gets it in place of its trailing "SelfID" or its last 5
// characters, and the result is put in stored form, without padding.
QString ItemCodeForSave(const QString& code, const QString& ownID);

// After the own ID changed from prevID to newID: the items 1..100, then PTTIDBegin, then PTTIDEnd,
// each whose code has more than 1 character, are rewritten: "E2" and "E6" codes become the prefix
// and newID; an ANI code that carried prevID becomes its calling code (repeat tones undone), its
// separator when it has one, and newID. The rewritten codes are in plain digits until the next save;
// CodeLen and the other fields stay, so a code of just "E6" grows to 7 characters with length 2.
void UpdateCodesForOwnID(core::FiveToneDataType& fiveTone, const QString& prevID, const QString& newID);

}  // namespace zv::fivetone
