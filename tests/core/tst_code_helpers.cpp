// The code helpers and the list lookups.
#include "core/code_helpers.h"
#include "core/combo_lookup.h"

#include <QLocale>
#include <QtTest>

#include <limits>

using namespace zv::core;

namespace {
// A C string ends at its first NUL, so the NUL is added as a QChar between two Latin-1 pieces;
// that keeps the text after it inside the QString.
QString WithNul(const char* before, const char* after)
{
    return QLatin1String(before) + QChar(0) + QLatin1String(after);
}
}  // namespace

// Each name_data slot fills a table, and QtTest runs the slot of the same name once per row,
// reading that row's columns with QFETCH.
class TstCodeHelpers : public QObject {
    Q_OBJECT

private slots:
    void trimFixStr_data();
    void trimFixStr();
    void intToByte_data();
    void intToByte();
    void dtmf_data();
    void dtmf();
    void makeFiveToneCode_data();
    void makeFiveToneCode();
    void addFiveToneRepeat_data();
    void addFiveToneRepeat();
    void checkFiveToneCode_data();
    void checkFiveToneCode();
    void getFiveToneSendCode_data();
    void getFiveToneSendCode();
    void fiveToneMarkingKeepsLength();
    void byteToHex_data();
    void byteToHex();
    void toOctText_data();
    void toOctText();
    void getFileTitle_data();
    void getFileTitle();
    void textToLongDef_data();
    void textToLongDef();
    void textToLongDefIgnoresUserLocale();

    void findComboText_data();
    void findComboText();
    void getComboText_data();
    void getComboText();
    void getComboItem_data();
    void getComboItem();
    void getComboIndex_data();
    void getComboIndex();
    void addComboItemOnce();
};

// The rows expect the text to be cut at its first NUL. When there is no NUL, only trailing blanks
// (U+0020) are dropped. Leading blanks and tabs stay.
void TstCodeHelpers::trimFixStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("NUL then spaces") << WithNul("AB", "   ") << "AB";
    // Once a NUL is found, nothing else is trimmed: "AB  \0CD  " loses the NUL and everything
    // after it, but keeps the two spaces in front of it.
    QTest::addRow("spaces before NUL stay") << WithNul("AB  ", "CD  ") << "AB  ";
    QTest::addRow("only spaces") << "       " << "";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("only NUL") << QString(QChar(0)) << "";
    QTest::addRow("NUL first") << WithNul("", "AB") << "";
    QTest::addRow("leading spaces stay") << "  AB  " << "  AB";
    QTest::addRow("tab is not a space") << "AB\t" << "AB\t";
    QTest::addRow("NUL padding, no spaces") << QStringLiteral("AB") + QString(3, QChar(0)) << "AB";
}

void TstCodeHelpers::trimFixStr()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Every row calls TrimFixStr once and compares the result with the expected text.
    QCOMPARE(TrimFixStr(text), expected);
}

// The rows describe clamping, not masking. Negative inputs give 255, values above 255 give 0, and
// 0..255 pass through unchanged.
void TstCodeHelpers::intToByte_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addRow("-1") << -1 << 255;
    // -32768 has a low byte of 0, yet the row expects 255, so only the sign decides the result
    // here.
    QTest::addRow("most negative") << -32768 << 255;
    QTest::addRow("0") << 0 << 0;
    QTest::addRow("128") << 128 << 128;
    QTest::addRow("255") << 255 << 255;
    QTest::addRow("256") << 256 << 0;
    // 32767 has a low byte of 255, yet the row expects 0, which confirms that anything above 255
    // maps to 0.
    QTest::addRow("largest") << 32767 << 0;
}

void TstCodeHelpers::intToByte()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    // The rows include the int16_t ends, -32768 and 32767, so the casts keep every row inside the
    // argument's range.
    QCOMPARE(IntToByte(int16_t(value)), int16_t(expected));
}

