/*
 * Keeps the own ID inside stored codes current. ItemCodeForSave puts the own ID in force into an
 * "E2", "E6" or ANI code and returns it in stored form. UpdateCodesForOwnID walks every item and
 * both PTT-ID records through UpdateCodeForOwnID, which rewrites a code in place only when its
 * text changes.
 */
#include "ui/fivetone/logic/own_id_codes.h"

#include "core/code_helpers.h"
#include "ui/fivetone/logic/five_tone_code_text.h"

namespace zv::fivetone {

namespace {

bool HasOwnIDPrefix(const QString& text)
{
    return text.startsWith(QLatin1String("E2")) || text.startsWith(QLatin1String("E6"));
}

QString AsCodeField(const QString& code)
{
    return code.leftJustified(core::kFiveToneCodeWidth, QLatin1Char(' '), true);
}

void UpdateCodeForOwnID(core::FiveToneItemType& item, const QString& prevID, const QString& newID)
{
    const QString t = item.Code.trimmed();
    // Codes of 0 or 1 characters and data calls are left untouched.
    if (t.size() <= 1 || IsDataCallCode(t))
        return;
    // An "E2" or "E6" code is rebuilt from its prefix and newID, so whatever followed the prefix
    // is dropped.
    QString code = HasOwnIDPrefix(t) ? t.left(2) + newID : core::TrimFixStr(item.Code);
    // The ANI test runs against prevID. For "12345A67890" with prevID 67890 and newID 11111, the
    // result is "12345A11111".
    if (core::CheckFiveToneCode(code, prevID)) {
        const QString calling = Mid5ToneNoE(code, 1, 5);
        if (code.size() == 11)
            code = calling + code.at(5) + newID;
        else if (code.size() == 10)
            code = calling + newID;
    }
    if (code != core::TrimFixStr(item.Code))
        item.Code = AsCodeField(code);
}

}  // namespace

bool IsOwnID(const QString& text)
{
    if (text.size() != 5)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString ItemCodeForSave(const QString& code, const QString& ownID)
{
    const QString t = core::TrimFixStr(code);
    if (t.size() <= 2)
        return code;
    if (IsDataCallCode(t))
        return core::MakeFiveToneCode(t, QStringLiteral("X"));
    QString result = HasOwnIDPrefix(t) ? t.left(2) + ownID : t;
    const QString again = core::TrimFixStr(result);
    // The own part is removed by length: 6 characters for the token, otherwise 5. For
    // "12345SelfID" with ownID 54321, this gives "1234554321" before it is put in stored form.
    if (core::CheckFiveToneCode(again, ownID))
        result = again.chopped(again.endsWith(kSelfIDToken) ? 6 : 5) + ownID;
    return core::GetFiveToneSendCode(result.trimmed(), ownID);
}

void UpdateCodesForOwnID(core::FiveToneDataType& fiveTone, const QString& prevID, const QString& newID)
{
    for (core::FiveToneItemType& item : fiveTone.Items)
        UpdateCodeForOwnID(item, prevID, newID);
    UpdateCodeForOwnID(fiveTone.PTTIDBegin, prevID, newID);
    UpdateCodeForOwnID(fiveTone.PTTIDEnd, prevID, newID);
}

}  // namespace zv::fivetone
