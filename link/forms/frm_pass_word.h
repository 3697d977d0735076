#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::link {

// The programming password: asked when the radio holds one that was not given yet in this run,
// and offered by the main window's menu. OK keeps the text typed in PassWordInput.
class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    explicit FrmPassWord(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;  // stars, at most four characters
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void ShowByLanguage();
    void ShowPassWordInput();
    void CommandOK_Click();
};

// Shows the dialog modally; true when it was closed with OK (PassWordOK).
bool ShowPassWordDialog(QWidget* parent = nullptr);

}  // namespace zv::link