// E stands for * and F stands for #. Digits and the letters A to D are the same in both forms.
void TstCodeHelpers::dtmf_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addRow("star and hash") << "12E3F" << "12*3#";
    QTest::addRow("every one") << "EEFF" << "**##";
    QTest::addRow("digits and A..D stay") << "0123456789ABCD" << "0123456789ABCD";
    QTest::addRow("empty") << "" << "";
}

void TstCodeHelpers::dtmf()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    // Each row is checked in both directions, so the two conversions must undo each other for
    // every text listed here.
    QCOMPARE(DTMFCodeToText(code), text);
    QCOMPARE(DTMFTextToCode(text), code);
}

// A digit that equals the character just written becomes E. The previous digit counts as written
// in front of the code. Trailing NULs and spaces are trimmed away first.
void TstCodeHelpers::makeFiveToneCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("expected");
    QTest::addRow("repeats") << "11223" << "X" << "1E2E3";
    // "11223" after "1": the first 1 repeats the previous digit and becomes E. The second 1 is
    // compared with that E and stays 1. The second 2 becomes E. The result is "E12E3".
    QTest::addRow("after previous digit") << "11223" << "1" << "E12E3";
    QTest::addRow("previous digit differs") << "11223" << "5" << "1E2E3";
    // Comparison is made with the output, not the input. With "1111", the third 1 follows an E, so
    // it stays 1, and the result is "1E1E" rather than "1EEE".
    QTest::addRow("compares with output") << "1111" << "X" << "1E1E";
    QTest::addRow("three") << "111" << "X" << "1E1";
    QTest::addRow("field is trimmed") << WithNul("1122", "  ") + QStringLiteral("  ") << "X" << "1E2E";
    QTest::addRow("trailing spaces") << "112  " << "X" << "1E2";
    // A data code copies everything after its eighth character.
    QTest::addRow("data code") << "E12345677788" << "X" << "E12345677788";
    QTest::addRow("data code marks its head") << "E1122334455" << "X" << "E1E2E3E4455";
    // In this data code the eighth character, a repeated 6, is still marked E, while the two 7s
    // from the ninth character on are copied as they are.
    QTest::addRow("data code: 8 marked, 9 copied") << "E123456677" << "X" << "E123456E77";
    QTest::addRow("not a data code") << "1234567788" << "X" << "1234567E8E";
    // The "E1" test and the positions are taken with the previous digit in front.
    QTest::addRow("previous digit makes a data code") << "1234567788" << "E" << "1234567788";
    QTest::addRow("previous digit shifts positions") << "E1234567788" << "3" << "E1234567E8E";
    QTest::addRow("empty") << "" << "1" << "";
    QTest::addRow("only spaces") << "   " << "X" << "";
    QTest::addRow("only spaces, previous digit") << "   " << "5" << "";
    // "7" after previous "7" is a repeat, so the single character becomes "E".
    QTest::addRow("one digit") << "7" << "7" << "E";
    // The Part removes one character, taken to be the previous digit.
    QTest::addRow("empty previous digit") << "123" << "" << "23";
}

// MakeFiveToneCode returns the trimmed length. fiveToneMarkingKeepsLength checks this for many
// generated codes.
void TstCodeHelpers::makeFiveToneCode()
{
    QFETCH(QString, code);
    QFETCH(QString, previous);
    QFETCH(QString, expected);
    QCOMPARE(MakeFiveToneCode(code, previous), expected);
}

