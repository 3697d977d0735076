#pragma once
#include <QDialog>
#include <array>

#include "ui/settings/option_values.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {

// The option dialog: the radio's options, its power-on text and its power-on password. It works on
// the edit copy OptionEdit: the lists store their index into it as the user picks, OK adds the
// texts, writes the copy into the working record and has the main window rebuild its tree.
// Lists and check boxes that carry a field the user may not change are loaded hidden and pass
// their field through unchanged; the report reads every control by these names.
class FrmOption : public QDialog {
    Q_OBJECT
public:
    explicit FrmOption(QWidget* parent = nullptr);

    std::array<QLineEdit*, core::kPowerOnTextWidth> Text1{};  // the power-on text, one character a box
    QLabel* Label2;                                           // "power-on text"
    std::array<QComboBox*, kOptionListCount> Combo1{};
    std::array<QLabel*, kOptionListCount> Label1{};  // Label1(18) has no caption
    std::array<QCheckBox*, kOptionCheckCount> Check1{};  // 0 is hidden
    QGroupBox* Frame1;                                   // holds Check1(1..3)
    QCheckBox* Check2;                                   // power-on password on
    QLabel* Label3;
    QLineEdit* Text2;  // the password, digits only
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    // 1 shows the password box and its label, anything else hides them.
    void EnablePassWord(int rValue);

private:
    void BuildControls();
    void LayOut();
    void SetHelpNumbers();
    void ShowByLanguage();
    void InitLists();
    void ShowOptionData();
    void ShowDisplayMode();
    void Combo1_Click(int index);
    void Check1_Click(int index);
    void Check2_Click();
    void CommandOK_Click();

    bool m_formLoaded = false;     // list picks store nothing while the load fills the controls
    bool m_check2Clicked = false;  // whether OK stores the password switch as the box shows it
};

// Shows the dialog modally (the main window's option command and tree node).
void ShowOptionDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
