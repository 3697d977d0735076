#pragma once
#include <QTableWidget>

class QLabel;

namespace zv::ui {

// The communication book's grid in the coordinates its dialog speaks: 129 rows and 3 columns, row 0
// (the headings) and column 0 (the entry numbers) fixed. The fixed row and column are the view's
// headers, so they stay in place while the entries scroll; rows 1..128 and columns 1..2 are the
// cells. Typing on the grid itself does nothing, and Tab leaves it.
class CommuBookGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 129;
    static constexpr int kCols = 3;

    explicit CommuBookGrid(QWidget* parent = nullptr);

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    // Text colour of the fixed row 0 (the corner included) and of the fixed column 0 below it: one
    // colour for each, kept on its header.
    void SetHeadingForeColor(const QColor& colour);
    void SetNumberForeColor(const QColor& colour);
    // Text colour of a cell, the fixed ones included.
    QColor CellForeColor(int row, int col) const;
    // Width of column col in pixels; column 0 is the width of the row headers.
    void SetColWidth(int col, int pixels);
    int ColWidth(int col) const;

    // The current cell; 0 when there is none.
    int Row() const;
    int Col() const;
    void SetCell(int row, int col);

    // Where a cell of rows 1..128 and columns 1..2 lies in the viewport.
    QRect CellRect(int row, int col) const;

signals:
    // The cells moved on the screen: scrolled, resized or re-laid out.
    void CellsMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void keyboardSearch(const QString&) override {}

private:
    QTableWidgetItem* Item(int row, int col) const;
    QLabel* m_corner;
};

}  // namespace zv::ui
