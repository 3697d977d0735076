#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace zv::ui {

// The About box: the program's title, version and two texts, and a button that starts the
// system-information tool.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVersionMajor = 2;
    static constexpr int kVersionMinor = 0;
    static constexpr int kVersionRevision = 0;

    explicit FrmAbout(QWidget* parent = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

private:
    void Form_Load();
};

}  // namespace zv::ui
