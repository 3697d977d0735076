#pragma once
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {

class FrmDTMF;

// Composes a special-call code from the DTMF dialog's separator and own ID, and puts it into that
// dialog's code box that last had the focus: an ANI code (peer code, separator, own ID) or a PTT-ID
// code (separator, own ID). It changes no record; the DTMF dialog's OK stores the box.
class FrmDTMFSpecial : public QDialog {
    Q_OBJECT
public:
    // dtmf is the dialog the code is composed for.
    explicit FrmDTMFSpecial(FrmDTMF* dtmf, QWidget* parent = nullptr);

    std::array<QComboBox*, 1> Combo1{};  // 0: the kind, "ANI" or "PTTID"
    QLabel* Label1;                      // labels Combo1(0)
    QGroupBox* Frame1;                   // the peer code with its label; shown for ANI only
    QLabel* Label2;                      // labels Text1
    QLineEdit* Text1;                    // the peer code, up to three digits
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void Combo1_Click();
    void Text1_LostFocus();
    void CommandOK_Click();

    FrmDTMF* m_dtmf;
};

}  // namespace zv::ui
