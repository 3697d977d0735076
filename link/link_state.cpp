/*
 * Defines the link-state globals with their starting values and the helpers that derive a mode's
 * block range, block length and retry counters. ResetRetryCounts reads CommMode and the block
 * lengths, so it must run after those are set. ResetLinkState returns every global to its start
 * and also resets identification and password.
 */
#include "link/link_state.h"

#include "link/identification.h"
#include "link/password.h"

#include <algorithm>

namespace zv::link {

int32_t CommMode = kModeIdle;
int16_t CommState = kStateIdle;
int32_t EchoLen = 0;
int32_t CommAddr = 0;
int32_t CommStartAddr = 0;
int32_t CommEndAddr = 0;
int32_t ReadBlockLen = 16;
int32_t WriteBlockLen = 16;
int16_t ProgramRetry = 0;
int16_t IdentRetry = 0;
int16_t PassWordRetry = 0;
std::vector<int16_t> BlockRetry;
int16_t TestMode = 0;
int16_t FactoryWrite = 0;
int16_t CalibrationPending = 0;
int16_t ProgressPercent = 0;

namespace {
// The last block address of a read and of a write.
constexpr int32_t kLastBlock = 0x3FF0;
}

bool TransferRangeOf(int32_t mode, TransferRange* range)
{
    switch (mode) {
    case kModeRead:
        *range = {0x0010, kLastBlock};
        return true;
    case kModeWrite:
        *range = {0x0100, kLastBlock};
        return true;
    case kModeEMGRead:
        *range = {0x0010, 0x00FF};
        return true;
    default:
        return false;
    }
}

int32_t BlockLenOf(int32_t mode)
{
    // Every mode other than write uses the read length.
    return mode == kModeWrite ? WriteBlockLen : ReadBlockLen;
}

void ResetRetryCounts()
{
    ProgramRetry = kSendsPerStep;
    IdentRetry = kSendsPerStep;
    PassWordRetry = kSendsPerStep;
    TransferRange range;
    if (!TransferRangeOf(CommMode, &range))
        return;
    // One counter per block, from the first block to the last one the range allows.
    const int32_t len = BlockLenOf(CommMode);
    // Example: a read gives (0x3FF0 - 0x0010) / 16 + 1 = 1023 counters, the embedded-information
    // read (0x00FF - 0x0010) / 16 + 1 = 15.
    const int32_t blocks = (std::min(range.end, kLastBlock) - range.start) / len + 1;
    // std::max keeps a negative count from reaching assign.
    BlockRetry.assign(size_t(std::max(blocks, 0)), kSendsPerStep);
}

void ResetLinkState()
{
    CommMode = kModeIdle;
    CommState = kStateIdle;
    EchoLen = 0;
    CommAddr = CommStartAddr = CommEndAddr = 0;
    ReadBlockLen = WriteBlockLen = 16;
    ProgramRetry = IdentRetry = PassWordRetry = 0;
    BlockRetry.clear();
    TestMode = 0;
    FactoryWrite = 0;
    CalibrationPending = 0;
    ProgressPercent = 0;
    // The identification and password states are reset along with these globals.
    ResetIdentification();
    ResetPassWord();
}

}  // namespace zv::link
