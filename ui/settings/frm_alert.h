#pragma once
#include <QDialog>
#include <array>

#include "core/records/function_records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zv::ui {

inline constexpr int kAlertListCount = 10;  // Combo1(0..9)
inline constexpr int kLoneWorkerListCount = 2;

// The emergency alarm dialog. The lone-worker group Frame1 is never shown, yet it is filled from
// the record and OK stores it back, so its values pass through (repaired where the lists cannot show
// them). The dialog works on its own copy AlertEdit; OK stores every control, disabled ones too.
class FrmAlert : public QDialog {
    Q_OBJECT
public:
    explicit FrmAlert(QWidget* parent = nullptr);

    // 0 alarm type, 1 ID code type, 2 ID code, 3..5 alarm, TX and RX time, 6 channel select,
    // 7 hidden and empty, 8 emergency channel, 9 alarm cycle.
    std::array<QComboBox*, kAlertListCount> Combo1{};
    std::array<QLabel*, kAlertListCount> Label1{};
    QGroupBox* Frame1;  // the lone-worker group, hidden
    QCheckBox* Check1;  // auto detect
    std::array<QComboBox*, kLoneWorkerListCount> Combo2{};  // pre-alert time, lone-worker time
    std::array<QLabel*, kLoneWorkerListCount> Label2{};
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    core::AlertDataType AlertEdit;

private:
    void BuildControls();
    void ShowByLanguage();
    void InitComboList();
    void ShowAlertData();
    void InitIDCodeList();
    void Combo1_Click(int index);
    void Check1_Click();
    void CommandOK_Click();
};

// Shows the dialog modally (the main window's alarm command and tree node).
void ShowAlertDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
