// The language texts are read through a cache of the parsed file. The profile reader, which reads
// the file at every call, is the oracle: over every section and key of a file, with the names
// written in other ways, with keys and sections that are not there and with every buffer size,
// the two give the same answer; also across a language switch and when the file changes on disk.

#include "core/language.h"
#include "platform/profile.h"
#include "platform/program_folder.h"
#include "tests/support/test_home.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <QtTest>

using namespace zv;

namespace {

struct Query {
    QString section;
    QString key;
    int bufferSize;
};

// The lookups to compare for a file's text: each section and key it names (read loosely: the
// profile reader decides what they mean), in the case written, in other cases and with blanks
// around, with every buffer size a caller may pass; and names the file does not hold.
QList<Query> QueriesFor(const QString& text)
{
    QList<Query> queries;
    QString section;
    QStringList sections;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            section = close < 0 ? line.mid(1) : line.mid(1, close - 1);
            sections << section;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        for (int size : {0, 1, 2, 8, 255, 512})
            queries.append({section, key, size});
        queries.append({section.toLower(), key.toLower(), 255});
        queries.append({QLatin1Char(' ') + section.toUpper() + QLatin1Char(' '),
                        QLatin1Char('\t') + key.toUpper() + QLatin1Char(' '), 255});
    }
    for (const QString& s : sections)
        for (const QString& key : {QStringLiteral("NoSuchKey"), QString(), QStringLiteral(" ")})
            queries.append({s, key, 255});
    queries.append({QStringLiteral("NoSuchSection"), QStringLiteral("1503"), 255});
    return queries;
}

QString Uncached(const QString& section, const QString& key, int bufferSize)
{
    return platform::GetPrivateProfileString(section, key, QString(), bufferSize,
                                             platform::ProgramPath(core::LangFilePath));
}

// Where the cached lookups answer otherwise than a read of the current language file.
QStringList Mismatches(const QList<Query>& queries)
{
    QStringList found;
    const auto compare = [&found](const QString& what, const QString& cached, const QString& read) {
        if (cached != read)
            found << QStringLiteral("%1: cached \"%2\", file \"%3\"").arg(what, cached.left(40), read.left(40));
    };
    for (const Query& q : queries) {
        compare(QStringLiteral("[%1] \"%2\" in %3").arg(q.section, q.key).arg(q.bufferSize),
                core::GetLangSectionText(q.section, q.key, q.bufferSize), Uncached(q.section, q.key, q.bufferSize));
        bool numeric = false;
        const int id = q.key.toInt(&numeric);
        if (numeric && q.bufferSize == 255)
            compare(QStringLiteral("text %1").arg(id), core::GetLangText(id),
                    Uncached(QStringLiteral("OTHER"), QString::number(id), 255));
    }
    for (int id : {0, 1, 99999})
        compare(QStringLiteral("text %1").arg(id), core::GetLangText(id),
                Uncached(QStringLiteral("OTHER"), QString::number(id), 255));
    return found;
}

