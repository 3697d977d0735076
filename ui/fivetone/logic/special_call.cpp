/*
 * Builds the special calls of the composer. ComposeSpecialCall assembles the plain text of a data
 * call, ANI code or PTT-ID code from SpecialCallInput, passes it through StoredFiveToneCode, and
 * fills the grid cells with FiveToneKindText and language text 60084. SeparatorValue and
 * SeparatorText convert an ANI separator between its letter and the value the record stores.
 */
#include "ui/fivetone/logic/special_call.h"

#include "core/code_helpers.h"
#include "core/language.h"
#include "ui/fivetone/logic/five_tone_code_text.h"

namespace zv::fivetone {

namespace {

// Each message character as two hexadecimal digits of its character code.
QString MessageHex(const QString& message)
{
    QString hex;
    for (QChar c : message)
        hex += core::ByteToHex(uint8_t(c.toLatin1()));
    return hex;
}

}  // namespace

int MaxDataCallMessage(int kind)
{
    // Kind 0 is a list item; every other kind gets the PTT-ID limit.
    return kind == 0 ? 16 : 8;
}

SpecialCall ComposeSpecialCall(const SpecialCallInput& input)
{
    const bool listItem = input.kind == 0;
    const QString message = input.message.left(MaxDataCallMessage(input.kind));
    // Only a list item carries the token, which is rewritten when the list is saved.
    const QString ownPart = listItem ? QString(kSelfIDToken) : input.ownID;

    QString text;
    SpecialCall call;
    switch (input.type) {
    case SpecialCallType::DataCall:
        // Code "12345" with message "AB" gives "E112345E4142", 12 characters.
        text = QStringLiteral("E1") + input.code + QLatin1Char('E') + MessageHex(message);
        call.kindCell = FiveToneKindText(FiveToneCodeKind::DataCall);
        call.codeCell = input.code + QLatin1Char(' ')
                        + core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60084")) + message;
        break;
    case SpecialCallType::Ani:
        text = input.code + input.separator + ownPart;
        call.kindCell = FiveToneKindText(FiveToneCodeKind::Ani);
        call.codeCell = input.code + input.separator;
        break;
    case SpecialCallType::PttId:
        text = QStringLiteral("E6") + ownPart;
        call.kindCell = FiveToneKindText(FiveToneCodeKind::PttId);
        break;
    }
    call.code = StoredFiveToneCode(text, input.ownID);
    // codeLen is the length of the composed text before storing, so the 6-character token counts
    // in full.
    call.codeLen = int(text.size());
    return call;
}

int16_t SeparatorValue(const QString& separator)
{
    bool ok = false;
    const int value = separator.toInt(&ok, 16);
    // Base 16 also accepts "a".."f", and the size test rejects forms like "0A". "B" gives 11,
    // while "9" or "" gives 0.
    return ok && value >= 10 && value <= 15 && separator.size() == 1 ? int16_t(value) : int16_t(0);
}

QString SeparatorText(int16_t value)
{
    return value >= 10 && value <= 15 ? QString::number(value, 16).toUpper() : QString();
}

}  // namespace zv::fivetone
