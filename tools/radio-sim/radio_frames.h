#pragma once
#include <QByteArray>
#include <QList>

namespace zv::sim {

// The frames a radio takes from the programming software:
//   "PROGRAM"                       enter programming mode
//   the factory command word        enter programming mode with the calibration block writable
//   0x02                            identification request
//   "R" hi lo len                   read len bytes from address hi * 256 + lo
//   "W" hi lo len data.. sum 0x06   write len bytes (len + 6 bytes in all)
//   "END"                           leave programming mode
enum class FrameKind { Program, Factory, Ident, Read, Write, End };

struct Frame {
    FrameKind kind = FrameKind::Program;
    int address = -1;  // "R" and "W" only
    int length = 0;    // "R" and "W" only: the length byte
    QByteArray bytes;  // the frame as received
};

// The seven capital letters that open the radio's factory mode, unless another word is given. The
// radio keeps its own copy: it is the other end of the line and shares no code with the program.
inline constexpr char kDefaultFactoryWord[] = "FACTORY";

// True for a word that can stand as the factory command word: 7 capital letters, not "PROGRAM", and
// not beginning with "R" or "W" (those bytes begin the read and write frames).
bool IsValidFactoryWord(const QByteArray& word);

// Cuts the received byte stream into frames. A byte that cannot begin a frame, or a write frame
// whose length byte is not 1..16, makes the reader drop everything until the line goes idle (the
// radio cannot tell where the next frame begins); LineIdle() also drops an incomplete frame.
class FrameReader {
public:
    explicit FrameReader(const QByteArray& factoryWord = kDefaultFactoryWord);

    QList<Frame> Append(const QByteArray& bytes);
    void LineIdle();
    void SetFactoryWord(const QByteArray& word) { m_factoryWord = word; }
    const QByteArray& FactoryWord() const { return m_factoryWord; }

private:
    // The length of the frame at the front of the buffer: > 0 complete, 0 incomplete, -1 no frame.
    int FrontFrameLength(FrameKind* kind) const;

    QByteArray m_factoryWord;
    QByteArray m_buffer;
    bool m_discarding = false;
};

// The sum of bytes, modulo 256.
uint8_t Checksum(const QByteArray& bytes);

// The radio's data reply: "W", address hi, lo, the length, the data, the checksum over address,
// length and data, and 0x06.
QByteArray DataReply(int address, const QByteArray& data);

}  // namespace zv::sim
