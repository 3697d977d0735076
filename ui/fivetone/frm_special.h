#pragma once
#include <QDialog>
#include <array>

#include "ui/fivetone/special_call_opener.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::fivetone {

// The special-call composer: builds a data call, an ANI code or a PTT-ID code and writes it into
// its opener, for the target core::SpecialCallKind names (0 a code-list item with its grid row, 1
// and 2 the PTT-ID boxes). OK stores the chosen ANI separator in FunDataEdit too; Cancel writes
// nothing.
class FrmSpecial : public QDialog {
    Q_OBJECT
public:
    explicit FrmSpecial(SpecialCallOpener& opener, QWidget* parent = nullptr);

    QGroupBox* Frame1;                      // target and type, with the buttons
    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};     // 0 the list item "0".."99", 1 the type
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    QGroupBox* Frame2;                      // data call
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text1{};      // 0 the data call's code, 1 the ANI code
    QLabel* Label3;
    QLineEdit* Text2;                       // the data call's message
    QGroupBox* Frame3;                      // never shown: no type uses it
    QLabel* Label4;
    QComboBox* Combo2;
    QGroupBox* Frame4;                      // ANI
    QLabel* Label5;
    QComboBox* Combo3;                      // separator: none, "A".."F"

private:
    void BuildLayout();
    void ShowByLanguage(int kind);
    void InitComboList();
    void HideTypeFrames();
    void Combo1_Click();
    // The length check of a code box: false, after the message, when it holds fewer than 5 characters.
    bool CheckCodeLength(int index);
    void CommandOK_Click();

    SpecialCallOpener& m_opener;
    QWidget* m_typeArea = nullptr;  // the one place of the type frames
};

// Shows the composer modally for core::SpecialCallKind, set by the caller.
void ShowSpecialCallDialog(SpecialCallOpener& opener, QWidget* parent = nullptr);

}  // namespace zv::fivetone
