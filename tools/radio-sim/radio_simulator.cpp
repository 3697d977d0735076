/*
 * Plays the radio's side of the line. Receive echoes the input, frames it through the FrameReader,
 * and for each frame the radio answers it applies any matching fault from the fault rules before
 * or after Answer. Answer changes the programming and factory state and the memory. Any frame
 * received after the radio vanished is ignored.
 */
#include "tools/radio-sim/radio_simulator.h"

namespace zv::sim {

namespace {

constexpr char kAck = 0x06;
constexpr char kResend = 0x0A;
constexpr int kPasswordAddress = 0x004C;
constexpr int kPasswordLength = 4;
constexpr int kCalibrationEnd = 0x0010;

bool InMemory(const Frame& frame)
{
    // Address 0x3FF8 with length 8 ends exactly at 0x4000 and is answered; with length 9 it is
    // not.
    return frame.length >= 1 && frame.length <= 16 && frame.address + frame.length <= kMemorySize;
}

QByteArray Corrupted(const Frame& frame, QByteArray reply)
{
    if (frame.kind == FrameKind::Read)
        reply[reply.size() - 2] = char(reply[reply.size() - 2] + 1);  // the checksum
    else
        reply[0] = char(~reply[0]);
    return reply;
}

}  // namespace

RadioSimulator::RadioSimulator()
    : m_memory(FactoryMemory())
{
}

void RadioSimulator::SetPassword(const QByteArray& password)
{
    for (int i = 0; i < kPasswordLength; ++i)
        m_memory[kPasswordAddress + i] = i < password.size() ? uint8_t(password[i]) : 0x00;
}

RadioResponse RadioSimulator::Receive(const QByteArray& bytes)
{
    RadioResponse response;
    if (m_vanished || bytes.isEmpty())
        return response;
    // The echo always comes first and without delay, even for bytes that complete no frame.
    response.output.append({bytes, 0});
    const QList<Frame> frames = m_reader.Append(bytes);
    for (const Frame& frame : frames) {
        // Every frame is recorded, answered or not, up to and including one that makes the radio
        // vanish. Frames after it in the same input are dropped.
        m_frames.append(frame);
        if (!Answers(frame))
            continue;
        const std::optional<Fault> fault = m_faults.Take(frame);
        if (fault == Fault::Vanish) {
            m_vanished = true;
            response.vanish = true;
            break;
        }
        // A Nak replies 0x0A without calling Answer, so memory and mode stay as they were.
        if (fault == Fault::Nak) {
            response.output.append({QByteArray(1, kResend), 0});
            continue;
        }
        const QByteArray reply = Answer(frame);
        // Answer has already run, so a dropped write is still stored and a dropped PROGRAM still
        // enters programming mode; only the reply is lost.
        if (fault == Fault::Drop)
            continue;
        if (fault == Fault::Corrupt)
            response.output.append({Corrupted(frame, reply), 0});
        else
            response.output.append({reply, fault == Fault::Delay ? m_delayMs : 0});
    }
    return response;
}

bool RadioSimulator::Answers(const Frame& frame) const
{
    switch (frame.kind) {
    case FrameKind::Program:
    case FrameKind::Factory:
        return true;
    case FrameKind::Ident:
    case FrameKind::End:
        return m_programming;
    case FrameKind::Read:
        return m_programming && InMemory(frame);
    case FrameKind::Write:
        // The write's start address must be past the calibration block. Because every frame starts
        // its data at address, this keeps any write outside factory mode from reaching
        // 0x0000..0x000F.
        return m_programming && InMemory(frame) && (m_factory || frame.address >= kCalibrationEnd);
    }
    return false;
}

QByteArray RadioSimulator::Answer(const Frame& frame)
{
    switch (frame.kind) {
    case FrameKind::Program:
    case FrameKind::Factory:
        m_programming = true;
        // "PROGRAM" clears factory mode, even when factory mode was entered earlier.
        m_factory = frame.kind == FrameKind::Factory;
        return QByteArrayLiteral("ZV\x06");
    case FrameKind::Ident:
        return IdentReply(m_identity);
    case FrameKind::Read: {
        const auto first = reinterpret_cast<const char*>(m_memory.data()) + frame.address;
        return DataReply(frame.address, QByteArray(first, frame.length));
    }
    case FrameKind::Write:
        return AnswerWrite(frame);
    case FrameKind::End:
        m_programming = false;
        m_factory = false;
        return QByteArray(1, kAck);
    }
    return QByteArray();
}

QByteArray RadioSimulator::AnswerWrite(const Frame& frame)
{
    // "W", hi, lo, len, data, sum, 0x06: the sum covers address, length and data.
    const QByteArray& bytes = frame.bytes;
    // The reader guarantees length + 6 bytes, so for length 2 the sum covers bytes 1..5, and
    // bytes[6] is the checksum.
    const QByteArray summed = bytes.mid(1, 3 + frame.length);
    if (bytes.back() != kAck || uint8_t(bytes[bytes.size() - 2]) != Checksum(summed))
        return QByteArray(1, kResend);
    for (int i = 0; i < frame.length; ++i)
        m_memory[frame.address + i] = uint8_t(bytes[4 + i]);
    m_memoryWritten = true;
    return QByteArray(1, kAck);
}

}  // namespace zv::sim
