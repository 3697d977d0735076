#pragma once
#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zv::ui {

inline constexpr int kEMGBoxCount = 12;    // Text1(0..11)
inline constexpr int kEMGLabelCount = 14;  // Label1(0..13)
inline constexpr int kEMGReasonBox = 4;    // Text1(4), the maintenance reason, spans several lines

// The position in the viewer's band list that a band byte names: 8 * (b \ 16) + (b mod 16). Byte 8
// names position 8 (the band of code 16), 0x2F position 31; a position past the list (0x38 and
// more) shows the first band.
int EMGBandListIndex(int16_t band);

// The viewer of the production and dealer information the radio holds. Display only: every box
// and list is disabled, and Close stores nothing. Its captions are its own, in English or Chinese.
class FrmEMG : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMG(QWidget* parent = nullptr);

    // Text boxes: QLineEdit, except Text1(4), a QPlainTextEdit. BoxText reads either.
    std::array<QWidget*, kEMGBoxCount> Text1{};
    QString BoxText(int index) const;
    std::array<QComboBox*, 2> Combo1{};  // 0 the radio type, 1 the band
    QLabel* Label2;                      // beside Text1(0)
    std::array<QLabel*, kEMGLabelCount> Label1{};
    QGroupBox* Frame1;  // the dealer rows
    QPushButton* CommandClose;
    QPushButton* CommandHelp;  // hidden

    // Every control from EMGData.
    void ShowByData();

private:
    void BuildControls();
    void ShowByLanguage();
};

// Shows the viewer modally (at the successful end of a read of the radio's information).
void ShowEMGDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
