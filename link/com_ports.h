#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

namespace zv::link {

// The serial ports of this computer, as the port dialogs and the port search see them: the
// system's serial devices that have a port number (platform/port_names.h: the numbering rule and
// the user's overrides), and every override whose device exists (a pseudo-terminal, say). Each
// number is listed once, in ascending order; a device without a number is not offered.

struct ComPortEntry {
    int16_t number = 0;
    QString device;
};

QList<ComPortEntry> ComPortEntries();

// A port item reads "COM" and the number; the number of an item is the value of its text after
// the first three characters, 0 when that is not a number.
QString ComPortItemText(int number);
int16_t ComPortItemNumber(const QString& item);

// Whether the port is present.
bool IsComPortExist(int16_t port);
// The first port present, 0 when there is none.
int16_t GetFirstComPort();
// The port numbers present, at most 256; returns how many.
int16_t GetComPortList(std::array<int16_t, 256>& list);

// The list a port dialog shows: the items, the device behind each, the item to select and its
// port number (-1 and 0 when the list is empty). The wanted port is selected when present, else
// the first port. With IsVista the fixed items COM1..COM255 are offered instead.
struct ComPortChoice {
    QStringList items;
    QStringList devices;
    int selected = -1;
    int16_t port = 0;
};
ComPortChoice ChooseComPort(int16_t wanted, bool fixedList);

// Handshaking modes 1 (XON/XOFF) and 3 (RTS/CTS with XON/XOFF) let the serial driver take the
// bytes 0x11 and 0x13 out of the received data, so the radio's binary blocks holding them arrive
// short and are never taken. The port search does not try them; the port dialogs say so.
bool HandshakingDropsBinaryBytes(int mode);

// The system's serial devices (QSerialPortInfo); a test puts its own list in place, or restores
// the system's with an empty function.
void SetSystemSerialDevicesForTest(std::function<QStringList()> devices);

}  // namespace zv::link