// The same repeat rule applies here, again compared with the output. No trimming is done. Only an
// 11-character code keeps its sixth and seventh characters as they stand.
void TstCodeHelpers::addFiveToneRepeat_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::addRow("10 characters") << "1111111111" << "1E1E1E1E1E";
    // Eleven 1s: positions 6 and 7 stay 1 instead of E. The eighth then follows a 1, so it becomes
    // E again, giving "1E1E111E1E1".
    QTest::addRow("11: 6 and 7 unchanged") << "11111111111" << "1E1E111E1E1";
    // The sixth character, A, repeats the fifth A but is kept, because position 6 of an
    // 11-character code is never marked.
    QTest::addRow("11: separator repeats") << "1234AA67890" << "1234AA67890";
    QTest::addRow("12 characters") << "111111111111" << "1E1E1E1E1E1E";
    QTest::addRow("no trimming") << "11 " << "1E ";
    QTest::addRow("one") << "7" << "7";
    QTest::addRow("empty") << "" << "";
}

void TstCodeHelpers::addFiveToneRepeat()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(AddFiveToneRepeat(code), expected);
}

// The rows expect true in two cases. The first is a code ending in "SelfID" with 11 characters
// whose sixth is a hex digit A to F in either case. The second is a code whose last five
// characters match a five-character own ID, either at 10 characters or at 11 with such a
// separator.
void TstCodeHelpers::checkFiveToneCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ownID");
    QTest::addColumn<bool>("expected");
    QTest::addRow("SelfID") << "12345SelfID" << "" << true;
    QTest::addRow("SelfID, separator A") << "12345ASelfID" << "" << true;
    QTest::addRow("SelfID, separator F") << "12345FSelfID" << "" << true;
    QTest::addRow("SelfID, separator a (read as hex)") << "12345aSelfID" << "" << true;
    // G is not a hex digit and 9 is not a letter A to F, so neither counts as a separator.
    QTest::addRow("SelfID, separator G") << "12345GSelfID" << "" << false;
    QTest::addRow("SelfID, separator 9") << "123459SelfID" << "" << false;
    QTest::addRow("SelfID, 10 characters") << "1234SelfID" << "" << false;
    QTest::addRow("SelfID, 13 characters") << "12345ABSelfID" << "" << false;
    QTest::addRow("own ID") << "1234567890" << "67890" << true;
    // Own IDs of four or six characters never match, even when they are a tail of the code.
    QTest::addRow("own ID of 4") << "1234567890" << "7890" << false;
    QTest::addRow("own ID of 6") << "1234567890" << "567890" << false;
    QTest::addRow("other ID") << "1234567891" << "67890" << false;
    QTest::addRow("own ID, separator A") << "12345A67890" << "67890" << true;
    QTest::addRow("own ID, separator G") << "12345G67890" << "67890" << false;
    QTest::addRow("own ID, 12 characters") << "12345AB67890" << "67890" << false;
    // The own ID may also appear in its marked form: "11223" sent with repeats is "1E2E3".
    QTest::addRow("own ID marked") << "123451E2E3" << "11223" << true;
    QTest::addRow("own ID plain, repeats") << "1234511223" << "11223" << true;
    // With the fifth character "1" as the previous digit, "11223" marks as "E12E3", as in the
    // makeFiveToneCode row "after previous digit", and that matches.
    QTest::addRow("own ID marked after previous") << "12341E12E3" << "11223" << true;
    // With "2" in front, "11223" marks as "1E2E3", not "E12E3", so this code is not the own ID.
    QTest::addRow("marked with wrong previous") << "12342E12E3" << "11223" << false;
    QTest::addRow("9 characters") << "234567890" << "67890" << false;
    QTest::addRow("empty") << "" << "" << false;
    QTest::addRow("only SelfID") << "SelfID" << "" << false;
}

void TstCodeHelpers::checkFiveToneCode()
{
    QFETCH(QString, code);
    QFETCH(QString, ownID);
    QFETCH(bool, expected);
    QCOMPARE(CheckFiveToneCode(code, ownID), expected);
}

