#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace zv::core {

// The language file, parsed once and kept while it stays the same on disk, so that a lookup costs
// no read. The answer is always the one the profile reader (platform::GetPrivateProfileString,
// empty default) gives for the same file at that moment:
// - a lookup of another path (another language, another program folder) parses that file;
// - every lookup asks the system about the file it holds open (one fstat, no path walk) and parses
//   the file again when its size, its modification time or its status-change time has changed,
//   or when it has no name left (removed, or replaced by another file under its name);
// - a missing or unreadable file gives the empty text, and is tried again at the next lookup.
// Not seen: a symbolic link in the path pointed at another file while the old one stays as it was.
// Single-threaded, like the rest of the program state.
QString LanguageFileText(const QString& path, const QString& section, const QString& key, int bufferSize);

// The names of the file's "[name]" blocks, in file order, through the same cache; no value when the
// file cannot be read.
std::optional<QStringList> LanguageFileSections(const QString& path);

// Forgets the parsed file; the next lookup parses it again.
void DropLanguageFileCache();

}  // namespace zv::core
