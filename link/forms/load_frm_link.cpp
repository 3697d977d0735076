/*
 * Runs the first-run link check as a modal dialog. The constructor builds the widgets, shows the
 * help text and the port list, and connects the signals. Pressing OK reads the chosen port, saves
 * it, opens the dialog's own serial port and sends the program frame. A good answer stops the 300
 * ms wait and starts the 100 ms end timer, whose timeout accepts the dialog. A late answer only
 * shows a message, so OK can be pressed again. Every close goes through done, which stops all
 * three timers and closes the port.
 */
#include "link/forms/load_frm_link.h"

#include "core/program_settings.h"
#include "link/first_run_link.h"
#include "link/forms/com_port_combo.h"
#include "link/frames.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/modal.h"
#include "platform/msgbox.h"
#include "platform/qt_serial_port.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zv::link {

namespace {
// Period of the port-list refresh, which is started only when core::IsVista is 0.
constexpr int kRefreshMs = 1000;
// Time allowed for the answer after the program frame is sent.
constexpr int kAnswerMs = 300;
constexpr int kCloseMs = 100;

// The parent owns the timer, so it is deleted with the dialog; the timer is not started here.
QTimer* MakeTimer(QObject* parent, const char* name, int ms, bool singleShot)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(ms);
    timer->setSingleShot(singleShot);
    return timer;
}
}  // namespace

LoadFrmLink::LoadFrmLink(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoadFrmLink"));
    setWindowTitle(QStringLiteral("Initial Setup"));
    Label1 = new QLabel(QStringLiteral("Com Port"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(8);
    LabelDevice = new QLabel(this);
    LabelDevice->setObjectName(QStringLiteral("LabelDevice"));
    LabelHandshaking = new QLabel(this);
    LabelHandshaking->setObjectName(QStringLiteral("LabelHandshaking"));
    LabelHandshaking->setWordWrap(true);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMinimumSize(420, 150);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    MSComm1 = new platform::QtSerialPort(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));
    ReShowComPortTimer = MakeTimer(this, "ReShowComPortTimer", kRefreshMs, false);
    LinkWaitTimer = MakeTimer(this, "LinkWaitTimer", kAnswerMs, true);
    EndTimer = MakeTimer(this, "EndTimer", kCloseMs, true);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Combo1);
    row->addWidget(LabelDevice, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(row);
    layout->addWidget(LabelHandshaking);
    layout->addLayout(buttons);

    Text1->setPlainText(FirstRunHelpText());
    LinkWaitTimer->stop();
    ShowHandshakingNote(LabelHandshaking);
    // The selection is the port itself: no port gives 0.
    core::ComPort = ShowComPortChoice(Combo1, core::ComPort, core::IsVista != 0);
    ShowSelectedDevice(Combo1, LabelDevice);
    platform::InstallDialogKeys(this);

    connect(Combo1, &QComboBox::activated, this, &LoadFrmLink::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &LoadFrmLink::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(MSComm1, &platform::SerialPort::Received, this, &LoadFrmLink::MSComm1_OnComm);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &LoadFrmLink::ReShowComPortTimer_Timer);
    connect(LinkWaitTimer, &QTimer::timeout, this, &LoadFrmLink::LinkWaitTimer_Timer);
    connect(EndTimer, &QTimer::timeout, this, &LoadFrmLink::EndTimer_Timer);
    // Without this timer the port list is shown once, from the constructor call above.
    if (core::IsVista == 0)
        ReShowComPortTimer->start();
}

// Closes the port also when the dialog is destroyed without passing through done.
LoadFrmLink::~LoadFrmLink()
{
    MSComm1->Close();
}

// Rebuilds the port list each second, keeping core::ComPort as the selection; it passes false
// where the constructor passes core::IsVista != 0.
void LoadFrmLink::ReShowComPortTimer_Timer()
{
    core::ComPort = ShowComPortChoice(Combo1, core::ComPort, false);
    ShowSelectedDevice(Combo1, LabelDevice);
}

// Runs only on a pick by the user (activated), not when the refresh changes the selection.
void LoadFrmLink::Combo1_Click()
{
    core::ComPort = SelectedComPort(Combo1);
    ShowSelectedDevice(Combo1, LabelDevice);
}

// The port number is the text after the first three characters, so an entry "COM12" gives 12. A
// text with no number there gives port 0, which is not saved, and no selection also gives 0. The
// open is tried in every case.
void LoadFrmLink::Command1_Click()
{
    if (Combo1->currentIndex() < 0) {
        core::ComPort = 0;
    } else {
        bool numeric = false;
        const int number = Combo1->currentText().mid(3).toInt(&numeric);
        core::ComPort = numeric ? int16_t(number) : int16_t(0);
        if (numeric)
            core::WriteMySetupKey(QStringLiteral("comPort"), QString::number(core::ComPort));
    }
    if (initComm2())
        WriteLink2();
}

// Reopens the port with the current core::ComPort, core::StopBits and core::HandShaking; StopBits
// 1 gives "9600,N,8,1". On failure the message is shown here and false is returned, so the caller
// sends nothing.
bool LoadFrmLink::initComm2()
{
    if (MSComm1->IsOpen())
        MSComm1->Close();
    MSComm1->SetRThreshold(1);
    const QString settings = QStringLiteral("9600,N,8,") + QString::number(core::StopBits);
    QString error;
    if (MSComm1->Open(core::ComPort, settings, core::HandShaking, &error))
        return true;
    // The reason (a missing device, the "dialout" group) follows the fixed message.
    QString text = QLatin1String(kCannotOpenPortText);
    if (!error.isEmpty())
        text += QStringLiteral("\n\n") + error;
    platform::MsgBox(text, platform::vbCritical);
    return false;
}

// Raising the threshold to the answer's length makes a whole answer arrive in one Received event;
// then the single-shot wait is armed.
void LoadFrmLink::WriteLink2()
{
    MSComm1->SetRThreshold(kFirstRunAnswerLen);
    MSComm1->Output(ProgramFrame());  // drops what was buffered before
    LinkWaitTimer->start();
}

// Data that IsLink2 rejects is ignored and the wait keeps running. A good answer leaves the close
// to EndTimer_Timer, so accept does not run inside this receive handler.
void LoadFrmLink::MSComm1_OnComm(const QByteArray& input)
{
    if (!IsLink2(input))
        return;
    LinkWaitTimer->stop();
    core::IsFirstRun = false;
    EndTimer->start();
}

// The port stays open and the dialog stays up; OK reopens the port and sends again.
void LoadFrmLink::LinkWaitTimer_Timer()
{
    LinkWaitTimer->stop();
    platform::MsgBox(QLatin1String(kCommunicationErrorText));
}

void LoadFrmLink::EndTimer_Timer()
{
    EndTimer->stop();
    accept();
}

// accept and reject both end here, so every close stops the timers and closes the port before the
// base class finishes.
void LoadFrmLink::done(int result)
{
    ReShowComPortTimer->stop();
    LinkWaitTimer->stop();
    EndTimer->stop();
    MSComm1->Close();
    QDialog::done(result);
}

// The dialog lives on the stack and is destroyed, closing its port, when this function returns.
void ShowFirstRunLinkDialog(QWidget* parent)
{
    LoadFrmLink dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::link
