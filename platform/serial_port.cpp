/*
 * Bytes accumulate in m_buffer and are handed over once, when a feed takes the count from below
 * the threshold to at or above it.
 */
#include "platform/serial_port.h"

namespace zv::platform {

void SerialPort::Output(const QByteArray& bytes)
{
    m_buffer.clear();
    Send(bytes);
}

void SerialPort::Feed(const QByteArray& bytes)
{
    const bool below = m_threshold <= 0 || m_buffer.size() < m_threshold;
    m_buffer.append(bytes);
    if (below && m_threshold > 0 && m_buffer.size() >= m_threshold) {
        const QByteArray all = m_buffer;
        m_buffer.clear();
        emit Received(all);
    }
}

}  // namespace zv::platform
