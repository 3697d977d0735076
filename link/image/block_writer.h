#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "link/image/comm_data.h"

namespace zv::link {

// The stores of one packer into the image. Every store is checked: a value that does not fit its
// byte or bit field, a character that is not one code-page byte, a digit that is not hexadecimal,
// or an address outside the packer's own blocks fails the packer. From the first failure on
// nothing more is written, so the image keeps what was packed before the fault and the fill after.
class BlockWriter {
public:
    BlockWriter(Image& image, std::initializer_list<ImageRange> blocks);

    bool Ok() const { return m_ok; }
    // A check of the packer's own failed (a text that is not a number where one is required).
    void Fail() { m_ok = false; }

    // A value 0..255.
    void Byte(int address, int value);

    // A byte built from bit fields: each value must fit its width; unnamed bits are 0.
    struct Field {
        int value;
        int lowBit;
        int width;
    };
    void Bits(int address, std::initializer_list<Field> fields);

    // Clears the entry's bit of an in-use or scan-skip bitmap (entry n: bit n mod 8 of byte n / 8).
    void ClearMapBit(ImageRange map, int entry);

    // Two hexadecimal digits into one byte, the first in the high nibble: '1', 'f' gives 0x1F.
    void HexPair(int address, QChar high, QChar low);

    // The code-page bytes of the text's characters from address on, then pad bytes up to width.
    // Characters past width are not written: a record's text field holds no more than that.
    void Text(int address, const QString& text, int width, uint8_t pad);

private:
    bool Writable(int address);
    void Store(int address, int value);

    Image& m_image;
    std::vector<ImageRange> m_blocks;
    bool m_ok = true;
};

}  // namespace zv::link
