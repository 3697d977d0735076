#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <array>

#include "ui/main/grid_columns.h"

namespace zv::ui {

// The texts of the channel grid. Grid row r (1..203) is model row r - 1 and grid column c (1..12)
// model column c - 1; the header row 0 and the label column 0 are the view's headers. The model
// holds texts only: the grid writes them, and reads back its own cells.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid coordinates; a cell outside 1..203 x 1..12 reads empty and is not written.
    QString Cell(int row, int col) const;
    // Columns 1..10 of a row; the views learn of it through RowsWritten or AllRowsWritten.
    void SetValueCells(int row, const ChannelCells& cells);
    void ClearValueCells(int row);
    void RowsWritten(int firstRow, int lastRow);
    void AllRowsWritten();

    // Header texts of columns 0..12 (column 0 is the label column's header).
    void SetHeaderTexts(const std::array<QString, kGridCols>& headers);
    QString HeaderText(int col) const;


private:
    std::array<std::array<QString, kGridCols>, kGridRows> m_cells;
    std::array<QString, kGridCols> m_headers;
};

}  // namespace zv::ui
