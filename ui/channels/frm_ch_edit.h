#pragma once
#include <QDialog>
#include <array>

#include "ui/channels/ch_edit_stored_values.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {

// The channel dialog: every field of the channel entry CurCHNo, "PA", "PB" and "VFO" included. It
// loads the entry into the work copy CHEdit and onto its controls, and keeps the controls
// consistent while the user edits; Cancel, Esc and the close box leave the channel table as it was.
// The report loads it hidden, without a parent, and reads its captions and list items as the texts
// of the channel fields, so the controls keep their names and indexes (object names "Combo1_4").
class FrmCHEdit : public QDialog {
    Q_OBJECT
public:
    explicit FrmCHEdit(QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    // Text1: 0 RX, 1 offset (hidden), 2..8 the name, one character each, 9 hidden, 10 TX.
    std::array<QLineEdit*, 11> Text1{};
    QLineEdit* Text2 = nullptr;  // PTT-ID code (hidden)
    // Combo1: 0 step, 1 bandwidth, 2 power, 3 signalling relation (hidden), 4 optional signalling,
    // 5 decode tone type, 6 scrambler, 7 DTMF PTT-ID, 8 5-tone PTT-ID, 9 squelch modes offered,
    // 10 encode tone type, 11 every squelch mode (hidden), 12 additional display (hidden),
    // 13 busy lock, 14 unused (hidden).
    std::array<QComboBox*, 15> Combo1{};
    QComboBox* Combo2 = nullptr;  // offset direction (hidden)
    // Combo3: 0 decode CTCSS, 1 encode CTCSS, 2 decode DCS, 3 encode DCS.
    std::array<QComboBox*, 4> Combo3{};
    // Combo4: 0 DTMF code memory, 1 2-tone item, 2 5-tone item.
    std::array<QComboBox*, 3> Combo4{};
    QCheckBox* Check1 = nullptr;            // TX inhibit
    std::array<QCheckBox*, 2> Check2{};     // DCS inverted: 0 decode, 1 encode
    QCheckBox* Check3 = nullptr;            // PTT ID of the optional signalling (hidden)
    std::array<QCheckBox*, 2> Check4{};     // 0 reverse, 1 talkaround
    QCheckBox* Check5 = nullptr;            // compander
    QCheckBox* Check6 = nullptr;            // scan skip
    QCheckBox* Check7 = nullptr;            // PTT-ID decode (hidden)
    QGroupBox* Frame1 = nullptr;            // holds Check4
    std::array<QLabel*, 4> Label1{};        // 0 RX, 1 offset, 2 name, 3 TX
    std::array<QLabel*, 15> Label2{};       // the label of Combo1(i)
    QLabel* Label3 = nullptr;               // PTT-ID code (hidden)
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;

    // OK's two ways of storing the channel rID from the controls: overwrite its entry in place
    // ("No Find Data!" when there is none), or append a new entry at the end of the table.
    void ModifyUFreData(int16_t rID);
    void AddNewUFreData(int16_t rID);

    // Every way out (OK, Cancel, Esc, the close box) passes here.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void NameUnlabelledControls();
    void PlaceControls();
    void SetTabOrder();
    void ConnectHandlers();
    void InstallKeyRules();

    void Form_Load();
    void Form_Unload();
    void ShowCHEditText();
    void AlignLabel(QLabel* label, QWidget* control);
    void InitCHEditList();
    void LoadCHEditData();
    void ShowCHEditData();

    void Combo1_Click(int index);
    void ShowToneList(int typeIndex, QComboBox* ctcss, QComboBox* dcs, QCheckBox* inverted);
    void Check4_Click(int index);
    void ReShowSqlModeList();
    void DisableCHEditCtrl();
    void EnableCHEditCtrl();
    void Text1_Change(int index);
    CHEditValues GatherValues() const;
    void ShowStored(const CHRecordBuild& built);
    void RefuseText(QLineEdit* box);
    void CommandOK_Click();
    void CommandCancel_Click();

    // Selection by code, which runs the list's click handler as a user's choice does.
    void SelectCombo1(int index, int item);
    void SelectCombo1Text(int index, const QString& text);

    bool m_unloaded = false;
};

// The position of the first item of the list with exactly that text; -1 when there is none.
int ItemOf(const QComboBox* list, const QString& text);

// Shows the dialog of the channel CurCHNo modally (the grid's ">>" column, Edit > Channel).
void ShowCHEditDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
