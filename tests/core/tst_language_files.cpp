// Guards the two shipped language files, data/language/english.ini and chinese.ini, against the
// program's sources: every text the code asks for by a literal ID must be there, non-empty, in both
// languages and in the section it is read from; and the two files must carry the same keys.
//
// The sources scanned are the *.cpp and *.h files under platform/, core/, link/, ui/, print/ and app/
// (the folders that exist). A text counts as asked for when a source holds one of these patterns
// (comments are not told apart from code: an ID named there is asked for as well):
//   1. GetLangText(1503)                                              -> OTHER, 1503
//   2. GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("9001"), ...)  -> MSG, 9001
//      also with QLatin1String(...), QString(...) or plain "..." literals, any section name
//   3. a numeric caption or tag written as a literal, resolved later by ApplyFormLanguage:
//      SetTag(control, QStringLiteral("1041")), addMenu(QStringLiteral("1000")),
//      addAction(QStringLiteral("1006"), ...) (or as the text after an icon),
//      setToolTip(QStringLiteral("1041"))                            -> OTHER, the number
// An ID computed at run time (GetLangText(1202 + value)) is not seen by the scan: its range is
// declared in tests/core/computed_text_ids.h and asked for as a whole.

#include "core/language.h"
#include "tests/core/computed_text_ids.h"
#include "tests/support/test_home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

using namespace zv;

namespace {

const QStringList kLanguageFiles = {QStringLiteral("english.ini"), QStringLiteral("chinese.ini")};

// One text the code asks for: "SECTION/key", with the files that ask for it.
using TextRefs = QMap<QString, QStringList>;

QString RefName(const QString& section, const QString& key)
{
    return section.toUpper() + QLatin1Char('/') + key;
}

// A string literal, bare or wrapped in one call such as QStringLiteral(...) or QLatin1String(...).
QString Literal(const QString& inner)
{
    return QString::fromLatin1(R"((?:[A-Za-z_][\w:]*\s*\(\s*)?u?"%1"(?:_s|_L1)?\s*\)?)").arg(inner);
}

// The texts one source asks for, by the three patterns of the header comment.
QSet<QString> TextsAskedFor(const QString& source)
{
    static const QRegularExpression byId(QString::fromLatin1(R"(\bGetLangText\s*\(\s*(\d+)\s*\))"));
    static const QRegularExpression bySection(QString::fromLatin1(R"(\bGetLangSectionText\s*\(\s*%1\s*,\s*%2)")
                                                  .arg(Literal(QString::fromLatin1(R"(([^"\\]*))")),
                                                       Literal(QString::fromLatin1(R"(([^"\\]*))"))));
    static const QRegularExpression byCaption(
        QString::fromLatin1(R"(\b(?:SetTag\s*\([^;"]*?,|addMenu\s*\(|addAction\s*\((?:[^;"]*?,)?|setToolTip\s*\()\s*%1)")
            .arg(Literal(QString::fromLatin1(R"((\d+))"))));

    QSet<QString> refs;
    for (auto it = byId.globalMatch(source); it.hasNext();)
        refs.insert(RefName(QStringLiteral("OTHER"), QString::number(it.next().captured(1).toInt())));
    for (auto it = bySection.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        refs.insert(RefName(m.captured(1).trimmed(), m.captured(2).trimmed()));
    }
    for (auto it = byCaption.globalMatch(source); it.hasNext();)
        refs.insert(RefName(QStringLiteral("OTHER"), QString::number(it.next().captured(1).toInt())));
    return refs;
}

// The sources' texts and those of the declared ranges of computed IDs.
TextRefs ScanSources(int* filesScanned)
{
    TextRefs refs;
    for (const test::ComputedTextIds& range : test::kComputedTextIds)
        for (int id = range.first; id <= range.last; ++id)
            refs[RefName(QLatin1String(range.section), QString::number(id))].append(QLatin1String(range.askedBy));
    *filesScanned = 0;
    const QDir root(test::SourceFile(QString()));
    for (const char* folder : {"platform", "core", "link", "ui", "print", "app"}) {
        const QString path = root.filePath(QLatin1String(folder));
        if (!QFileInfo(path).isDir())
            continue;
        QDirIterator it(path, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            ++*filesScanned;
            for (const QString& ref : TextsAskedFor(QString::fromUtf8(f.readAll())))
                refs[ref].append(root.relativeFilePath(file));
        }
    }
    return refs;
}

// A language file as written in the source tree: its sections (upper case) with their keys and
// values in file order, and whatever in it breaks the shape the files are to have.
struct LanguageFile {
    QMap<QString, QMap<QString, QString>> sections;
    QStringList faults;
};

LanguageFile ReadLanguageFile(const QString& name)
{
    LanguageFile result;
    QFile f(test::SourceFile(QStringLiteral("data/language/") + name));
    if (!f.open(QIODevice::ReadOnly)) {
        result.faults << QStringLiteral("cannot be read");
        return result;
    }
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        result.faults << QStringLiteral("is not UTF-8");
    if (text.startsWith(QChar(0xFEFF)))
        result.faults << QStringLiteral("starts with a byte-order mark");
    if (!text.endsWith(QLatin1String("\r\n")))
        result.faults << QStringLiteral("does not end with CR LF");

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1Char(';')))
        result.faults << QStringLiteral("does not start with a comment line");
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString at = QStringLiteral("line %1").arg(i + 1);
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            result.faults << at + QStringLiteral(": line end other than CR LF");
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            section = t.mid(1, t.size() - 2).trimmed().toUpper();
            if (result.sections.contains(section))
                result.faults << at + QStringLiteral(": section [%1] again").arg(section);
            result.sections[section];
            continue;
        }
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0 || section.isEmpty()) {
            result.faults << at + QStringLiteral(": neither a comment, a section nor a key in a section");
            continue;
        }
        const QString key = t.left(eq).trimmed().toUpper();
        if (result.sections[section].contains(key))
            result.faults << at + QStringLiteral(": key %1/%2 again").arg(section, key);
        result.sections[section].insert(key, t.mid(eq + 1).trimmed());
    }
    return result;
}

}  // namespace

