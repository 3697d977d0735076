// Which replies move the conversation on, and what the reply timer does in every step.

#include "link/password.h"
#include "engine_fixture.h"
#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;
using test::EngineFixture;
using test::ScriptedRadio;

namespace {

// Steps of a conversation in order. RestartEnd is the "END" sent to restart after a typed
// password; FinalEnd is the "END" that closes the transfer.
enum Stage { Handshake, Ident, PassWord, Block, RestartEnd, FinalEnd };

// Whether `frame` is the one the radio leaves unanswered to reach the stage.
bool IsFrameOf(Stage stage, int32_t mode, const QByteArray& frame)
{
    // Emg reads are stopped at block 0x0050, the other modes at 0x0500.
    const int block = mode == link::kModeEMGRead ? 0x0050 : 0x0500;
    switch (stage) {
    case Handshake:
        return frame == "PROGRAM";
    case Ident:
        return frame == "\x02";
    case PassWord:
        return frame == test::ReadOf(0x0040);
    case Block:
        // A write is stopped at its write frame for the block; reads and emg reads are stopped at
        // the read frame.
        return mode == link::kModeWrite ? test::IsWriteOf(frame, block) : test::IsReadOf(frame, block);
    case RestartEnd:
    // Both share the frame "END". Which one is reached depends on whether DriveTo gave the radio a
    // password.
    case FinalEnd:
        return frame == "END";
    }
    return false;
}

// Runs the conversation until the radio leaves the stage's frame unanswered; returns that frame.
QByteArray DriveTo(EngineFixture& f, ScriptedRadio& radio, int32_t mode, Stage stage)
{
    if (stage == RestartEnd) {
        // A password typed in the dialog restarts the conversation with "END".
        radio.memory[0x4C] = 'K';
        f.engine.dialogs.ShowPassWord = [] {
            link::PassWordInput = QStringLiteral("K");
            link::PassWordOK = -1;
        };
    }
    // Stage and mode are copied into the lambda. The radio answers every frame except the stage's
    // frame, which it never answers, so AnswerUntilSilent stops there and returns it.
    radio.tamper = [=](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
        if (IsFrameOf(stage, mode, frame))
            return std::nullopt;
        return answer;
    };
    // An empty frame marks a failed start; every caller rejects it with QVERIFY.
    if (!f.Start(mode))
        return QByteArray();
    return f.AnswerUntilSilent(radio);
}

}  // namespace

class TestEngineReplies : public QObject {
    Q_OBJECT

private slots:
    // Replies to the step the conversation waits in: taken (the next frame goes out), resent at
    // once (0x0A), or dropped (nothing is sent; the reply timer then repeats the same frame).
    void replies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("outcome");

        // An identification reply is 16 bytes, with 'I' first and 0x06 last, as the rows that
        // change those bytes show.
        const QByteArray ident = ScriptedRadio::Ident("ZV-614", "V200", 7, 0, 0);
        // The handshake reply must be exactly "ZV" followed by 0x06; any other length or letters
        // is dropped.
        QTest::newRow("handshake good") << 1 << int(Handshake) << QByteArray("ZV\x06") << "taken";
        QTest::newRow("handshake one byte long") << 1 << int(Handshake) << QByteArray("ZV\x06\x06") << "dropped";
        QTest::newRow("handshake one byte short") << 1 << int(Handshake) << QByteArray("ZV") << "dropped";
        QTest::newRow("handshake wrong letters") << 1 << int(Handshake) << QByteArray("ZX\x06") << "dropped";
        QTest::newRow("handshake bare 0x06") << 1 << int(Handshake) << QByteArray("\x06") << "dropped";
        QTest::newRow("ident good") << 1 << int(Ident) << ident << "taken";
        QTest::newRow("ident missing 0x06") << 1 << int(Ident) << ident.left(15) + '\x00' << "dropped";
        QTest::newRow("ident without I") << 1 << int(Ident) << 'J' + ident.mid(1) << "dropped";
        QTest::newRow("ident one byte long") << 1 << int(Ident) << ident + '\x06' << "dropped";

