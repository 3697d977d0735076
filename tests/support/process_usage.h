#pragma once
// What the process holds of the system right now: resident memory, open files and threads, read
// from /proc/self, and the bytes its allocations hold. The memory tests and the long-session
// benchmark compare these before and after work repeated many times.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime counts the bytes its allocator has handed out and not yet taken back.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace zv::test {

// Qt's shared pool of worker threads (image conversions and the like) starts up to one a processor
// and lets each go after half a minute without work, so their count follows the clock, not the
// work: they are counted apart, and so is the eventfd each holds for its event loop.
inline const QString& PooledThreadName()
{
    static const QString name = QStringLiteral("Thread (pooled)");
    return name;
}

struct ProcessUsage {
    qint64 residentBytes = 0;
    int openFiles = 0;  // without the one each pooled thread holds for its event loop
    int threads = 0;    // without the pooled ones
    int pooledThreads = 0;
};

// One field of /proc/self/status ("VmRSS"), its first number; 0 when it is not there.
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

// The names of the process's threads, as the system shows them.
inline QStringList ThreadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromLocal8Bit(comm.readAll()).trimmed();
    }
    return names;
}

// What the process's open files are: paths, sockets, pipes. The listing itself holds one.
inline QStringList OpenFileNames()
{
    QStringList names;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        char target[4096];
        const ssize_t length = readlink(qPrintable(fds.filePath(fd)), target, sizeof target);
        names << QString::fromLocal8Bit(target, length > 0 ? int(length) : 0);
    }
    return names;
}

inline ProcessUsage CurrentProcessUsage()
{
    ProcessUsage usage;
    usage.residentBytes = ProcessStatusField("VmRSS") * 1024;
    const QStringList threads = ThreadNames();
    usage.pooledThreads = int(threads.count(PooledThreadName()));
    usage.threads = int(threads.size()) - usage.pooledThreads;
    usage.openFiles = int(OpenFileNames().size()) - usage.pooledThreads;
    return usage;
}

// The bytes the program's allocations hold right now: what a test compares before and after work
// repeated many times. Unlike the resident memory, it does not follow where the allocator happens
// to leave its free blocks. Under the address sanitizer, whose allocator keeps its own books, its
// count of live bytes.
inline qint64 LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

}  // namespace zv::test
