// Whole conversations over the real serial port, with the simulated radio on a pseudo-terminal at
// the other end: what a read brings in, what a write leaves in the radio, how lost, damaged and late
// answers are got over, and how a radio that goes away ends the conversation.

#include "core/band.h"
#include "core/data_compare.h"
#include "core/data_file.h"
#include "core/data_snapshot.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/comm_engine.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"
#include "link/link_state.h"
#include "link/password.h"
#include "platform/one_shot_timer.h"
#include "platform/port_names.h"
#include "platform/qt_serial_port.h"
#include "tools/radio-sim/pty_radio.h"
#include "tools/radio-sim/radio_simulator.h"

#include "pty_link_fixture.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QTest>
#include <algorithm>

using namespace zv;

namespace {

// Both the settings and the port override use this number to name the pseudo-terminal.
constexpr int kPort = 7;

// The program's link, with the real port and timer, and a radio on a pseudo-terminal that is its
// port COM7. The radio's memory tells every block apart and holds no programming password.
struct EndToEnd {
    // Members are built in declaration order and destroyed in reverse. pty needs radio, and engine
    // needs port and timer, so the engine is destroyed before the port and timer it uses.
    test::TestHome home;
    sim::RadioSimulator radio;
    sim::PtyRadio pty{&radio};
    platform::QtSerialPort port;
    platform::QtOneShotTimer timer;
    link::CommEngine engine{port, timer};
    link::Image atUnload{};  // the image when the progress dialog went: the bytes as they came
    QString error;

    // The program keeps its state in globals, so each test resets all of it before the radio is
    // set up.
    EndToEnd()
    {
        core::ResetLanguage();
        core::ResetProgramSettings();
        core::ResetRadioModel();
        core::ResetBand();
        core::ResetRecords();
        core::InitFunData();  // the defaults, as new data has them
        core::ResetDataFile();
        core::InitMsgText();
        link::ResetLinkState();
        link::ResetCommData();
        // The engine opens the port named by core::ComPort, and Plug maps that number to the
        // pseudo-terminal.
        core::ComPort = kPort;
        for (int i = 0; i < sim::kMemorySize; ++i)
            radio.memory()[size_t(i)] = uint8_t(i * 7 + i / 256);
        // An empty password means the radio asks for none, so a read goes straight through.
        radio.SetPassword(QByteArray());
        // Unload runs when the progress dialog closes; the copy keeps the image exactly as it was
        // received at that moment.
        engine.progress.Unload = [this] { atUnload = link::CommData; };
    }

    bool Plug()
    {
        // If the pseudo-terminal does not start, no override is set, and error holds the reason.
        return pty.Start(&error) && platform::SetPortOverride(kPort, pty.DevicePath());
    }

    // Starts the conversation as the main window's commands do and waits until it has ended.
    bool Run(int32_t mode)
    {
        link::CommMode = mode;
        // When the port cannot be opened, the mode is put back to idle, so no conversation is left
        // marked as running.
        if (!engine.OpenCommPort()) {
            link::CommMode = link::kModeIdle;
            return false;
        }
        link::InitCommData();
        // A write packs the records into the image before anything is sent; if packing fails,
        // nothing goes out.
        if (mode == link::kModeWrite && !link::SetCommData())
            return false;
        engine.SendOpeningFrame();
        return test::PtyLink::RunLoopUntilIdle();
    }

    QString Text(int id) const { return core::GetLangText(id); }

    // Compares the half-open range [first, end) of the image with the radio's memory at the same
    // addresses.
    bool RadioEquals(const link::Image& image, int first, int end) const
    {
        return std::equal(image.begin() + first, image.begin() + end, radio.memory().begin() + first);
    }
    // Lists the addresses of the write frames the radio received, in the order they arrived.
    QList<int> WrittenBlocks() const
    {
        QList<int> blocks;
        for (const sim::Frame& frame : radio.Frames())
            if (frame.kind == sim::FrameKind::Write)
                blocks.append(frame.address);
        return blocks;
    }
};

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void readBringsTheRadioMemory()
    {
        EndToEnd e;
        QVERIFY2(e.Plug(), qPrintable(e.error));
        // The band code in the radio's identity is expected to reach core::BandCode.
        e.radio.identity().bandCode = 0x21;
        test::ScriptedMsgBox boxes;
        // The script expects the message box with language text 2004 once the read ends.
        boxes.expect(e.Text(2004));
        QVERIFY(e.Run(link::kModeRead));
        // Memory from 0x0010 up must match what arrived; the first sixteen bytes are not compared.
        QVERIFY(e.RadioEquals(e.atUnload, 0x0010, link::kImageSize));
        QCOMPARE(core::BandCode, int16_t(0x21));
        // A read leaves the data unmodified and sends no write frames.
        QVERIFY(!core::IsDataModified());
        QVERIFY(e.WrittenBlocks().isEmpty());
        QVERIFY(!e.port.IsOpen());
    }