        QByteArray data(16, '\0');
        for (int i = 0; i < 16; ++i)
            data[i] = char(0x30 + i);
        // Layout of the data reply: length byte at offset 3, 16 data bytes, checksum at 20 and the
        // closing 0x06 at 21, 22 bytes in all.
        const QByteArray good = ScriptedRadio::DataReply(0x0500, data);
        QByteArray badSum = good;
        badSum[20] = char(badSum[20] + 1);
        QByteArray noAck = good;
        noAck[21] = '\x00';
        QByteArray wrongLength = good;
        wrongLength[3] = 0x11;  // says 17 data bytes, carries 16
        QTest::newRow("block good") << 1 << int(Block) << good << "taken";
        QTest::newRow("block bad checksum") << 1 << int(Block) << badSum << "dropped";
        QTest::newRow("block wrong address") << 1 << int(Block) << ScriptedRadio::DataReply(0x0510, data) << "dropped";
        QTest::newRow("block wrong length") << 1 << int(Block) << wrongLength << "dropped";
        QTest::newRow("block missing 0x06") << 1 << int(Block) << noAck << "dropped";
        QTest::newRow("block one byte short") << 1 << int(Block) << good.left(21) << "dropped";
        QTest::newRow("block one byte long") << 1 << int(Block) << good + '\x06' << "dropped";
        // In a read, a bare write acknowledgement is no answer to a block request.
        QTest::newRow("block 0x06") << 1 << int(Block) << QByteArray("\x06") << "dropped";

