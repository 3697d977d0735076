#pragma once
#include "tools/radio-sim/fault_rules.h"
#include "tools/radio-sim/radio_frames.h"
#include "tools/radio-sim/radio_identity.h"
#include "tools/radio-sim/radio_memory.h"

#include <QByteArray>
#include <QList>

namespace zv::sim {

// Bytes the radio side puts on the line, after a delay (ms) from the moment they were caused.
struct LineOutput {
    QByteArray bytes;
    int delayMs = 0;
};

// What one piece of received line input makes the radio side do.
struct RadioResponse {
    QList<LineOutput> output;  // in order: the cable's echo first, then the radio's replies
    bool vanish = false;       // the radio and its cable are gone (after the output before it)
};

// A ZV-614 radio and its programming cable, at the byte level, without any I/O of its own.
//
// The cable returns every byte at once. The radio answers:
//   "PROGRAM"            "ZV" 0x06, enters programming mode (and leaves factory mode)
//   factory word         "ZV" 0x06, enters programming mode with the calibration block writable
//   0x02                 the identification (radio_identity.h)
//   "R" hi lo len        the data reply of len bytes (1..16) from that address
//   "W" ... sum 0x06     stores the data and answers 0x06; a frame with a wrong checksum or without
//                        its closing 0x06 is answered 0x0A and not stored
//   "END"                0x06, leaves programming mode
// Outside programming mode it answers only "PROGRAM" and the factory word. It does not answer a
// read or write that runs past 0x3FFF, nor (outside factory mode) a write that touches the
// calibration block 0x0000..0x000F. The programming password is only kept in memory (0x004C..0x004F);
// the radio never checks it: the programming software does.
class RadioSimulator {
public:
    RadioSimulator();

    Memory& memory() { return m_memory; }
    const Memory& memory() const { return m_memory; }
    RadioIdentity& identity() { return m_identity; }

    // Stores a programming password of up to 4 characters at 0x004C..0x004F, padded with 0x00;
    // an empty one means no password.
    void SetPassword(const QByteArray& password);
    void SetFactoryWord(const QByteArray& word) { m_reader.SetFactoryWord(word); }
    void AddFault(const FaultRule& rule) { m_faults.Add(rule); }
    void SetDelayMs(int ms) { m_delayMs = ms; }
    int DelayMs() const { return m_delayMs; }

    RadioResponse Receive(const QByteArray& bytes);
    // The line has been quiet for a while: an incomplete frame is dropped.
    void LineIdle() { m_reader.LineIdle(); }

    // Every frame taken, in order.
    const QList<Frame>& Frames() const { return m_frames; }
    bool InProgrammingMode() const { return m_programming; }
    bool InFactoryMode() const { return m_factory; }
    bool HasVanished() const { return m_vanished; }
    // Set by every stored write, until cleared.
    bool MemoryWritten() const { return m_memoryWritten; }
    void ClearMemoryWritten() { m_memoryWritten = false; }

private:
    bool Answers(const Frame& frame) const;
    QByteArray Answer(const Frame& frame);
    QByteArray AnswerWrite(const Frame& frame);

    Memory m_memory;
    RadioIdentity m_identity;
    FrameReader m_reader;
    FaultRules m_faults;
    QList<Frame> m_frames;
    int m_delayMs = 500;
    bool m_programming = false;
    bool m_factory = false;
    bool m_vanished = false;
    bool m_memoryWritten = false;
};

}  // namespace zv::sim
