#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace zv::link {

// The state of the conversation with the radio: one set for the whole program, shared by the
// engine, the port search and the factory test-data steps.

// What the conversation does.
enum CommModeValue : int32_t {
    kModeIdle = 0,
    kModeRead = 1,
    kModeWrite = 2,
    kModeEMGRead = 3,  // the embedded production and dealer information only
    kModeSearch = 9,   // the automatic port search has the port
};

// The step of the conversation: what the frame sent last waits for.
enum CommStateValue : int16_t {
    kStateIdle = 0,
    kStateHandshake = 1,     // "PROGRAM" (or the factory command word) sent
    kStateIdent = 2,         // 0x02 sent
    kStatePassWord = 3,      // the block holding the programming password requested
    kStateBlocks = 4,        // "R" or "W" of CommAddr, or a calibration-block frame
    kStateCalibration = 31,  // factory write: the calibration block requested
    kStateRestartEnd = 45,   // "END" before the conversation starts again
    kStateFinalEnd = 69,     // the last "END"
};

extern int32_t CommMode;
extern int16_t CommState;
extern int32_t EchoLen;        // length of the frame sent last: every reply starts with its echo
extern int32_t CommAddr;       // image address of the block being transferred
extern int32_t CommStartAddr;  // first block of the transfer
extern int32_t CommEndAddr;    // last allowed block address of a read
extern int32_t ReadBlockLen;   // data bytes per "R" and "W" frame: 16
extern int32_t WriteBlockLen;

// Sends left for the handshake, the identification, the password block, and each block.
inline constexpr int16_t kSendsPerStep = 3;
extern int16_t ProgramRetry;
extern int16_t IdentRetry;
extern int16_t PassWordRetry;
extern std::vector<int16_t> BlockRetry;

// Factory test mode, decided once at start by the factory test-data steps; and whether the
// current write was opened with the factory command word (cleared by every "PROGRAM").
extern int16_t TestMode;
extern int16_t FactoryWrite;
// A factory write whose calibration block is not written yet: every (re)opening of the
// conversation sends the factory command word until the radio has acknowledged the block.
extern int16_t CalibrationPending;

// The last percentage shown by the progress dialog.
extern int16_t ProgressPercent;

// The transfer ranges by mode: the first block, the last allowed block address, the last block.
struct TransferRange {
    int32_t start;
    int32_t end;
};
// False for a mode that transfers no blocks (idle, port search).
bool TransferRangeOf(int32_t mode, TransferRange* range);

// The block length of a mode's "R" or "W" frames.
int32_t BlockLenOf(int32_t mode);

// Three sends for the handshake, identification and password block; for a read, a write and the
// reading of the embedded information, three for every block of its range. Other modes keep the
// block counters as they are.
void ResetRetryCounts();

// Everything of the link as at start: no conversation, no password given, version "V200",
// 16-byte blocks, no identification yet.
void ResetLinkState();

}  // namespace zv::link