// The expected results match AddFiveToneRepeat's when the own ID matches, and plain repeat marking
// otherwise. A short code is trimmed before marking.
void TstCodeHelpers::getFiveToneSendCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ownID");
    QTest::addColumn<QString>("expected");
    // Only an own-ID code keeps its separator although it repeats the digit before it.
    QTest::addRow("own ID: ANI marking") << "1234AA67890" << "67890" << "1234AA67890";
    // With another ID, the second A repeats the first and becomes E, unlike the own-ID row above.
    QTest::addRow("other ID: plain marking") << "1234AA67891" << "67890" << "1234AE67891";
    // Trailing spaces are dropped: "1123  " becomes "1123", which marks to "1E23".
    QTest::addRow("short code is trimmed") << "1123  " << "67890" << "1E23";
    QTest::addRow("empty") << "" << "" << "";
}

void TstCodeHelpers::getFiveToneSendCode()
{
    QFETCH(QString, code);
    QFETCH(QString, ownID);
    QFETCH(QString, expected);
    QCOMPARE(GetFiveToneSendCode(code, ownID), expected);
}

// Each digit goes out as one tone: the marking never changes the length, for any code, own ID or
// previous digit, including codes around the lengths the rules count (10, 11, 12).
void TstCodeHelpers::fiveToneMarkingKeepsLength()
{
    // "X" is no digit, "1" repeats the patterns' leading 1, and "E" can turn a code into a data
    // code, so all three marking paths are reached.
    const QStringList previousDigits = {QStringLiteral("X"), QStringLiteral("1"), QStringLiteral("E")};
    for (int length = 0; length <= 14; ++length) {
        // The NUL pattern checks trimming. "SelfID" reaches the self-ID rule. "1 " leaves trailing
        // spaces. "E1" starts data codes.
        for (const QString& pattern : {QStringLiteral("1"), QStringLiteral("E1"), QStringLiteral("A"),
                                       QStringLiteral("12"), QStringLiteral("SelfID"), QStringLiteral("1 "),
                                       QString(QChar(0))}) {
            // The pattern is repeated and then cut to the exact length. For example, "E1" at
            // length 5 gives "E1E1E".
            QString code;
            while (code.size() < length)
                code += pattern;
            code.truncate(length);
            const QString label = QStringLiteral("code \"%1\"").arg(code);
            QVERIFY2(AddFiveToneRepeat(code).size() == code.size(), qPrintable(label));
            for (const QString& previous : previousDigits)
                QVERIFY2(MakeFiveToneCode(code, previous).size() == TrimFixStr(code).size(), qPrintable(label));
            for (int idLength = 0; idLength <= 6; ++idLength) {
                // The own ID is taken from the code's own tail. At idLength 5 this can make the
                // own-ID branch match.
                const QString ownID = code.right(idLength);
                const QString sent = GetFiveToneSendCode(code, ownID);
                // Depending on the branch taken, the send code keeps either the full or the
                // trimmed length, so both are accepted.
                QVERIFY2(sent.size() == code.size() || sent.size() == TrimFixStr(code).size(), qPrintable(label));
            }
        }
    }
}

// The rows expect two upper-case hex digits, with a leading zero below 16: 10 gives "0A".
void TstCodeHelpers::byteToHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::addRow("0") << 0 << "00";
    QTest::addRow("10") << 10 << "0A";
    QTest::addRow("16") << 16 << "10";
    QTest::addRow("171") << 171 << "AB";
    QTest::addRow("255") << 255 << "FF";
}

void TstCodeHelpers::byteToHex()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(ByteToHex(uint8_t(value)), expected);
}

// The value is written in octal and padded with leading zeros up to the width. It is never cut. A
// width of 0 or below adds no padding.
void TstCodeHelpers::toOctText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    // 19 is 2×8+3, which is "23" in octal and "023" with width 3.
    QTest::addRow("DCS 023") << 19 << 3 << "023";
    QTest::addRow("511") << 511 << 3 << "777";
    QTest::addRow("8") << 8 << 3 << "010";
    QTest::addRow("0") << 0 << 3 << "000";
    QTest::addRow("wider value is not cut") << 512 << 3 << "1000";
    QTest::addRow("width 0") << 0 << 0 << "0";
    QTest::addRow("negative width") << 5 << -2 << "5";
    // -1 is written as its 16-bit pattern, 65535, which is 177777 in octal.
    QTest::addRow("negative value: 16-bit pattern") << -1 << 3 << "177777";
}

