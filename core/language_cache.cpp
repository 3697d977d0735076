#include "core/language_cache.h"

#include "platform/profile.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <sys/stat.h>

#include <memory>
#include <vector>

namespace zv::core {

namespace {

bool IsAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// ---- The parsed file ----

struct Entry {
    QString key;    // without the blanks around it
    QString value;  // as the reader returns it, before the cut to the buffer
};

// One "[name]" block with its key lines in file order. The reader takes the first block of a
// name and, in it, the first line of a key; names compare without regard to case.
struct Section {
    QString name;
    std::vector<Entry> entries;
    // First entry of each lower-cased key. It answers only while the key asked for and every key
    // of the block are ASCII, where comparing without case is comparing lower cases; beyond ASCII
    // the two differ (the long s equals "s" without regard to case, yet is its own lower case),
    // and the lookup takes the full comparison instead.
    QHash<QString, qsizetype> firstOfKey;
    bool asciiKeys = true;

    void Add(const QString& key, const QString& value)
    {
        asciiKeys = asciiKeys && IsAscii(key);
        const QString lower = key.toLower();
        if (!firstOfKey.contains(lower))
            firstOfKey.insert(lower, qsizetype(entries.size()));
        entries.push_back({key, value});
    }

    const Entry* Find(const QString& key) const
    {
        if (asciiKeys && IsAscii(key)) {
            const auto it = firstOfKey.constFind(key.toLower());
            return it == firstOfKey.cend() ? nullptr : &entries[size_t(*it)];
        }
        for (const Entry& entry : entries)
            if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
                return &entry;
        return nullptr;
    }
};

std::vector<Section> Parse(const QString& text)
{
    std::vector<Section> sections;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString name = platform::ProfileSectionName(line);
        if (!name.isNull()) {
            sections.push_back({name, {}, {}, true});
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (sections.empty() || eq < 0 || line.trimmed().startsWith(QLatin1Char(';')))
            continue;
        sections.back().Add(line.left(eq).trimmed(), platform::ProfileValue(line.mid(eq + 1)));
    }
    return sections;
}

// ---- The cache ----

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

struct LanguageFile {
    QString path;
    std::unique_ptr<QFile> file;  // open while the parse stands for it; none when it could not be read
    struct stat seen {};
    std::vector<Section> sections;

    bool StillCurrent(const QString& wanted) const
    {
        if (!file || wanted != path)
            return false;
        struct stat now {};
        if (::fstat(file->handle(), &now) != 0)
            return false;
        return now.st_nlink > 0 && now.st_size == seen.st_size && SameTime(now.st_mtim, seen.st_mtim)
               && SameTime(now.st_ctim, seen.st_ctim);
    }

    void Load(const QString& wanted)
    {
        path = wanted;
        sections.clear();
        file = std::make_unique<QFile>(wanted);
        // The state is taken before the read, so that a write during the read shows as a change.
        if (!file->open(QIODevice::ReadOnly) || ::fstat(file->handle(), &seen) != 0) {
            file.reset();
            return;
        }
        sections = Parse(platform::DecodeProfileText(file->readAll()));
    }

    const Entry* Find(const QString& section, const QString& key) const
    {
        const QString name = section.trimmed();
        for (const Section& s : sections)
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return s.Find(key.trimmed());
        return nullptr;
    }
};

LanguageFile& Cache()
{
    static LanguageFile cache;
    return cache;
}

LanguageFile& CurrentFile(const QString& path)
{
    LanguageFile& cache = Cache();
    if (!cache.StillCurrent(path))
        cache.Load(path);
    return cache;
}

}  // namespace

QString LanguageFileText(const QString& path, const QString& section, const QString& key, int bufferSize)
{
    const Entry* entry = CurrentFile(path).Find(section, key);
    return entry ? entry->value.left(qMax(0, bufferSize - 1)) : QString();
}

std::optional<QStringList> LanguageFileSections(const QString& path)
{
    const LanguageFile& file = CurrentFile(path);
    if (!file.file)
        return std::nullopt;
    QStringList names;
    for (const Section& section : file.sections)
        names << section.name;
    return names;
}

void DropLanguageFileCache()
{
    Cache() = LanguageFile();
}

}  // namespace zv::core
