/*
 * Implements the checked stores of BlockWriter. Every store ends in Writable, which keeps the
 * failure flag, so once that flag is false no store reaches the image.
 */
#include "link/image/block_writer.h"

#include "link/image/image_fields.h"

#include <algorithm>

namespace zv::link {

BlockWriter::BlockWriter(Image& image, std::initializer_list<ImageRange> blocks)
    : m_image(image), m_blocks(blocks)
{
}

// The address must lie inside one of the packer's blocks and inside the image; the result is the
// failure flag, which stays false once set.
bool BlockWriter::Writable(int address)
{
    const bool inside = std::any_of(m_blocks.begin(), m_blocks.end(),
                                    [address](ImageRange block) { return block.Contains(address); });
    if (!inside || address < 0 || address >= kImageSize)
        m_ok = false;
    return m_ok;
}

// A value out of range fails before Writable is asked, so a value such as 256 or -1 is not stored
// at all.
void BlockWriter::Store(int address, int value)
{
    if (value < 0 || value > 0xFF)
        m_ok = false;
    if (Writable(address))
        m_image[address] = uint8_t(value);
}

void BlockWriter::Byte(int address, int value)
{
    Store(address, value);
}

// Each value is shifted to its low bit and added: fields {1, 0, 1} and {2, 2, 2} give 1 + 8 = 9. A
// value too wide for its field fails the writer, so the byte is not stored.
void BlockWriter::Bits(int address, std::initializer_list<Field> fields)
{
    int byte = 0;
    for (const Field& field : fields) {
        if (field.value < 0 || field.value >= (1 << field.width))
            m_ok = false;
        else
            byte += field.value << field.lowBit;
    }
    Store(address, byte);
}

// Entry 10 clears bit 2 of the map's second byte; an entry whose byte falls outside the map fails.
void BlockWriter::ClearMapBit(ImageRange map, int entry)
{
    const int address = map.first + entry / 8;
    if (entry < 0 || !map.Contains(address))
        m_ok = false;
    if (Writable(address))
        m_image[address] &= uint8_t(~(1u << (entry % 8)));
}

void BlockWriter::HexPair(int address, QChar high, QChar low)
{
    const int h = HexDigitValue(high);
    const int l = HexDigitValue(low);
    if (h < 0 || l < 0)
        m_ok = false;
    Store(address, h * 16 + l);
}

void BlockWriter::Text(int address, const QString& text, int width, uint8_t pad)
{
    for (int i = 0; i < width; ++i) {
        if (i >= text.size()) {
            Store(address + i, pad);
            continue;
        }
        Store(address + i, AnsiByte(text.at(i)));  // -1 for a character of two bytes
    }
}

}  // namespace zv::link
