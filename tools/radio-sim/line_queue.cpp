/*
 * Queues chunks in order of their start time and releases their bytes against a nanosecond clock.
 * m_lineFree carries the end time of the last paced byte from one TakeDue call to the next, so
 * paced bytes never overlap on the line.
 */
#include "tools/radio-sim/line_queue.h"

#include <algorithm>

namespace zv::sim {

void LineQueue::Push(const QByteArray& bytes, int64_t notBefore)
{
    if (bytes.isEmpty())
        return;
    // upper_bound places the new chunk after every chunk with an equal start time, which keeps
    // chunks in push order.
    auto at = std::upper_bound(m_chunks.begin(), m_chunks.end(), notBefore,
                               [](int64_t t, const Chunk& c) { return t < c.notBefore; });
    m_chunks.insert(at, Chunk {bytes, notBefore, 0});
}

QByteArray LineQueue::TakeDue(int64_t now)
{
    QByteArray due;
    while (!m_chunks.isEmpty()) {
        Chunk& chunk = m_chunks.front();
        const int64_t start = std::max(m_lineFree, chunk.notBefore);
        if (m_byteTime == 0) {
            if (start > now)
                break;
            // When unpaced, the whole rest of the chunk leaves at once, once its start time has
            // come.
            due.append(chunk.bytes.mid(chunk.sent));
            m_chunks.removeFirst();
            continue;
        }
        // At a byte time of 1041666 ns, a three-byte chunk with notBefore 0 sends its bytes at
        // about 1.04, 2.08 and 3.12 ms.
        const int64_t leaves = start + m_byteTime;
        if (leaves > now)
            break;
        due.append(chunk.bytes[chunk.sent++]);
        m_lineFree = leaves;
        if (chunk.sent == chunk.bytes.size())
            m_chunks.removeFirst();
    }
    return due;
}

int64_t LineQueue::NextDue() const
{
    if (m_chunks.isEmpty())
        return -1;
    return std::max(m_lineFree, m_chunks.front().notBefore) + m_byteTime;
}

void LineQueue::Clear()
{
    m_chunks.clear();
}

}  // namespace zv::sim
