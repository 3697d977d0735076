#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace zv::sim {

// The radio's memory: 16384 bytes at addresses 0x0000..0x3FFF.
inline constexpr int kMemorySize = 0x4000;
using Memory = std::array<uint8_t, kMemorySize>;

// The memory of a radio fresh from the factory: the configuration area holds the fill that an empty
// configuration has (0xFF in the bitmaps of entries in use and in 0x03F0..0x03FF, 0x00 elsewhere),
// the embedded information is blank (no programming password), and the calibration block at 0x0000
// holds mid-scale values (0x80) between the radio's own bytes 0, 1, 14 and 15.
Memory FactoryMemory();

// A memory file holds the 16384 bytes in address order, nothing else. Load fails (and leaves the
// memory alone) for a missing file or one of another size; Save writes the file whole or leaves it
// as it was.
bool LoadMemory(const QString& path, Memory* memory, QString* error);
bool SaveMemory(const QString& path, const Memory& memory, QString* error);

}  // namespace zv::sim
