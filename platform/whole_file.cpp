#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::platform {

namespace {

QString& RefusingFolder()
{
    static QString folder;
    return folder;
}

// A write past the process's file-size limit raises SIGXFSZ, whose default ends the program and
// all its unsaved work with it; ignored, such a write fails with EFBIG like any failed write.
void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

bool Failed(QString* error, const QString& path, int code)
{
    if (error)
        *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    return false;
}

// One file of a set: where it goes, what it gets and what it had.
struct Target {
    QString path;                   // the file itself, a symbolic link followed
    QByteArray contents;
    std::optional<QByteArray> old;  // its bytes, when it exists
    struct stat oldStat {};
    QString temp;                   // the new file beside it, while there is one
    qint64 written = 0;             // written in place: bytes from the start that hold new contents
    bool shortened = false;         // written in place: cut to the new length
};

// Reads the whole file; 0 or the system's error number.
int ReadAll(const QString& path, QByteArray* bytes)
{
    const int fd = ::open(Native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return code;
        }
        if (n == 0)
            break;
        data.append(buffer, qsizetype(n));
    }
    ::close(fd);
    *bytes = data;
    return 0;
}

// Writes the first count bytes at the start of the file, unbuffered, each write's count checked;
// *done tells how many of them reached the file. 0 or the system's error number.
int WriteFromStart(int fd, const QByteArray& bytes, qint64 count, qint64* done)
{
    *done = 0;
    while (*done < count) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + *done, size_t(count - *done), off_t(*done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        *done += n;
    }
    return 0;
}

// Flushes the file to the disk and checks that it is as long as it must be.
int SyncAndCheckSize(int fd, qint64 size)
{
    if (::fsync(fd) != 0)
        return errno;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    return st.st_size == size ? 0 : EIO;
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);  // the renames last too; a folder that cannot be flushed changes nothing of them
    ::close(fd);
}

// Checks a target before anything is written, and keeps the bytes of an existing file.
int Prepare(Target& t)
{
    QFileInfo info(t.path);
    if (info.isSymLink() && info.exists()) {
        t.path = info.canonicalFilePath();
        info = QFileInfo(t.path);
    }
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir() ? 0 : ENOENT;
    if (info.isDir())
        return EISDIR;
    if (!info.isFile())
        return EINVAL;
    const QByteArray native = Native(t.path);
    if (::stat(native.constData(), &t.oldStat) != 0 || ::access(native.constData(), W_OK) != 0)
        return errno;
    QByteArray old;
    if (const int code = ReadAll(t.path, &old))
        return code;
    t.old = old;
    return 0;
}

bool RefusesNewFiles(const QString& folder)
{
    const QString refusing = RefusingFolder();
    return !refusing.isEmpty() && QFileInfo(refusing).canonicalFilePath() == QFileInfo(folder).canonicalFilePath();
}

