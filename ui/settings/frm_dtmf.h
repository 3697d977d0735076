#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

#include "ui/settings/dtmf_form_values.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::platform {
class OneShotTimer;
}

namespace zv::ui {

// The DTMF settings of the working data: the code memories M1..M16, the PTT-ID, kill and stun
// codes, the own ID, separator, group code and timings. The load shows the working record without
// changing it; OK stores every control into it, 50 ms later, when OKTimer fires, and closes.
// The special-call dialog composes codes into the code box that last had the focus.
class FrmDTMF : public QDialog {
    Q_OBJECT
public:
    // The dialog takes over okTimer; without one it makes its own.
    explicit FrmDTMF(QWidget* parent = nullptr, platform::OneShotTimer* okTimer = nullptr);

    // Controls by name and index; indexes the dialog does not use stay null (Combo1 0 and 4,
    // Label3 0). Combo1(3) and Label3(3), the PTT-ID mode, are hidden.
    std::array<QComboBox*, kDTMFListCount> Combo1{};
    std::array<QLabel*, kDTMFListCount> Label3{};  // Label3(4) labels Text3
    QLineEdit* Text3;                               // own ID
    QCheckBox* Check1;                              // side tone
    QGroupBox* Frame1;                              // holds the code boxes
    std::array<QLineEdit*, kDTMFCodeBoxCount> Text2{};
    std::array<QLabel*, kDTMFCodeBoxCount> Label1{};
    QLabel* Label2;                                 // input hint under the code boxes
    QPushButton* CommandSpecial;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    // The code box (0..19) that last had the focus; 0 after opening.
    int16_t CurDTMFEditID = 0;
    platform::OneShotTimer* OKTimer;

    DTMFFormValues Values() const;

    // Esc, Cancel and the window's close button: closes without storing, unless an accepted OK is
    // waiting for its tick.
    void reject() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowByLanguage();
    void ShowDTMFData();
    void SeparatorClick();
    void Text3_LostFocus();
    void LeaveFocusedBox();
    void CommandOK_Click();
    void OKTimer_Timer();
    void CommandSpecial_Click();

    bool m_savePending = false;
};

// Shows the dialog modally over parent (the main window's DTMF command).
void ShowDTMFDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
