#pragma once
#include <QString>
#include <optional>

namespace zv::platform {

// The line settings of a serial port, as the program writes them: "9600,N,8,1" is
// baud rate, parity (N none, E even, O odd, M mark, S space), data bits (5..8) and stop bits (1 or 2).
struct LineSettings {
    int baudRate = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
};

// No value when the text is not of that form; the parity letter may be lower case.
std::optional<LineSettings> ParseLineSettings(const QString& text);

// Bits on the wire for one byte: the start bit, the data bits, the parity bit if any, the stop bits.
int BitsPerByte(const LineSettings& settings);

}  // namespace zv::platform