// A new file beside the target, with a name of its own; -1 (and errno) when none can be made.
int CreateBeside(Target& t)
{
    const QFileInfo info(t.path);
    if (RefusesNewFiles(info.absolutePath())) {
        errno = EACCES;
        return -1;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName().left(64) + QLatin1Char('.')
                             + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".new");
        const int fd = ::open(Native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            t.temp = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Fills the new file, gives it the old one's owner (where the user may) and mode, flushes it and
// checks its size; closes it in any case.
int WriteBeside(const Target& t, int fd)
{
    qint64 done = 0;
    int code = WriteFromStart(fd, t.contents, t.contents.size(), &done);
    if (code == 0 && t.old) {
        if (::fchown(fd, t.oldStat.st_uid, t.oldStat.st_gid) != 0) {
            // only the administrator may give a file away: the file is then the user's own
        }
        if (::fchmod(fd, t.oldStat.st_mode & 07777) != 0)
            code = errno;
    }
    if (code == 0)
        code = SyncAndCheckSize(fd, t.contents.size());
    if (::close(fd) != 0 && code == 0)
        code = errno;
    return code;
}

void RemoveNewFiles(std::vector<Target>& targets)
{
    for (Target& t : targets) {
        if (!t.temp.isEmpty())
            ::unlink(Native(t.temp).constData());
        t.temp.clear();
    }
}

// Puts back the bytes a failed write in place changed (a file only ever grew before it was cut,
// so this needs no more room than the file had) and its old length.
void PutBack(int fd, const Target& t)
{
    const qint64 count = t.shortened ? t.old->size() : std::min<qint64>(t.written, t.old->size());
    qint64 done = 0;
    WriteFromStart(fd, *t.old, count, &done);
    if (::ftruncate(fd, off_t(t.old->size())) != 0) {
        // a file is only ever cut to a smaller length here, which does not fail
    }
    ::fsync(fd);
}

// The files of a folder that takes no new files: each written over its old bytes, checked, and
// all of them put back when any check fails.
bool WriteInPlace(std::vector<Target>& targets, QString* error, int refusal, const QString& refused)
{
    for (const Target& t : targets)
        if (!t.old)
            return Failed(error, refused, refusal);  // a new file cannot be made there
    std::vector<int> fds;
    int code = 0;
    QString where;
    for (Target& t : targets) {
        const int fd = ::open(Native(t.path).constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            code = errno;
            where = t.path;
            break;
        }
        fds.push_back(fd);
        if ((code = WriteFromStart(fd, t.contents, t.contents.size(), &t.written))) {
            where = t.path;
            break;
        }
    }
    // Flushed and checked at the length they have now, before any is cut to a shorter one.
    for (size_t i = 0; code == 0 && i < fds.size(); ++i) {
        const Target& t = targets[i];
        if ((code = SyncAndCheckSize(fds[i], std::max<qint64>(t.contents.size(), t.old->size()))))
            where = t.path;
    }
    for (size_t i = 0; code == 0 && i < fds.size(); ++i) {
        Target& t = targets[i];
        if (t.contents.size() >= t.old->size())
            continue;
        t.shortened = true;
        code = ::ftruncate(fds[i], off_t(t.contents.size())) != 0 ? errno : SyncAndCheckSize(fds[i], t.contents.size());
        if (code)
            where = t.path;
    }
    if (code)
        for (size_t i = 0; i < fds.size(); ++i)
            PutBack(fds[i], targets[i]);
    for (const int fd : fds)
        ::close(fd);
    return code ? Failed(error, where, code) : true;
}

// Renames the new files over the old ones. Should a rename fail, the files already replaced get
// their old contents back (or go, when they are new), so that the set still belongs together.
bool Commit(std::vector<Target>& targets, QString* error)
{
    for (size_t i = 0; i < targets.size(); ++i) {
        Target& t = targets[i];
        if (::rename(Native(t.temp).constData(), Native(t.path).constData()) != 0) {
            const int code = errno;
            RemoveNewFiles(targets);
            for (size_t j = 0; j < i; ++j) {
                if (targets[j].old)
                    ReplaceFile(targets[j].path, *targets[j].old);
                else
                    ::unlink(Native(targets[j].path).constData());
            }
            return Failed(error, t.path, code);
        }
        t.temp.clear();
    }
    QSet<QString> folders;
    for (const Target& t : targets)
        folders.insert(QFileInfo(t.path).absolutePath());
    for (const QString& folder : folders)
        SyncFolder(folder);
    return true;
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QByteArray bytes;
    if (ReadAll(path, &bytes) != 0)
        return std::nullopt;
    return bytes;
}

bool ReplaceFiles(const std::vector<FileContents>& files, QString* error)
{
    IgnoreFileSizeSignal();
    std::vector<Target> targets;
    for (const FileContents& file : files) {
        Target t;
        t.path = file.path;
        t.contents = file.contents;
        if (const int code = Prepare(t))
            return Failed(error, file.path, code);
        if (std::any_of(targets.begin(), targets.end(), [&](const Target& o) { return o.path == t.path; }))
            return Failed(error, file.path, EINVAL);
        targets.push_back(std::move(t));
    }

    for (Target& t : targets) {
        const int fd = CreateBeside(t);
        if (fd < 0) {
            // The folder takes no new file: the files are written where they are.
            const int refusal = errno;
            RemoveNewFiles(targets);
            return WriteInPlace(targets, error, refusal, t.path);
        }
        if (const int code = WriteBeside(t, fd)) {
            RemoveNewFiles(targets);
            return Failed(error, t.path, code);
        }
    }
    return Commit(targets, error);
}

bool ReplaceFile(const QString& path, const QByteArray& contents, QString* error)
{
    return ReplaceFiles({{path, contents}}, error);
}

void SetFolderRefusingNewFilesForTest(const QString& folder)
{
    RefusingFolder() = folder;
}

}  // namespace zv::platform