QString ShippedText(const QString& name)
{
    QFile f(test::SourceFile(QStringLiteral("data/language/") + name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What the profile reader does with odd lines, in one file: duplicate keys and sections, keys
// before any section, comments, quotes, blanks, an empty key, a value longer than any buffer, keys
// that equal other text only without regard to case (the Kelvin sign and the long s fold to "k"
// and "s"), headers without their bracket, a lone CR inside a line and lines ending in LF alone.
// Block [OTHER] has ASCII keys only; the second block of its name asks it for a long-s key.
QString OddLines()
{
    return QStringLiteral(
               "; comment\r\n"
               "orphan=before any section\r\n"
               "[OTHER]\r\n"
               "1503 = Language  \r\n"
               "  1504  =  \"quoted\"  \r\n"
               "1505='single'\n"
               "1506=\"unbalanced\r\n"
               "1507=first\r\n"
               "1507=second\r\n"
               "1507 = third\r\n"
               ";1508=commented\r\n"
               "  ; 1509=indented comment\r\n"
               "1510=a=b\r\n"
               "=empty key\r\n"
               "1511=\r\n"
               "1512=\"\r\n"
               "1513=a\rb\r\n"
               "LONG=%1\r\n"
               "s2=plain s\r\n"
               "[UNICODE]\r\n"
               "K\u212Aelvin=kelvin sign\r\n"
               "\u017F1=long s\r\n"
               "Stra\u00DFe=sharp s\r\n"
               "\u8BED\u8A00=\u4E2D\u6587\r\n"
               "[other]\r\n"
               "1514=second block of the same name\r\n"
               "\u017F2=long s in the second block\r\n"
               "[ MSG ]\n"
               "900c=lower case key\n"
               "[\r\n"
               "1515=after a bare bracket\r\n"
               "[OPTION\r\n"
               "60024=header without its bracket\r\n"
               "[OPTION]\r\n"
               "60025=second OPTION block\r\n"
               "[EMPTY]\r\n")
        .arg(QString(300, QLatin1Char('x')) + QString(300, QLatin1Char('y')));
}

enum Source { Shipped, Written, Missing };
enum Change { SameSizeNewTime, NewSize, ReplacedUnderItsName, Removed, CreatedLater, OtherProgramFolder };

}  // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Change)

class TestLanguageCache : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { core::ResetLanguage(); }

    void answersAsTheFileIsRead_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QByteArray>("bytes");  // the file written, for a written file
        QTest::addColumn<QString>("text");      // the file's text, which the queries come from
        QTest::addColumn<int>("langIndex");

        const QString english = ShippedText(QStringLiteral("english.ini"));
        QTest::newRow("english.ini") << Shipped << QByteArray() << english << int(core::kEnglish);
        const QString chinese = ShippedText(QStringLiteral("chinese.ini"));
        QTest::newRow("chinese.ini") << Shipped << QByteArray() << chinese << int(core::kChinese);
        QTest::newRow("odd lines") << Written << OddLines().toUtf8() << OddLines() << int(core::kEnglish);

        const QString legacy = QStringLiteral("[OTHER]\r\n1503=Caf\u00E9\r\ncaf\u00E9=accent in the key\r\n");
        QStringEncoder cp1252("windows-1252");
        QTest::newRow("legacy code page") << Written << QByteArray(cp1252(legacy)) << legacy << int(core::kEnglish);

        const QString lf = QStringLiteral("[OTHER]\n1503=Language\n[MSG]\n900C=five digits\n");
        const QByteArray withMark = QByteArray("\xEF\xBB\xBF") + lf.toUtf8();
        QTest::newRow("byte-order mark, LF") << Written << withMark << lf << int(core::kEnglish);
        QTest::newRow("empty file") << Written << QByteArray() << english << int(core::kEnglish);
        QTest::newRow("no file") << Missing << QByteArray() << english << int(core::kEnglish);
    }

    void answersAsTheFileIsRead()
    {
        QFETCH(Source, source);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, langIndex);

        test::TestHome home(source != Missing);
        core::SelectLanguage(int16_t(langIndex));
        if (source == Written)
            home.writeFile(QStringLiteral("language/english.ini"), bytes);

        const QStringList wrong = Mismatches(QueriesFor(text));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
        // The comparison ran over a file that was read, not over defaults alone.
        QCOMPARE(core::GetLangText(1503).isEmpty(), source == Missing || (source == Written && bytes.isEmpty()));
    }

    // The language switch reads the other file at once, and switching back reads the first again.
    void followsTheLanguageSwitch()
    {
        test::TestHome home;
        const QList<Query> english = QueriesFor(ShippedText(QStringLiteral("english.ini")));
        const QList<Query> chinese = QueriesFor(ShippedText(QStringLiteral("chinese.ini")));

        core::SelectLanguage(core::kEnglish);
        const QString englishText = core::GetLangText(1503);
        core::SelectLanguage(core::kChinese);
        QVERIFY(core::GetLangText(1503) != englishText);
        QStringList wrong = Mismatches(chinese);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));

        core::SelectLanguage(core::kEnglish);
        QCOMPARE(core::GetLangText(1503), englishText);
        wrong = Mismatches(english);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));
    }

    void seesTheFileChangedOnDisk_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("expected");  // text 1503 after the change
        QTest::newRow("rewritten in place, same size, new time") << SameSizeNewTime << QStringLiteral("Behind");
        QTest::newRow("rewritten in place, new size") << NewSize << QStringLiteral("Afterwards");
        QTest::newRow("replaced under its name, same size") << ReplacedUnderItsName << QStringLiteral("Behind");
        QTest::newRow("removed") << Removed << QString();
        QTest::newRow("created after a lookup found none") << CreatedLater << QStringLiteral("Behind");
        QTest::newRow("another program folder") << OtherProgramFolder << QStringLiteral("Elsewhere");
    }

    // Each change comes right after a lookup that filled the cache, with no wait between.
    void seesTheFileChangedOnDisk()
    {
        QFETCH(Change, change);
        QFETCH(QString, expected);
        const auto file = [](const QString& text1503) {
            return QStringLiteral("[OTHER]\r\n1503=%1\r\n1504=kept\r\n[MSG]\r\n900C=%1\r\n").arg(text1503).toUtf8();
        };

        test::TestHome home(false);
        const QString path = home.file(QStringLiteral("language/english.ini"));
        core::SelectLanguage(core::kEnglish);
        if (change != CreatedLater)
            home.writeFile(QStringLiteral("language/english.ini"), file(QStringLiteral("Before")));
        QCOMPARE(core::GetLangText(1503), change == CreatedLater ? QString() : QStringLiteral("Before"));

        std::unique_ptr<test::TestHome> other;
        switch (change) {
        case SameSizeNewTime: {
            const QDateTime before = QFileInfo(path).lastModified();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));  // no truncation: the same file, byte for byte in place
            f.write(file(expected));
            QVERIFY(f.setFileTime(before.addSecs(3600), QFileDevice::FileModificationTime));
            f.close();
            QCOMPARE(QFileInfo(path).size(), file(expected).size());
            break;
        }
        case NewSize:
        case CreatedLater:
            home.writeFile(QStringLiteral("language/english.ini"), file(expected));
            break;
        case ReplacedUnderItsName: {
            QSaveFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file(expected));
            QVERIFY(f.commit());
            break;
        }
        case Removed:
            QVERIFY(QFile::remove(path));
            break;
        case OtherProgramFolder:
            other = std::make_unique<test::TestHome>(false);
            other->writeFile(QStringLiteral("language/english.ini"), file(expected));
            break;
        }

        QCOMPARE(core::GetLangText(1503), expected);
        QCOMPARE(core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512), expected);
        QCOMPARE(core::GetLangText(1504), expected.isEmpty() ? QString() : QStringLiteral("kept"));
        const QStringList wrong = Mismatches(QueriesFor(QString::fromUtf8(file(expected))));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 10).join(QLatin1Char('\n'))));

        if (other) {  // its program folder goes, and the first one's file is read again
            other.reset();
            QCOMPARE(core::GetLangText(1503), QStringLiteral("Before"));
        }
    }
};

QTEST_GUILESS_MAIN(TestLanguageCache)
#include "tst_language_cache.moc"
