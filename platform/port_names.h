#pragma once
#include <QMap>
#include <QString>

namespace zv::platform {

// Port numbers ("COM<n>") and the serial devices behind them.
//
// The rule:   COM1..COM8   -> /dev/ttyS0..7       (on-board ports)
//             COM9..COM24  -> /dev/ttyUSB0..15    (USB serial adapters)
//             COM25..COM40 -> /dev/ttyACM0..15    (USB modem-class adapters)
// Overrides:  $XDG_CONFIG_HOME/ZV614/ports.ini, section [ports], keys "COM<n>" (n = 1..255) holding a
//             device path, e.g. "COM3=/dev/pts/4". An override wins over the rule, so any device, a
//             pseudo-terminal included, can stand as a numbered port.

inline constexpr int kMaxPortNumber = 255;

// The overrides file (it need not exist).
QString PortOverridesFile();

// The overrides by port number; keys that are not "COM<n>" with n in 1..kMaxPortNumber, and empty
// values, are left out. Key case does not count.
QMap<int, QString> PortOverrides();

// Writes (or, with an empty device, removes) the override of one port; other keys stay.
bool SetPortOverride(int portNumber, const QString& device);

// The device of a port number: its override, else the rule; "" when the number has neither.
QString PortDevice(int portNumber);

// The port number of a device ("/dev/ttyUSB0" or "ttyUSB0"): the lowest number whose device it is,
// 0 when none. A device that the rule numbers but whose number an override took has no number.
int PortNumber(const QString& device);

}  // namespace zv::platform