void TstCodeHelpers::toOctText()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(ToOctText(int16_t(value), int16_t(width)), expected);
}

// The title is whatever follows the last slash or backslash, whichever comes later. A path that
// ends in a separator gives an empty title.
void TstCodeHelpers::getFileTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::addRow("backslash") << "C:\\data\\new.dat" << "new.dat";
    QTest::addRow("slash") << "/home/user/new.dat" << "new.dat";
    QTest::addRow("no folder") << "new.dat" << "new.dat";
    QTest::addRow("last is backslash") << "/home/user\\new.dat" << "new.dat";
    QTest::addRow("last is slash") << "C:\\data/new.dat" << "new.dat";
    QTest::addRow("ends in separator") << "/home/user/" << "";
    QTest::addRow("root") << "/" << "";
    QTest::addRow("empty") << "" << "";
}

void TstCodeHelpers::getFileTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(GetFileTitle(path), expected);
}

// The rows expect the whole text, blanks around it ignored, to be read as a C-locale number and
// then rounded half to even. Anything unreadable, or outside int32_t after rounding, gives the
// default.
void TstCodeHelpers::textToLongDef_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");
    QTest::addRow("number") << "12" << 0 << 12;
    QTest::addRow("blanks around") << " -3 " << 0 << -3;
    QTest::addRow("empty") << "" << 7 << 7;
    QTest::addRow("blank") << "   " << 7 << 7;
    QTest::addRow("not numeric") << "abc" << 7 << 7;
    QTest::addRow("number then letters") << "12ab" << 7 << 7;
    // 1.5 rounds to 2, and 2.5 also rounds to 2, the even neighbour.
    QTest::addRow("decimal point") << "1.5" << 0 << 2;
    QTest::addRow("half to even") << "2.5" << 0 << 2;
    QTest::addRow("comma is no separator") << "1,5" << 9 << 9;
    QTest::addRow("exponent") << "1e3" << 0 << 1000;
    QTest::addRow("largest") << "2147483647" << 0 << std::numeric_limits<int32_t>::max();
    QTest::addRow("smallest") << "-2147483648" << 0 << std::numeric_limits<int32_t>::min();
    QTest::addRow("above 32 bits") << "2147483648" << 5 << 5;
    QTest::addRow("below 32 bits") << "-2147483649" << 5 << 5;
    // 2147483647.5 rounds half to even up to 2147483648, which no longer fits in int32_t, so the
    // default 5 comes back.
    QTest::addRow("rounds out of 32 bits") << "2147483647.5" << 5 << 5;
    QTest::addRow("huge") << "1e400" << 4 << 4;
    QTest::addRow("nan") << "nan" << 4 << 4;
    QTest::addRow("inf") << "inf" << 4 << 4;
}

void TstCodeHelpers::textToLongDef()
{
    QFETCH(QString, text);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);
    QCOMPARE(TextToLongDef(text, defaultValue), int32_t(expected));
}

// The German locale uses a comma as its decimal separator, so these rows check that the user's
// locale has no effect on parsing.
void TstCodeHelpers::textToLongDefIgnoresUserLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int32_t point = TextToLongDef(QStringLiteral("1.5"), -1);
    const int32_t comma = TextToLongDef(QStringLiteral("1,5"), -1);
    // The locale is restored before either QCOMPARE runs. A failing QCOMPARE returns at once, and
    // would otherwise leave the German default set for the test slots that follow.
    QLocale::setDefault(before);
    QCOMPARE(point, 2);
    QCOMPARE(comma, -1);
}

