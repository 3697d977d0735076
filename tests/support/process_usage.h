#pragma once
// What the process holds of the system right now, read from /proc/self: resident memory, open files
// and threads. The memory tests and the long-session benchmark compare these before and after work
// repeated many times.
#include <QByteArray>
#include <QDir>
#include <QFile>

namespace zv::test {

struct ProcessUsage {
    qint64 residentBytes = 0;
    int openFiles = 0;
    int threads = 0;
};

// One field of /proc/self/status ("VmRSS", "Threads"), its first number; 0 when it is not there.
inline qint64 ProcessStatusField(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

inline ProcessUsage CurrentProcessUsage()
{
    ProcessUsage usage;
    usage.residentBytes = ProcessStatusField("VmRSS") * 1024;
    usage.threads = int(ProcessStatusField("Threads"));
    usage.openFiles = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                          QDir::System).size());
    return usage;
}

}  // namespace zv::test
