/*
 * Shows the 2-tone codes in a QTableView whose model holds a 33 × 4 text array in the dialog's
 * coordinates. Row 0 and column 0 are served as the view's headers, and the heading cell (0, 0) is
 * a label laid over the point where the headers cross. Each cell accessor subtracts 1 from the row
 * and column to reach the model index. The view only reports current-cell changes through
 * CellEntered and scrolling through Scrolled; the dialog places its own editors using CellRect.
 */
#include "ui/settings/two_tone_grid.h"

#include "platform/forms/cell_editor_keys.h"
#include "platform/forms/header_colours.h"
#include "platform/twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <array>
#include <cmath>

namespace zv::ui {

namespace {

using platform::TwipsToPixels;

// These sizes are in twips and become pixels through TwipsToPixels when they are applied.
constexpr int kGridWidthTwips = 4800;
constexpr int kHeaderRowTwips = 500;
constexpr int kNumberColTwips = 500;
constexpr int kScrollBarTwips = 300;  // the room the formula of the tone columns keeps for the scroll bar
constexpr int kCodeRowTwips = 300;
constexpr int kShownCodeRows = 16;  // the grid is as high as the headings and this many whole rows
const QColor kHeaderTextColour(0, 0, 155);
const QColor kNumberTextColour(0, 0, 255);

}  // namespace

// The texts of the grid; grid row r and column c (both from 1) are model row r - 1 and column
// c - 1, the headings and numbers the view's headers.
class TwoToneGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // 32 model rows and 3 model columns, one fewer than the grid has, because row 0 and column 0
    // are headers; a valid parent gets none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : TwoToneGrid::kRows - 1; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : TwoToneGrid::kCols - 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return m_texts[size_t(index.row() + 1)][size_t(index.column() + 1)];
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const bool top = orientation == Qt::Horizontal;
        switch (role) {
        // Horizontal section s shows m_texts[0][s + 1], and vertical section s shows m_texts[s +
        // 1][0].
        case Qt::DisplayRole: return top ? Text(0, section + 1) : Text(section + 1, 0);
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static bool InGrid(int row, int col)
    {
        return row >= 0 && row < TwoToneGrid::kRows && col >= 0 && col < TwoToneGrid::kCols;
    }

    QString Text(int row, int col) const { return InGrid(row, col) ? m_texts[size_t(row)][size_t(col)] : QString(); }

    void SetText(int row, int col, const QString& text)
    {
        // Setting a text that is already there emits no signal.
        if (!InGrid(row, col) || m_texts[size_t(row)][size_t(col)] == text)
            return;
        m_texts[size_t(row)][size_t(col)] = text;
        // Only the header or cell that shows the text is notified; (0, 0) emits nothing, because
        // the corner label shows it instead.
        if (row == 0 && col > 0)
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        else if (col == 0 && row > 0)
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        else if (row > 0)
            emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1), {Qt::DisplayRole});
    }

private:
    std::array<std::array<QString, TwoToneGrid::kCols>, TwoToneGrid::kRows> m_texts;
};

