#pragma once
#include <QString>
#include <cstdint>

#include "core/code_helpers.h"
#include "link/image/comm_data.h"

namespace zv::link {

// Field helpers shared by the block codecs. Every address is checked against the image: a write
// outside it is refused, a read outside it gives 0.

uint8_t ByteAt(const Image& image, int address);
// Stores value when it is 0..255 and the address lies in the image; false otherwise.
bool PutByte(Image& image, int address, int value);

// In-use bitmaps: entry n (from 0) is bit n % 8 of byte base + n / 8; a set bit marks it empty.
bool EmptyBit(const Image& image, int base, int entry);
void PutEmptyBit(Image& image, int base, int entry, bool empty);

// The code-page byte of one character, or -1 when it takes more (or less) than one byte.
int AnsiByte(QChar c);
// The character of one code-page byte.
QChar AnsiChar(uint8_t byte);
// The first width characters of text, one byte each, then pad up to width. False (and a partial
// write) on a character that takes more than one byte.
bool PutAnsiText(Image& image, int address, const QString& text, int width, uint8_t pad);
// Up to maxBytes characters from address; a byte 0xFF, or 0x00 when nulEnds, ends the text
// with one NUL instead.
QString AnsiTextUntil(const Image& image, int address, int maxBytes, bool nulEnds);

using core::HexDigitValue;  // 0..15 for a hexadecimal digit, -1 for anything else
// Two digits per byte, first in the high nibble: pairCount bytes from the first 2 * pairCount
// characters of digits (the caller pads it). False on a character that is not hexadecimal.
bool PutDigitPairs(Image& image, int address, const QString& digits, int pairCount);
// The two upper-case hexadecimal digits of each of pairCount bytes.
QString DigitPairs(const Image& image, int address, int pairCount);

// A fixed-length record text: cut to width characters or padded with spaces up to it.
QString FixedText(const QString& text, int width);

}  // namespace zv::link
