/*
 * Turns 5-tone codes between their stored form and what the code list shows. ShowFiveToneCode
 * trims an item's code and classifies it: data call first, then an ANI code as core's
 * CheckFiveToneCode sees it against the own ID, then the "E6" prefix. It builds the code cell with
 * Mid5ToneNoE, DataCallMessage or CodeToLength, and FiveToneKindText fills the kind cell.
 * StoredFiveToneCode goes the other way, passing a data call straight to MakeFiveToneCode so it
 * never reaches the ANI handling.
 */
#include "ui/fivetone/logic/five_tone_code_text.h"

#include "core/code_helpers.h"
#include "core/language.h"

namespace zv::fivetone {

namespace {

const QChar kRepeat = QLatin1Char('E');
constexpr int kDataCallHead = 8;  // "E1", the called code, "E"

}  // namespace

QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen)
{
    QString result;
    for (int i = 0; i < rLen; ++i) {
        // rStart counts from 1, so ("1E1E2", 1, 5) reads indexes 0..4, and the "E" at index 1
        // takes rStr[0], which is '1'.
        const int at = rStart - 1 + i;  // 0-based position in rStr
        if (at < 0 || at >= rStr.size())
            continue;
        const QChar c = rStr.at(at);
        // The character before an "E" is read from rStr itself, not from the result built so far.
        result += (c == kRepeat && at > 0) ? rStr.at(at - 1) : c;
    }
    return result;
}

bool IsDataCallCode(const QString& text)
{
    return text.size() >= kDataCallHead && text.startsWith(QLatin1String("E1"));
}

QString StoredFiveToneCode(const QString& code, const QString& ownID)
{
    if (IsDataCallCode(core::TrimFixStr(code)))
        return core::MakeFiveToneCode(code, QStringLiteral("X"));
    return core::GetFiveToneSendCode(code, ownID);
}

QString DataCallMessage(const QString& text)
{
    QString message;
    // Pairs start after the 8-character head, and the test at + 1 < size drops an odd last digit.
    // For "E112345E4142", 0x41 and 0x42 give "AB".
    for (int at = kDataCallHead; at + 1 < text.size(); at += 2) {
        const int high = core::HexDigitValue(text.at(at)), low = core::HexDigitValue(text.at(at + 1));
        // A negative digit value marks a non-hexadecimal character. The test below checks the
        // digits before it trusts code.
        const int code = high * 16 + low;
        // Only the characters the composer can write come back as they were; anything else would
        // put a control character or a stray byte into the grid.
        message += (high < 0 || low < 0 || code < 0x20 || code > 0x7E) ? QLatin1Char('?') : QChar(code);
    }
    return message;
}

QString FiveToneKindText(FiveToneCodeKind kind)
{
    switch (kind) {
    case FiveToneCodeKind::DataCall:
        return core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60073"));
    case FiveToneCodeKind::PttId:
        return QStringLiteral("PTTID");
    case FiveToneCodeKind::Ani:
        return QStringLiteral("ANI");
    case FiveToneCodeKind::Ordinary:
        break;
    }
    // An ordinary code gets an empty kind cell.
    return {};
}

QString CodeToLength(const QString& code, int codeLen)
{
    // ("123", 5) gives "123EE", and ("1234567", 5) gives "12345".
    return code.left(codeLen).leftJustified(codeLen, kRepeat);
}

FiveToneCodeShow ShowFiveToneCode(const core::FiveToneItemType& item, const QString& ownID)
{
    const QString t = core::TrimFixStr(item.Code);
    FiveToneCodeShow show;
    if (t.size() > 1 && IsDataCallCode(t)) {
        show.kind = FiveToneCodeKind::DataCall;
        // The cell is the called code with repeat tones undone, eight spaces, language text 60084
        // and the decoded message.
        show.codeCell = Mid5ToneNoE(t, 3, 5) + QString(8, QLatin1Char(' '))
                        + core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60084"))
                        + DataCallMessage(t);
    } else if (t.size() > 1 && core::CheckFiveToneCode(t, ownID)) {
        // An ANI code wins over a PTT-ID prefix, never over a data call.
        show.kind = FiveToneCodeKind::Ani;
        show.codeCell = Mid5ToneNoE(t, 1, 5);
        // In an 11- or 12-character code that does not end in the token, the sixth character is
        // the separator. "12345A67890" shows "12345A", while "12345SelfID" has 11 characters and
        // shows only "12345".
        if ((t.size() == 11 || t.size() == 12) && !t.endsWith(kSelfIDToken))
            show.codeCell += t.at(5);
    } else if (t.size() >= 6 && t.startsWith(QLatin1String("E6"))) {
        // A PTT-ID code leaves the code cell empty.
        show.kind = FiveToneCodeKind::PttId;
    } else {
        show.codeCell = CodeToLength(t, item.CodeLen);
    }
    show.kindCell = FiveToneKindText(show.kind);
    return show;
}

}  // namespace zv::fivetone
