#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace zv::ui {

// The batch channel editor's 19 edit items: which of them an apply changes. The ticks live for the
// whole run in BatchFunFlag and from run to run in the item file "BatchFun.ini" in the program
// folder: 19 bytes, byte k the flag of item k (non-zero: ticked), no header.

inline constexpr int kBatchItemCount = 19;
using BatchFunFlags = std::array<uint8_t, kBatchItemCount>;

extern BatchFunFlags BatchFunFlag;  // all 0 until LoadBatchFun

// The item file's bytes and back. A record shorter than 19 bytes gives its flags and 0 for the ones
// it lacks; bytes after the 19th are not read.
BatchFunFlags DecodeBatchFun(const QByteArray& record);
QByteArray EncodeBatchFun(const BatchFunFlags& flags);

// Every flag 1.
void InitBatchFun();

// Once, at start-up: reads the item file into the flags. When there is no such file, every flag
// becomes 1 and the file is written with them. Failures are silent: a file that cannot be read
// leaves the flags as they are, one that cannot be created keeps the 1s for this run.
void LoadBatchFun();

// Writes the flags over the first 19 bytes of the item file, creating it when missing; a longer
// file keeps its tail. False, silently, when it cannot (a folder of that name, a file marked
// read-only, a full disk).
bool WriteBatchFun();

// The tick of an item box for a flag: 1 for any non-zero flag, else 0.
int16_t FlagToCheck(uint8_t flag);

QString BatchFunPath();

// The program-wide state of the channel editors as at program start: the flags all 0.
void ResetBatchFun();

}  // namespace zv::ui