        // In a write's image blocks, 0x06 moves on and 0x0A sends the same frame again at once;
        // any other reply, even a doubled 0x06, is dropped.
        QTest::newRow("write ack") << 2 << int(Block) << QByteArray("\x06") << "taken";
        QTest::newRow("write resend") << 2 << int(Block) << QByteArray("\x0A") << "resent";
        QTest::newRow("write ack one byte long") << 2 << int(Block) << QByteArray("\x06\x06") << "dropped";
        QTest::newRow("write other byte") << 2 << int(Block) << QByteArray("\x15") << "dropped";
        // Only 0x06 ends the conversation after the final "END"; 0x0A there is dropped like any
        // stray byte.
        QTest::newRow("end ack") << 1 << int(FinalEnd) << QByteArray("\x06") << "ended";
        QTest::newRow("end 0x0A") << 1 << int(FinalEnd) << QByteArray("\x0A") << "dropped";
    }
    void replies()
    {
        QFETCH(int, mode);
        QFETCH(int, stage);
        QFETCH(QByteArray, reply);
        QFETCH(QString, outcome);
        EngineFixture f;
        ScriptedRadio radio;
        test::ScriptedMsgBox boxes;
        if (stage == FinalEnd)
            boxes.expect(f.Text(2004));  // after its answer, or the time-out of the last "END"
        const QByteArray waiting = DriveTo(f, radio, mode, Stage(stage));
        QVERIFY(!waiting.isEmpty());
        // Frames sent before the reply, so the reply's effect is the difference.
        const qsizetype sent = f.port.sent.size();

        f.port.Answer(reply);

        if (outcome == "taken") {
            QCOMPARE(f.port.sent.size(), sent + 1);
            QVERIFY(f.port.sent.last() != waiting);
        } else if (outcome == "resent") {
            QCOMPARE(f.port.sent.size(), sent + 1);
            QCOMPARE(f.port.sent.last(), waiting);
        } else if (outcome == "ended") {
            QCOMPARE(link::CommMode, 0);
        } else {
            // A dropped reply sends nothing and leaves the timer running. Its firing puts the
            // awaited frame out again, or, after the final "END", leaves it last while the
            // conversation ends.
            QCOMPARE(f.port.sent.size(), sent);
            QVERIFY(f.timer.IsActive());
            QVERIFY(f.timer.Fire());
            QCOMPARE(f.port.sent.last(), waiting);
        }
    }

    // The reply timer: each step goes out at most three times ("END" before a restart once), then
    // the conversation asks Retry/Cancel, hands over to the port search, or ends.
    void timeouts_data()
    {
        // Handshake and identification time-outs in read or write hand over to the port search
        // when a hook is installed and test mode is off; otherwise they prompt. Emg modes never
        // prompt and fail instead, and the final "END" ends in success after a single send.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("withSearch");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("sends");
        QTest::addColumn<QString>("then");

        QTest::newRow("read handshake") << 1 << false << true << int(Handshake) << 3 << "search";
        QTest::newRow("write ident") << 2 << false << true << int(Ident) << 3 << "search";
        QTest::newRow("read handshake, no search") << 1 << false << false << int(Handshake) << 3 << "prompt";
        QTest::newRow("read handshake, test mode") << 1 << true << true << int(Handshake) << 3 << "prompt";
        QTest::newRow("write ident, test mode") << 2 << true << true << int(Ident) << 3 << "prompt";
        QTest::newRow("emg handshake") << 3 << false << true << int(Handshake) << 3 << "fail";
        QTest::newRow("emg ident") << 3 << false << true << int(Ident) << 3 << "fail";
        QTest::newRow("read password") << 1 << false << true << int(PassWord) << 3 << "prompt";
        QTest::newRow("emg password") << 3 << false << true << int(PassWord) << 3 << "fail";
        QTest::newRow("read block") << 1 << false << true << int(Block) << 3 << "prompt";
        QTest::newRow("write block") << 2 << false << true << int(Block) << 3 << "prompt";
        QTest::newRow("emg block") << 3 << false << true << int(Block) << 3 << "fail";
        // The "END" before a restart goes out once; its time-out prompts.
        QTest::newRow("end before restart") << 2 << false << true << int(RestartEnd) << 1 << "prompt";
        QTest::newRow("final end") << 1 << false << true << int(FinalEnd) << 1 << "success";
        QTest::newRow("emg final end") << 3 << false << true << int(FinalEnd) << 1 << "success";
    }
    void timeouts()
    {
        QFETCH(int, mode);
        QFETCH(bool, testMode);
        QFETCH(bool, withSearch);
        QFETCH(int, stage);
        QFETCH(int, sends);
        QFETCH(QString, then);
        EngineFixture f;
        // TestMode decides between search and prompt for handshake and identification time-outs.
        link::TestMode = testMode ? 1 : 0;
        int searches = 0;
        // Without this hook no search is available, and the time-out prompts instead.
        if (withSearch)
            f.engine.search.SearchCommSetting = [&] { ++searches; };
        ScriptedRadio radio;
        // Failure text per mode: 2006 read, 2007 write, 2008 emg.
        const QString failed = f.Text(mode == 1 ? 2006 : mode == 2 ? 2007 : 2008);
        test::ScriptedMsgBox boxes;
        // Cancel answers the prompt. Only a read's final success expects 2004; an emg success is
        // checked through the viewer count.
        if (then == "prompt")
            boxes.expect(f.Text(2003), platform::vbCancel).expect(failed);
        else if (then == "fail")
            boxes.expect(failed);
        else if (then == "success" && mode == 1)
            boxes.expect(f.Text(2004));

        const QByteArray waiting = DriveTo(f, radio, mode, Stage(stage));
        QVERIFY(!waiting.isEmpty());
        // Clears the list so each firing below can be checked to send exactly the awaited frame.
        f.port.TakeSent();
        // Firings 1 to sends-1 each resend the frame; with 3 sends that is the first send plus two
        // resends.
        for (int i = 1; i < sends; ++i) {
            QVERIFY(f.timer.Fire());
            QCOMPARE(f.port.TakeSent(), QByteArrayList{waiting});
        }
        // In every row the last wait is armed with the interval 300.
        QCOMPARE(f.timer.intervals.last(), 300);
        // This firing uses up the sends and leads to the row's outcome.
        QVERIFY(f.timer.Fire());

        if (then == "search") {
            QCOMPARE(searches, 1);
            // Handing over to the search leaves CommMode set, so the conversation has not ended.
            QCOMPARE(link::CommMode, mode);
        } else {
            QCOMPARE(searches, 0);
            QCOMPARE(link::CommMode, 0);
            // Once ended, nothing more is sent and the port is closed; only a finished emg read
            // opens a viewer.
            QVERIFY(f.port.TakeSent().isEmpty());
            QVERIFY(!f.port.IsOpen());
            QCOMPARE(f.emgViewers, then == "success" && mode == 3 ? 1 : 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestEngineReplies)
#include "tst_engine_replies.moc"
