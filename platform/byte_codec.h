#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zv::platform {

// Writes record fields one by one with an explicit byte order.
class ByteWriter {
public:
    void U8(uint8_t v) { m_bytes.append(char(v)); }
    void I16(int16_t v);          // little-endian
    void I16BigEndian(int16_t v); // high byte first
    void I32(int32_t v);          // little-endian
    void Text(const QString& text, int width) ;  // code-page bytes padded with spaces
    void Raw(const QByteArray& bytes, int width); // cut or padded with NUL to width
    int Size() const { return int(m_bytes.size()); }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads record fields one by one; reading past the end gives zeros and sets Overrun().
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes, int offset = 0) : m_bytes(bytes), m_pos(offset) {}
    uint8_t U8();
    int16_t I16();
    int16_t I16BigEndian();
    int32_t I32();
    QString Text(int width);  // code-page text of the whole field, spaces kept
    QByteArray Raw(int width);
    void Skip(int count) { m_pos += count; }
    int Pos() const { return m_pos; }
    bool Overrun() const { return m_overrun; }

private:
    uint8_t Byte();
    QByteArray m_bytes;
    int m_pos;
    bool m_overrun = false;
};

}  // namespace zv::platform
