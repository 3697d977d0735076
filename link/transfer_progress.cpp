/*
 * Gives the percentage reached at a block address, in 64-bit integers, rounding halves to even.
 */
#include "link/transfer_progress.h"

namespace zv::link {

int16_t TransferPercent(int32_t address, int32_t start, int32_t end)
{
    const int64_t span = int64_t(end) - start + 16;
    const int64_t done = (int64_t(address) - start) * 100;
    if (span <= 0 || done <= 0)
        return 0;
    int64_t percent = done / span;
    const int64_t twiceRest = 2 * (done % span);
    // E.g. span 200, done 100: percent 0, twiceRest 200 equals span, 0 is even, result 0.
    if (twiceRest > span || (twiceRest == span && percent % 2 != 0))
        ++percent;
    return int16_t(percent);
}

}  // namespace zv::link
