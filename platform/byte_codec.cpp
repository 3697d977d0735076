/*
 * Implements ByteWriter and ByteReader on a byte array. Multi-byte integers are built from single
 * bytes in a fixed order, so the layout does not depend on the host. Every read goes through Byte,
 * which checks the bounds.
 */
#include "platform/byte_codec.h"

#include "platform/ansi_text.h"

namespace zv::platform {

void ByteWriter::I16(int16_t v)
{
    // Converting to unsigned first makes -2 write 0xFE then 0xFF.
    const auto u = uint16_t(v);
    U8(uint8_t(u & 0xFF));
    U8(uint8_t(u >> 8));
}

void ByteWriter::I16BigEndian(int16_t v)
{
    const auto u = uint16_t(v);
    U8(uint8_t(u >> 8));
    U8(uint8_t(u & 0xFF));
}

void ByteWriter::I32(int32_t v)
{
    const auto u = uint32_t(v);
    for (int i = 0; i < 4; ++i)
        U8(uint8_t(u >> (8 * i)));
}

void ByteWriter::Text(const QString& text, int width)
{
    m_bytes.append(ToAnsiField(text, width));
}

void ByteWriter::Raw(const QByteArray& bytes, int width)
{
    QByteArray field = bytes.left(width);
    field.append(width - field.size(), '\0');
    m_bytes.append(field);
}

uint8_t ByteReader::Byte()
{
    // The position still advances, so Pos() counts every byte asked for even after an overrun.
    // E.g. I16 at the last byte takes it as the low byte and 0 as the high byte.
    if (m_pos < 0 || m_pos >= m_bytes.size()) {
        m_overrun = true;
        ++m_pos;
        return 0;
    }
    return uint8_t(m_bytes.at(m_pos++));
}

uint8_t ByteReader::U8()
{
    return Byte();
}

int16_t ByteReader::I16()
{
    const uint16_t lo = Byte();
    const uint16_t hi = Byte();
    return int16_t(uint16_t(lo | (hi << 8)));
}

int16_t ByteReader::I16BigEndian()
{
    const uint16_t hi = Byte();
    const uint16_t lo = Byte();
    return int16_t(uint16_t(lo | (hi << 8)));
}

int32_t ByteReader::I32()
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(Byte()) << (8 * i);
    return int32_t(v);
}

QString ByteReader::Text(int width)
{
    return FromAnsi(Raw(width));
}

QByteArray ByteReader::Raw(int width)
{
    QByteArray out;
    out.reserve(width);
    // Each byte goes through Byte, so a field running past the end is filled with NULs.
    for (int i = 0; i < width; ++i)
        out.append(char(Byte()));
    return out;
}

}  // namespace zv::platform
