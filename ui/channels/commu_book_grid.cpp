/*
 * Maps the dialog's 129-by-3 grid coordinates onto a table with one row and one column fewer. Row
 * 0 lives in the horizontal header items, column 0 in the vertical header items, and the top-left
 * cell in a label laid over the header corner. Item translates grid coordinates for the text and
 * colour accessors, which handle the corner on their own. Row, Col, SetCell and CellRect shift by
 * one, so grid cell (1,1) is table cell (0,0). Layout passes and scrolling both emit CellsMoved.
 */
#include "ui/channels/commu_book_grid.h"

#include "platform/forms/cell_editor_keys.h"
#include "platform/forms/header_colours.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

namespace zv::ui {

// The table counts only the scrolling cells, 128 by 2, because the fixed row and column are its
// headers.
CommuBookGrid::CommuBookGrid(QWidget* parent) : QTableWidget(kRows - 1, kCols - 1, parent), m_corner(new QLabel(this))
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With Tab navigation off, Tab moves focus out of the grid instead of stepping between cells.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setDragEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Headers that take the colours of the fixed row and column (SetHeadingForeColor and
    // SetNumberForeColor); until then they draw in the palette's.
    platform::UseColouredHeaders(this);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // Every grid position except the corner gets its own item. For example, (0,2) becomes
    // horizontal header item 1, (5,0) becomes vertical header item 4, and (5,2) becomes table item
    // (4,1).
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (row == 0 && col == 0)
                continue;
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            if (row == 0)
                setHorizontalHeaderItem(col - 1, item);
            else if (col == 0)
                setVerticalHeaderItem(row - 1, item);
            else
                setItem(row - 1, col - 1, item);
        }
    }
    m_corner->setObjectName(QStringLiteral("GridCorner"));
    m_corner->setAlignment(Qt::AlignCenter);
}

QTableWidgetItem* CommuBookGrid::Item(int row, int col) const
{
    // The corner and out-of-range positions give nullptr, so SetTextMatrix ignores them and the
    // getters return an empty value.
    if (row < 0 || row >= kRows || col < 0 || col >= kCols || (row == 0 && col == 0))
        return nullptr;
    if (row == 0)
        return horizontalHeaderItem(col - 1);
    if (col == 0)
        return verticalHeaderItem(row - 1);
    return item(row - 1, col - 1);
}

QString CommuBookGrid::TextMatrix(int row, int col) const
{
    if (row == 0 && col == 0)
        return m_corner->text();
    const QTableWidgetItem* cell = Item(row, col);
    return cell ? cell->text() : QString();
}

void CommuBookGrid::SetTextMatrix(int row, int col, const QString& text)
{
    if (row == 0 && col == 0)
        m_corner->setText(text);
    else if (QTableWidgetItem* cell = Item(row, col))
        cell->setText(text);
}

void CommuBookGrid::SetHeadingForeColor(const QColor& colour)
{
    QPalette palette = m_corner->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_corner->setPalette(palette);
    platform::SetHeaderTextColour(horizontalHeader(), colour);
}

void CommuBookGrid::SetNumberForeColor(const QColor& colour)
{
    platform::SetHeaderTextColour(verticalHeader(), colour);
}

QColor CommuBookGrid::CellForeColor(int row, int col) const
{
    if (row == 0 && col == 0)
        return m_corner->palette().color(QPalette::WindowText);
    const QTableWidgetItem* cell = Item(row, col);
    if (!cell)
        return {};
    // Header cells report their header's colour, which is what the two Set…ForeColor methods
    // change, rather than the item's own foreground.
    if (row == 0)
        return platform::HeaderTextColour(horizontalHeader());
    if (col == 0)
        return platform::HeaderTextColour(verticalHeader());
    return cell->foreground().color();
}

void CommuBookGrid::SetColWidth(int col, int pixels)
{
    // Column 0 is the row-header strip, so its width is the vertical header's fixed width.
    if (col == 0)
        verticalHeader()->setFixedWidth(pixels);
    else
        setColumnWidth(col - 1, pixels);
}

int CommuBookGrid::ColWidth(int col) const
{
    return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

int CommuBookGrid::Row() const
{
    // currentRow is -1 when there is no current cell, so this gives 0; a current table row 4 gives
    // grid row 5.
    return currentRow() + 1;
}

int CommuBookGrid::Col() const
{
    return currentColumn() + 1;
}

void CommuBookGrid::SetCell(int row, int col)
{
    setCurrentCell(row - 1, col - 1);
}

QRect CommuBookGrid::CellRect(int row, int col) const
{
    // Only meant for rows 1..128 and columns 1..2; any other position maps to a table index
    // outside the model.
    return visualRect(model()->index(row - 1, col - 1));
}

void CommuBookGrid::keyPressEvent(QKeyEvent* event)
{
    // Keys the cell editor helper consumes never reach the table's own handling.
    if (platform::HandleKeyFromCellEditor(this, event))
        return;
    QTableWidget::keyPressEvent(event);
}

void CommuBookGrid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // The signal follows the base scroll so that listeners read the new cell positions.
    emit CellsMoved();
}

void CommuBookGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // This runs after the base call has sized both headers, so the corner label exactly covers the
    // area where they meet; raise keeps it above the table's own corner.
    m_corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    m_corner->raise();
    emit CellsMoved();
}

}  // namespace zv::ui
