#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zv::ui {

class CommuBookGrid;

// The file windows of the book's import and export. Each gives the chosen path, or no value when
// the user cancelled. Tests replace them; the dialog starts with the platform's.
struct BookFileWindows {
    std::function<std::optional<QString>()> Open;                       // existing files only
    std::function<std::optional<QString>(const QString& preset)> Save;  // preset: the name proposed
};

// The communication book dialog: the 128 entries of call ID and name in a grid, edited in place
// through one cell editor, on the edit copy core::CommuBookEdit. OK writes the copy into the
// working book; every way out then puts the working book in order of call ID (Cancel too). Import
// and export exchange the edit copy whole with a book file.
class FrmCommuBook : public QDialog {
    Q_OBJECT
public:
    explicit FrmCommuBook(QWidget* parent = nullptr);
    ~FrmCommuBook() override;

    // The cell whose value the editor holds: row 1..128 (entry row - 1), column 1 (ID) or 2
    // (name); both 0 while no cell is being edited.
    int16_t CurBookEditRow = 0;
    int16_t CurBookEditCol = 0;

    void GetBookData();   // the working book into the edit copy, Index included
    void SetBookData();   // the edit copy into the working book
    void ShowBookData();  // rows 1..128 from the edit copy
    // The edit copy from the book file core::CommuBookFile. A file that is missing, unreadable or
    // shorter than a book shows "file error." and changes nothing. False then.
    bool FreLoadBookFile();
    // Commits the cell being edited, then writes the edit copy to core::CommuBookFile; "file
    // error." and false when it cannot be written.
    bool FreSaveBookFile();

    CommuBookGrid* MSFlexGrid1;
    QLineEdit* Text1;  // the cell editor
    QPushButton* CommandInput;   // import
    QPushButton* CommandOutput;  // export
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
    BookFileWindows BookCommonDialog;

    void done(int result) override;

private:
    void Form_Load();
    void ShowBookByLanguage();
    void InitBookGrid();
    void SaveBookCell(int row, int col);
    void PlaceEditor();
    void MSFlexGrid1_EnterCell();
    void CommandOK_Click();
    void CommandInput_Click();
    void CommandOutput_Click();

    bool m_loaded = false;
};

// Shows the dialog modally (the main window's book command and tree node).
void ShowCommuBookDialog(QWidget* parent = nullptr);

}  // namespace zv::ui
