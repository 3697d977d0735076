#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zv::platform {
class QtSerialPort;
}

namespace zv::link {

// The first-run link dialog: the user picks the port and presses OK; the dialog opens the port
// with its own serial port, sends "PROGRAM" once and waits 300 ms for "ZV" 0x06. A correct answer
// clears IsFirstRun and closes the dialog after 100 ms. Its texts do not follow the language.
class LoadFrmLink : public QDialog {
    Q_OBJECT
public:
    explicit LoadFrmLink(QWidget* parent = nullptr);
    ~LoadFrmLink() override;

    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* LabelDevice;
    QLabel* LabelHandshaking;
    QPlainTextEdit* Text1;  // the help text
    QPushButton* Command1;  // OK
    QPushButton* Command2;  // Cancel
    platform::QtSerialPort* MSComm1;
    QTimer* ReShowComPortTimer;  // 1000 ms
    QTimer* LinkWaitTimer;       // 300 ms: the answer is late
    QTimer* EndTimer;            // 100 ms: the delayed close after a correct answer

    bool initComm2();
    void WriteLink2();

    void ReShowComPortTimer_Timer();
    void done(int result) override;

private:
    void Combo1_Click();
    void Command1_Click();
    void MSComm1_OnComm(const QByteArray& input);
    void LinkWaitTimer_Timer();
    void EndTimer_Timer();
};

// Shows the dialog modally (start-up, on the first run).
void ShowFirstRunLinkDialog(QWidget* parent = nullptr);

}  // namespace zv::link
