#pragma once
#include <QString>

#include "core/records/five_tone_record.h"

namespace zv::fivetone {

// How the 5-tone dialogs read and show the codes of the list items and PTT-ID records. Codes are
// held in stored form (a digit equal to the one before it written as the repeat tone "E"; the
// repeat rule itself is core's MakeFiveToneCode). Special codes:
//   data call  "E1", the called code (5), "E", the message as hexadecimal pairs   8 + 2n characters
//   PTT-ID     "E6" and the own ID (or the token "SelfID" until the list is saved)
//   own-ID E2  "E2" and the own ID
//   ANI        the calling code (5), an optional separator "A".."F", the own ID (or "SelfID")

// The token that stands for the own ID in list items the composer writes, until the list is saved.
inline const QLatin1String kSelfIDToken("SelfID");

// rLen characters of rStr from position rStart (1-based) with the repeat tones undone: an "E" takes
// the character just before it in rStr. An "E" at the text's first character has nothing to repeat
// and stays "E". Positions past the end add nothing.
// ("1E1E2", 1, 5) gives 11112; ("E1E2345E4141", 3, 5) gives 12345.
QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen);

// A data call: the text begins "E1" and has at least 8 characters. Such a code is a data call
// wherever it is read, even when its last characters happen to look like an ANI code's own ID.
bool IsDataCallCode(const QString& text);

// The stored form of a code the user or the composer gives: core's GetFiveToneSendCode, except that a
// data call is never taken for an ANI code (its message digits are never repeat-marked).
QString StoredFiveToneCode(const QString& code, const QString& ownID);

// The message of a data call: each hexadecimal pair after the eighth character as one character;
// a pair that is not hexadecimal, or not a printable character, shows "?". An odd last digit is left out.
QString DataCallMessage(const QString& text);

enum class FiveToneCodeKind { Ordinary, DataCall, PttId, Ani };

// What the code list shows of an item in use: the kind and its kind cell (column 1) and the code
// cell (column 2). ownID is the text of the own-ID box.
struct FiveToneCodeShow {
    FiveToneCodeKind kind = FiveToneCodeKind::Ordinary;
    QString kindCell;  // empty for an ordinary code
    QString codeCell;
};
FiveToneCodeShow ShowFiveToneCode(const core::FiveToneItemType& item, const QString& ownID);

// The kind cell of a special code: language text 60073 for a data call, "ANI", "PTTID".
QString FiveToneKindText(FiveToneCodeKind kind);

// A stored code cut to codeLen characters, or padded with "E" up to it: the form an ordinary code
// and the PTT-ID boxes show.
QString CodeToLength(const QString& code, int codeLen);

}  // namespace zv::fivetone
