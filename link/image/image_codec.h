#pragma once
#include <QString>
#include <cstdint>

namespace zv::link {

// The whole radio image against the program's records: RadioData, the channel table CHData and
// the embedded information EMGData on one side, CommData on the other.

// Packs the records into CommData, which InitCommData has filled, block by block: scan, alarm,
// channels, options, then the signalling blocks and the communication book. The first block that
// fails shows "<packer>Error" (e.g. "SetCommDataByOptionError") and no later block is packed.
// Sets PackOK and returns it.
bool SetCommData();

// Unpacks CommData into the records, every block in turn: channels, scan, alarm, embedded
// information, options, then the signalling blocks and the communication book. Any bytes give
// sound records.
void SetDataByCommData();

// After a read: the radio's band (as its identification reported it) becomes the current band,
// with the limits of its text.
void AdoptRadioBand(int16_t radioBandCode, const QString& radioBandText);

}  // namespace zv::link
