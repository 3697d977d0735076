#pragma once
#include <QString>
#include <cstdint>

namespace zv::core {

// Small conversions that the dialogs and the radio-image codecs share. Every function
// is total: any text, however short or odd, gives a result.

// A fixed-length text field as shown and compared: the trailing spaces of the whole text go, then
// the text is cut before its first NUL (spaces before that NUL stay).
// "AB\0   " gives "AB"; "AB  \0CD  " gives "AB  ".
QString TrimFixStr(const QString& text);

// The value for 0..255; 255 for a negative value; 0 above 255. The radio image relies on this.
int16_t IntToByte(int16_t value);

// DTMF codes are stored with "E" for "*" and "F" for "#" (case counts; other characters stay).
QString DTMFCodeToText(const QString& code);
QString DTMFTextToCode(const QString& text);

// True when the text is not empty and holds only the decimal digits 0..9: no blank, sign, point
// or exponent.
bool IsDecimalDigits(const QString& text);

// The DTMF own ID as kept and sent: one to three decimal digits (after TrimFixStr), completed on
// the right with "0" to three ("7" gives "700"); anything else gives "000", the empty text, a
// blank, a sign or a decimal point included. Every result packs as three digit bytes.
QString NormalisedDTMFID(const QString& id);

// 5-tone codes as sent: a digit equal to the one sent just before it (the previous character of
// the output) becomes the repeat tone "E". 11 gives 1E, 111 gives 1E1, 1111 gives 1E1E.
//
// MakeFiveToneCode trims the code (TrimFixStr) and, unless previousDigit is "X", marks it as if
// previousDigit had been sent just before; the previous digit itself is not part of the result.
// In a code beginning "E1" (a data code) everything after the eighth character is copied unchanged.
QString MakeFiveToneCode(const QString& code, const QString& previousDigit);
// The marking of an ANI code; an 11-character code keeps its characters 6 and 7 (1-based) unchanged.
// No trimming.
QString AddFiveToneRepeat(const QString& code);
// True when the code (at least 10 characters) ends in the own 5-character ID, plain or marked, or
// in "SelfID"; a code one character longer must have a separator A..F as its character 6.
bool CheckFiveToneCode(const QString& code, const QString& ownID);
// AddFiveToneRepeat of the code when CheckFiveToneCode is true, else MakeFiveToneCode with "X".
QString GetFiveToneSendCode(const QString& code, const QString& ownID);

// 0..15 for "0".."9", "A".."F", "a".."f"; -1 for anything else.
int HexDigitValue(QChar c);

// Two upper-case hexadecimal digits: 10 gives "0A", 255 gives "FF".
QString ByteToHex(uint8_t value);

// Octal digits of the value, left-padded with "0" to at least width: (19, 3) gives "023".
// A negative value is written as its 16-bit pattern (-1 gives "177777").
QString ToOctText(int16_t value, int16_t width);

// The file name of a path: the part after the last "/" or "\"; the whole text when it has neither.
QString GetFileTitle(const QString& path);

// The text's number (read with "." as decimal separator, rounded half to even) when the text is
// numeric and the number fits 32 bits; otherwise the default.
int32_t TextToLongDef(const QString& text, int32_t defaultValue);

}  // namespace zv::core
