#pragma once
// A disk that fills up, made without the administrator: a forked child whose files may grow only to
// a given size. A write past it fails with EFBIG (the signal SIGXFSZ, which would end the child, is
// ignored), just as a write on a full disk fails with ENOSPC.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/whole_file.h"

namespace zv::test {

inline constexpr qint64 kNoSizeLimit = -1;

// What the child does with SIGXFSZ: ignore it, or leave it at its default (which ends the process)
// for the program under test to deal with.
enum class SizeSignal { Ignored, Default };

// Runs work in a forked child with files limited to sizeLimit bytes (kNoSizeLimit: as the test
// runs) and returns the text work gave back; no value when the child did not end normally. The
// child leaves through _exit, so that nothing of the test process (its temporary folders, its log)
// is touched, and it must not use the test macros: what it finds goes into the text.
inline std::optional<QByteArray> RunInChild(qint64 sizeLimit, const std::function<QByteArray()>& work,
                                            SizeSignal sizeSignal = SizeSignal::Ignored)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, sizeSignal == SizeSignal::Ignored ? SIG_IGN : SIG_DFL);
        if (sizeLimit >= 0) {
            const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(3);
        }
        const QByteArray report = work();
        for (qsizetype sent = 0; sent < report.size();) {  // a pipe knows no file-size limit
            const ssize_t n = ::write(pipeFds[1], report.constData() + sent, size_t(report.size() - sent));
            if (n <= 0)
                ::_exit(4);
            sent += n;
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            report.append(buffer, n);
        else if (errno != EINTR)
            break;
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return report;
}

// A folder that takes no new files, while an existing file in it can still be written: its
// permissions say so, and for the administrator, whom permissions do not stop, the writer is told
// (call this in the child, after the permissions are set by FolderPermissions).
inline void RefuseNewFilesInChild(const QString& folder)
{
    if (::geteuid() == 0)
        platform::SetFolderRefusingNewFilesForTest(folder);
}

// Sets a folder read-only (no new files) for as long as it lives, then writable again.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        ::chmod(m_folder.constData(), 0555);
    }
    ~ReadOnlyFolder() { ::chmod(m_folder.constData(), 0755); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QByteArray m_folder;
};

// A real full disk, for the administrator: a 64 KiB memory filesystem mounted on a new folder for as
// long as it lives. *why says why there is none (not the administrator, or no mount allowed here).
class SmallFilesystem {
public:
    SmallFilesystem(const QString& folder, QString* why) : m_folder(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            *why = QStringLiteral("a filesystem can only be mounted by the administrator");
            return;
        }
        if (!QDir().mkpath(folder)
            || ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            *why = QStringLiteral("no filesystem can be mounted here: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    // Fills what is left of it with a file "filler"; true once a write found no more room.
    bool Fill()
    {
        QFile filler(QFile::decodeName(m_folder) + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

}  // namespace zv::test
