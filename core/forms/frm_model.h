#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::core {

// The model and band dialog: the product, and the band the data is for. Choosing another band
// and confirming replaces the whole radio data by new data for that band.
class FrmModel : public QDialog {
    Q_OBJECT
public:
    explicit FrmModel(QWidget* parent = nullptr);

    QLabel* Label1[2];     // 0: product, 1: band
    QComboBox* Combo1[2];  // 0: the product alone, disabled; 1: the 32 bands in list order
    QPushButton* CommandOK;
    QPushButton* CommandCancel;

private:
    void CommandOK_Click();
};

}  // namespace zv::core
