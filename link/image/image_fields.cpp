/*
 * Reads and writes single fields of the radio image: bytes, bits of in-use bitmaps, code-page text
 * and codes stored two hexadecimal digits to a byte. Byte, text and digit writes all go through
 * PutByte, so an address outside the image or a value outside 0..255 makes the writer return
 * false. The multi-byte writers stop at the first byte that fails and leave the bytes before it
 * written. Reads outside the image give 0, and PutEmptyBit ignores an address outside it.
 */
#include "link/image/image_fields.h"

#include "core/code_helpers.h"
#include "platform/ansi_text.h"

namespace zv::link {

namespace {
bool InImage(int address)
{
    return address >= 0 && address < kImageSize;
}
}  // namespace

uint8_t ByteAt(const Image& image, int address)
{
    return InImage(address) ? image[size_t(address)] : 0;
}

bool PutByte(Image& image, int address, int value)
{
    if (!InImage(address) || value < 0 || value > 255)
        return false;
    image[size_t(address)] = uint8_t(value);
    return true;
}

bool EmptyBit(const Image& image, int base, int entry)
{
    // Example: entry 10 is bit 2 of byte base + 1.
    return (ByteAt(image, base + entry / 8) >> (entry % 8)) & 1;
}

void PutEmptyBit(Image& image, int base, int entry, bool empty)
{
    const int address = base + entry / 8;
    if (!InImage(address))
        return;
    const auto mask = uint8_t(1u << (entry % 8));
    uint8_t& byte = image[size_t(address)];
    // Only this entry's bit changes; the other seven entries sharing the byte keep theirs.
    byte = empty ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

int AnsiByte(QChar c)
{
    const QByteArray bytes = platform::ToAnsi(QString(c));
    // A character the code page cannot give as exactly one byte yields -1, which PutByte then
    // refuses.
    return bytes.size() == 1 ? uint8_t(bytes.at(0)) : -1;
}

QChar AnsiChar(uint8_t byte)
{
    const QString text = platform::FromAnsi(QByteArray(1, char(byte)));
    return text.isEmpty() ? QChar(QChar::ReplacementCharacter) : text.at(0);
}

bool PutAnsiText(Image& image, int address, const QString& text, int width, uint8_t pad)
{
    for (int i = 0; i < width; ++i) {
        // Past the end of text the pad byte is written; an unencodable character gives -1, so the
        // write stops there.
        const int byte = i < text.size() ? AnsiByte(text.at(i)) : pad;
        if (!PutByte(image, address + i, byte))
            return false;
    }
    return true;
}

QString AnsiTextUntil(const Image& image, int address, int maxBytes, bool nulEnds)
{
    QString text;
    for (int i = 0; i < maxBytes; ++i) {
        const uint8_t byte = ByteAt(image, address + i);
        // The terminator becomes one QChar(0) in the result; when none appears within maxBytes, no
        // NUL is added.
        if (byte == 0xFF || (nulEnds && byte == 0x00)) {
            text += QChar(0);
            break;
        }
        text += AnsiChar(byte);
    }
    return text;
}

bool PutDigitPairs(Image& image, int address, const QString& digits, int pairCount)
{
    for (int i = 0; i < pairCount; ++i) {
        const int high = 2 * i < digits.size() ? HexDigitValue(digits.at(2 * i)) : -1;
        const int low = 2 * i + 1 < digits.size() ? HexDigitValue(digits.at(2 * i + 1)) : -1;
        // A missing or non-hex digit gives -1 and ends the write, so digits must hold at least 2 *
        // pairCount characters; "1A" with pairCount 1 stores 0x1A.
        if (high < 0 || low < 0 || !PutByte(image, address + i, high * 16 + low))
            return false;
    }
    return true;
}

QString DigitPairs(const Image& image, int address, int pairCount)
{
    QString text;
    for (int i = 0; i < pairCount; ++i)
        text += core::ByteToHex(ByteAt(image, address + i));
    return text;
}

QString FixedText(const QString& text, int width)
{
    QString fixed = text.left(width);
    // left() keeps the count at or below width, so the pad count is never negative; "AB" with
    // width 4 gives "AB" and two spaces.
    fixed.append(QString(width - fixed.size(), QLatin1Char(' ')));
    return fixed;
}

}  // namespace zv::link
