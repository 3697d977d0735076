#pragma once
#include <QString>
#include <array>

#include "core/records/five_tone_record.h"

namespace zv::fivetone {

// The eight information (decode) codes: what the chosen decode function allows, and the check that
// the kill, stun and wake-up codes make sense together before the 5-tone settings are taken.

inline constexpr int kKillFunction = 3;
inline constexpr int kStunFunction = 4;
inline constexpr int kWakeFunction = 5;

// What the response list and the name box do when a decode function is chosen. function is the
// selection of the function list: -1 (nothing selected, as for a stored function the list does not
// hold) keeps the response list as it is and enables both.
struct InfoFunctionRule {
    int responseCount = 3;      // 3 items, or 2 (the first two) for function 1
    int forcedResponse = -1;    // the response selected by the rule; -1 keeps the selection
    bool responseEnabled = true;
    bool nameEnabled = true;    // false: the name box is emptied and disabled
};
InfoFunctionRule RuleOfInfoFunction(int function);

// The text of an information code: its first CodeLen characters, at most the 12 of the field.
QString InfoCodeText(const core::FiveToneDecItemType& code);

// The check of the eight codes. The codes are acceptable when neither fault is found; the dialog
// tells the faults in this order.
struct InfoCodeCheck {
    bool killWithoutWake = false;  // a kill or stun code, and no wake-up code (text 60300)
    bool sharedText = false;       // a kill, stun or wake-up code's text equals the text of a code with
                                   // another function; two empty texts are equal (text 60301)
    bool ok() const { return !killWithoutWake && !sharedText; }
};
InfoCodeCheck CheckInfoCodes(const std::array<core::FiveToneDecItemType, core::kFiveToneDecCount>& codes);

}  // namespace zv::fivetone
