// A read started from the main window's command, against the simulated radio on a pseudo-terminal
// that the window's own serial port (QtSerialPort) opens as port COM7.

#include "core/data_compare.h"
#include "link/comm_engine.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "platform/port_names.h"
#include "platform/serial_port.h"
#include "support/scripted_msgbox.h"
#include "tools/radio-sim/pty_radio.h"
#include "tools/radio-sim/radio_simulator.h"

#include <algorithm>

using namespace zv;

class TestMainWindowRadio : public QObject {
    Q_OBJECT

private slots:
    void readFromTheRadioFillsTheWindow()
    {
        test::TestHome home;
        test::ResetMainWindowState();
        sim::RadioSimulator radio;
        sim::PtyRadio pty{&radio};
        QString error;
        QVERIFY2(pty.Start(&error), qPrintable(error));
        QVERIFY(platform::SetPortOverride(7, pty.DevicePath()));
        core::ComPort = 7;
        radio.SetPassword(QByteArray());

        // The radio holds two channels more than the default data.
        QVERIFY(core::AddCHData(5, QStringLiteral("145.5")));
        QVERIFY(core::AddCHData(9, QStringLiteral("150.025")));
        link::InitCommData();
        QVERIFY(link::SetCommData());
        std::copy(link::CommData.begin() + 0x0010, link::CommData.end(), radio.memory().begin() + 0x0010);
        core::NewData();
        core::DataFileName = home.file(QStringLiteral("old.dat"));
        core::IsUntitled = 0;
        core::AddCHData(3, QStringLiteral("146"));  // changed, and not to be saved

        ui::FrmMain window;  // the real port and reply timer
        window.show();
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("The data has been changed. Save it now?"), platform::vbNo)
            .expect(QStringLiteral("Read data from radio."), platform::vbOK)
            .expect(core::GetLangText(2004));
        window.mnuProRead_Click();

        QCOMPARE(link::CommMode, int32_t(link::kModeIdle));
        QVERIFY(!window.Engine().MSComm1().IsOpen());
        QVERIFY(core::IsCHExist(5));
        QVERIFY(core::IsCHExist(9));
        QVERIFY(!core::IsCHExist(3));
        QVERIFY(!core::IsDataModified());
        QVERIFY(core::IsUntitled);
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("[File:new.dat]")));
    }
};

QTEST_MAIN(TestMainWindowRadio)
#include "tst_main_window_radio.moc"
