#pragma once
#include <QByteArray>

namespace zv::link {

// Recognisers of the radio's replies. Each looks only at the bytes behind the echo (from index
// echoLen on; the echo itself is never compared) and demands the exact total length, so a reply
// with a byte too many or too few is not recognised.

// Echo plus exactly 0x06.
bool IsAckReply(const QByteArray& buffer, int echoLen);
// Echo plus exactly 0x0A: the radio asks for the write frame again.
bool IsResendReply(const QByteArray& buffer, int echoLen);
// Echo plus exactly "ZV" and 0x06: the answer to "PROGRAM".
bool IsProgramReply(const QByteArray& buffer, int echoLen);

// A data reply for the block at `address`: "W", address high and low, length n, n data bytes,
// checksum, 0x06, with at least 16 data bytes and exactly n of them. With requiredLen >= 0 the
// length byte must also equal it.
bool IsDataReply(const QByteArray& buffer, int echoLen, int address, int requiredLen = -1);

// The data reply of the conversation's current block (CommAddr, ReadBlockLen) behind the echo of
// the frame sent last (EchoLen).
bool IsReadReply(const QByteArray& buffer);

// The data bytes of an accepted data reply (behind "W", the address and the length).
QByteArray DataOfReply(const QByteArray& buffer, int echoLen);

}  // namespace zv::link
