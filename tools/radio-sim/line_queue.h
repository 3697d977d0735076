#pragma once
#include <QByteArray>
#include <QList>
#include <cstdint>

namespace zv::sim {

// The radio side's output line. Chunks wait until their start time; then, with pacing, their bytes
// leave one per byte time, one after the other (the line carries one byte at a time), or, without
// pacing, at once. Times are in nanoseconds of one monotonic clock.
class LineQueue {
public:
    // 0: unpaced. Otherwise the time one byte takes on the line.
    void SetByteTime(int64_t ns) { m_byteTime = ns; }
    int64_t ByteTime() const { return m_byteTime; }

    // Queues bytes that may start leaving at notBefore; chunks with the same start keep their order.
    void Push(const QByteArray& bytes, int64_t notBefore);
    // Takes the bytes that have left by now.
    QByteArray TakeDue(int64_t now);
    // When the next byte leaves, -1 when nothing waits.
    int64_t NextDue() const;
    bool IsEmpty() const { return m_chunks.isEmpty(); }
    void Clear();

private:
    struct Chunk {
        QByteArray bytes;
        int64_t notBefore = 0;
        int sent = 0;
    };
    QList<Chunk> m_chunks;
    int64_t m_byteTime = 0;
    int64_t m_lineFree = 0;  // when the last byte sent has left
};

}  // namespace zv::sim