// An exact, case-sensitive match returns that item. Any other text falls back to the first item,
// and an empty list gives an empty text.
void TstCodeHelpers::findComboText_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QStringList list = {QStringLiteral("Off"), QStringLiteral("Low"), QStringLiteral("High")};
    QTest::addRow("found") << list << "Low" << "Low";
    QTest::addRow("case counts") << list << "low" << "Off";
    QTest::addRow("trailing space counts") << list << "Low " << "Off";
    QTest::addRow("empty text") << list << "" << "Off";
    QTest::addRow("empty list") << QStringList() << "Low" << "";
}

void TstCodeHelpers::findComboText()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FindComboText(list, text), expected);
}

// An index that is negative, or at or past the end, falls back to the first item. An empty list
// gives an empty text.
void TstCodeHelpers::getComboText_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    const QStringList list = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::addRow("in range") << list << 2 << "c";
    QTest::addRow("past the end") << list << 5 << "a";
    QTest::addRow("just past the end") << list << 3 << "a";
    QTest::addRow("negative") << list << -1 << "a";
    QTest::addRow("empty list") << QStringList() << 0 << "";
}

void TstCodeHelpers::getComboText()
{
    QFETCH(QStringList, list);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(GetComboText(list, int16_t(index)), expected);
}

// An out-of-range index falls back to the item at defaultIndex. If that index is also out of
// range, the result is an empty text.
void TstCodeHelpers::getComboItem_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<QString>("expected");
    const QStringList list = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::addRow("in range") << list << 1 << 2 << "b";
    QTest::addRow("past the end: default") << list << 3 << 2 << "c";
    QTest::addRow("negative: default") << list << -1 << 1 << "b";
    QTest::addRow("default out of range too") << list << 7 << 9 << "";
    QTest::addRow("negative default") << list << -1 << -1 << "";
    QTest::addRow("empty list") << QStringList() << 0 << 0 << "";
}

void TstCodeHelpers::getComboItem()
{
    QFETCH(QStringList, list);
    QFETCH(int, index);
    QFETCH(int, defaultIndex);
    QFETCH(QString, expected);
    // The index comes before the list here, unlike in GetComboText.
    QCOMPARE(GetComboItem(int16_t(index), list, int16_t(defaultIndex)), expected);
}

// The result is the first matching index, so with "b" listed twice it is 1. A text missing from
// the list gives 0, not the default. Only an empty text or an empty list gives the default.
void TstCodeHelpers::getComboIndex_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<int>("expected");
    const QStringList list = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")};
    QTest::addRow("found") << list << "b" << -1 << 1;
    QTest::addRow("not in the list: 0") << list << "x" << -1 << 0;
    QTest::addRow("case counts") << list << "B" << -1 << 0;
    QTest::addRow("empty text: default") << list << "" << -1 << -1;
    // An empty text returns the default even though the list holds an empty item at 0.
    QTest::addRow("empty text, though listed: default") << QStringList{QString(), QStringLiteral("a")} << "" << 5 << 5;
    QTest::addRow("empty list: default") << QStringList() << "a" << 3 << 3;
}

void TstCodeHelpers::getComboIndex()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);
    QFETCH(int, defaultIndex);
    QFETCH(int, expected);
    QCOMPARE(GetComboIndex(list, text, int16_t(defaultIndex)), int16_t(expected));
}

// An item is appended only if the same text is not already there. Case counts, so "com1" is added
// beside "COM1", and the first-seen order is kept.
void TstCodeHelpers::addComboItemOnce()
{
    QStringList list;
    AddComboItemOnce(list, QStringLiteral("COM1"));
    AddComboItemOnce(list, QStringLiteral("COM2"));
    AddComboItemOnce(list, QStringLiteral("COM1"));
    AddComboItemOnce(list, QStringLiteral("com1"));
    QCOMPARE(list, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("com1")}));
}

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCodeHelpers)
#include "tst_code_helpers.moc"
