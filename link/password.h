#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zv::link {

// The programming password: up to four characters that the radio keeps at 0x004C..0x004F, in the
// block at 0x0040 that every conversation reads right after the identification. The program only
// compares it; it never writes it.

inline constexpr int kPassWordBlock = 0x0040;
inline constexpr int kPassWordOffset = 12;  // in the block's data
inline constexpr int kPassWordLen = 4;

extern QString PassWordInput;  // the password typed last; "" at start, kept for the whole run
extern int16_t PassWordOK;     // -1 when the password dialog was last closed with OK

// The radio's password in the data of the block at 0x0040: its four bytes up to the first 0x00
// or 0xFF, trailing spaces removed. Empty when the radio has none.
QString RadioPassWord(const QByteArray& blockData);

// The reply to the read of the password block, recognised only while that block is awaited
// (CommState 3).
bool IsPassWordReply(const QByteArray& buffer, int echoLen);

// True when the radio in this reply has no password, or exactly PassWordInput (case counts).
bool IsPassWordOK(const QByteArray& buffer, int echoLen);

void ResetPassWord();

}  // namespace zv::link
