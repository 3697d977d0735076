#pragma once
#include <QString>
#include <cstdint>

namespace zv::fivetone {

// The special calls the composer builds: a data call, an ANI code or a PTT-ID code, for a list item
// (kind 0) or for the PTT-ID code at the start (kind 1) or end (kind 2) of a transmission.

enum class SpecialCallType { DataCall = 0, Ani = 1, PttId = 2 };

inline constexpr int kSpecialCallCodeLength = 5;  // the called or calling code

// Message characters a data call can carry: 16 fill a list item's 40 characters; a PTT-ID record
// holds 24, so a data call sent as a PTT-ID code takes 8.
int MaxDataCallMessage(int kind);

struct SpecialCallInput {
    int kind = 0;  // 0 list item, 1 PTT-ID at the start, 2 PTT-ID at the end
    SpecialCallType type = SpecialCallType::DataCall;
    QString code;       // the 5-digit code of a data call or an ANI code
    QString separator;  // an ANI separator "A".."F", or empty for none
    QString message;    // a data call's message, "0".."9" and "A".."Z"; cut to MaxDataCallMessage
    QString ownID;      // the own ID in force
};

struct SpecialCall {
    QString code;      // in stored form, unpadded: a PTT-ID box's text, or a list item's code
    int codeLen = 0;   // the list item's CodeLen
    QString kindCell;  // the list row's kind cell (column 1)
    QString codeCell;  // the list row's code cell (column 2)
};

// The code and, for a list item, its grid cells. A list item carries the token "SelfID" where the
// own ID goes, until the 5-tone dialog saves its list; a PTT-ID code carries the own ID itself.
SpecialCall ComposeSpecialCall(const SpecialCallInput& input);

// The separator as the 5-tone record stores it: 0 for none, 10..15 for "A".."F".
int16_t SeparatorValue(const QString& separator);
// The separator's text for a stored value: "A".."F" for 10..15, empty (none) for anything else.
QString SeparatorText(int16_t value);

}  // namespace zv::fivetone
