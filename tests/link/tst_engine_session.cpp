// Whole conversations of the engine against a scripted radio: read, write, reading of the embedded
// information, the progress display, the opening of the port, and how they end.

#include "core/data_compare.h"
#include "core/main_window_calls.h"
#include "link/identification.h"
#include "engine_fixture.h"
#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;
using test::EngineFixture;
using test::ScriptedRadio;

// Each slot builds its own EngineFixture and ScriptedRadio and lists, in order, the message texts
// it expects through ScriptedMsgBox. Results are checked on the shared link:: and core:: globals,
// which outlive any one slot.
class TestEngineSession : public QObject {
    Q_OBJECT

    // A radio memory whose blocks tell their addresses apart, with no programming password.
    static void FillPattern(link::Image& memory)
    {
        // Each byte mixes its offset with its 256-byte page, so no two blocks look alike: byte 0
        // is 0x00, byte 1 is 0x07, and byte 0x100 is (0x700 + 1) & 0xFF = 0x01.
        for (size_t i = 0; i < memory.size(); ++i)
            memory[i] = uint8_t((i * 7 + i / 256) & 0xFF);
        // Cleared after the loop, which would otherwise leave nonzero values in these four bytes.
        std::fill(memory.begin() + 0x4C, memory.begin() + 0x50, 0x00);
    }

private slots:
    // A read sends PROGRAM, 0x02 and a read of 0x0040. It then reads every 16-byte block from
    // 0x0010 to 0x3FF0 once, (0x3FF0 - 0x0010) / 16 + 1 = 1023 reads, and ends with END. After
    // that the image replaces the radio data and the file name.
    void readTakesEveryBlockOnceAndAdoptsTheImage()
    {
        EngineFixture f;
        ScriptedRadio radio;
        link::InitCommData(radio.memory);
        for (int a = 0x3900; a < 0x4000; ++a)  // no block of the map lies here: it stays as read
            radio.memory[size_t(a)] = uint8_t(a);
        radio.band = 0x21;
        core::DataFileName = QStringLiteral("/somewhere/mine.dat");
        core::IsUntitled = 0;
        int menus = 0, trees = 0, redraws = 0;
        f.engine.dialogs.ShowSignallingMenus = [&] { ++menus; };
        // Clears the window's callbacks on every exit from the slot. The lambdas below capture
        // locals by reference and would dangle in later slots.
        const struct MainWindowGuard {
            ~MainWindowGuard() { core::MainWindow() = {}; }
        } clearAtEnd;
        core::MainWindow().ReShowListByData = [&] { ++redraws; };
        core::MainWindow().LoadShowTree = [&] { ++trees; };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2004));

        QVERIFY(f.Start(link::kModeRead));
        QVERIFY(f.Run(radio));
        QCOMPARE(menus, 1);  // after the identification
        QCOMPARE(trees, 1);
        QCOMPARE(redraws, 1);  // after the image became the radio data

        QByteArrayList expected = {"PROGRAM", "\x02", test::ReadOf(0x0040)};
        for (int a = 0x0010; a <= 0x3FF0; a += 16)
            expected.append(test::ReadOf(a));
        expected.append("END");
        QCOMPARE(f.port.sent, expected);
        for (int a = 0x3900; a < 0x4000; ++a)
            QCOMPARE(link::CommData[size_t(a)], uint8_t(a));
        QCOMPARE(core::BandCode, int16_t(0x21));
        QCOMPARE(core::BandText, core::GetBandText(0x21));
        // The name and the untitled flag were set beforehand, so these checks show that the read
        // replaces both.
        QCOMPARE(core::DataFileName, QStringLiteral("new.dat"));
        QCOMPARE(core::IsUntitled, int16_t(-1));
        QVERIFY(!core::IsDataModified());
        // One unload of the progress dialog, a closed port and CommState back at 0 show that the
        // conversation fully ended.
        QCOMPARE(f.progressUnloads, 1);
        QVERIFY(!f.port.IsOpen());
        QCOMPARE(link::CommState, int16_t(0));
    }

    // The write covers 0x0100..0x3FF0, which is (0x3FF0 - 0x0100) / 16 + 1 = 1008 blocks; the
    // radio's first 0x100 bytes must stay as they were.
    void writeSendsTheImageFrom0x0100AndLeavesTheRestOfTheRadio()
    {
        EngineFixture f;
        ScriptedRadio radio;
        FillPattern(radio.memory);
        const link::Image before = radio.memory;
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2005));

        QVERIFY(f.Start(link::kModeWrite));
        // The value 0xFF - i % 251 repeats every 251 bytes, which is not a multiple of 16, so each
        // block carries different bytes; i = 0 and i = 251 both give 0xFF.
        for (size_t i = 0; i < link::CommData.size(); ++i)
            link::CommData[i] = uint8_t(0xFF - i % 251);
        QVERIFY(f.Run(radio));

        QCOMPARE(radio.written.size(), 1008);
        QCOMPARE(radio.written.first(), 0x0100);
        QCOMPARE(radio.written.last(), 0x3FF0);
        // The copy taken before the conversation proves that nothing below 0x0100 was written.
        QVERIFY(std::equal(radio.memory.begin(), radio.memory.begin() + 0x100, before.begin()));
        QVERIFY(std::equal(radio.memory.begin() + 0x100, radio.memory.end(), link::CommData.begin() + 0x100));
        QCOMPARE(f.port.sent.last(), QByteArray("END"));
    }

    // Here only the blocks 0x0010..0x00F0 follow the 0x0040 read, (0x00F0 - 0x0010) / 16 + 1 = 15
    // of them, and no message box is expected.
    void embeddedInformationReadTakesItsFifteenBlocksAndShowsTheViewer()
    {
        EngineFixture f;
        ScriptedRadio radio;
        FillPattern(radio.memory);
        test::ScriptedMsgBox boxes;  // no message on success

        QVERIFY(f.Start(link::kModeEMGRead));
        QVERIFY(f.Run(radio));

        QByteArrayList expected = {"PROGRAM", "\x02", test::ReadOf(0x0040)};
        for (int a = 0x0010; a <= 0x00F0; a += 16)
            expected.append(test::ReadOf(a));
        expected.append("END");
        QCOMPARE(f.port.sent, expected);
        QVERIFY(std::equal(link::CommData.begin() + 0x10, link::CommData.begin() + 0x100, radio.memory.begin() + 0x10));
        QCOMPARE(f.emgViewers, 1);
        // This mode posts no progress value at all, not even the opening 0.
        QVERIFY(f.progressValues.isEmpty());
    }

    void progressMovesForwardByWholePercents()
    {
        EngineFixture f;
        ScriptedRadio radio;
        int firstUpdateAt = -1;
        // Bytes 1 and 2 of a frame hold the block address, high byte first. The address is
        // recorded for the first frame answered once two progress values exist.
        radio.tamper = [&](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (firstUpdateAt < 0 && f.progressValues.size() == 2)
                firstUpdateAt = uint8_t(frame[1]) * 256 + uint8_t(frame[2]);
            return answer;
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2004));
        QVERIFY(f.Start(link::kModeRead));
        QVERIFY(f.Run(radio));

        // 0 when the handshake is answered, 1 % first at block 0x0070, then each percent once.
        QCOMPARE(f.progressValues.first(), 0);
        QCOMPARE(firstUpdateAt, 0x0070);
        // 101 values: the opening 0 followed by 1 through 100, each percent exactly once, which
        // the loop checks position by position.
        QCOMPARE(f.progressValues.size(), 101);
        for (int i = 1; i < f.progressValues.size(); ++i)
            QCOMPARE(f.progressValues[i], i);

        // A hidden dialog is not touched, but the percentage is still kept.
        EngineFixture hidden;
        hidden.progressVisible = false;
        ScriptedRadio radio2;
        test::ScriptedMsgBox boxes2;
        boxes2.expect(hidden.Text(2005));
        QVERIFY(hidden.Start(link::kModeWrite));
        QVERIFY(hidden.Run(radio2));
        // Only the 0 from the handshake reaches the hidden dialog, yet link::ProgressPercent still
        // ends at 100.
        QCOMPARE(hidden.progressValues, QList<int>{0});
        QCOMPARE(link::ProgressPercent, int16_t(100));
    }

    void missingAnswerToTheLastEndStillSucceeds()
    {
        EngineFixture f;
        ScriptedRadio radio;
        // Only the END frame goes unanswered; every other answer passes through unchanged.
        radio.tamper = [](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (frame == "END")
                return std::nullopt;
            return answer;
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2004));
        QVERIFY(f.Start(link::kModeRead));
        // AnswerUntilSilent returns the last frame left unanswered. The timer firing then ends the
        // conversation with CommMode 0, and no second END is sent.
        QCOMPARE(f.AnswerUntilSilent(radio), QByteArray("END"));
        QVERIFY(f.timer.Fire());
        QCOMPARE(link::CommMode, 0);
        QCOMPARE(f.port.sent.count("END"), 1);
    }

    void openCommPort()
    {
        {
            // Modes without a transfer: refused without a word, the port left alone.
            EngineFixture f;
            test::ScriptedMsgBox boxes;
            // Idle and search carry no transfer, so OpenCommPort returns false. Since boxes has no
            // expectation, nothing is shown.
            for (int mode : {link::kModeIdle, link::kModeSearch}) {
                link::CommMode = mode;
                QVERIFY(!f.engine.OpenCommPort());
            }
            QCOMPARE(f.port.opens + f.port.openFailures, 0);
        }
        {
            // The shared settings; ranges and counters of the mode.
            EngineFixture f;
            core::ComPort = 4;
            core::StopBits = 2;
            core::HandShaking = 3;
            link::CommMode = link::kModeWrite;
            QVERIFY(f.engine.OpenCommPort());
            QCOMPARE(f.port.lastPortNumber, 4);
            // Only the stop bits come from the settings here; speed, parity and data bits are
            // fixed at 9600, N and 8.
            QCOMPARE(f.port.lastSettings, QStringLiteral("9600,N,8,2"));
            QCOMPARE(f.port.lastHandshaking, 3);
            // CommAddr starts one 16-byte block before the first block: 0x0100 - 0x10 = 0x00F0 for
            // a write and 0x0010 - 0x10 = 0x0000 for a read. BlockRetry holds one counter per
            // block, 1008 or 1023.
            QCOMPARE(link::CommStartAddr, 0x0100);
            QCOMPARE(link::CommEndAddr, 0x3FF0);
            QCOMPARE(link::CommAddr, 0x00F0);
            QCOMPARE(int(link::BlockRetry.size()), 1008);
            link::CommMode = link::kModeRead;
            QVERIFY(f.engine.OpenCommPort());
            QCOMPARE(int(link::BlockRetry.size()), 1023);
            QCOMPARE(link::CommAddr, 0x0000);
        }
        {
            // A port that is missing or busy: text 2002, and no conversation.
            EngineFixture f;
            // Opening fails, so Start returns false after text 2002 and not one frame is sent.
            f.port.refuseOpen = true;
            test::ScriptedMsgBox boxes;
            boxes.expect(f.Text(2002));
            QVERIFY(!f.Start(link::kModeRead));
            QVERIFY(f.port.sent.isEmpty());
        }
    }

    void nextConversationStartsFreshAfterAFailure()
    {
        EngineFixture f;
        ScriptedRadio radio;
        // Every read of 0x0200 goes unanswered, so the first read stops there; Cancel at text 2003
        // ends it with text 2006.
        radio.tamper = [](const QByteArray& frame, const QByteArray& answer) -> std::optional<QByteArray> {
            if (test::IsReadOf(frame, 0x0200))
                return std::nullopt;
            return answer;
        };
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(f.Text(2003), platform::vbCancel).expect(f.Text(2006));
            QVERIFY(f.Start(link::kModeRead));
            QVERIFY(f.Run(radio));
        }
        // The failed conversation must leave CommState at 0 for the next one to start.
        QCOMPARE(link::CommState, int16_t(0));
        radio.tamper = nullptr;
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2004));
        // Discards the frames of the failed run, so the count below covers only the second run.
        f.port.TakeSent();
        QVERIFY(f.Start(link::kModeRead));
        QVERIFY(f.Run(radio));
        // Exactly one read of 0x0200 shows that no retry state was carried over from the failure.
        QCOMPARE(f.port.TakeSent().count(test::ReadOf(0x0200)), 1);
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestEngineSession)
#include "tst_engine_session.moc"
