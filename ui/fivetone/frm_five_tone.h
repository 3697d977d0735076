#pragma once
#include <QDialog>
#include <array>

#include "ui/fivetone/special_call_opener.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace zv::fivetone {

// The 5-tone settings dialog: own ID, timing, the PTT-ID codes at the start and end of a
// transmission, the eight information codes and the list of 100 codes. It works on the edit copy
// FunDataEdit, taken from RadioData at every opening (the report's hidden load included); a
// successful OK copies it back with the decode time, Cancel and closing drop it.
//
// The code list MSHFlexGrid1 is addressed in grid rows and columns: row 0 the headers (the table's
// header), rows 1..100 items 1..100; column 0 the row number, 1 the kind of a special code, 2 the
// code, 3 the standard, 4 the tone time, 5 the name.
class Frm5Tone : public QDialog, public SpecialCallOpener {
    Q_OBJECT
public:
    explicit Frm5Tone(QWidget* parent = nullptr);
    ~Frm5Tone() override;

    // The controls, by their names and indexes. Combo1 and Label1 use the indexes 1..12 and 0..12;
    // Combo1[0] does not exist.
    QLineEdit* Text2;                        // own ID
    std::array<QLabel*, 13> Label1{};
    std::array<QComboBox*, 13> Combo1{};
    QCheckBox* Check1;                       // side tone
    QPlainTextEdit* Text1;                   // description of the standard last chosen
    QTableWidget* MSHFlexGrid1;
    QLineEdit* Text3;                        // in-cell editors: code,
    QComboBox* Combo2;                       // standard,
    QComboBox* Combo3;                       // tone time,
    QLineEdit* Text6;                        // name
    QPushButton* Command1;                   // special call for the list's row
    QPushButton* Command4;                   // the user-defined standard
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    std::array<QGroupBox*, 2> Frame1{};      // PTT-ID at the start, at the end of a transmission
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text4{};
    std::array<QComboBox*, 2> Combo4{};      // their standards
    std::array<QComboBox*, 2> Combo5{};      // their tone times
    QPushButton* Command2;                   // special call for the start PTT-ID
    QPushButton* Command3;                   // special call for the end PTT-ID
    QGroupBox* Frame2;                       // the information codes
    QLabel* Label3;
    QComboBox* Combo6;                       // which information code: "1".."8"
    QGroupBox* Frame3;                       // the one on show
    std::array<QLabel*, 4> Label4{};
    std::array<QComboBox*, 2> Combo7{};      // decode function, decode response
    QLineEdit* Text5;                        // its code
    QLineEdit* Text7;                        // its name

    // The editing state of the code list: the cell whose editor is open (row 0: none).
    int16_t CurTone5Row = 0;
    int16_t CurTone5Col = 0;
    // The information code on show, 1..8; 0 before the first is shown.
    int16_t CurInfoCodeID = 0;

    // A grid cell's text; row 0 gives the header.
    QString CellText(int row, int col) const;
    // The grid's current cell (row 0: none).
    int CurrentRow() const;
    int CurrentCol() const;
    void SetCurrentCell(int row, int col);
    // The text the info box shows, CR LF after each line.
    QString StandardInfo() const { return m_standardInfo; }

    // What the special-call composer sees of this dialog.
    QString OwnIDText() const override;
    int CurrentGridRow() const override;
    void SetPTTIDText(int k, const QString& text) override;
    void SetGridCell(int row, int column, const QString& text) override;

    void ShowInfoCode();
    void SaveInfoCode(int rID);
    bool IsInfoKillStunWakenOK();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (frm_five_tone_layout.cpp).
    void BuildControls();
    void PlaceLabel(QLabel* label, QWidget* control);
    void NameUnlabelledControls();
    // Load and the transfer between the record and the controls (frm_five_tone_data.cpp).
    void Form_Load();
    void SetTexts();
    void InitComboList();
    void InitFiveToneGrid();
    void ShowFiveToneData();
    void ShowSettings();
    void ShowCodeList();
    void ShowPTTIDs();
    void SaveFiveToneData();
    void Combo1_Click(int index);
    void Combo4_Click(int k);
    void ShowStandardInfo(const QString& name);
    // The code list (frm_five_tone_grid.cpp).
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_DblClick();
    void MSHFlexGrid1_Scroll();
    void SaveFiveToneCell(int row, int col);
    void Combo2_Click();
    void EditorEnter(QWidget* editor);
    void HideCellEditors();
    // Commits the open code editor and closes it, leaving no cell in editing.
    void CloseCodeEditor();
    void OpenCellEditor(QWidget* editor, int row, int col);
    void SetCell(int row, int col, const QString& text);
    void ScrollToCell(int row, int col);
    // Own ID, PTT-ID boxes and buttons (frm_five_tone_own_id.cpp).
    bool Text2_LostFocus();
    void Text4_LostFocus(int k);
    bool LeaveFocusedBox();
    void Command1_Click();
    void CommandSpecial_Click(int kind);
    void Command4_Click();
    // Information codes (frm_five_tone_info.cpp).
    void Combo6_Click();
    void Combo7_Click();
    // OK and Cancel (frm_five_tone.cpp).
    bool CheckPTTIDLengths();
    void CommandOK_Click();

    bool IsShown = false;
    QString PrevFiveToneID;
    uint8_t m_decodeTime = 0;   // the decode time shown and saved; RadioData gets it at OK
    QString m_standardInfo;
    int m_ownScroll = 0;        // scrolls the dialog makes itself, which close no editor
};

// Shows the dialog modally (the main window's 5-tone command and tree node).
void ShowFiveToneDialog(QWidget* parent = nullptr);

}  // namespace zv::fivetone
