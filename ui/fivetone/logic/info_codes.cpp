/*
 * Supplies the rules a chosen decode function imposes and checks the eight information codes
 * together. RuleOfInfoFunction is a plain switch on the function list's selection. CheckInfoCodes
 * makes one pass that notes whether kill, stun and wake functions are present. It compares each
 * kill, stun or wake code's text, as InfoCodeText cuts it, with every code of a different
 * function.
 */
#include "ui/fivetone/logic/info_codes.h"

#include <algorithm>

namespace zv::fivetone {

namespace {

bool IsKillStunOrWake(int function)
{
    return function == kKillFunction || function == kStunFunction || function == kWakeFunction;
}

}  // namespace

InfoFunctionRule RuleOfInfoFunction(int function)
{
    InfoFunctionRule rule;
    switch (function) {
    case 1:
        // Function 1 offers only the first two responses and selects the first.
        rule.responseCount = 2;
        rule.forcedResponse = 0;
        break;
    case 2:
        rule.forcedResponse = 0;
        rule.responseEnabled = false;
        break;
    case kKillFunction:
    case kStunFunction:
    case kWakeFunction:
        // Kill, stun and wake force response 2 and lock the list.
        rule.forcedResponse = 2;
        rule.responseEnabled = false;
        break;
    case 6:
        rule.forcedResponse = 0;
        rule.responseEnabled = false;
        rule.nameEnabled = false;
        break;
    case 0:
        rule.nameEnabled = false;
        break;
    default:  // no function chosen
        break;
    }
    return rule;
}

QString InfoCodeText(const core::FiveToneDecItemType& code)
{
    // Text past the 12-character field is never compared, even when CodeLen is larger.
    return code.Code.left(std::min<int>(code.CodeLen, core::kFiveToneDecCodeWidth));
}

InfoCodeCheck CheckInfoCodes(const std::array<core::FiveToneDecItemType, core::kFiveToneDecCount>& codes)
{
    bool killOrStun = false, wake = false;
    InfoCodeCheck check;
    for (const core::FiveToneDecItemType& code : codes) {
        killOrStun = killOrStun || code.DecodeFunction == kKillFunction || code.DecodeFunction == kStunFunction;
        wake = wake || code.DecodeFunction == kWakeFunction;
        if (!IsKillStunOrWake(code.DecodeFunction))
            continue;
        // The inner loop also meets the code itself and codes of the same function. The function
        // test skips these, so two kill codes with equal text are not flagged.
        for (const core::FiveToneDecItemType& other : codes)
            if (other.DecodeFunction != code.DecodeFunction && InfoCodeText(other) == InfoCodeText(code))
                check.sharedText = true;
    }
    check.killWithoutWake = killOrStun && !wake;
    return check;
}

}  // namespace zv::fivetone