class TestLanguageFiles : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { core::ResetLanguage(); }

    void scannerRecognisesPatterns_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* name, const char* source, const QStringList& expected) {
            QTest::newRow(name) << QString::fromUtf8(source) << expected;
        };
        row("GetLangText", "x = GetLangText(1503);", {"OTHER/1503"});
        row("GetLangText blanks", "GetLangText( 20 )", {"OTHER/20"});
        row("GetLangText variable", "GetLangText(id); GetLangText(1202 + v)", {});
        row("section QStringLiteral", R"(GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("9001")))",
            {"MSG/9001"});
        row("section QLatin1String", R"(core::GetLangSectionText(QLatin1String("msg"), QLatin1String("900C"), 512))",
            {"MSG/900C"});
        row("section plain", R"(GetLangSectionText("OPTION", "60024"))", {"OPTION/60024"});
        row("section variable key", R"(GetLangSectionText(QStringLiteral("MSG"), key))", {});
        row("SetTag", R"(platform::SetTag(ui->item(2), QStringLiteral("1041"));)", {"OTHER/1041"});
        row("addMenu", R"(menuBar()->addMenu(QStringLiteral("1000"));)", {"OTHER/1000"});
        row("addAction", R"(file->addAction(QStringLiteral("1006"), this, &QWidget::close);)", {"OTHER/1006"});
        row("addAction after icon", R"(bar->addAction(QIcon(), QStringLiteral("1042"));)", {"OTHER/1042"});
        row("setToolTip", R"(button->setToolTip(QStringLiteral("1041"));)", {"OTHER/1041"});
        row("text captions", R"(addAction(QStringLiteral("&Copy")); setToolTip(u"Status"_s); SetTag(x, y);)", {});
        row("several", R"(GetLangText(101); GetLangText(102); SetTag(this, "5052");)",
            {"OTHER/101", "OTHER/102", "OTHER/5052"});
    }

    void scannerRecognisesPatterns()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, expected);
        QStringList found = TextsAskedFor(source).values();
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    // The scan reaches the sources at all: OK and Cancel (SetOKCancelCaption) and the interface font
    // (ApplyFormLanguage) are asked for by every build of the program.
    void scanFindsTheProgramsTexts()
    {
        int files = 0;
        const TextRefs refs = ScanSources(&files);
        QVERIFY2(files > 0, qPrintable(QStringLiteral("no source found under ") + test::SourceFile(QString())));
        for (const char* ref : {"OTHER/20", "OTHER/21", "OTHER/101", "OTHER/102"})
            QVERIFY2(refs.contains(QLatin1String(ref)), ref);
        for (const test::ComputedTextIds& range : test::kComputedTextIds)
            QVERIFY2(range.first <= range.last, range.askedBy);
    }

    void everyTextTheCodeAsksForExists_data()
    {
        QTest::addColumn<int>("langIndex");
        QTest::newRow("english.ini") << int(core::kEnglish);
        QTest::newRow("chinese.ini") << int(core::kChinese);
    }

    // Read through the program's own lookup, from a program folder holding the shipped files.
    void everyTextTheCodeAsksForExists()
    {
        QFETCH(int, langIndex);
        int files = 0;
        const TextRefs refs = ScanSources(&files);
        test::TestHome home;
        core::SelectLanguage(int16_t(langIndex));

        QStringList missing;
        for (auto it = refs.cbegin(); it != refs.cend(); ++it) {
            const QString section = it.key().section(QLatin1Char('/'), 0, 0);
            const QString key = it.key().section(QLatin1Char('/'), 1);
            const QString text = section == QLatin1String("OTHER")
                                     ? core::GetLangText(key.toInt())
                                     : core::GetLangSectionText(section, key, section == QLatin1String("MSG") ? 512 : 255);
            if (text.isEmpty())
                missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value().join(QStringLiteral(", ")));
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("missing or empty in %1: %2")
                                .arg(core::LangFilePath, missing.join(QStringLiteral("; ")))));
    }

    void fileShape_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kLanguageFiles)
            QTest::newRow(qPrintable(name)) << name;
    }

    void fileShape()
    {
        QFETCH(QString, name);
        const LanguageFile file = ReadLanguageFile(name);
        QVERIFY2(file.faults.isEmpty(), qPrintable(name + QLatin1Char(' ') + file.faults.join(QStringLiteral("; "))));
        QVERIFY2(file.sections.contains(QStringLiteral("OTHER")), "no section [OTHER]");
        QVERIFY2(file.sections.contains(QStringLiteral("MSG")), "no section [MSG]");

        const auto& other = file.sections.value(QStringLiteral("OTHER"));
        static const QRegularExpression decimal(QString::fromLatin1(R"(^\d+$)"));
        QStringList badKeys;
        for (auto it = other.cbegin(); it != other.cend(); ++it) {
            // GetLangText takes a 16-bit ID, and a caption kept in a tag is read back as one.
            if (!decimal.match(it.key()).hasMatch() || it.key().toInt() < 1 || it.key().toInt() > 32767)
                badKeys << it.key();
        }
        QVERIFY2(badKeys.isEmpty(),
                 qPrintable(QStringLiteral("keys of [OTHER] that are no text ID: ") + badKeys.join(QStringLiteral(", "))));

        QStringList empty;
        for (auto s = file.sections.cbegin(); s != file.sections.cend(); ++s)
            for (auto it = s->cbegin(); it != s->cend(); ++it)
                if (it.value().isEmpty())
                    empty << s.key() + QLatin1Char('/') + it.key();
        QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("empty texts: ") + empty.join(QStringLiteral(", "))));

        QVERIFY2(!other.value(QStringLiteral("20")).isEmpty(), "text 20 (interface font name) is missing");
        bool numeric = false;
        const int size = other.value(QStringLiteral("21")).toInt(&numeric);
        QVERIFY2(numeric && size > 0, qPrintable(QStringLiteral("text 21 (interface font size) is not a point size: ")
                                                 + other.value(QStringLiteral("21"))));
    }

    void bothFilesHaveTheSameKeys()
    {
        const LanguageFile english = ReadLanguageFile(kLanguageFiles[0]);
        const LanguageFile chinese = ReadLanguageFile(kLanguageFiles[1]);
        QSet<QString> sections;
        for (const QString& s : english.sections.keys() + chinese.sections.keys())
            sections.insert(s);

        QStringList onlyEnglish, onlyChinese;
        for (const QString& section : sections) {
            const auto e = english.sections.value(section);
            const auto c = chinese.sections.value(section);
            for (auto it = e.cbegin(); it != e.cend(); ++it)
                if (!c.contains(it.key()))
                    onlyEnglish << section + QLatin1Char('/') + it.key();
            for (auto it = c.cbegin(); it != c.cend(); ++it)
                if (!e.contains(it.key()))
                    onlyChinese << section + QLatin1Char('/') + it.key();
        }
        onlyEnglish.sort();
        onlyChinese.sort();
        QVERIFY2(onlyEnglish.isEmpty() && onlyChinese.isEmpty(),
                 qPrintable(QStringLiteral("only in english.ini: [%1]; only in chinese.ini: [%2]")
                                .arg(onlyEnglish.join(QStringLiteral(", ")), onlyChinese.join(QStringLiteral(", ")))));
    }
};

QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "tst_language_files.moc"
