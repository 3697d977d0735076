#pragma once
#include <QByteArray>
#include <cstdint>

namespace zv::sim {

// What the radio tells about itself when asked (0x02).
struct RadioIdentity {
    QByteArray model = "ZV-614";  // at most 7 characters are sent
    uint8_t bandCode = 0x07;      // sent as it is, whatever its value
    QByteArray version = "V200";  // at most 4 characters are sent
    uint8_t features = 0xF0;      // bit 7 5-tone, bit 6 2-tone, bit 5 DTMF, bit 4 the fourth feature
    bool killed = false;
    bool stunned = false;
};

// The 16-byte identification reply:
//   offset 0       "I"
//   offset 1..7    model, ASCII, padded with 0x00
//   offset 8       band code
//   offset 9..12   version, ASCII, padded with 0x00
//   offset 13      feature bits
//   offset 14      status bits: bit 0 killed, bit 1 stunned
//   offset 15      0x06
QByteArray IdentReply(const RadioIdentity& identity);

}  // namespace zv::sim
