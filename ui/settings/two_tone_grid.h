#pragma once
#include <QTableView>

class QLabel;

namespace zv::ui {

class TwoToneGridModel;

// The 2-tone code list in the coordinates its dialog speaks: 33 rows and 4 columns, row 0 (the
// headings) and column 0 (the code numbers "0".."31") fixed. The fixed row and column are the
// view's headers, so they stay in place while the codes scroll; rows 1..32 and columns 1..3 are the
// cells. The grid only shows texts and reports moves: its dialog edits the cells through editors
// laid over them, children of the viewport. Typing on the grid itself does nothing.
class TwoToneGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRows = 33;
    static constexpr int kCols = 4;

    explicit TwoToneGrid(QWidget* parent = nullptr);

    int Rows() const { return kRows; }
    int Cols() const { return kCols; }
    // Any cell, the fixed ones included: (0, 0) is the heading of the numbers.
    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);
    QColor CellForeColor(int row, int col) const;
    // Width of a column and height of a row in pixels; column 0 and row 0 are the headers.
    int ColWidth(int col) const;
    int RowHeight(int row) const;

    // The current cell of rows 1..32 and columns 1..3; 0 when there is none. Every change of it, by
    // the user or by code, emits CellEntered once the cell is in view.
    int CurrentRow() const;
    int CurrentCol() const;
    void SetCurrentCell(int row, int col);
    // Where a cell lies in the viewport.
    QRect CellRect(int row, int col) const;

signals:
    void CellEntered();
    // The cells moved on the screen: the grid scrolled.
    void Scrolled();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void keyboardSearch(const QString&) override {}

private:
    TwoToneGridModel* m_model;
    QLabel* m_corner;
};

}  // namespace zv::ui
