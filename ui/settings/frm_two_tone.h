#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace zv::ui {

class TwoToneGrid;

// The 2-tone dialog. Tab 0: the tone times, the tone gap, the reset time, the side tone and the
// list of the 32 codes that channels select; tab 1: the decode tone pair, the decode response and
// the tone table A..D that the pair takes its tones from.
//
// It edits the 2-tone record in the shared edit copy core::FunDataEdit, which its load fills with
// the whole function settings of RadioData; OK writes the whole copy back and re-points the
// channels' 2-tone codes to codes in use. Cancel, Esc and closing the window change nothing.
// Loading it without showing it (as the report does) changes nothing in RadioData: it fills every
// control, and the report reads them by these names.
class Frm2Tone : public QDialog {
    Q_OBJECT
public:
    explicit Frm2Tone(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    // Tab 0: 0 first tone time, 1 second tone time, 2 long tone time, 3 tone gap, 4 reset time.
    std::array<QLabel*, 5> Label1{};
    std::array<QComboBox*, 5> Combo1{};
    QCheckBox* Check1;  // side tone
    // The code list and its editors: Text1 for the two tone columns, Text3 for the name.
    TwoToneGrid* MSHFlexGrid1;
    QLineEdit* Text1;
    QLineEdit* Text3;
    // Tab 1: 0 the decode tone pair, 1 the decode response; Text2(0..3) the tones A..D.
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, 4> Label3{};
    std::array<QLineEdit*, 4> Text2{};
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    // False until the load has ended: the list's handlers do nothing before.
    bool IsShown = false;
    // The code cell the editors belong to (row 1..32, column 1..3); 0 while none was entered.
    int16_t EditRow = 0;
    int16_t EditCol = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building and loading (frm_two_tone.cpp).
    void BuildControls();
    QWidget* BuildEncodeTab();
    QWidget* BuildDecodeTab();
    void SetTabOrder();
    void ShowByLanguage();
    void InitComboList();
    void ShowTwoToneData();
    void EnablePairBoxes(int pair);
    void Combo2_Click(int index);
    void SSTab1_Click(int tab);
    void Text2_LostFocus(int index);
    void SaveTwoToneData();
    void CommandOK_Click();

    // The code list (frm_two_tone_codes.cpp).
    void ShowTwoToneRow(int row);
    void SaveTwoToneCell(int row, int col);
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_Scroll();
    void HideEditors();
    void Text1_Enter();
    void Text3_Enter();
};

// Shows the dialog modally (the main window's 2-tone command and tree node).
void Show2ToneDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
