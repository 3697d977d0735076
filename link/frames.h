#pragma once
#include <QByteArray>
#include <cstdint>

namespace zv::link {

// The frames the program sends to the radio. The programming cable returns every byte sent, so
// each reply arrives behind the echo of its frame; the receive threshold of a frame is its own
// length plus the length of its good reply, so a complete answer raises one receive event.
// Addresses go big-endian: high byte first.

inline constexpr char kProgramCommand[] = "PROGRAM";  // opens programming mode
inline constexpr char kEndCommand[] = "END";          // leaves it
inline constexpr uint8_t kIdentRequest = 0x02;
inline constexpr uint8_t kReadCommand = 'R';
inline constexpr uint8_t kDataFrame = 'W';  // a write, and the radio's answer to a read
inline constexpr uint8_t kAck = 0x06;       // done; also the last byte of every good reply
inline constexpr uint8_t kResend = 0x0A;    // the radio asks for the write frame again
inline constexpr uint8_t kIdentMarker = 'I';

// Lengths of the good replies, echo not counted.
inline constexpr int kProgramReplyLen = 3;  // "ZV", 0x06
inline constexpr int kIdentReplyLen = 16;
inline constexpr int kAckReplyLen = 1;
// "W", address high and low, length, the data, checksum, 0x06.
constexpr int DataFrameLen(int dataLen)
{
    return dataLen + 6;
}

QByteArray ProgramFrame();
QByteArray IdentFrame();
// "R", address high, address low, length.
QByteArray ReadFrame(int address, int length);
// "W", address high, address low, length, data, checksum, 0x06; the length is the data's.
QByteArray WriteFrame(int address, const QByteArray& data);
QByteArray EndFrame();

// The checksum of a data frame: the sum of the bytes from `start` to the third-last, modulo 256.
// A sent "W" frame and a received data reply both sum address, length and data (not the leading
// "W" nor the closing 0x06).
uint8_t CheckSum(const QByteArray& frame, int start);
// Stores the checksum in the second-last byte.
void SetCheckSum(QByteArray& frame, int start);
// The second-last byte holds the checksum. False for a buffer too short to hold one.
bool IsCheckSumOK(const QByteArray& buffer, int start);

}  // namespace zv::link
