/*
 * Recognises radio replies behind the echo of the sent frame: single-byte ack and resend, the "ZV"
 * answer to "PROGRAM", and data frames checked for address, length, trailing ack and checksum.
 * DataOfReply then slices the data out of a reply these accepted.
 */
#include "link/replies.h"

#include "link/frames.h"
#include "link/link_state.h"

namespace zv::link {

namespace {

uint8_t At(const QByteArray& buffer, qsizetype index)
{
    return uint8_t(buffer[index]);
}

bool IsSingleByteReply(const QByteArray& buffer, int echoLen, uint8_t byte)
{
    // The buffer must end right after that byte: echoLen 7 needs a size of exactly 8.
    return echoLen >= 0 && buffer.size() == echoLen + 1 && At(buffer, echoLen) == byte;
}

// Offsets within a data reply, from its first byte behind the echo.
constexpr int kAddressHigh = 1;
constexpr int kAddressLow = 2;
constexpr int kLength = 3;
constexpr int kData = 4;
constexpr int kMinDataLen = 16;

}  // namespace

bool IsAckReply(const QByteArray& buffer, int echoLen)
{
    return IsSingleByteReply(buffer, echoLen, kAck);
}

bool IsResendReply(const QByteArray& buffer, int echoLen)
{
    return IsSingleByteReply(buffer, echoLen, kResend);
}

bool IsProgramReply(const QByteArray& buffer, int echoLen)
{
    return echoLen >= 0 && buffer.size() == echoLen + kProgramReplyLen && At(buffer, echoLen) == 'Z' &&
           At(buffer, echoLen + 1) == 'V' && At(buffer, echoLen + 2) == kAck;
}

bool IsDataReply(const QByteArray& buffer, int echoLen, int address, int requiredLen)
{
    // The minimum length is checked first, so the header bytes read next lie inside the buffer.
    if (echoLen < 0 || buffer.size() < echoLen + DataFrameLen(kMinDataLen) || At(buffer, echoLen) != kDataFrame)
        return false;
    // The address is big-endian: bytes 0x00 0x40 give 0x0040.
    const int replyAddress = At(buffer, echoLen + kAddressHigh) * 256 + At(buffer, echoLen + kAddressLow);
    const int length = At(buffer, echoLen + kLength);
    if (replyAddress != address || (requiredLen >= 0 && length != requiredLen))
        return false;
    // IsCheckSumOK is given the offset of the address high byte, the first byte after "W".
    return buffer.size() == echoLen + DataFrameLen(length) && At(buffer, buffer.size() - 1) == kAck &&
           IsCheckSumOK(buffer, echoLen + kAddressHigh);
}

bool IsReadReply(const QByteArray& buffer)
{
    return IsDataReply(buffer, EchoLen, CommAddr, ReadBlockLen);
}

// Nothing is checked here; call it only on a buffer that IsDataReply accepted.
QByteArray DataOfReply(const QByteArray& buffer, int echoLen)
{
    const int length = At(buffer, echoLen + kLength);
    return buffer.mid(echoLen + kData, length);
}

}  // namespace zv::link
