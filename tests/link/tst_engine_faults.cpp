// Conversations that go wrong: a block whose sends run out, the radio's requests to send again,
// replies that come late or where they do not belong, and a port that fails or goes away.
// Each ends either back on track or as failed through the engine's ending, never hanging.

#include "link/identification.h"
#include "link/password.h"
#include "engine_fixture.h"
#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;
using test::EngineFixture;
using test::ScriptedRadio;

namespace {

// The radio ignores the first `times` requests of the frame.
auto SilentFor(const QByteArray& target, int times)
{
    return [target, left = times](const QByteArray& frame, const QByteArray& answer) mutable -> std::optional<QByteArray> {
        if (frame == target && left > 0) {
            --left;
            return std::nullopt;
        }
        return answer;
    };
}

}  // namespace

class TestEngineFaults : public QObject {
    Q_OBJECT

private slots:
    // After Retry the transfer goes on with the block whose sends ran out, not the one after it.
    void retryResumesAtTheFailedBlock_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << 1;
        QTest::newRow("write") << 2;
    }
    void retryResumesAtTheFailedBlock()
    {
        QFETCH(int, mode);
        EngineFixture f;
        ScriptedRadio radio;
        for (size_t i = 0x100; i < radio.memory.size(); ++i)
            radio.memory[i] = uint8_t(i / 16);
        QByteArray failing = mode == 1 ? test::ReadOf(0x0500) : QByteArray();
        radio.tamper = [&, left = 3](const QByteArray& frame, const QByteArray& answer) mutable -> std::optional<QByteArray> {
            const bool target = mode == 1 ? frame == failing : test::IsWriteOf(frame, 0x0500);
            if (target && left-- > 0)
                return std::nullopt;
            return answer;
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2003), platform::vbRetry).expect(f.Text(mode == 1 ? 2004 : 2005));
        QVERIFY(f.Start(mode));
        if (mode == 2)
            std::copy(radio.memory.begin(), radio.memory.end(), link::CommData.begin());
        QVERIFY(f.Run(radio));

        const QByteArrayList& sent = f.port.sent;
        const qsizetype restart = sent.indexOf("END");
        QVERIFY(restart > 0);
        QCOMPARE(sent.mid(restart, 4), (QByteArrayList{"END", "PROGRAM", "\x02", test::ReadOf(0x0040)}));
        if (mode == 1) {
            QCOMPARE(sent[restart + 4], failing);
            QVERIFY(std::equal(link::CommData.begin() + 0x500, link::CommData.begin() + 0x510,
                               radio.memory.begin() + 0x500));
        } else {
            QVERIFY(test::IsWriteOf(sent[restart + 4], 0x0500));
            QCOMPARE(radio.written.count(0x0500), 4);  // three unanswered, then once more after Retry
            QCOMPARE(radio.written.size(), 1008 + 3);
        }
        // The bar went back to 0 at the new handshake and then to the resumed block's percentage.
        const qsizetype zero = f.progressValues.lastIndexOf(0);
        QVERIFY(zero > 0);
        QVERIFY(f.progressValues[zero + 1] > 5);
    }

    // 0x0A asks for a write frame again; anywhere but the image blocks of a write it is ignored,
    // so no image bytes can go to the radio outside a write.
    void resendRequestOutsideTheWriteBlocksIsIgnored()
    {
        EngineFixture f;
        ScriptedRadio radio;
        radio.tamper = [](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            return frame == "END" ? QByteArray("\x0A") : answer;
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2004));
        QVERIFY(f.Start(link::kModeRead));
        QCOMPARE(f.AnswerUntilSilent(radio), QByteArray("END"));
        // In the middle of a read, delivered straight to the receive event as well.
        f.engine.MSComm1_OnComm(QByteArray("END\x0A"));
        QCOMPARE(f.port.sent.last(), QByteArray("END"));
        QVERIFY(f.timer.Fire());  // the final "END" unanswered: done
        for (const QByteArray& frame : f.port.sent)
            QVERIFY(!frame.startsWith('W'));
    }

    // A radio that keeps asking for the same frame: each request counts like a time-out.
    void repeatedResendRequestsEscalate()
    {
        EngineFixture f;
        ScriptedRadio radio;
        radio.tamper = [](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            return test::IsWriteOf(frame, 0x0200) ? QByteArray("\x0A") : answer;
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2003), platform::vbCancel).expect(f.Text(2007));
        QVERIFY(f.Start(link::kModeWrite));
        f.AnswerUntilSilent(radio);
        QCOMPARE(link::CommMode, 0);
        int sends = 0;
        for (const QByteArray& frame : f.port.sent)
            sends += test::IsWriteOf(frame, 0x0200) ? 1 : 0;
        QCOMPARE(sends, 3);
    }

    // Retry reopens a port that the prompt closed; when that fails the conversation ends.
    void portThatCannotBeReopenedEndsTheConversation()
    {
        EngineFixture f;
        link::TestMode = 1;
        ScriptedRadio radio;
        radio.tamper = [](const QByteArray&, const QByteArray&) -> std::optional<QByteArray> { return std::nullopt; };
        bool closedDuringPrompt = false;
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2003), platform::vbRetry).expect(f.Text(2002)).expect(f.Text(2006));
        QVERIFY(f.Start(link::kModeRead));
        QVERIFY(f.timer.Fire());
        QVERIFY(f.timer.Fire());
        f.port.refuseOpen = true;
        const auto previous = platform::SetMsgBoxHandler(nullptr);
        platform::SetMsgBoxHandler([&](const platform::MsgBoxRequest& r) {
            if (r.text == f.Text(2003))
                closedDuringPrompt = !f.port.IsOpen();
            return previous(r);
        });
        QVERIFY(f.timer.Fire());
        platform::SetMsgBoxHandler(previous);

        QVERIFY(closedDuringPrompt);
        QCOMPARE(f.port.openFailures, 1);
        QCOMPARE(link::CommMode, 0);
        QCOMPARE(f.progressUnloads, 1);
        QVERIFY(!f.timer.IsActive());
    }

    // The port goes away in the middle of a read: failed at once, the radio data untouched; also
    // when it goes while the Retry/Cancel prompt is open.
    void portVanishing_data()
    {
        QTest::addColumn<bool>("duringPrompt");
        QTest::newRow("mid-transfer") << false;
        QTest::newRow("during the prompt") << true;
    }
    void portVanishing()
    {
        QFETCH(bool, duringPrompt);
        EngineFixture f;
        ScriptedRadio radio;
        radio.tamper = [](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (test::IsReadOf(frame, 0x0800))
                return std::nullopt;
            return answer;
        };
        core::DataFileName = QStringLiteral("/data/mine.dat");
        test::ScriptedMsgBox boxes;
        QVERIFY(f.Start(link::kModeRead));
        QCOMPARE(f.AnswerUntilSilent(radio), test::ReadOf(0x0800));
        if (duringPrompt) {
            QVERIFY(f.timer.Fire());
            QVERIFY(f.timer.Fire());
            const auto previous = platform::SetMsgBoxHandler([&](const platform::MsgBoxRequest& r) -> int {
                if (r.text == f.Text(2003)) {
                    f.port.Vanish();
                    return platform::vbRetry;
                }
                return platform::vbOK;  // the failure text
            });
            QVERIFY(f.timer.Fire());
            platform::SetMsgBoxHandler(previous);
        } else {
            boxes.expect(f.Text(2006));
            f.port.Vanish();
        }
        QCOMPARE(link::CommMode, 0);
        QCOMPARE(f.port.sent.last(), test::ReadOf(0x0800));  // no restart after the port went
        QCOMPARE(core::DataFileName, QStringLiteral("/data/mine.dat"));
        QCOMPARE(f.progressUnloads, 1);
        QVERIFY(!f.timer.IsActive());
    }

    // A reply that arrives while the prompt is open is not taken; the answer to the prompt decides.
    void lateReplyDuringThePromptIsNotTaken_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("retry") << int(platform::vbRetry);
        QTest::newRow("cancel") << int(platform::vbCancel);
    }
    void lateReplyDuringThePromptIsNotTaken()
    {
        QFETCH(int, answer);
        EngineFixture f;
        ScriptedRadio radio;
        radio.tamper = SilentFor(test::ReadOf(0x0300), 1);
        QVERIFY(f.Start(link::kModeRead));
        f.AnswerUntilSilent(radio);
        QVERIFY(f.timer.Fire());
        QVERIFY(f.timer.Fire());
        qsizetype sentBeforePrompt = -1;
        bool takenDuringPrompt = true;
        QStringList shown;
        const auto previous = platform::SetMsgBoxHandler([&](const platform::MsgBoxRequest& r) -> int {
            shown << r.text;
            if (r.text == f.Text(2003)) {
                sentBeforePrompt = f.port.sent.size();
                f.port.Answer(ScriptedRadio::DataReply(0x0300, radio.Block(0x0300)));
                takenDuringPrompt = f.port.sent.size() != sentBeforePrompt || link::CommAddr != 0x0300;
                return answer;
            }
            return platform::vbOK;
        });
        QVERIFY(f.timer.Fire());
        QVERIFY(!takenDuringPrompt);
        if (answer == platform::vbRetry) {
            QCOMPARE(f.port.sent.mid(sentBeforePrompt), QByteArrayList{"END"});
            QVERIFY(f.Run(radio));
            QCOMPARE(f.port.sent.count(test::ReadOf(0x0300)), 4);
            QCOMPARE(shown.last(), f.Text(2004));
        } else {
            QCOMPARE(f.port.sent.size(), sentBeforePrompt);
            QCOMPARE(shown.last(), f.Text(2006));
        }
        platform::SetMsgBoxHandler(previous);
        QCOMPARE(link::CommMode, 0);
    }

    // Each reply counts only in the step that awaits it: a bare 0x06, an identification or a
    // handshake answer elsewhere moves nothing, so no step is skipped.
    void repliesOutOfPlaceAreDropped()
    {
        EngineFixture f;
        ScriptedRadio radio;
        radio.model = "XY-1";  // would end the conversation if its identification were taken late
        radio.tamper = SilentFor("\x02", 1);
        test::ScriptedMsgBox boxes;
        QVERIFY(f.Start(link::kModeWrite));
        QCOMPARE(f.AnswerUntilSilent(radio), QByteArray("\x02"));
        f.engine.MSComm1_OnComm(QByteArray("\x02\x06"));  // a bare 0x06 instead of the identification
        QCOMPARE(link::CommState, int16_t(link::kStateIdent));
        QCOMPARE(f.port.sent.last(), QByteArray("\x02"));

        radio.model = "ZV-614";
        QVERIFY(f.timer.Fire());
        radio.tamper = SilentFor(test::ReadOf(0x0040), 1);
        QCOMPARE(f.AnswerUntilSilent(radio), test::ReadOf(0x0040));
        const QByteArray echo = test::ReadOf(0x0040);
        f.engine.MSComm1_OnComm(echo + "\x06");
        f.engine.MSComm1_OnComm(echo + ScriptedRadio::Ident("XY-1", "V200", 7, 0, 0));
        QCOMPARE(core::RadioModel, QStringLiteral("ZV-614"));
        QCOMPARE(link::CommState, int16_t(link::kStatePassWord));
        QCOMPARE(f.port.sent.last(), echo);

        radio.tamper = [](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (test::IsWriteOf(frame, 0x0100))
                return std::nullopt;
            return answer;
        };
        QVERIFY(f.timer.Fire());
        QVERIFY(test::IsWriteOf(f.AnswerUntilSilent(radio), 0x0100));
        f.port.Answer("ZV\x06");  // reaches the threshold of the write's reply, but is no answer to it
        QVERIFY(test::IsWriteOf(f.port.sent.last(), 0x0100));
        QCOMPARE(link::CommAddr, 0x0100);
        QVERIFY(boxes.shown().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEngineFaults)
#include "tst_engine_faults.moc"
