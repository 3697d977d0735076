#include "platform/byte_codec.h"
#include "platform/record_file.h"
#include "platform/whole_file.h"
#include "support/size_limited_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace zv::platform;

class TestRecordFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void writeNeverShortensAndReadChecksLength()
    {
        const QString file = path("records.bin");
        QVERIFY(WriteRecords(file, 4, QByteArray("AAAABBBBCCCC")));
        QVERIFY(WriteRecords(file, 4, QByteArray("xxxx"), 2));
        QCOMPARE(QFile(file).size(), 12);
        QCOMPARE(*ReadRecord(file, 4, 2), QByteArray("xxxx"));
        QCOMPARE(*ReadRecords(file, 4, 3), QByteArray("AAAAxxxxCCCC"));
        QVERIFY(!ReadRecords(file, 4, 4));  // short file: no record, not zeros
        QVERIFY(!ReadRecord(file, 4, 4));
        QVERIFY(!WriteRecords(file, 4, QByteArray("odd")));  // not a whole record
    }

    void writePastTheEndFillsTheGapWithZeros()
    {
        const QString file = path("gap.bin");
        QVERIFY(WriteRecords(file, 2, QByteArray("AA")));
        QVERIFY(WriteRecords(file, 2, QByteArray("DD"), 4));
        QCOMPARE(*ReadRecords(file, 2, 4), QByteArray("AA\0\0\0\0DD", 8));
        QVERIFY(!WriteRecords(m_dir.path(), 2, QByteArray("AA")));  // a folder is no record file
    }

    // A replaced file keeps its mode, a symbolic link stays a link to the file it names, and no
    // other file is left in the folder.
    void replacingKeepsTheModeAndFollowsALink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.bin"));
        QVERIFY(ReplaceFile(target, "old"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        const QString link = dir.filePath(QStringLiteral("link.bin"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(WriteRecords(link, 3, QByteArray("new")));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(*ReadWholeFile(target), QByteArray("new"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"link.bin", "target.bin"}));
    }

    // Past the process's file-size limit a write fails like any failed write: the signal the
    // system sends with it does not end the program.
    void aWritePastTheSizeLimitFailsAndTheProgramGoesOn()
    {
        const QString file = path("limited.bin");
        const std::optional<QByteArray> report = zv::test::RunInChild(
            10, [&] { return WriteRecords(file, 4, QByteArray(16, 'x')) ? QByteArray("written") : QByteArray("failed"); },
            zv::test::SizeSignal::Default);
        QCOMPARE(report.value_or("ended by a signal"), QByteArray("failed"));
        QVERIFY(!QFile::exists(file));
    }

    void readNeverCreates()
    {
        const QString file = path("missing.bin");
        QVERIFY(!ReadRecord(file, 8));
        QVERIFY(!QFile::exists(file));
    }

    void fieldsHaveExplicitByteOrder()
    {
        ByteWriter out;
        out.I16(-2);
        out.I16BigEndian(0x1234);
        out.U8(0xAB);
        out.I32(0x01020304);
        out.Text(QStringLiteral("AB"), 4);
        out.Raw(QByteArray("\x01", 1), 2);
        QCOMPARE(out.Bytes(), QByteArray("\xFE\xFF\x12\x34\xAB\x04\x03\x02\x01" "AB  " "\x01\x00", 15));

        ByteReader in(out.Bytes());
        QCOMPARE(in.I16(), int16_t(-2));
        QCOMPARE(in.I16BigEndian(), int16_t(0x1234));
        QCOMPARE(in.U8(), uint8_t(0xAB));
        QCOMPARE(in.I32(), 0x01020304);
        QCOMPARE(in.Text(4), QStringLiteral("AB  "));
        QVERIFY(!in.Overrun());
        in.Skip(2);
        QCOMPARE(in.I16(), int16_t(0));  // past the end: zeros, and the reader says so
        QVERIFY(in.Overrun());
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_record_file.moc"
