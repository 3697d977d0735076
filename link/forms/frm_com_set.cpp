/*
 * Lets the user pick the serial port of the radio. The constructor fills Combo1 from the stored
 * ComPort and selects that port, or the first one if it is gone. When IsVista is 0, a one-second
 * timer rebuilds the list and passes PortID back in, so the user's pick stays selected. Otherwise
 * the fixed list is shown once. PortID follows each pick in the combo, and OK parses the selected
 * text into core::ComPort and the setup file. done stops the timer however the dialog closes.
 */
#include "link/forms/frm_com_set.h"

#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "link/com_ports.h"
#include "link/forms/com_port_combo.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zv::link {

namespace {
// The timer's period in milliseconds, which is one refresh per second.
constexpr int kRefreshMs = 1000;
}

FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmComSet"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Keeps the box wide enough for items such as "COM255" even when the list is empty.
    Combo1->setMinimumContentsLength(8);
    LabelDevice = new QLabel(this);
    LabelDevice->setObjectName(QStringLiteral("LabelDevice"));
    LabelHandshaking = new QLabel(this);
    LabelHandshaking->setObjectName(QStringLiteral("LabelHandshaking"));
    LabelHandshaking->setWordWrap(true);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    ReShowComPortTimer->setInterval(kRefreshMs);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Combo1);
    row->addWidget(LabelDevice, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(LabelHandshaking);
    layout->addLayout(buttons);

    setWindowTitle(core::GetLangText(1401));
    Label1->setText(core::GetLangText(1402));
    core::SetOKCancelCaption(this);
    ShowHandshakingNote(LabelHandshaking);

    // A stored port that is gone selects the first port of the list.
    PortID = ShowComPortChoice(Combo1, core::ComPort, core::IsVista != 0);
    // Shows the device of the port picked on construction, or nothing if no port is selected.
    ShowSelectedDevice(Combo1, LabelDevice);
    platform::InstallDialogKeys(this);

    connect(Combo1, &QComboBox::activated, this, &FrmComSet::Combo1_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    // With IsVista nonzero, the fixed COM1..COM255 list never changes, so no refresh is needed.
    if (core::IsVista == 0)
        ReShowComPortTimer->start();
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    // The user's choice survives while its port is present.
    PortID = ShowComPortChoice(Combo1, PortID, false);
    ShowSelectedDevice(Combo1, LabelDevice);
}

void FrmComSet::Combo1_Click()
{
    // activated fires only on a pick by the user, so PortID changes only through the user or the
    // timer.
    PortID = SelectedComPort(Combo1);
    ShowSelectedDevice(Combo1, LabelDevice);
}

void FrmComSet::CommandOK_Click()
{
    if (Combo1->currentIndex() < 0) {
        // A cleared port is not written to the setup file.
        core::ComPort = 0;  // nothing to store
    } else {
        bool numeric = false;
        // mid(3) skips the "COM" prefix, so "COM12" gives "12" and then 12. Text that does not
        // parse leaves ComPort and the setup file unchanged, yet the dialog still closes with OK.
        const int number = Combo1->currentText().mid(3).toInt(&numeric);
        if (numeric) {
            core::ComPort = int16_t(number);
            core::WriteMySetupKey(QStringLiteral("comPort"), QString::number(core::ComPort));
        }
    }
    accept();
}

void FrmComSet::done(int result)
{
    // OK, Cancel and Esc all end up here, so the refresh stops however the dialog closes.
    ReShowComPortTimer->stop();
    QDialog::done(result);
}

void ShowComSetDialog(QWidget* parent)
{
    // A fresh dialog on each call reads the stored port and handshaking again.
    FrmComSet dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::link
