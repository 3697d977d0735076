/*
 * Reads and edits INI-style profile files line by line, so each untouched line is written back as
 * it was. ReadLines decodes and splits the file, KeyOfLine and ProfileSectionName classify each
 * line, and the writers rejoin the lines with the file's own line ending before passing the bytes
 * to ReplaceFile.
 */
#include "platform/profile.h"

#include "platform/whole_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace zv::platform {

namespace {

bool ReadLines(const QString& path, QStringList* lines, QString* newline)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = DecodeProfileText(file.readAll());
    *newline = text.contains(QLatin1String("\r\n")) || !text.contains(QLatin1Char('\n'))
                   ? QStringLiteral("\r\n") : QStringLiteral("\n");
    *lines = text.split(QLatin1Char('\n'));
    for (QString& line : *lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // A final newline leaves one empty piece after the split; dropping it keeps the writers from
    // adding a blank line.
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

bool KeyOfLine(const QString& line, QString* key, QString* value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    // Only the first "=" separates, so a value may contain "="; a line starting with ";" is a
    // comment even when it holds "=".
    if (eq < 0 || line.trimmed().startsWith(QLatin1Char(';')))
        return false;
    *key = line.left(eq).trimmed();
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

bool SameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int bufferSize, const QString& path)
{
    // Example: bufferSize 5 keeps at most 4 characters; a bufferSize of 0 or less keeps none, the
    // default included.
    const int room = qMax(0, bufferSize - 1);
    QString result = defaultValue;
    QStringList lines;
    QString newline;
    if (ReadLines(path, &lines, &newline)) {
        bool inSection = false;
        for (const QString& line : lines) {
            const QString name = ProfileSectionName(line);
            if (!name.isNull()) {
                // Only the first section with the name is searched; a key in a later section of
                // the same name is not found.
                if (inSection)
                    break;
                inSection = SameName(name, section);
                continue;
            }
            QString k, v;
            if (inSection && KeyOfLine(line, &k, &v) && SameName(k, key)) {
                result = ProfileValue(v);
                break;
            }
        }
    }
    return result.left(room);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path)
{
    QStringList lines;
    QString newline = QStringLiteral("\r\n");
    if (QFile::exists(path) && !ReadLines(path, &lines, &newline))
        return false;

    const QString entry = key.trimmed() + QLatin1Char('=') + value;
    int sectionAt = -1;
    int insertAt = -1;  // after the last non-blank line of the section
    bool done = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        const QString name = ProfileSectionName(lines[i]);
        if (!name.isNull()) {
            if (sectionAt >= 0)
                break;
            if (SameName(name, section)) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        QString k;
        if (KeyOfLine(lines[i], &k, nullptr) && SameName(k, key)) {
            // The key keeps its spelling from the file, and any leading blanks of the old line are
            // dropped.
            lines[i] = k + QLatin1Char('=') + value;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Blank lines do not move insertAt, so a new key lands before the blank lines that
            // separate this section from the next.
            insertAt = i + 1;
        }
    }
    if (!done) {
        if (sectionAt >= 0) {
            lines.insert(insertAt, entry);
        } else {
            // A blank line separates the new section from the text above it.
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QString());
            lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
            lines.append(entry);
        }
    }

    // The output always ends with one line ending and is encoded as UTF-8, whatever encoding the
    // file was read in.
    return ReplaceFile(path, lines.join(newline).toUtf8() + newline.toUtf8());
}

bool RemovePrivateProfileKey(const QString& section, const QString& key, const QString& path)
{
    QStringList lines;
    QString newline;
    if (!QFile::exists(path))
        return true;
    if (!ReadLines(path, &lines, &newline))
        return false;
    bool inSection = false;
    const qsizetype before = lines.size();
    // inSection carries over from line to line, and every section with the name counts, so a key
    // listed in two such sections is removed from both.
    lines.removeIf([&](const QString& line) {
        const QString name = ProfileSectionName(line);
        if (!name.isNull()) {
            inSection = SameName(name, section);
            return false;
        }
        QString k;
        return inSection && KeyOfLine(line, &k, nullptr) && SameName(k, key);
    });
    // When nothing was removed, the file is not rewritten.
    if (lines.size() == before)
        return true;
    return ReplaceFile(path, lines.join(newline).toUtf8() + newline.toUtf8());
}

QString DecodeProfileText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Any invalid UTF-8 sequence switches the whole file to windows-1252, or to Latin-1 when that
    // codec is not available.
    if (utf8.hasError()) {
        QStringDecoder legacy("windows-1252");
        text = legacy.isValid() ? legacy(bytes) : QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString ProfileSectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return QString();
    const int close = t.indexOf(QLatin1Char(']'));
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

QString ProfileValue(const QString& rawValue)
{
    const QString value = rawValue.trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        // Only a matching pair counts: "'abc'" gives abc, while "\"abc'" and a lone quote stay as
        // they are.
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace zv::platform
