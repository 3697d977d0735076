#pragma once
#include <QString>

namespace zv::platform {

// Profile (INI) files with the semantics the program expects of them:
// - section and key names compare without regard to case, and around them blanks do not count;
// - a value is trimmed, and one pair of matching quotes around it is removed;
// - a missing file, section or key gives the default;
// - the result is cut to bufferSize - 1 characters (the terminating NUL of a caller's buffer).
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int bufferSize, const QString& path);

// Changes the key in place and keeps every other line of the file as it was; adds the key at the
// end of its section, or the section at the end of the file; creates a missing file.
// Returns false when the file cannot be written whole (the old file then stays as it was).
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path);

// Takes every line of the key out of its section and keeps the rest of the file as it was. A missing
// file, section or key needs no change. Returns false when the file cannot be written whole.
bool RemovePrivateProfileKey(const QString& section, const QString& key, const QString& path);

// The reader's rules for one file, shared with readers that parse a whole file at once:
// the text of the file's bytes (UTF-8, else the legacy single-byte code page; a byte-order mark
// goes), the name in a "[name]" line (null for any other line) and a value as returned.
QString DecodeProfileText(const QByteArray& bytes);
QString ProfileSectionName(const QString& line);
QString ProfileValue(const QString& rawValue);

}  // namespace zv::platform
