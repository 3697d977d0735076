#pragma once
#include <array>
#include <cstdint>

namespace zv::link {

// The radio's memory: 16384 bytes, exchanged with the radio in blocks of 16.
inline constexpr int kImageSize = 0x4000;
inline constexpr int kBlockSize = 16;
using Image = std::array<uint8_t, kImageSize>;

// The program's copy of the radio's memory, filled and read only during a conversation.
extern Image CommData;

}  // namespace zv::link
