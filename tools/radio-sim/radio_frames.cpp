/*
 * Splits the bytes received from the programming software into frames, and builds the radio's
 * checksummed data reply. FrameReader buffers unframed bytes across calls to Append, which asks
 * FrontFrameLength about the front of the buffer until the buffer is empty or holds only an
 * incomplete frame. A byte that starts no frame puts the reader into discarding until LineIdle
 * resets it.
 */
#include "tools/radio-sim/radio_frames.h"

namespace zv::sim {

namespace {
constexpr char kIdentRequest = 0x02;
constexpr int kMaxBlock = 16;
const QByteArray kProgram = QByteArrayLiteral("PROGRAM");
const QByteArray kEnd = QByteArrayLiteral("END");
}  // namespace

bool IsValidFactoryWord(const QByteArray& word)
{
    // Words starting with R or W could never match, because FrontFrameLength takes those first
    // bytes as read and write frames before it searches the command words.
    if (word.size() != 7 || word == kProgram || word.startsWith('R') || word.startsWith('W'))
        return false;
    for (char c : word)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

FrameReader::FrameReader(const QByteArray& factoryWord)
    : m_factoryWord(factoryWord)
{
}

int FrameReader::FrontFrameLength(FrameKind* kind) const
{
    // Append only calls this on a non-empty buffer, so front() always has a byte.
    const char first = m_buffer.front();
    if (first == kIdentRequest) {
        *kind = FrameKind::Ident;
        return 1;
    }
    if (first == 'R') {
        *kind = FrameKind::Read;
        // The length byte is not checked here: the simulator refuses out-of-range reads later,
        // through InMemory.
        return m_buffer.size() >= 4 ? 4 : 0;
    }
    if (first == 'W') {
        *kind = FrameKind::Write;
        if (m_buffer.size() < 4)
            return 0;
        // The length byte alone fixes the frame size, e.g. 0x10 means 16 data bytes, so the frame
        // is complete at 22 bytes. A bad length gives up at once rather than waiting for bytes.
        const int length = uint8_t(m_buffer[3]);
        if (length < 1 || length > kMaxBlock)
            return -1;
        return m_buffer.size() >= length + 6 ? length + 6 : 0;
    }
    const struct {
        const QByteArray& word;
        FrameKind kind;
    } words[] = {{kProgram, FrameKind::Program}, {m_factoryWord, FrameKind::Factory}, {kEnd, FrameKind::End}};
    bool partial = false;
    for (const auto& w : words) {
        // An empty factory word would be a prefix of every buffer, so it is skipped rather than
        // matched.
        if (w.word.isEmpty())
            continue;
        if (m_buffer.startsWith(w.word)) {
            *kind = w.kind;
            return int(w.word.size());
        }
        // A buffer that is still a prefix of some word, such as "PRO", may yet complete, so it
        // counts as incomplete rather than garbage.
        if (w.word.startsWith(m_buffer))
            partial = true;
    }
    return partial ? 0 : -1;
}

QList<Frame> FrameReader::Append(const QByteArray& bytes)
{
    QList<Frame> frames;
    // While discarding, new bytes are thrown away unread, so no frame is found in the middle of a
    // broken one.
    if (m_discarding)
        return frames;
    m_buffer.append(bytes);
    while (!m_buffer.isEmpty()) {
        FrameKind kind {};
        const int length = FrontFrameLength(&kind);
        if (length == 0)
            break;
        if (length < 0) {
            m_buffer.clear();
            m_discarding = true;
            break;
        }
        Frame frame;
        frame.kind = kind;
        frame.bytes = m_buffer.left(length);
        if (kind == FrameKind::Read || kind == FrameKind::Write) {
            // The hi and lo bytes form the address: 0x01, 0x40 gives 0x0140 (320).
            frame.address = uint8_t(frame.bytes[1]) * 256 + uint8_t(frame.bytes[2]);
            frame.length = uint8_t(frame.bytes[3]);
        }
        m_buffer.remove(0, length);
        frames.append(frame);
    }
    return frames;
}

void FrameReader::LineIdle()
{
    m_buffer.clear();
    m_discarding = false;
}

uint8_t Checksum(const QByteArray& bytes)
{
    unsigned sum = 0;
    for (char b : bytes)
        sum += uint8_t(b);
    return uint8_t(sum & 0xFF);
}

QByteArray DataReply(int address, const QByteArray& data)
{
    QByteArray reply;
    reply.append('W');
    reply.append(char(address >> 8));
    reply.append(char(address & 0xFF));
    reply.append(char(data.size()));
    reply.append(data);
    // At this point mid(1) is address, length and data. For 0x0140 with data FF 01, the sum is
    // 1+64+2+255+1 = 323, which is sent as 0x43.
    reply.append(char(Checksum(reply.mid(1))));
    reply.append(char(0x06));
    return reply;
}

}  // namespace zv::sim
