#pragma once
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace zv::link {

// The port dialog: the user picks the serial port of the radio. OK stores it in ComPort and in
// mysetup.ini; the list follows the ports present, refreshed every second.
class FrmComSet : public QDialog {
    Q_OBJECT
public:
    explicit FrmComSet(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* LabelDevice;       // the device of the selected port
    QLabel* LabelHandshaking;  // shown when the stored handshaking drops bytes of the radio's data
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    QTimer* ReShowComPortTimer;  // 1000 ms

    int16_t PortID = 0;  // the port of the selected item, 0 when none

    void ReShowComPortTimer_Timer();
    void done(int result) override;

private:
    void Combo1_Click();
    void CommandOK_Click();
};

// Shows the port dialog modally (the main window's port-settings command).
void ShowComSetDialog(QWidget* parent = nullptr);

}  // namespace zv::link