TwoToneGrid::TwoToneGrid(QWidget* parent)
    : QTableView(parent), m_model(new TwoToneGridModel(this)), m_corner(new QLabel(this))
{
    platform::UseColouredHeaders(this);
    platform::SetHeaderTextColour(horizontalHeader(), kHeaderTextColour);
    platform::SetHeaderTextColour(verticalHeader(), kNumberTextColour);
    setModel(m_model);
    // The dialog edits through its own editors; nothing of Qt's own editing, selection, keyboard
    // search or tab moves between cells. The view scrolls to a new current cell itself (see
    // currentChanged), never later on a timer while the user types in an editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setDragEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Row 0 and column 0 are 500 twips; the tone and name columns share what is left of the grid's
    // width after the scroll bar's room.
    setFixedWidth(TwipsToPixels(kGridWidthTwips));
    QHeaderView* top = horizontalHeader();
    QHeaderView* left = verticalHeader();
    for (QHeaderView* header : {top, left}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultAlignment(Qt::AlignCenter);
    }
    top->setFixedHeight(TwipsToPixels(kHeaderRowTwips));
    left->setFixedWidth(TwipsToPixels(kNumberColTwips));
    left->setDefaultSectionSize(TwipsToPixels(kCodeRowTwips));
    // (4800 − 500 − 300) / 3 is 1333.3 twips, rounded to 1333 for each of the three text columns.
    const int toneColTwips = int(std::lround((kGridWidthTwips - kNumberColTwips - kScrollBarTwips) / 3.0));
    for (int col = 1; col < kCols; ++col)
        setColumnWidth(col - 1, TwipsToPixels(toneColTwips));
    // The height counts the heading row, 16 code rows of the default section size and the frame on
    // both sides, so rows past 16 are reached only by scrolling.
    setFixedHeight(top->height() + kShownCodeRows * left->defaultSectionSize() + 2 * frameWidth());

    // Rows 1..32 hold "0".."31" in column 0, which the vertical header shows.
    for (int row = 1; row < kRows; ++row)
        m_model->SetText(row, 0, QString::number(row - 1));
    m_corner->setObjectName(QStringLiteral("GridCorner"));
    m_corner->setAlignment(Qt::AlignCenter);
    QPalette corner = m_corner->palette();
    corner.setColor(QPalette::WindowText, kHeaderTextColour);
    m_corner->setPalette(corner);
}

QString TwoToneGrid::CellText(int row, int col) const
{
    // The corner's text is read from the label, because no header section shows model text (0, 0).
    return row == 0 && col == 0 ? m_corner->text() : m_model->Text(row, col);
}

void TwoToneGrid::SetCellText(int row, int col, const QString& text)
{
    // Corner text also goes into the model array, which emits nothing for (0, 0).
    if (row == 0 && col == 0)
        m_corner->setText(text);
    m_model->SetText(row, col, text);
}

QColor TwoToneGrid::CellForeColor(int row, int col) const
{
    if (!TwoToneGridModel::InGrid(row, col))
        return {};
    if (row == 0)
        return platform::HeaderTextColour(horizontalHeader());
    return col == 0 ? platform::HeaderTextColour(verticalHeader()) : palette().color(QPalette::Text);
}

int TwoToneGrid::ColWidth(int col) const
{
    // Column 0 and row 0 report the header's size; every other column or row reads the model
    // column or row one lower.
    return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

int TwoToneGrid::RowHeight(int row) const
{
    return row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
}

int TwoToneGrid::CurrentRow() const
{
    const QModelIndex cell = currentIndex();
    // No current index reads as 0, which the dialog's IsCodeCell rejects.
    return cell.isValid() ? cell.row() + 1 : 0;
}

int TwoToneGrid::CurrentCol() const
{
    const QModelIndex cell = currentIndex();
    return cell.isValid() ? cell.column() + 1 : 0;
}

void TwoToneGrid::SetCurrentCell(int row, int col)
{
    // A row or column of 0 gives an invalid model index.
    setCurrentIndex(m_model->index(row - 1, col - 1));
}

QRect TwoToneGrid::CellRect(int row, int col) const
{
    // The rectangle is in viewport coordinates, so an editor that is a child of the viewport can
    // take it as its geometry; a fixed cell gives an empty rectangle.
    return visualRect(m_model->index(row - 1, col - 1));
}

void TwoToneGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // An unchanged cell emits no signal.
    if (current == previous)
        return;
    // Because scrolling comes before the signal, CellRect already gives the cell's place in view
    // when the dialog lays its editor over it.
    if (current.isValid())
        scrollTo(current);
    emit CellEntered();
}

void TwoToneGrid::keyPressEvent(QKeyEvent* event)
{
    // A key that HandleKeyFromCellEditor reports as handled skips the view's own key handling, so
    // it does not move the current cell.
    if (platform::HandleKeyFromCellEditor(this, event))
        return;
    QTableView::keyPressEvent(event);
}

void TwoToneGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The signal follows the base scroll, so the cells have already moved when the dialog saves
    // and hides its editor.
    emit Scrolled();
}

void TwoToneGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // This runs on every layout of the headers and keeps the label over the crossing of the two
    // headers, inside the frame; raise keeps it above them.
    m_corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    m_corner->raise();
}

}  // namespace zv::ui
