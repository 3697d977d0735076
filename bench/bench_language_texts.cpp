// Language text lookups through the cache of the parsed language file, against a read of the file
// at every lookup (the profile reader, as the lookups worked before the cache). The lookups are
// those the 5-tone settings dialog makes while it loads, in its order. Goal: under 2 µs a lookup
// on average. Reads the language files of the build's program folder.
#include "core/language.h"
#include "platform/profile.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zv;

namespace {

struct Lookup {
    const char* section;
    const char* key;
};

// Captions, list entries and headers of the 5-tone settings dialog, in the order its load asks.
const std::vector<Lookup> kDialogLookups = {
    {"OTHER", "3104"},   {"OPTION", "60052"}, {"OPTION", "60024"}, {"OPTION", "60025"}, {"OPTION", "60072"},
    {"OTHER", "3004"},   {"OPTION", "60061"}, {"OPTION", "60070"}, {"OPTION", "60071"}, {"OPTION", "60057"},
    {"OPTION", "60058"}, {"OPTION", "60059"}, {"OPTION", "60057"}, {"OPTION", "60058"}, {"OPTION", "60059"},
    {"OPTION", "60053"}, {"OPTION", "60062"}, {"OPTION", "60079"}, {"OPTION", "60079"}, {"OPTION", "60079"},
    {"OPTION", "60302"}, {"OPTION", "60303"}, {"OPTION", "60080"}, {"OPTION", "60305"}, {"OPTION", "60081"},
    {"OPTION", "60307"}, {"OPTION", "60308"}, {"OPTION", "60309"}, {"OPTION", "60310"}, {"OPTION", "60311"},
    {"OPTION", "60314"}, {"OPTION", "60315"}, {"OPTION", "60316"}, {"OPTION", "60312"}, {"OPTION", "60062"},
    {"OPTION", "60062"}, {"OPTION", "60062"}, {"OPTION", "60095"}, {"OPTION", "60096"}, {"OPTION", "60070"},
    {"OPTION", "60097"}, {"OPTION", "60306"}, {"OPTION", "60098"}, {"OPTION", "60075"}, {"OPTION", "60074"},
    {"OPTION", "60069"}, {"OPTION", "60093"}, {"OPTION", "60082"}, {"OPTION", "60099"}, {"OTHER", "3102"},
    {"OTHER", "3102"},   {"OTHER", "3102"},   {"OTHER", "3102"},   {"OTHER", "1755"},   {"OTHER", "1755"},
    {"OTHER", "3005"},   {"OPTION", "60057"}, {"OPTION", "60058"}, {"OPTION", "60059"}, {"OPTION", "60085"},
    {"OPTION", "60086"}, {"OPTION", "60087"}, {"OPTION", "60088"},
};

QString Cached(const Lookup& l)
{
    const QString section = QLatin1String(l.section);
    const QString key = QLatin1String(l.key);
    return section == QLatin1String("OTHER") ? core::GetLangText(key.toInt()) : core::GetLangSectionText(section, key);
}

QString Uncached(const Lookup& l)
{
    return platform::GetPrivateProfileString(QLatin1String(l.section), QLatin1String(l.key), QString(), 255,
                                             platform::ProgramPath(core::LangFilePath));
}

// Median over the rounds of the mean time of one lookup of the dialog's list, in microseconds.
template <typename F>
double MicrosecondsPerLookup(int rounds, F lookup)
{
    std::vector<double> means;
    qsizetype sink = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (const Lookup& l : kDialogLookups)
            sink += lookup(l).size();
        means.push_back(double(timer.nsecsElapsed()) / 1e3 / double(kDialogLookups.size()));
    }
    std::sort(means.begin(), means.end());
    return sink < 0 ? 0 : means[means.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("ZV614_HOME")) {
        const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
        qputenv("ZV614_HOME", build.absolutePath().toUtf8());
    }

    core::SelectLanguage(core::kEnglish);
    for (const Lookup& l : kDialogLookups) {
        if (Cached(l) != Uncached(l) || Cached(l).isEmpty()) {
            std::printf("text %s/%s: cached \"%s\", file \"%s\" (is %s there?)\n", l.section, l.key,
                        qPrintable(Cached(l)), qPrintable(Uncached(l)),
                        qPrintable(platform::ProgramPath(core::LangFilePath)));
            return 1;
        }
    }

    // The first load after a language switch parses the file; later loads find it parsed.
    double firstLoad = 0;
    for (int i = 0; i < 21; ++i) {
        core::SelectLanguage(i % 2 ? core::kChinese : core::kEnglish);
        firstLoad += MicrosecondsPerLookup(1, Cached) / 21;
    }
    core::SelectLanguage(core::kEnglish);
    const double cached = MicrosecondsPerLookup(2000, Cached);
    const double uncached = MicrosecondsPerLookup(40, Uncached);

    std::printf("Language text lookup through the cache, %zu lookups of the 5-tone settings dialog:\n",
                kDialogLookups.size());
    std::printf("  cached:   %.2f us a lookup (goal < 2 us)\n", cached);
    std::printf("  uncached: %.2f us a lookup (file read at every lookup), %.0f times the cached lookup\n",
                uncached, uncached / cached);
    std::printf("  first load after a language switch: %.2f us a lookup (parses the file once)\n", firstLoad);
    return 0;
}
