// The batch editor's item file: what the start-up load makes of it, what a write leaves in it, and
// the start-up that creates it.
#include "core/startup.h"
#include "tests/ui/channels/batch_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace zv;

namespace {

QByteArray Flags()
{
    return ui::EncodeBatchFun(ui::BatchFunFlag);
}

enum class Before { Missing, File, Folder };

}  // namespace

class TstBatchFun : public QObject {
    Q_OBJECT

private slots:
    // The file as it lies at start-up: the flags the load gives, and the file after a tick of item
    // 18 is written. Failures are silent: no message box may appear.
    void loadThenWrite_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QByteArray>("flags");       // after the load
        QTest::addColumn<QByteArray>("afterLoad");   // the file's bytes after the load
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("afterWrite");  // after item 18 is ticked and written

        const QByteArray ones(19, '\1');
        const QByteArray zeros(19, '\0');
        const QByteArray items0and5 = test::FlagBytes({0, 5});
        QByteArray items0and5and18 = test::FlagBytes({0, 5, 18});
        QTest::newRow("missing: created, all ticked")
            << int(Before::Missing) << QByteArray() << false << ones << ones << true << ones;
        QTest::newRow("items 0 and 5") << int(Before::File) << items0and5 << false << items0and5 << items0and5
                                       << true << items0and5and18;
        QTest::newRow("all 0") << int(Before::File) << zeros << false << zeros << zeros << true
                               << test::FlagBytes({18});

        QByteArray long25 = test::FlagBytes({1}) + QByteArray("\xAA\xBB\xCC\xDD\xEE\xFF", 6);
        long25[2] = 7;  // any non-zero byte counts as ticked and is kept as it is
        QByteArray long25Written = long25;
        long25Written[18] = 1;
        QByteArray flags25 = test::FlagBytes({1});
        flags25[2] = 7;
        QTest::newRow("25 bytes: tail kept") << int(Before::File) << long25 << false << flags25 << long25 << true
                                             << long25Written;

        const QByteArray short5("\1\0\1\0\1", 5);
        QTest::newRow("5 bytes: missing flags read 0") << int(Before::File) << short5 << false
                                                       << test::FlagBytes({0, 2, 4}) << short5 << true
                                                       << test::FlagBytes({0, 2, 4, 18});
        QTest::newRow("empty file") << int(Before::File) << QByteArray() << false << zeros << QByteArray() << true
                                    << test::FlagBytes({18});
        QTest::newRow("folder: defaults for this run") << int(Before::Folder) << QByteArray() << false << ones
                                                       << QByteArray() << false << QByteArray();
        QTest::newRow("read-only: read, never written") << int(Before::File) << items0and5 << true << items0and5
                                                         << items0and5 << false << items0and5;
    }
    void loadThenWrite()
    {
        QFETCH(int, before);
        QFETCH(QByteArray, content);
        QFETCH(bool, readOnly);
        QFETCH(QByteArray, flags);
        QFETCH(QByteArray, afterLoad);
        QFETCH(bool, written);
        QFETCH(QByteArray, afterWrite);
        test::BatchState state;
        const QString path = state.home.file(QStringLiteral("BatchFun.ini"));
        if (Before(before) == Before::File)
            state.home.writeFile(QStringLiteral("BatchFun.ini"), content);
        if (Before(before) == Before::Folder)
            QVERIFY(QDir().mkpath(path));
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        ui::LoadBatchFun();
        QCOMPARE(Flags(), flags);
        if (Before(before) == Before::Folder) {
            QVERIFY(QFileInfo(path).isDir());
        } else {
            QCOMPARE(state.itemFile(), afterLoad);
        }

        ui::BatchFunFlag[18] = 1;
        QCOMPARE(ui::WriteBatchFun(), written);
        QCOMPARE(ui::BatchFunFlag[18], uint8_t(1));  // the flag keeps its value whatever the file did
        if (Before(before) == Before::Folder)
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(state.itemFile(), afterWrite);
    }

    void flagToCheck_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("check");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("255") << 255 << 1;
    }
    void flagToCheck()
    {
        QFETCH(int, flag);
        QFETCH(int, check);
        QCOMPARE(int(ui::FlagToCheck(uint8_t(flag))), check);
    }

    // The program's start creates the file on the first run, with every item ticked.
    void startUpCreatesTheFile()
    {
        test::BatchState state;
        core::StartupSteps steps;
        steps.LoadBatchFun = [] { ui::LoadBatchFun(); };
        QVERIFY(core::Main(steps));
        QCOMPARE(state.itemFile(), QByteArray(19, '\1'));
        QCOMPARE(Flags(), QByteArray(19, '\1'));
    }
};

QTEST_GUILESS_MAIN(TstBatchFun)
#include "tst_batch_fun.moc"
