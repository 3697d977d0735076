/*
 * Builds the byte frames sent to the radio, and computes and checks the one-byte checksum of data
 * frames; WriteFrame is the only builder that fills a checksum.
 */
#include "link/frames.h"

namespace zv::link {

QByteArray ProgramFrame()
{
    return QByteArray(kProgramCommand);
}

QByteArray IdentFrame()
{
    return QByteArray(1, char(kIdentRequest));
}

// Address 0x1234 with length 16 gives 'R', 0x12, 0x34, 0x10.
QByteArray ReadFrame(int address, int length)
{
    QByteArray frame;
    frame.append(char(kReadCommand));
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
    frame.append(char(length));
    return frame;
}

// The checksum slot is filled last, once the closing 0x06 fixes the frame's length. Address 0x0010
// with data 01 02 sums 0x00 + 0x10 + 0x02 + 0x01 + 0x02 = 0x15.
QByteArray WriteFrame(int address, const QByteArray& data)
{
    QByteArray frame;
    frame.append(char(kDataFrame));
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
    frame.append(char(data.size()));
    frame.append(data);
    frame.append(char(0));  // checksum, below
    frame.append(char(kAck));
    SetCheckSum(frame, 1);
    return frame;
}

QByteArray EndFrame()
{
    return QByteArray(kEndCommand);
}

uint8_t CheckSum(const QByteArray& frame, int start)
{
    unsigned sum = 0;
    // A frame shorter than three bytes sums nothing and gives 0.
    for (qsizetype i = start; i <= frame.size() - 3; ++i)
        sum += uint8_t(frame[i]);
    return uint8_t(sum & 0xFF);
}

void SetCheckSum(QByteArray& frame, int start)
{
    if (frame.size() >= 2)
        frame[frame.size() - 2] = char(CheckSum(frame, start));
}

bool IsCheckSumOK(const QByteArray& buffer, int start)
{
    return buffer.size() >= 2 && start >= 0 && uint8_t(buffer[buffer.size() - 2]) == CheckSum(buffer, start);
}

}  // namespace zv::link
