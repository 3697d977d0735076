#pragma once
#include <QDialog>
#include <array>

#include "core/records/five_tone_record.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::fivetone {

// The editor of the user-defined tone standard: one box per digit 0..9, A..F with its frequency in
// hertz (288.5 to 3106.0). It edits FiveToneDataType::UserToneFreq of FunDataEdit; OK writes every
// box that holds a number, Cancel and closing write nothing.
class Frm5ToneDefTS : public QDialog {
    Q_OBJECT
public:
    explicit Frm5ToneDefTS(QWidget* parent = nullptr);

    std::array<QLineEdit*, core::kUserToneCount> Text1{};
    std::array<QLabel*, core::kUserToneCount> Label1{};  // "0".."9", "A".."F"
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void ShowByLanguage();
    void ShowToneTable();
    void RepairBox(QLineEdit* box);
    void CommandOK_Click();
};

// Shows the editor modally, without an owner form, as the 5-tone dialog's user-standard button does.
void ShowUserToneStandardDialog();

}  // namespace zv::fivetone
