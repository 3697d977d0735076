/*
 * Serves the channel grid's cells to a Qt view from the fixed table m_cells, indexed by grid row
 * and column. Model row r and column c are grid row r + 1 and column c + 1, and the vertical
 * header shows RowLabel of the row. SetValueCells and ClearValueCells only store text, so a caller
 * must follow them with RowsWritten or AllRowsWritten before a view redraws.
 */
#include "ui/main/grid_model.h"

#include <QBrush>
#include <QColor>

namespace zv::ui {

namespace {
const QColor kEvenRowColour(250, 250, 240);

bool IsValueCell(int row, int col)
{
    return row >= 1 && row < kGridRows && col >= 1 && col < kGridCols;
}
}  // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Every row's dialog column holds ">>"; SetValueCells stops at column 10 and never overwrites
    // it.
    for (int row = 1; row < kGridRows; ++row)
        m_cells[row][kDialogColumn] = QStringLiteral(">>");
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // 203 model rows, because grid row 0 is the header and not a model row; the 12 columns
    // likewise leave out column 0.
    return parent.isValid() ? 0 : kGridRows - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridCols - 1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    if (!IsValueCell(row, col))
        return {};
    switch (role) {
    case Qt::DisplayRole: return m_cells[row][col];
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    // Even grid rows, which are odd model rows, get the tint.
    case Qt::BackgroundRole: return row % 2 == 0 ? QVariant(QBrush(kEvenRowColour)) : QVariant();
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const int col = section + 1;
        if (col < 1 || col >= kGridCols)
            return {};
        switch (role) {
        case Qt::DisplayRole: return m_headers[col];
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter | Qt::TextWordWrap);
        default: return {};
        }
    }
    const int row = section + 1;
    if (row < 1 || row >= kGridRows)
        return {};
    switch (role) {
    case Qt::DisplayRole: return RowLabel(row);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    default: return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString GridModel::Cell(int row, int col) const
{
    return IsValueCell(row, col) ? m_cells[row][col] : QString();
}

void GridModel::SetValueCells(int row, const ChannelCells& cells)
{
    if (row < 1 || row >= kGridRows)
        return;
    for (int col = 1; col <= kValueColumns; ++col)
        m_cells[row][col] = cells[col - 1];
}

void GridModel::ClearValueCells(int row)
{
    if (row < 1 || row >= kGridRows)
        return;
    for (int col = 1; col <= kValueColumns; ++col)
        m_cells[row][col].clear();
}

void GridModel::RowsWritten(int firstRow, int lastRow)
{
    // Rows and columns shift down by one: RowsWritten(1, 1) signals index(0, 0) to index(0, 9),
    // the ten value columns of grid row 1.
    emit dataChanged(index(firstRow - 1, 0), index(lastRow - 1, kValueColumns - 1), {Qt::DisplayRole});
}

void GridModel::AllRowsWritten()
{
    RowsWritten(1, kGridRows - 1);
}

void GridModel::SetHeaderTexts(const std::array<QString, kGridCols>& headers)
{
    m_headers = headers;
    // Model columns 0 to 11 are grid columns 1 to 12, so m_headers[0] never appears as a
    // horizontal header.
    emit headerDataChanged(Qt::Horizontal, 0, kGridCols - 2);
}

QString GridModel::HeaderText(int col) const
{
    return col >= 0 && col < kGridCols ? m_headers[col] : QString();
}

}  // namespace zv::ui
