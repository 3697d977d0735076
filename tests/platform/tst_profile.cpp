/*
 * Checks the INI helpers against a file in a temporary folder: lookups, writes that keep every
 * other byte, key removal and failures. Each case writes its bytes through write and reads results
 * back through read, always at the same path. The data-driven cases therefore reuse one file,
 * which each case overwrites.
 */
#include "platform/profile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zv::platform::GetPrivateProfileString;
using zv::platform::WritePrivateProfileString;

class TestProfile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path() const { return m_dir.path() + QStringLiteral("/test.ini"); }
    // QVERIFY here returns only from this helper, so after a failed open the calling test goes on
    // with whatever file was there.
    void write(const QByteArray& bytes)
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("buffer");
        QTest::addColumn<QString>("expected");
        // One file serves every row: a comment, a quoted value with an inner blank, an unmatched
        // quote, an empty value and a second section, [MSG].
        const QByteArray file = "; comment\r\n[Other]\r\n1503 = Language \r\nq1=\"quoted \"\r\nq2='x'\r\n"
                                "q3=\"half\r\nempty=\r\n[MSG]\r\n9001=message\r\n";
        QTest::newRow("exact") << file << "Other" << "1503" << 255 << "Language";
        QTest::newRow("section and key case do not count") << file << "OTHER" << "Q2" << 255 << "x";
        // Blanks around the section and key names are trimmed, as is the blank after "Language".
        QTest::newRow("blanks around names do not count") << file << " other " << " 1503 " << 255 << "Language";
        QTest::newRow("quotes removed, inner blank kept") << file << "OTHER" << "q1" << 255 << "quoted ";
        QTest::newRow("unmatched quote kept") << file << "OTHER" << "q3" << 255 << "\"half";
        QTest::newRow("empty value is empty, not default") << file << "OTHER" << "empty" << 255 << "";
        // A buffer of 5 keeps at most 4 characters, one place being left as for a terminator.
        QTest::newRow("cut to buffer size less one") << file << "OTHER" << "1503" << 5 << "Lang";
        // 9001 exists only in [MSG], so under [Other] the default is returned.
        QTest::newRow("missing key gives default") << file << "OTHER" << "9001" << 255 << "dflt";
        QTest::newRow("missing section gives default") << file << "OPTION" << "1503" << 255 << "dflt";
        QTest::newRow("other section") << file << "msg" << "9001" << 255 << "message";
        QTest::newRow("LF line ends") << QByteArray("[a]\nk=v\n") << "A" << "K" << 255 << "v";
        // The byte-order mark is skipped and the value is read as UTF-8.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[a]\r\nk=\xE4\xB8\xAD\r\n") << "a" << "k" << 255
                                        << QString::fromUtf8("\xE4\xB8\xAD");
    }
    void lookup()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, buffer);
        QFETCH(QString, expected);
        write(file);
        QCOMPARE(GetPrivateProfileString(section, key, QStringLiteral("dflt"), buffer, path()), expected);
    }

    void missingFileGivesDefaultAndIsNotCreated()
    {
        const QString missing = m_dir.path() + QStringLiteral("/none.ini");
        QCOMPARE(GetPrivateProfileString("a", "b", "d", 255, missing), QStringLiteral("d"));
        // A lookup never creates the file.
        QVERIFY(!QFile::exists(missing));
    }

    void writeKeepsTheRestOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        const QByteArray base = "; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n\r\n[other]\r\nx=1\r\n";
        // The stored spelling comPort stays although COMPORT was asked for, and the CR LF line
        // ends are kept.
        QTest::newRow("changed in place, case of the key as stored")
            << base << "LANGUAGE" << "COMPORT"
            << QByteArray("; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomPort=7\r\n\r\n[other]\r\nx=1\r\n");
        // The new key goes after the section's last key, before its blank line.
        QTest::newRow("new key at the end of its section")
            << base << "language" << "StopBit"
            << QByteArray("; keep me\r\n[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nStopBit=7\r\n\r\n[other]\r\nx=1\r\n");
        // A new section is added after a blank line at the end of the file.
        QTest::newRow("new section at the end")
            << base << "new" << "k"
            << QByteArray(base + "\r\n[new]\r\nk=7\r\n");
        QTest::newRow("missing file created") << QByteArray() << "language" << "comPort"
                                              << QByteArray("[language]\r\ncomPort=7\r\n");
    }
    void writeKeepsTheRestOfTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        // Removing first lets the missing-file row start without a file, since the previous row's
        // file would otherwise still be there.
        QFile::remove(path());
        if (!before.isEmpty())
            write(before);
        QVERIFY(WritePrivateProfileString(section, key, QStringLiteral("7"), path()));
        QCOMPARE(read(), after);
        // An empty default makes sure the value read back is the one written.
        QCOMPARE(GetPrivateProfileString(section, key, QString(), 255, path()), QStringLiteral("7"));
    }

    // Every spelling of the key goes from its section, and only from there; a missing file stays missing.
    void removeTakesOutEveryLineOfTheKey()
    {
        write("; keep me\n[ports]\ncom4=/dev/a\nCOM5=/dev/b\n COM4 = /dev/c\n[other]\nCOM4=x\n");
        // Both com4 and the blank-padded COM4 go from [ports], while COM4 in [other] stays.
        QVERIFY(zv::platform::RemovePrivateProfileKey("PORTS", "Com4", path()));
        QCOMPARE(read(), QByteArray("; keep me\n[ports]\nCOM5=/dev/b\n[other]\nCOM4=x\n"));
        QFile::remove(path());
        // Removing from a missing file succeeds and does not create it.
        QVERIFY(zv::platform::RemovePrivateProfileKey("ports", "COM4", path()));
        QVERIFY(!QFile::exists(path()));
    }

    void writeToUnwritableFolderFails()
    {
        // The folder does not exist and cannot be made under /proc, so the write reports failure.
        QVERIFY(!WritePrivateProfileString("a", "b", "c", QStringLiteral("/proc/none/x.ini")));
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
