// The port dialog, the first-run link dialog against the simulated radio (its own QtSerialPort on a
// pseudo-terminal), start-up around it, and the factory test-data dialog.

#include "link/pty_link_fixture.h"

#include "core/startup.h"
#include "link/first_run_link.h"
#include "link/forms/frm_com_set.h"
#include "link/forms/frm_test_data.h"
#include "link/forms/load_frm_link.h"
#include "platform/forms/modal.h"
#include "support/scripted_msgbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace zv;

namespace {

// Matches comPort=41 in the setup below and the "COM41" the first-run dialog must show.
constexpr int kPort = 41;
// IsFirstRun=1 makes core::Main show the first-run link dialog; the test later compares the file's
// bytes, so the line endings matter.
const QByteArray kFirstRunSetup = "[language]\r\nIsFirstRun=1\r\ncomPort=41\r\nHandshaking=0\r\nStopBit=1\r\n";

// Runs the event loop until the dialog has closed or the time is up.
void WaitUntilClosed(QDialog& dialog, int ms)
{
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // The loop runs unless the dialog has already closed with a nonzero result, when `finished`
    // has already fired and waiting would only use up the time.
    if (dialog.isVisible() || dialog.result() == 0)
        loop.exec();
}

}  // namespace

class TestPortAndTestDataDialogs : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so a device list or modal hook one slot set never reaches the
    // next, even when that slot failed.
    void cleanup()
    {
        link::SetSystemSerialDevicesForTest({});
        platform::SetModalHook({});
    }

    void firstRunReachesTheRadio_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("reached") << true;
        QTest::newRow("not reached") << false;
    }
    void firstRunReachesTheRadio()
    {
        QFETCH(bool, answers);
        test::PtyLink l;
        // AddRadio gives a simulator on a pseudo-terminal behind COM41, or null with the reason in
        // l.error.
        sim::RadioSimulator* radio = l.AddRadio(kPort);
        QVERIFY2(radio, qPrintable(l.error));
        // With this Drop rule the radio gets the program frame but does not answer it, so the link
        // fails with the communication-error box.
        if (!answers)
            radio->AddFault(*sim::ParseFaultRule(sim::Fault::Drop, QStringLiteral("program*all")));
        l.home.writeFile("language/mysetup.ini", kFirstRunSetup);

        test::ScriptedMsgBox boxes;
        if (!answers)
            boxes.expect(QLatin1String(link::kCommunicationErrorText));
        bool shown = false;
        platform::SetModalHook([&](QDialog& d) {
            auto& dialog = static_cast<link::LoadFrmLink&>(d);
            shown = true;
            // The checks sit in a lambda because QCOMPARE and QVERIFY return from the function
            // they are in on failure, and the hook itself must return a result.
            [&] {
                QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("COM41"));
                QVERIFY(dialog.Text1->toPlainText().startsWith(core::GetLangSectionText("MSG", "9014")));
            }();
            dialog.show();
            // Command1 starts the link; after up to 1.5 s a dialog still open is closed with
            // Command2.
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
            WaitUntilClosed(dialog, 1500);
            if (dialog.isVisible())
                QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            return dialog.result();
        });
        // The steps let the test stand in for the two windows core::Main would show.
        core::StartupSteps steps;
        steps.ShowFirstRunLink = [] { link::ShowFirstRunLinkDialog(); };
        bool mainWindow = false;
        steps.ShowMainWindow = [&] { mainWindow = true; };
        // Main returns true only when the radio was reached, and only then opens the main window.
        QCOMPARE(core::Main(steps), answers);
        QVERIFY(shown);
        QCOMPARE(mainWindow, answers);
        QCOMPARE(core::IsFirstRun, !answers);
        // Reached: IsFirstRun becomes 0 and the port is stored; not reached: the file stays byte
        // for byte as written.
        if (answers)
            QVERIFY(l.home.readFile("language/mysetup.ini").contains("IsFirstRun=0\r\ncomPort=41\r\n"));
        else
            QCOMPARE(l.home.readFile("language/mysetup.ini"), kFirstRunSetup);
        // In both rows the radio saw only the program frame.
        QCOMPARE(test::KindsOf(*radio), QList<sim::FrameKind>{sim::FrameKind::Program});
    }

    void firstRunAnswer_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("links");
        // Ten bytes: a seven-byte echo and the three-byte answer; the second row shows the echo's
        // letters are not checked, the third that the length must be exact.
        QTest::newRow("echo and answer") << QByteArray("PROGRAMZV\x06") << true;
        QTest::newRow("another echo") << QByteArray("xxxxxxxZV\x06") << true;
        QTest::newRow("one byte more") << QByteArray("PROGRAMZV\x06\x06") << false;
        QTest::newRow("wrong letters") << QByteArray("PROGRAMVZ\x06") << false;
    }
    void firstRunAnswer()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, links);
        QCOMPARE(link::IsLink2(input), links);
    }

    void firstRunPortThatCannotBeOpened()
    {
        test::TestHome home;
        link::SetSystemSerialDevicesForTest([] { return QStringList{}; });
        // With no devices, building the dialog sets ComPort from 5 to 0.
        core::ComPort = 5;
        link::LoadFrmLink dialog;
        QCOMPARE(int(core::ComPort), 0);  // no port: nothing selected
        test::ScriptedMsgBox boxes;
        boxes.expect(QLatin1String(link::kCannotOpenPortText));
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(boxes.shown().value(0).icon, int(platform::vbCritical));
        // With no port the click shows the critical box and never starts the wait timer.
        QVERIFY(!dialog.LinkWaitTimer->isActive());
    }

    void portDialogSelectsAndStores()
    {
        test::TestHome home;
        // The test expects /dev/ttyS0 as COM1, /dev/ttyS2 as COM3 and /dev/ttyUSB0 as COM9.
        QStringList devices{"/dev/ttyS0", "/dev/ttyS2"};
        link::SetSystemSerialDevicesForTest([&devices] { return devices; });
        core::ResetProgramSettings();
        core::ComPort = 2;
        {
            link::FrmComSet dialog;
            QCOMPARE(dialog.windowTitle(), core::GetLangText(1401));
            // ComPort 2 is not in the list, so the first entry, COM1, is chosen.
            QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("COM1"));  // port 2 is gone
            QCOMPARE(int(dialog.PortID), 1);
            QCOMPARE(dialog.LabelDevice->text(), QStringLiteral("/dev/ttyS0"));
            // The timer keeps the list current while the dialog is open; OK stops it.
            QVERIFY(dialog.ReShowComPortTimer->isActive());
            QVERIFY(dialog.LabelHandshaking->isHidden());

            dialog.Combo1->setCurrentIndex(1);
            // setCurrentIndex alone does not emit `activated`, so the test emits it as a user's
            // pick would.
            emit dialog.Combo1->activated(1);
            QCOMPARE(int(dialog.PortID), 3);
            // The same ports again leave the list alone: a drop-down list the user has open keeps
            // the row he moved to, and the box its choice.
            dialog.Combo1->view()->setCurrentIndex(dialog.Combo1->model()->index(0, 0));
            // The timer's slot is called directly rather than waited for.
            dialog.ReShowComPortTimer_Timer();
            QCOMPARE(dialog.Combo1->view()->currentIndex().row(), 0);
            QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("COM3"));
            devices.append(QStringLiteral("/dev/ttyUSB0"));  // a new port keeps the choice
            dialog.ReShowComPortTimer_Timer();
            QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("COM3"));
            devices = QStringList{"/dev/ttyUSB0"};  // the chosen one goes
            dialog.ReShowComPortTimer_Timer();
            // The chosen port gone, the box falls to the only one left, COM9.
            QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("COM9"));
            QTest::mouseClick(dialog.CommandOK, Qt::LeftButton);
            QVERIFY(!dialog.ReShowComPortTimer->isActive());
        }
        // OK stores the port both in ComPort and in the setup file.
        QCOMPARE(int(core::ComPort), 9);
        QVERIFY(home.readFile("language/mysetup.ini").contains("comPort=9"));

        // An empty list: OK gives port 0 and stores nothing; Cancel changes nothing.
        devices.clear();
        const QByteArray before = home.readFile("language/mysetup.ini");
        {
            link::FrmComSet dialog;
            QCOMPARE(dialog.Combo1->count(), 0);
            QCOMPARE(int(dialog.PortID), 0);
            QTest::mouseClick(dialog.CommandCancel, Qt::LeftButton);
        }
        QCOMPARE(int(core::ComPort), 9);
        {
            link::FrmComSet dialog;
            QTest::mouseClick(dialog.CommandOK, Qt::LeftButton);
        }
        QCOMPARE(int(core::ComPort), 0);
        // OK on an empty list sets ComPort to 0 but leaves the file as it was.
        QCOMPARE(home.readFile("language/mysetup.ini"), before);
    }

    void portDialogsWarnOfSoftwareFlowControl_data()
    {
        QTest::addColumn<int>("handShaking");
        QTest::addColumn<bool>("warns");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("XON/XOFF") << 1 << true;
        QTest::newRow("RTS/CTS") << 2 << false;
        // The rows that warn are 1 and 3, the values with XON/XOFF in them.
        QTest::newRow("both") << 3 << true;
    }
    void portDialogsWarnOfSoftwareFlowControl()
    {
        QFETCH(int, handShaking);
        QFETCH(bool, warns);
        test::TestHome home;
        core::HandShaking = int16_t(handShaking);
        link::FrmComSet portDialog;
        link::LoadFrmLink firstRun;
        QCOMPARE(!portDialog.LabelHandshaking->isHidden(), warns);
        QCOMPARE(!firstRun.LabelHandshaking->isHidden(), warns);
        if (warns)
            QCOMPARE(portDialog.LabelHandshaking->text(), core::GetLangText(1403));
        // HandShaking is a global; put back so later slots start from 0.
        core::HandShaking = 0;
    }

    void testDataDialogEditsTheBlock()
    {
        test::TestHome home;
        core::ResetLanguage();
        // Bytes A0 to AF make each box show its own index, so box 5 reads "A5".
        for (int i = 0; i < 16; ++i)
            link::TestData[size_t(i)] = uint8_t(0xA0 + i);
        link::FrmTestData dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Test Data"));
        QCOMPARE(dialog.Label1[2]->text(), QStringLiteral("Frequency Adjust"));
        QCOMPARE(dialog.Text1[5]->text(), QStringLiteral("A5"));
        // These four boxes are hidden, yet their bytes survive OK: TestData[0] stays A0 and
        // TestData[15] AF.
        for (int i : {0, 1, 14, 15})
            QVERIFY(dialog.Text1[size_t(i)]->isHidden());

        QLineEdit* box = dialog.Text1[2];
        box->clear();
        QTest::keyClicks(box, QStringLiteral("g#a"));
        // Only hex digits are taken, upper-cased: "g#a" leaves "A"; then "f1" leaves "AF", the box
        // holding two characters.
        QCOMPARE(box->text(), QStringLiteral("A"));
        QTest::keyClicks(box, QStringLiteral("f1"));
        QCOMPARE(box->text(), QStringLiteral("AF"));

        // A box without a byte keeps the dialog open.
        dialog.Text1[3]->clear();
        test::ScriptedMsgBox boxes;
        boxes.expect(core::GetLangText(8002));
        QTest::mouseClick(dialog.CommandOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
        // With a box empty, OK shows message 8002, the dialog stays open with result 0 and
        // TestData is unchanged.
        QCOMPARE(link::TestData[3], uint8_t(0xA3));

        dialog.Text1[3]->setText(QStringLiteral("7"));
        {
            // A file that cannot be written says so and changes nothing.
            const QString lastPath = link::TestDataPath;
            test::ScriptedMsgBox failed;
            failed.expect(QStringLiteral("file error."));
            // A folder that does not exist makes SaveTo fail with "file error." and keep
            // TestDataPath.
            QVERIFY(!dialog.SaveTo(home.file("no such folder/edit.ted")));
            QCOMPARE(link::TestDataPath, lastPath);
        }
        QVERIFY(dialog.SaveTo(home.file("edit.ted")));
        // Boxes 2 and 3 land at offsets 2 and 3 of the file: "AF" and "7" give bytes AF and 07.
        QCOMPARE(home.readFile("edit.ted").mid(2, 2), QByteArray("\xAF\x07"));
        // Save through its file dialog: a name typed without an extension gets ".ted".
        QTimer::singleShot(0, [&home] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(files);
            files->selectFile(home.file("typed"));
            static_cast<QDialog*>(files)->accept();  // as the Save button does
        });
        QTest::mouseClick(dialog.Command1[1], Qt::LeftButton);
        QCOMPARE(home.readFile("typed.ted").mid(2, 2), QByteArray("\xAF\x07"));
        // The saved file becomes the remembered TestDataPath.
        QCOMPARE(link::TestDataPath, home.file("typed.ted"));

        // OK copies every box into TestData, hidden ones included.
        QTest::mouseClick(dialog.CommandOK, Qt::LeftButton);
        QCOMPARE(link::TestData[2], uint8_t(0xAF));
        QCOMPARE(link::TestData[3], uint8_t(0x07));
        QCOMPARE(link::TestData[0], uint8_t(0xA0));
        QCOMPARE(link::TestData[15], uint8_t(0xAF));

        link::FrmTestData again;
        home.writeFile("other.ted", QByteArray(16, '\x33'));
        // LoadFrom fills the boxes from a 16-byte file of 0x33; Cancel then leaves TestData as the
        // first dialog left it.
        QVERIFY(again.LoadFrom(home.file("other.ted")));
        QCOMPARE(again.Text1[0]->text(), QStringLiteral("33"));
        QTest::mouseClick(again.CommandCancel, Qt::LeftButton);
        QCOMPARE(link::TestData[2], uint8_t(0xAF));
    }
};

// QTEST_MAIN creates the QApplication the dialogs and the file dialog need.
QTEST_MAIN(TestPortAndTestDataDialogs)
#include "tst_port_and_test_data_dialogs.moc"
