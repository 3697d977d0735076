#pragma once
#include "tools/radio-sim/radio_frames.h"

#include <QList>
#include <QString>
#include <optional>

namespace zv::sim {

// What happens to the radio's answer to a frame:
//   Drop     the radio acts on the frame, its reply is lost on the line
//   Corrupt  the radio acts on the frame, its reply arrives with the right length but damaged (a data
//            reply with a wrong checksum, any other reply with its first byte inverted)
//   Nak      the radio refuses the frame and answers 0x0A (a write is not stored)
//   Delay    the radio acts on the frame and answers late (by the simulator's delay)
//   Vanish   the radio and its cable go away before answering
enum class Fault { Drop, Corrupt, Nak, Delay, Vanish };

// Which answers a fault hits: answers to frames of one kind, of one address if given, from the
// first-th such answer on, count of them (0: every one from there on).
struct FaultRule {
    Fault fault = Fault::Drop;
    FrameKind kind = FrameKind::Read;
    int address = -1;
    int first = 1;
    int count = 1;
};

// The rule text of the command line: KIND[:ADDRESS][@FIRST][*COUNT|*all], KIND one of program,
// factory, ident, read, write, end; ADDRESS decimal or 0x-hex, for read and write only.
// Examples: "read:0x0120", "write:0x0100*3", "ident@2", "end*all".
std::optional<FaultRule> ParseFaultRule(Fault fault, const QString& text);

// The rules of one radio, with the count of answers each has seen.
class FaultRules {
public:
    void Add(const FaultRule& rule);
    // Counts the answer to frame against every rule and returns the fault of the first rule it
    // falls under, if any.
    std::optional<Fault> Take(const Frame& frame);

private:
    struct Entry {
        FaultRule rule;
        int seen = 0;
    };
    QList<Entry> m_entries;
};

}  // namespace zv::sim
