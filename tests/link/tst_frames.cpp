// The bytes of the frames, the checksum, and the data reply of the password block.

#include "link/frames.h"
#include "link/link_state.h"
#include "link/password.h"
#include "link/replies.h"

#include <QTest>

using namespace zv;

class TestFrames : public QObject {
    Q_OBJECT

private slots:
    void frames()
    {
        QCOMPARE(link::ProgramFrame(), QByteArray("PROGRAM"));
        QCOMPARE(link::IdentFrame(), QByteArray("\x02"));
        QCOMPARE(link::EndFrame(), QByteArray("END"));
        QCOMPARE(link::ReadFrame(0x0010, 16), QByteArray::fromHex("52001010"));
        QCOMPARE(link::ReadFrame(0x3FF0, 16), QByteArray::fromHex("523ff010"));

        // Sum of address, length and data: (0x01 + 0x00 + 0x10 + 16 * 0xFF) mod 256 = 0x01.
        const QByteArray write = link::WriteFrame(0x0100, QByteArray(16, '\xFF'));
        QCOMPARE(write, QByteArray::fromHex("57010010") + QByteArray(16, '\xFF') + QByteArray::fromHex("0106"));
        QVERIFY(link::IsCheckSumOK(write, 1));
    }

    void dataReplyOfTheFirstBlock()
    {
        // Behind the four echoed bytes of "R" 0x0010: sixteen 0x00 with the checksum 0x20.
        const QByteArray reply = link::ReadFrame(0x0010, 16) + QByteArray::fromHex("57001010") + QByteArray(16, '\0') +
                                 QByteArray::fromHex("2006");
        QCOMPARE(reply.size(), 26);
        QVERIFY(link::IsDataReply(reply, 4, 0x0010, 16));
        QVERIFY(!link::IsDataReply(reply, 4, 0x0020, 16));
        QCOMPARE(link::DataOfReply(reply, 4), QByteArray(16, '\0'));
    }

    // The password block is taken with whatever length the radio gives, from 16 bytes on; an
    // image block must have exactly the block length.
    void passWordBlockLength()
    {
        link::ResetLinkState();
        QByteArray data(17, 'x');
        QByteArray reply = link::ReadFrame(0x0040, 16) + link::WriteFrame(0x0040, data);
        QVERIFY(!link::IsPassWordReply(reply, 4));  // only while the conversation waits for it
        link::CommState = link::kStatePassWord;
        QVERIFY(link::IsPassWordReply(reply, 4));
        QVERIFY(!link::IsDataReply(reply, 4, 0x0040, 16));
        reply = link::ReadFrame(0x0040, 16) + link::WriteFrame(0x0040, QByteArray(15, 'x'));
        QVERIFY(!link::IsPassWordReply(reply, 4));
    }

    void radioPassWord_data()
    {
        QTest::addColumn<QByteArray>("field");  // block bytes 12..15
        QTest::addColumn<QString>("password");
        QTest::newRow("FF FF FF FF") << QByteArray("\xFF\xFF\xFF\xFF") << QString();
        QTest::newRow("00 00 00 00") << QByteArray(4, '\0') << QString();
        QTest::newRow("two then 00") << QByteArray("ab\0\0", 4) << "ab";
        QTest::newRow("ends at FF") << QByteArray("a\xFF" "bc") << "a";
        QTest::newRow("four") << QByteArray("WXYZ") << "WXYZ";
        QTest::newRow("trailing spaces") << QByteArray("ab  ") << "ab";
        QTest::newRow("inner space") << QByteArray("a b\0", 4) << "a b";
    }
    void radioPassWord()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, password);
        QCOMPARE(link::RadioPassWord(QByteArray(12, 'q') + field), password);
    }
};

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
