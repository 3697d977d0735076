#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace zv::platform {

// Whole files: every file the program writes is either written whole or left exactly as it was.
//
// A file is written as a new file beside it, each write's count checked, then flushed to the disk
// and its size checked, and only then renamed over the old one: a full disk or a file-size limit
// fails the write and leaves the old file (or no file) as it was, never a cut or empty one.
// Where the folder takes no new files, an existing file is written in place instead, with the same
// checks; when any of them fails, the bytes it had are written back.

// The whole contents of a file, read at once; no value when it cannot be read (or does not exist).
std::optional<QByteArray> ReadWholeFile(const QString& path);

struct FileContents {
    QString path;
    QByteArray contents;
};

// Replaces each file by its contents, all of them or none: every file is written and checked
// before any is replaced, and when one cannot be written none changes and no new file is left
// behind. A file that exists must be a file the user may write; a symbolic link is followed. The
// cause of a failure, in the system's words, goes to *error.
bool ReplaceFiles(const std::vector<FileContents>& files, QString* error = nullptr);
bool ReplaceFile(const QString& path, const QByteArray& contents, QString* error = nullptr);

// For tests: while set, no new file can be made in that folder, as if its permissions forbade it
// (which they never do for the administrator). Empty: every folder as the system has it.
void SetFolderRefusingNewFilesForTest(const QString& folder);

}  // namespace zv::platform
