#pragma once
#include <QTableView>

#include "ui/main/grid_columns.h"
#include "ui/main/grid_editors.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zv::ui {

class GridModel;

// The channel grid of the main window (element 0 of its grid array): one row per channel entry,
// the in-cell editors and the clipboard keys. It never redraws on its own: whoever changes the
// channel table asks for ReShowListByData or ReShowGrid (directly, or through
// core::RequestReShowListByData and core::RequestReShowGrid, which the grid answers while it
// exists).
//
// Grid rows are the entry numbers 1..203 and grid columns 1..12 (see grid_columns.h); row 0 and
// column 0 are the headers.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(QWidget* parent = nullptr);
    ~ChannelGrid() override;

    // Fixed content: header texts, row labels, the ">>" column, colours, editor value lists.
    void LoadShowList();
    // LoadShowList, then ReShowListByData: after the window's load and after a language change.
    void ShowListByData();
    // Every row from the channel table, and the window title. An editor still open belongs to the
    // table that was there before, so it is closed without storing anything.
    void ReShowListByData();
    // One channel's row.
    void ReShowGrid(int grid, int entryNo, int column);
    // Stores what an open in-cell editor holds and closes it. Called before every command that
    // reads, saves, sends or replaces the channel table, and when the window closes.
    void CommitOpenEditor();

    // Opens the editor of the current cell, or asks for the channel dialog on the ">>" column:
    // the double click, Enter on the grid and the menu command Edit > Channel. Only grid 0 acts.
    void MSFlexGrid1_DblClick(int index = 0);
    // Commits the open text editor, if any, and closes the open editor.
    void SaveOldData();

    // The grid's cells and current cell in grid coordinates.
    QString CellText(int row, int col) const;
    QString HeaderText(int col) const;
    int CurrentRow() const;
    int CurrentCol() const;
    void SetCurrentCell(int row, int col);
    // Where a cell is shown, in the viewport's coordinates.
    QRect CellRect(int row, int col) const;
    // The editor that is open, or nullptr.
    QWidget* OpenEditor() const;

signals:
    // The ">>" cell or a double click asks for the channel dialog of this entry.
    void ChannelDialogRequested(int entryNo);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void keyboardSearch(const QString&) override {}

private:
    void RefreshTexts();
    void WriteRow(const core::CHDataType& ch);
    void MSFlexGrid1_EnterCell();
    bool CheckRowRxFre(int entryNo);
    void OpenTextEditor(QLineEdit* box);
    void OpenList(QComboBox* combo);
    void SelectListText(QComboBox* combo, const QString& text);
    void ShowDeToneList(int caller);
    void ShowEnToneList(int caller);
    void ShowToneList(int caller, bool decode);
    void ListClicked(QComboBox* combo);
    void EditorEnter(QWidget* editor);
    void CloseEditors();
    void PlaceEditor(QWidget* editor);
    void CommitRxText(const QString& text);
    void CommitTxText(const QString& text);

    GridModel* m_model;
    GridEditors m_editors;
    GridTexts m_texts;
    QLabel* m_corner;
    bool ComboFilling = false;
    bool m_formLoaded = false;
    bool m_saving = false;
};

}  // namespace zv::ui
