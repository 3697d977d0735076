/*
 * Small text and number helpers for record fields: trimming fixed-width text, the DTMF code
 * mapping, 5-tone send codes, hex and octal text, and tolerant integer parsing. The 5-tone
 * builders share AppendMarked, which replaces a character equal to the one just emitted with the
 * repeat tone 'E'. CheckFiveToneCode decides whether a code already ends in the own ID, and
 * GetFiveToneSendCode chooses between AddFiveToneRepeat and MakeFiveToneCode on that answer.
 */
#include "core/code_helpers.h"

#include "core/records/dtmf_record.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace zv::core {

namespace {

const QChar kRepeat = QLatin1Char('E');
const QLatin1String kSelfID("SelfID");

// The 5-tone separator: the character read as a hexadecimal number gives 10..15.
bool IsSeparator(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}

// Appends c, or the repeat tone when c equals the last character sent.
void AppendMarked(QString& out, QChar c)
{
    // The comparison uses the character emitted last, which may already be 'E'. So "1111" becomes
    // "1E1E": each '1' after an 'E' differs from it again.
    out += (!out.isEmpty() && c == out.back()) ? kRepeat : c;
}

}  // namespace

QString TrimFixStr(const QString& text)
{
    qsizetype end = text.size();
    // Trailing spaces are dropped first, then the text is cut at its first NUL: "AB\0CD  " gives
    // "AB".
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    QString result = text.left(end);
    const qsizetype nul = result.indexOf(QChar(0));
    if (nul >= 0)
        result.truncate(nul);
    return result;
}

int16_t IntToByte(int16_t value)
{
    // Values outside 0..255 become the opposite end: -1 gives 255, 256 gives 0.
    if (value < 0)
        return 255;
    if (value > 255)
        return 0;
    return value;
}

bool IsDecimalDigits(const QString& text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString NormalisedDTMFID(const QString& id)
{
    const QString digits = TrimFixStr(id);
    // An empty, non-digit or overlong ID gives "000". A valid one is padded on the right with '0'.
    if (!IsDecimalDigits(digits) || digits.size() > kDTMFIDWidth)
        return QStringLiteral("000");
    return digits.leftJustified(kDTMFIDWidth, QLatin1Char('0'));
}

QString DTMFCodeToText(const QString& code)
{
    QString text = code;
    // The inverse of DTMFTextToCode: the codes 'E' and 'F' are shown as '*' and '#'.
    text.replace(QLatin1Char('E'), QLatin1Char('*'));
    text.replace(QLatin1Char('F'), QLatin1Char('#'));
    return text;
}

QString DTMFTextToCode(const QString& text)
{
    QString code = text;
    code.replace(QLatin1Char('*'), QLatin1Char('E'));
    code.replace(QLatin1Char('#'), QLatin1Char('F'));
    return code;
}

QString MakeFiveToneCode(const QString& code, const QString& previousDigit)
{
    if (code.isEmpty())
        return {};
    // "X" means there is no previous digit. Otherwise that digit is put in front, so the first
    // code digit can repeat it, and it is removed at the end. Example: previous "1" and code "12"
    // build "1E2", which returns "E2".
    const bool withPrevious = previousDigit != QLatin1String("X");
    const QString s = withPrevious ? previousDigit + TrimFixStr(code) : TrimFixStr(code);
    if (s.isEmpty())
        return {};
    // A code beginning "E1" keeps its positions from 9 on unmarked, so repeated characters there
    // are sent as they stand.
    const bool dataCode = s.startsWith(QLatin1String("E1"));
    QString out = s.left(1);
    for (qsizetype i = 1; i < s.size(); ++i) {
        // The Part counts positions from 1: a data code copies from position 9 on.
        if (dataCode && i + 1 > 8)
            out += s.at(i);
        else
            AppendMarked(out, s.at(i));
    }
    if (withPrevious)
        out.remove(0, 1);  // one character, as the Part says: the previous digit
    return out;
}

QString AddFiveToneRepeat(const QString& code)
{
    if (code.isEmpty())
        return {};
    // Only an 11-character code gets the unmarked positions 6 and 7. Codes of every other length
    // are marked throughout.
    const bool ani = code.size() == 11;
    QString out = code.left(1);
    for (qsizetype i = 1; i < code.size(); ++i) {
        // Positions 6 and 7 (from 1) of an 11-character code go out unchanged.
        if (ani && (i + 1 == 6 || i + 1 == 7))
            out += code.at(i);
        else
            AppendMarked(out, code.at(i));
    }
    return out;
}

bool CheckFiveToneCode(const QString& code, const QString& ownID)
{
    const qsizetype length = code.size();
    if (length < 10)
        return false;
    // From here on the code has at least 10 characters, so position 6 and the character before
    // the last five exist.
    const QChar sixth = code.at(5);
    // A code ending in SelfID needs no own ID. It is accepted with 11 characters, or with 12 when
    // position 6 is a separator.
    if (code.endsWith(kSelfID)) {
        if (length == 11)
            return true;
        return length == 12 && IsSeparator(sixth);
    }
    if (ownID.size() != 5)
        return false;
    const QString last5 = code.right(5);
    const QString before = code.mid(length - 6, 1);
    // The last five characters must equal the own ID as written, with repeats marked from scratch,
    // or with repeats continued from the character just before them.
    if (last5 != ownID && last5 != MakeFiveToneCode(ownID, QStringLiteral("X"))
        && last5 != MakeFiveToneCode(ownID, before))
        return false;
    if (length == 10)
        return true;
    return length == 11 && IsSeparator(sixth);
}

QString GetFiveToneSendCode(const QString& code, const QString& ownID)
{
    return CheckFiveToneCode(code, ownID) ? AddFiveToneRepeat(code) : MakeFiveToneCode(code, QStringLiteral("X"));
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString ByteToHex(uint8_t value)
{
    // Two upper-case hex digits: 10 gives "0A".
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString ToOctText(int16_t value, int16_t width)
{
    // Negative values are written as their 16-bit pattern: -1 gives "177777".
    return QString::number(uint16_t(value), 8).rightJustified(width, QLatin1Char('0'));
}

QString GetFileTitle(const QString& path)
{
    // Both separators count. With neither present, lastIndexOf gives -1 and the whole path is
    // returned.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

int32_t TextToLongDef(const QString& text, int32_t defaultValue)
{
    const auto number = platform::ParseNumber(text);
    if (!number)
        return defaultValue;
    const double rounded = platform::RoundHalfEven(*number);
    // The number is rounded half to even first. A result outside the int32 range gives the default
    // instead of overflowing the cast.
    if (rounded < double(std::numeric_limits<int32_t>::min()) || rounded > double(std::numeric_limits<int32_t>::max()))
        return defaultValue;
    return int32_t(rounded);
}

}  // namespace zv::core
