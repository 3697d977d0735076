// The radio commands of the main window on a fake port: what each leaves behind when it does not
// start a conversation, and how each starts one.

#include "link/comm_engine.h"
#include "link/image/comm_data.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "support/scripted_msgbox.h"

using namespace zv;
using test::MainFixture;

// Each test builds its own MainFixture and then reads the fixture's fake port (opens, sent,
// IsOpen), its progressShown counter and its reply timer. link::CommMode is the mode that a
// command leaves set, so kModeIdle means that no conversation is running afterwards.
class TestMainWindowLink : public QObject {
    Q_OBJECT

private slots:
    // Each row names one command. The radio information row ("emg") goes through a click on the
    // tree's N9 node rather than through a menu slot.
    void portThatCannotBeOpenedEndsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("read") << "read";
        QTest::newRow("write") << "write";
        QTest::newRow("radio information") << "emg";
    }
    void portThatCannotBeOpenedEndsTheCommand()
    {
        QFETCH(QString, command);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        // With refuseOpen set, the fake port's open fails, so each command has to stop at that
        // point.
        f.port.refuseOpen = true;
        test::ScriptedMsgBox boxes;
        // Only one box is scripted: the fixture's text 2002. It is the single message that the
        // command may show before it gives up.
        boxes.expect(f.Text(2002));  // no confirmation follows
        if (command == QLatin1String("read"))
            w.mnuProRead_Click();
        else if (command == QLatin1String("write"))
            w.MnuProWrite_Click();
        else
            w.tvTreeView_NodeClick(QStringLiteral("N9"));
        // After the failed open the mode is idle, the port is closed, no frame has been written
        // and the progress dialog was never requested.
        QCOMPARE(link::CommMode, int32_t(link::kModeIdle));
        QVERIFY(!f.port.IsOpen());
        QVERIFY(f.port.sent.isEmpty());
        QCOMPARE(f.progressShown, 0);
    }

    void confirmationCancelledClosesThePort_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    // The port is opened once before the question is asked (opens == 1). Answering vbCancel must
    // close it again and leave the mode idle.
    void confirmationCancelledClosesThePort()
    {
        QFETCH(bool, write);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        test::ScriptedMsgBox boxes;
        boxes.expect(write ? QStringLiteral("Write data to radio.\r\nDo you wish continue?")
                           : QStringLiteral("Read data from radio.\r\nDo you wish continue?"),
                     platform::vbCancel);
        w.tbToolBar_ButtonClick(write ? QStringLiteral("TCommWrite") : QStringLiteral("TCommRead"));
        // The confirmation is the only scripted box, so first() is that box; it must carry the
        // question icon.
        QCOMPARE(boxes.shown().first().icon, int(platform::vbQuestion));
        QCOMPARE(f.port.opens, 1);
        QVERIFY(!f.port.IsOpen());
        QCOMPARE(link::CommMode, int32_t(link::kModeIdle));
        QCOMPARE(f.progressShown, 0);
    }

    // A channel with entry number 0 makes packing the image fail after the user answers OK to the
    // write question. The command must then show the packing error and send nothing.
    void packingFailureSendsNothing()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        core::CHDataType odd = core::GetEmptyCHData(0);  // no channel of the radio has number 0
        odd.RxFre = QStringLiteral("014500000");
        // AppendCH has to accept the entry; otherwise the image would pack normally and the test
        // would check nothing.
        QVERIFY(core::AppendCH(odd));
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Write data to radio."), platform::vbOK);
        boxes.expect(QStringLiteral("SetCommDataByFrequencyError"));
        w.MnuProWrite_Click();
        // PackOK stays false, the port is left closed, no frame is sent and no progress dialog
        // appears.
        QVERIFY(!link::PackOK);
        QVERIFY(!f.port.IsOpen());
        QVERIFY(f.port.sent.isEmpty());
        QCOMPARE(link::CommMode, int32_t(link::kModeIdle));
        QCOMPARE(f.progressShown, 0);
    }

    void readAndWriteRunUnderTheProgressDialog_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    // The fixture's showProgress is replaced by a hook. The hook records the mode that is set when
    // the progress dialog would open, and checks that it receives the window's own engine with the
    // port already open.
    void readAndWriteRunUnderTheProgressDialog()
    {
        QFETCH(bool, write);
        MainFixture f;
        ui::FrmMain& w = f.Build();
        int32_t modeShown = -1;
        w.showProgress = [&](link::CommEngine& engine) {
            modeShown = link::CommMode;
            // Each check runs in its own immediately called lambda, so a failing QVERIFY returns
            // only from that lambda and the next check still runs.
            [&] { QVERIFY(&engine == &w.Engine()); }();
            [&] { QVERIFY(f.port.IsOpen()); }();
        };
        // The image is first filled with 0x5A. The later zero at offset 0x0010 then shows that the
        // command built a fresh image before talking to the radio.
        link::CommData.fill(0x5A);
        test::ScriptedMsgBox boxes;
        boxes.expect(write ? QStringLiteral("Write data to radio.") : QStringLiteral("Read data from radio."));
        (write ? w.action("MnuProWrite") : w.action("mnuProRead"))->trigger();
        // modeShown stays -1 when the hook never runs, so this comparison also proves that the
        // progress dialog was requested, in read or write mode.
        QCOMPARE(modeShown, write ? int32_t(link::kModeWrite) : int32_t(link::kModeRead));
        QCOMPARE(link::CommData[0x0010], uint8_t(0x00));  // a fresh image
        if (write)
            QVERIFY(link::PackOK);
    }

    // The embedded information: no question, no progress dialog; the first frame goes out and the
    // command returns while the conversation runs.
    void radioInformationSendsTheFirstFrameAndReturns()
    {
        MainFixture f;
        ui::FrmMain& w = f.Build();
        f.ModifyData();  // changed data are not asked about
        test::ScriptedMsgBox boxes;
        w.action("MnuEMg")->trigger();
        QCOMPARE(link::CommMode, int32_t(link::kModeEMGRead));
        QVERIFY(f.port.IsOpen());
        // Only the first frame, "PROGRAM", has been sent. An active reply timer shows that the
        // command returned while waiting for the radio's answer.
        QCOMPARE(f.port.sent, QByteArrayList{QByteArray("PROGRAM")});
        QCOMPARE(f.progressShown, 0);
        QVERIFY(f.timer.IsActive());
    }
};

QTEST_MAIN(TestMainWindowLink)
#include "tst_main_window_link.moc"
