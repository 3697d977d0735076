#pragma once
#include <QDialog>
#include <array>

#include "link/test_data.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::link {

// The factory test-data dialog: the calibration block, one box per byte as two hexadecimal
// digits. Bytes 0, 1, 14 and 15 belong to the radio: their boxes exist but are hidden. OK copies
// the boxes into TestData; Load and Save read and write ".ted" files.
class FrmTestData : public QDialog {
    Q_OBJECT
public:
    explicit FrmTestData(QWidget* parent = nullptr);

    std::array<QLineEdit*, kTestDataLen> Text1{};
    std::array<QLabel*, kTestDataLen> Label1{};
    QGroupBox* Frame1;
    std::array<QPushButton*, 2> Command1{};  // 0 load, 1 save
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

    TestBlock EditTestData{};

    // What the load and save buttons do once a file is chosen. False when nothing was done (a box
    // that holds no byte, or a file that cannot be read or written); a file that cannot be written
    // says so with "file error.".
    bool LoadFrom(const QString& path);
    bool SaveTo(const QString& path);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowByLanguage();
    void ShowEditData();
    // Every box into EditTestData; false (and the focus on it) at the first box without a byte.
    bool TakeBoxes();
    void CommandLoad_Click();
    void CommandSave_Click();
    void CommandOK_Click();
};

// Shows the dialog modally (the main window's test-data command).
void ShowTestDataDialog(QWidget* parent = nullptr);

}  // namespace zv::link
