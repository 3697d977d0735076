#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::core {

// The language dialog: English or Chinese for the rest of the run. Nothing of the choice is stored.
class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmLanguage(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QLabel* Label1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void CommandOK_Click();
};

}  // namespace zv::core
