#pragma once
#include <QDialog>

class QCheckBox;
class QPushButton;

namespace zv::core {

// Factory frequencies: whether loading a band init file keeps all of its channels. No command of
// the main window opens it.
class FrmInit : public QDialog {
    Q_OBJECT
public:
    explicit FrmInit(QWidget* parent = nullptr);

    QCheckBox* Check1;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void CommandOK_Click();
};

}  // namespace zv::core