    void writeLeavesThePackedImage()
    {
        EndToEnd e;
        QVERIFY2(e.Plug(), qPrintable(e.error));
        const sim::Memory before = e.radio.memory();
        test::ScriptedMsgBox boxes;
        boxes.expect(e.Text(2005));
        QVERIFY(e.Run(link::kModeWrite));
        // From 0x0100 up, the radio must hold the packed image, while everything below 0x0100 must
        // keep its old bytes.
        QVERIFY(e.RadioEquals(link::CommData, 0x0100, link::kImageSize));
        QVERIFY(std::equal(before.begin(), before.begin() + 0x0100, e.radio.memory().begin()));
        const QList<int> blocks = e.WrittenBlocks();
        // The write is expected to send 1008 blocks, the lowest at 0x0100.
        QCOMPARE(blocks.size(), 1008);
        QCOMPARE(*std::min_element(blocks.begin(), blocks.end()), 0x0100);
        QVERIFY(!e.port.IsOpen());
    }

    void badAnswersAreGotOver_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("rule");
        const int read = link::kModeRead, write = link::kModeWrite;
        // The rule text names the frame the fault hits; each row expects the conversation still to
        // end with the normal completion text.
        QTest::newRow("read: lost handshake") << read << int(sim::Fault::Drop) << "program";
        QTest::newRow("read: damaged identification") << read << int(sim::Fault::Corrupt) << "ident";
        QTest::newRow("read: lost password block") << read << int(sim::Fault::Drop) << "read:0x0040";
        QTest::newRow("read: lost block") << read << int(sim::Fault::Drop) << "read:0x1230";
        QTest::newRow("read: damaged block, twice") << read << int(sim::Fault::Corrupt) << "read:0x2000*2";
        QTest::newRow("read: late block") << read << int(sim::Fault::Delay) << "read:0x0800";
        QTest::newRow("read: lost last END") << read << int(sim::Fault::Drop) << "end";
        QTest::newRow("write: lost acknowledgement") << write << int(sim::Fault::Drop) << "write:0x1000";
        QTest::newRow("write: damaged acknowledgement") << write << int(sim::Fault::Corrupt) << "write:0x2000";
        QTest::newRow("write: refused block, twice") << write << int(sim::Fault::Nak) << "write:0x0100*2";
    }
    void badAnswersAreGotOver()
    {
        QFETCH(int, mode);
        QFETCH(int, fault);
        QFETCH(QString, rule);
        EndToEnd e;
        QVERIFY2(e.Plug(), qPrintable(e.error));
        // The rules are fixed texts, so the parsed rule is dereferenced without a check.
        e.radio.AddFault(*sim::ParseFaultRule(sim::Fault(fault), rule));
        test::ScriptedMsgBox boxes;
        boxes.expect(e.Text(mode == link::kModeRead ? 2004 : 2005));
        QVERIFY(e.Run(mode));
        if (mode == link::kModeRead)
            QVERIFY(e.RadioEquals(e.atUnload, 0x0010, link::kImageSize));
        else
            QVERIFY(e.RadioEquals(link::CommData, 0x0100, link::kImageSize));
    }

    void passwordRestartsTheConversation()
    {
        EndToEnd e;
        QVERIFY2(e.Plug(), qPrintable(e.error));
        e.radio.SetPassword("AB");
        int dialogs = 0;
        // The stub stands in for the password dialog, supplies the radio's password "AB" and
        // counts how often it is shown.
        e.engine.dialogs.ShowPassWord = [&dialogs] {
            ++dialogs;
            link::PassWordInput = QStringLiteral("AB");
            link::PassWordOK = -1;
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(e.Text(2004));
        QVERIFY(e.Run(link::kModeRead));
        QCOMPARE(dialogs, 1);
        QVERIFY(e.RadioEquals(e.atUnload, 0x0010, link::kImageSize));
        // The radio saw the conversation end and begin again after the password block.
        QList<sim::FrameKind> opening;
        // The first six frames show the conversation being ended after the password block and
        // opened again.
        for (const sim::Frame& frame : e.radio.Frames().mid(0, 6))
            opening.append(frame.kind);
        QCOMPARE(opening, (QList<sim::FrameKind> {sim::FrameKind::Program, sim::FrameKind::Ident,
                                                   sim::FrameKind::Read, sim::FrameKind::End,
                                                   sim::FrameKind::Program, sim::FrameKind::Ident}));
    }

    void radioGoingAwayEndsAsFailed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("text");
        // The radio vanishes at block 0x2000, and the test expects the failure text for that mode.
        QTest::newRow("read") << int(link::kModeRead) << "read:0x2000" << 2006;
        QTest::newRow("write") << int(link::kModeWrite) << "write:0x2000" << 2007;
    }
    void radioGoingAwayEndsAsFailed()
    {
        QFETCH(int, mode);
        QFETCH(QString, rule);
        QFETCH(int, text);
        EndToEnd e;
        QVERIFY2(e.Plug(), qPrintable(e.error));
        e.radio.AddFault(*sim::ParseFaultRule(sim::Fault::Vanish, rule));
        // A snapshot taken with a named file lets the test check that the failed conversation
        // changes neither the modified state, the file name nor the untitled flag.
        core::DataFileName = QStringLiteral("/somewhere/mine.dat");
        core::IsUntitled = 0;
        core::SaveDataSnapshot();
        test::ScriptedMsgBox boxes;
        boxes.expect(e.Text(text));
        QVERIFY(e.Run(mode));
        QVERIFY(!core::IsDataModified());
        QCOMPARE(core::DataFileName, QStringLiteral("/somewhere/mine.dat"));
        QCOMPARE(core::IsUntitled, int16_t(0));
        QVERIFY(!e.port.IsOpen());
        // Both the serial port and the pseudo-terminal must be stopped once the radio has gone
        // away.
        QVERIFY(!e.pty.IsRunning());
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
