/*
 * Builds the list of numbered serial ports from the system's devices and the user's overrides, and
 * answers the port dialogs' and searches' questions from it: whether a port is present, the first
 * port, a bounded array of numbers, and the item list with its selection. ComPortEntries is
 * rebuilt on every call, so each query sees the devices present at that moment. Tests replace the
 * device source through SetSystemSerialDevicesForTest.
 */
#include "link/com_ports.h"

#include "core/combo_lookup.h"
#include "platform/port_names.h"

#include <QFileInfo>
#include <QMap>
#include <QSerialPortInfo>

#include <algorithm>

namespace zv::link {

namespace {

// A function-local static, so the test hook is built on first use whatever the order of static
// initialisation; it stays empty until a test sets it.
std::function<QStringList()>& SystemDevicesSource()
{
    static std::function<QStringList()> source;
    return source;
}

QStringList SystemSerialDevices()
{
    // A set hook wins over QSerialPortInfo; assigning an empty function falls back to the system
    // list.
    if (SystemDevicesSource())
        return SystemDevicesSource()();
    QStringList devices;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports)
        devices.append(info.systemLocation());
    return devices;
}

}  // namespace

void SetSystemSerialDevicesForTest(std::function<QStringList()> devices)
{
    SystemDevicesSource() = std::move(devices);
}

QList<ComPortEntry> ComPortEntries()
{
    QMap<int, QString> byNumber;
    // Keeps the first device seen for each number and drops devices whose number is 0 or less, so
    // of two devices that both map to 3, the one the source lists first is kept.
    for (const QString& device : SystemSerialDevices()) {
        const int number = platform::PortNumber(device);
        if (number > 0 && !byNumber.contains(number))
            byNumber.insert(number, device);
    }
    const QMap<int, QString> overrides = platform::PortOverrides();
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        // A bare name such as pts3 becomes /dev/pts3, while a name with a slash is taken as a full
        // path.
        const QString device = it->contains(QLatin1Char('/')) ? *it : QStringLiteral("/dev/") + *it;
        // An override whose device is missing is skipped, which leaves any system device of that
        // number in place.
        if (QFileInfo::exists(device))
            byNumber.insert(it.key(), device);  // the override names the device of this number
    }
    QList<ComPortEntry> entries;
    // QMap iterates its keys in ascending order, which gives the sorted, duplicate-free list.
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it)
        entries.append({int16_t(it.key()), it.value()});
    return entries;
}

QString ComPortItemText(int number)
{
    return QStringLiteral("COM") + QString::number(number);
}

int16_t ComPortItemNumber(const QString& item)
{
    bool ok = false;
    // Skips the first three characters whatever they are and trims the rest: "COM 12" gives 12,
    // and so does "XYZ12".
    const int number = item.mid(3).trimmed().toInt(&ok);
    // Text that is not a number, or is outside 0..INT16_MAX, gives 0; "COM40000" gives 0.
    return ok && number >= 0 && number <= INT16_MAX ? int16_t(number) : int16_t(0);
}

bool IsComPortExist(int16_t port)
{
    const QList<ComPortEntry> entries = ComPortEntries();
    return std::any_of(entries.cbegin(), entries.cend(), [port](const ComPortEntry& e) { return e.number == port; });
}

int16_t GetFirstComPort()
{
    const QList<ComPortEntry> entries = ComPortEntries();
    return entries.isEmpty() ? int16_t(0) : entries.first().number;
}

int16_t GetComPortList(std::array<int16_t, 256>& list)
{
    const QList<ComPortEntry> entries = ComPortEntries();
    int16_t count = 0;
    for (const ComPortEntry& entry : entries) {
        // Stops at 256 entries; ports beyond that are neither stored nor counted.
        if (count == int16_t(list.size()))
            break;
        list[size_t(count++)] = entry.number;
    }
    return count;
}

ComPortChoice ChooseComPort(int16_t wanted, bool fixedList)
{
    ComPortChoice choice;
    if (fixedList) {
        // The fixed list ignores what is present: it offers every number from 1 to kMaxPortNumber,
        // each with the device platform::PortDevice names for it.
        for (int n = 1; n <= platform::kMaxPortNumber; ++n) {
            choice.items.append(ComPortItemText(n));
            choice.devices.append(platform::PortDevice(n));
        }
    } else {
        for (const ComPortEntry& entry : ComPortEntries()) {
            choice.items.append(ComPortItemText(entry.number));
            choice.devices.append(entry.device);
        }
    }
    if (choice.items.isEmpty())
        return choice;
    // The wanted port's item, else the first item.
    const QString item = core::FindComboText(choice.items, ComPortItemText(wanted));
    // The port is read back from the found item's text, so it equals the wanted port only when
    // that item was found.
    choice.selected = int(choice.items.indexOf(item));
    choice.port = ComPortItemNumber(item);
    return choice;
}

bool HandshakingDropsBinaryBytes(int mode)
{
    return mode == 1 || mode == 3;
}

}  // namespace zv::link
