#pragma once
#include <cstdint>

namespace zv::link {

// The percentage of a transfer at block `address`: (address - start) * 100 / (end - start + 16),
// rounded to the nearest whole number, halves to the even one. A read shows 1 % first at block
// 0x0070 and 100 % at its last block 0x3FF0.
int16_t TransferPercent(int32_t address, int32_t start, int32_t end);

}  // namespace zv::link
