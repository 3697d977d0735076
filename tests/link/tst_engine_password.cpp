// The programming password step of a conversation.

#include "core/code_helpers.h"
#include "link/password.h"
#include "engine_fixture.h"
#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;
using test::EngineFixture;
using test::ScriptedRadio;

class TestEnginePassWord : public QObject {
    Q_OBJECT

private slots:
    // Each row sets the radio's four password bytes and what the user does. All 0xFF or all 0x00
    // means no dialog, and so does a password given before that matches. The typed text is
    // trimmed, but it is compared case by case and in full, so "AB  " passes while "ab" and "XAB"
    // fail. The outcome is the closing text: 2004 and 2005 for read and write success, 2006, 2007
    // and 2008 for read, write and emg failure.
    void passWord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("field");  // the radio's bytes 0x004C..0x004F
        QTest::addColumn<QString>("givenBefore");
        QTest::addColumn<QString>("typed");     // "<cancel>", or the text typed and confirmed
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("outcome");       // the closing text

        QTest::newRow("none FF") << 1 << QByteArray("\xFF\xFF\xFF\xFF") << "" << "" << false << 2004;
        QTest::newRow("none 00") << 2 << QByteArray(4, '\0') << "" << "" << false << 2005;
        QTest::newRow("given before") << 1 << QByteArray("AB\0\0", 4) << "AB" << "" << false << 2004;
        QTest::newRow("right") << 1 << QByteArray("AB\0\0", 4) << "" << "AB" << true << 2004;
        QTest::newRow("right, trailing spaces") << 2 << QByteArray("AB\0\0", 4) << "" << "AB  " << true << 2005;
        // The "WXY" given before differs from the radio's "WXYZ", so the dialog still opens, and
        // only all four typed characters pass.
        QTest::newRow("four characters") << 1 << QByteArray("WXYZ") << "WXY" << "WXYZ" << true << 2004;
        QTest::newRow("wrong") << 1 << QByteArray("AB\0\0", 4) << "" << "AC" << true << 2006;
        QTest::newRow("one more in front") << 1 << QByteArray("AB\0\0", 4) << "" << "XAB" << true << 2006;
        QTest::newRow("lower case") << 2 << QByteArray("AB\0\0", 4) << "" << "ab" << true << 2007;
        QTest::newRow("cancel in a write") << 2 << QByteArray("AB\0\0", 4) << "" << "<cancel>" << true << 2007;
        QTest::newRow("emg wrong") << 3 << QByteArray("AB\0\0", 4) << "" << "A" << true << 2008;
    }
    void passWord()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, field);
        QFETCH(QString, givenBefore);
        QFETCH(QString, typed);
        QFETCH(bool, dialog);
        QFETCH(int, outcome);
        EngineFixture f;
        ScriptedRadio radio;
        std::copy(field.begin(), field.end(), radio.memory.begin() + 0x4C);
        link::PassWordInput = givenBefore;
        int dialogs = 0;
        // Stands in for the dialog. PassWordOK 0 means cancelled and keeps PassWordInput as it
        // was; -1 means a confirmed entry, trimmed by TrimFixStr.
        f.engine.dialogs.ShowPassWord = [&] {
            ++dialogs;
            link::PassWordOK = 0;
            if (typed != "<cancel>") {
                link::PassWordOK = -1;
                link::PassWordInput = core::TrimFixStr(typed);
            }
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(outcome));

        QVERIFY(f.Start(mode));
        QVERIFY(f.Run(radio));

        QCOMPARE(dialogs, dialog ? 1 : 0);
        const QByteArrayList& sent = f.port.sent;
        // Reading block 0x0040 fetches the password bytes at 0x004C..0x004F, so the frames right
        // after it show how the password step ended.
        const qsizetype block = sent.indexOf(test::ReadOf(0x0040));
        // Without a dialog the transfer just goes on, so the next frame is never the "END" of a
        // restart.
        if (!dialog)
            QVERIFY(sent.size() > block + 1 && sent[block + 1] != "END");
        else if (outcome <= 2005)  // accepted: the radio sees "END" and "PROGRAM", then it all again
            QCOMPARE(sent.mid(block + 1, 4), (QByteArrayList{"END", "PROGRAM", "\x02", test::ReadOf(0x0040)}));
        else  // refused: nothing more goes to the radio
            QCOMPARE(sent.size(), block + 1);
        // A cancelled dialog must leave the earlier input in place.
        if (typed == "<cancel>")
            QCOMPARE(link::PassWordInput, givenBefore);
    }

    // link::PassWordInput lasts from one Start to the next, so a second run on the same radio
    // passes without the dialog. Once the radio's bytes change to "Zr", the dialog opens again,
    // and the stub's "Zq" is refused with 2006.
    void passWordIsKeptForTheRun()
    {
        EngineFixture f;
        ScriptedRadio radio;
        std::copy_n("Zq", 2, radio.memory.begin() + 0x4C);
        int dialogs = 0;
        f.engine.dialogs.ShowPassWord = [&] {
            ++dialogs;
            link::PassWordInput = QStringLiteral("Zq");
            link::PassWordOK = -1;
        };
        for (int run = 0; run < 2; ++run) {
            test::ScriptedMsgBox boxes;
            boxes.expect(f.Text(2004));
            QVERIFY(f.Start(link::kModeRead));
            QVERIFY(f.Run(radio));
        }
        QCOMPARE(dialogs, 1);
        // Another radio's password brings the dialog back.
        std::copy_n("Zr", 2, radio.memory.begin() + 0x4C);
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2006));
        QVERIFY(f.Start(link::kModeRead));
        QVERIFY(f.Run(radio));
        QCOMPARE(dialogs, 2);
    }
};

QTEST_GUILESS_MAIN(TestEnginePassWord)
#include "tst_engine_password.moc"
