/*
 * Provides the factory-fresh memory image and reads and writes memory files of exactly kMemorySize
 * bytes.
 */
#include "tools/radio-sim/radio_memory.h"

#include "platform/whole_file.h"

#include <QFile>
#include <algorithm>

namespace zv::sim {

namespace {
void Fill(Memory& memory, int first, int last, uint8_t value)
{
    // last is inclusive, hence the + 1.
    std::fill(memory.begin() + first, memory.begin() + last + 1, value);
}
}  // namespace

Memory FactoryMemory()
{
    Memory memory {};
    // The whole block is set to 0x80 first, and then the four radio bytes overwrite it.
    Fill(memory, 0x0000, 0x000F, 0x80);
    memory[0x0000] = 0x5A;
    memory[0x0001] = 0x01;
    memory[0x000E] = 0x02;
    memory[0x000F] = 0xA5;
    Fill(memory, 0x0010, 0x00FF, 0x00);
    Fill(memory, 0x0100, 0x01FF, 0xFF);
    Fill(memory, 0x0200, 0x037F, 0x00);
    Fill(memory, 0x0380, 0x039F, 0xFF);
    // This fill runs to the end of memory, so the 0x03F0..0x03FF fill must come after it or be
    // lost.
    Fill(memory, 0x03A0, 0x3FFF, 0x00);
    Fill(memory, 0x03F0, 0x03FF, 0xFF);
    return memory;
}

bool LoadMemory(const QString& path, Memory* memory, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Asking for one byte more than the memory holds lets an oversized file fail the size test
    // instead of being cut short silently.
    const QByteArray bytes = file.read(kMemorySize + 1);
    if (bytes.size() != kMemorySize) {
        *error = QStringLiteral("%1 holds %2 bytes, not %3").arg(path).arg(bytes.size()).arg(kMemorySize);
        return false;
    }
    // The copy happens only after the size test, so a failed load leaves *memory unchanged.
    std::copy(bytes.cbegin(), bytes.cend(), memory->begin());
    return true;
}

bool SaveMemory(const QString& path, const Memory& memory, QString* error)
{
    QString cause;
    if (platform::ReplaceFile(path, QByteArray(reinterpret_cast<const char*>(memory.data()), kMemorySize), &cause))
        return true;
    *error = QStringLiteral("cannot write ") + cause;
    return false;
}

}  // namespace zv::sim
