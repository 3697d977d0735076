#pragma once
#include <QDialog>
#include <array>

#include "core/records/function_records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zv::ui {

inline constexpr int kScanListCount = 13;  // Combo1(0..12)

// The scan dialog: scan on or off, the priority mode with its two priority channels, the revert
// channel, the scan times and the entry tone. It works on its own copy ScanEdit. Showing the record
// repairs a revert choice that the priority mode does not offer and an entry tone above 1 in the
// copy; opening the dialog (ShowScanDialog) stores those repairs at once, so they stand even when
// the user then cancels. OK stores every control, disabled ones too.
class FrmScan : public QDialog {
    Q_OBJECT
public:
    explicit FrmScan(QWidget* parent = nullptr);

    // 0 scan on/off, 1 priority mode, 2 and 4 the priority channels, 6 the revert channel, 7..10
    // the times; 3 and 5 are empty and hidden, 11 (scan type) and 12 (dwell time) hidden.
    std::array<QComboBox*, kScanListCount> Combo1{};
    std::array<QLabel*, kScanListCount> Label1{};
    QComboBox* Combo2;  // hidden: every revert choice, by its stored index
    QCheckBox* Check1;  // the entry tone
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    core::ScanDataType ScanEdit;

    // Fills the revert list with the choices the selected priority mode offers.
    void InitRevertList();
    // ScanEdit into the working record: when the dialog opens, and on OK.
    void StoreScanEdit();

private:
    void BuildControls();
    void ShowByLanguage();
    void InitLists();
    void ShowScanData();
    void SelectRevertChoice();
    void EnableScanControls();
    void Combo1_Click(int index);
    void CommandOK_Click();
};

// Loads the dialog, stores the repairs of its opening and shows it modally (the main window's scan
// command and tree node).
void ShowScanDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
