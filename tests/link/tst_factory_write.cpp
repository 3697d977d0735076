// Factory test mode against the simulated radio over the real serial port (QtSerialPort): a write opens the
// radio's factory mode, writes the calibration block with the radio's own bytes 0, 1, 14 and 15,
// and only then the ordinary blocks; a read brings the block in.

#include "link/factory_steps.h"
#include "link/password.h"
#include "pty_link_fixture.h"

#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;

namespace {

constexpr int kPort = 41;

// The radio's block: 0xA0..0xAF; the block to write: 0x11 in every byte.
void Prepare(test::PtyLink& l, sim::RadioSimulator& radio)
{
    for (int i = 0; i < 16; ++i)
        radio.memory()[size_t(i)] = uint8_t(0xA0 + i);
    link::TestData.fill(0x11);
    link::TestMode = 1;
    link::InstallFactorySteps(l.engine);
    core::ComPort = kPort;
}

// Index of the first frame of a kind (at an address), -1 when there is none.
int IndexOf(const sim::RadioSimulator& radio, sim::FrameKind kind, int address = -1)
{
    const QList<sim::Frame>& frames = radio.Frames();
    for (int i = 0; i < frames.size(); ++i)
        if (frames[i].kind == kind && (address < 0 || frames[i].address == address))
            return i;
    return -1;
}

}  // namespace

class TestFactoryWrite : public QObject {
    Q_OBJECT

private slots:
    void factoryWriteKeepsTheRadiosOwnBytes_data()
    {
        QTest::addColumn<QString>("lost");  // a fault rule of answers lost on the line
        QTest::newRow("every answer") << "";
        QTest::newRow("the first factory word") << "factory";
        QTest::newRow("the block read") << "read:0x0000";
    }
    void factoryWriteKeepsTheRadiosOwnBytes()
    {
        QFETCH(QString, lost);
        test::PtyLink l;
        sim::RadioSimulator* radio = l.AddRadio(kPort);
        QVERIFY2(radio, qPrintable(l.error));
        Prepare(l, *radio);
        if (!lost.isEmpty())
            radio->AddFault(*sim::ParseFaultRule(sim::Fault::Drop, lost));
        test::ScriptedMsgBox boxes;
        if (lost.startsWith(QLatin1String("read")))
            boxes.expect(l.Text(2003), platform::vbRetry);  // the block read is asked again by the user
        boxes.expect(l.Text(2005));
        QVERIFY(l.Run(link::kModeWrite));

        const uint8_t expected[16] = {0xA0, 0xA1, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                      0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0xAE, 0xAF};
        QVERIFY(std::equal(expected, expected + 16, radio->memory().begin()));
        const int block = IndexOf(*radio, sim::FrameKind::Write, 0x0000);
        const int firstOrdinary = IndexOf(*radio, sim::FrameKind::Write, 0x0100);
        QVERIFY(block >= 0);
        QVERIFY(block < firstOrdinary);
        // Factory mode was opened by the factory word every time until the block was written.
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Program) > block, true);
        QCOMPARE(radio->Frames().first().kind, sim::FrameKind::Factory);
        QVERIFY(std::equal(link::CommData.begin() + 0x0100, link::CommData.end(), radio->memory().begin() + 0x0100));
    }

    // A password that restarts the conversation opens it again with the factory word.
    void passwordRestartKeepsTheCalibrationStep()
    {
        test::PtyLink l;
        sim::RadioSimulator* radio = l.AddRadio(kPort);
        QVERIFY2(radio, qPrintable(l.error));
        Prepare(l, *radio);
        radio->SetPassword(QByteArray("1234"));
        l.engine.dialogs.ShowPassWord = [] {
            link::PassWordOK = -1;
            link::PassWordInput = QStringLiteral("1234");
        };
        test::ScriptedMsgBox boxes;
        boxes.expect(l.Text(2005));
        QVERIFY(l.Run(link::kModeWrite));
        const QList<sim::FrameKind> kinds = test::KindsOf(*radio);
        using K = sim::FrameKind;
        QCOMPARE(kinds.mid(0, 5), (QList<K>{K::Factory, K::Ident, K::Read, K::End, K::Factory}));
        QCOMPARE(radio->memory()[2], uint8_t(0x11));
        QCOMPARE(radio->memory()[15], uint8_t(0xAF));
        QVERIFY(IndexOf(*radio, sim::FrameKind::Write, 0x0000) < IndexOf(*radio, sim::FrameKind::Write, 0x0100));
    }

    // The block is never left out quietly: a radio that never takes the factory word fails the write.
    void factoryWordNeverAnsweredFailsTheWrite()
    {
        test::PtyLink l;
        sim::RadioSimulator* radio = l.AddRadio(kPort);
        QVERIFY2(radio, qPrintable(l.error));
        Prepare(l, *radio);
        radio->AddFault(*sim::ParseFaultRule(sim::Fault::Drop, QStringLiteral("factory*all")));
        test::ScriptedMsgBox boxes;
        boxes.expect(l.Text(2003), platform::vbCancel).expect(l.Text(2007));
        QVERIFY(l.Run(link::kModeWrite));
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Program), -1);
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Write), -1);
        QCOMPARE(test::KindsOf(*radio).count(sim::FrameKind::Factory), 3);
    }

    // No answer to the block's write frame: the write ends as failed before any ordinary block.
    void blockWriteUnansweredFailsTheWrite()
    {
        test::PtyLink l;
        sim::RadioSimulator* radio = l.AddRadio(kPort);
        QVERIFY2(radio, qPrintable(l.error));
        Prepare(l, *radio);
        radio->AddFault(*sim::ParseFaultRule(sim::Fault::Drop, QStringLiteral("write:0x0000*all")));
        test::ScriptedMsgBox boxes;
        boxes.expect(l.Text(2007));
        QVERIFY(l.Run(link::kModeWrite));
        QVERIFY(IndexOf(*radio, sim::FrameKind::Write, 0x0000) >= 0);
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Write, 0x0100), -1);
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Program), -1);
    }

    void readBringsTheBlockIn()
    {
        test::PtyLink l;
        sim::RadioSimulator* radio = l.AddRadio(kPort);
        QVERIFY2(radio, qPrintable(l.error));
        Prepare(l, *radio);
        test::ScriptedMsgBox boxes;
        boxes.expect(l.Text(2004));
        QVERIFY(l.Run(link::kModeRead));
        for (int i = 0; i < 16; ++i)
            QCOMPARE(link::TestData[size_t(i)], uint8_t(0xA0 + i));
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Read, 0x0000) + 1, IndexOf(*radio, sim::FrameKind::Read, 0x0010));
        QCOMPARE(IndexOf(*radio, sim::FrameKind::Factory), -1);
    }
};

QTEST_MAIN(TestFactoryWrite)
#include "tst_factory_write.moc"
