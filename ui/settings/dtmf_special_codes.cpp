/*
 * Builds the ANI and PTT-ID special-call codes and rewrites codes of those shapes when the
 * separator or the own ID changes. The shape checks go only by length and by which three-character
 * ends are decimal IDs.
 */
#include "ui/settings/dtmf_special_codes.h"

#include "core/code_helpers.h"

namespace zv::ui {

namespace {

constexpr int kIDLength = 3;
constexpr int kANILength = 7;    // peer, separator, own ID
constexpr int kPTTIDLength = 4;  // separator, own ID

bool IsID(const QString& text)
{
    return text.size() == kIDLength && core::IsDecimalDigits(text);
}

bool IsANIShape(const QString& code)
{
    return code.size() == kANILength && IsID(code.left(kIDLength)) && IsID(code.right(kIDLength));
}

bool IsPTTIDShape(const QString& code)
{
    return code.size() == kPTTIDLength && IsID(code.right(kIDLength));
}

// The separator's place in a code of either shape.
QString SeparatorOf(const QString& code)
{
    // This is character four of an ANI code ("123A500" gives "A") and character one of a PTT-ID
    // code ("A500" gives "A").
    return code.mid(code.size() - kIDLength - 1, 1);
}

}  // namespace

QString ComposeANICode(const QString& peer, const QString& separator, const QString& ownID)
{
    return core::NormalisedDTMFID(peer) + separator + ownID;
}

QString ComposePTTIDCode(const QString& separator, const QString& ownID)
{
    return separator + ownID;
}

QString FollowSeparator(const QString& code, const QString& ownID, const QString& separator)
{
    // A digit in the separator place, as in "1234500", keeps the text unchanged.
    if ((!IsANIShape(code) && !IsPTTIDShape(code)) || code.right(kIDLength) != ownID
        || core::IsDecimalDigits(SeparatorOf(code)))
        return code;
    return code.left(code.size() - kIDLength - 1) + separator + ownID;
}

QString FollowOwnID(const QString& code, const QString& ownID, const QString& separator)
{
    if ((!IsANIShape(code) && !IsPTTIDShape(code)) || SeparatorOf(code) != separator)
        return code;
    // For example, "A500" with separator "A" and new ID "777" becomes "A777".
    return code.left(code.size() - kIDLength) + ownID;
}

}  // namespace zv::ui
