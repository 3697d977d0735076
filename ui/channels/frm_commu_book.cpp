/*
 * Lets the user edit the communication book, each entry a call ID and a name, in a grid with one
 * line editor that floats over the current cell. Loading copies RadioData.CommuBook into the
 * working copy CommuBookEdit. The grid is filled from that copy. Each cell's text is committed
 * back into the copy and the grid when the focus leaves the cell, on OK, and before an export. OK
 * copies the working book back into RadioData. Import replaces the working copy from a file, and
 * export writes it out. Closing the dialog, by any route, sorts RadioData.CommuBook by call ID.
 */
#include "ui/channels/frm_commu_book.h"

#include "core/code_helpers.h"
#include "core/commu_book_cell.h"
#include "core/commu_book_file.h"
#include "core/commu_book_sort.h"
#include "core/data_file.h"
#include "core/forms/context_help_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/context_help.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"
#include "ui/channels/commu_book_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

// Column widths in twips, converted to pixels when the grid is set up.
constexpr int kEntryColTwips = 500;
constexpr int kIDColTwips = 1000;
constexpr int kNameColTwips = 1500;
// Rows shown without scrolling; the heading row is added on top of these.
constexpr int kVisibleRows = 16;
// Help context numbers: for the whole dialog, for the editor on the ID column, and for the editor
// on the name column.
constexpr int kBookHelp = 3700;
constexpr int kIDHelp = 3702;
constexpr int kNameHelp = 3703;
const QColor kHeadingColour(0, 0, 155);
const QColor kEntryNumberColour(0, 0, 255);

// Open and Save differ only in the first field and in Save's last field, which presets the dialog
// with the current book file. An empty optional means the user cancelled.
BookFileWindows PlatformBookFileWindows(QWidget* owner)
{
    BookFileWindows windows;
    windows.Open = [owner] { return platform::RunFileDialog(owner, {false, QString(), QString(), QString(), QString()}); };
    windows.Save = [owner](const QString& preset) {
        return platform::RunFileDialog(owner, {true, QString(), QString(), QString(), preset});
    };
    return windows;
}

QPushButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

FrmCommuBook::FrmCommuBook(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCommuBook"));
    MSFlexGrid1 = new CommuBookGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // Because the editor is a child of the grid's viewport, it is drawn over the cells, and
    // PlaceEditor positions it in the viewport's coordinates.
    Text1 = new QLineEdit(MSFlexGrid1->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);
    CommandInput = MakeButton(this, "CommandInput");
    CommandOutput = MakeButton(this, "CommandOutput");
    CommandOK = MakeButton(this, "CommandOK");
    CommandCancel = MakeButton(this, "CommandCancel");
    BookCommonDialog = PlatformBookFileWindows(this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CommandInput);
    buttons->addWidget(CommandOutput);
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // After the editor comes the grid, so that Enter in the editor hands the keys back to it.
    setTabOrder(Text1, MSFlexGrid1);
    setTabOrder(MSFlexGrid1, CommandInput);
    setTabOrder(CommandInput, CommandOutput);
    setTabOrder(CommandOutput, CommandOK);
    setTabOrder(CommandOK, CommandCancel);

    // The editor's rule is the column's, asked for every character typed or arriving.
    platform::InstallTextFilter(Text1, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kSelectAllOnFocus,
                                [this](char16_t c) { return char16_t(core::BookCellKey(CurBookEditCol, c)); });
    // The book is the dialog's; the editor takes the heading of the column it opens on.
    platform::NameByCaption(MSFlexGrid1, this);
    platform::NameByCaption(Text1, [this] {
        return CurBookEditCol > 0 ? MSFlexGrid1->TextMatrix(0, CurBookEditCol) : windowTitle();
    });
    platform::InstallDialogKeys(this);
    core::InstallLanguageHelp(this, kBookHelp);

    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, &FrmCommuBook::MSFlexGrid1_EnterCell);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmCommuBook::MSFlexGrid1_EnterCell);
    // Keeps the editor over its cell while the grid scrolls.
    connect(MSFlexGrid1, &CommuBookGrid::CellsMoved, this, &FrmCommuBook::PlaceEditor);
    connect(CommandInput, &QPushButton::clicked, this, &FrmCommuBook::CommandInput_Click);
    connect(CommandOutput, &QPushButton::clicked, this, &FrmCommuBook::CommandOutput_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmCommuBook::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Runs last, after every connection exists; m_loaded keeps the cell-change handlers quiet
    // until loading has finished.
    Form_Load();
}

// The grid outlives this part of the dialog while the dialog deletes its children, and it still
// reports scrolls and cell changes then: they must not reach handlers of a dialog half torn down.
FrmCommuBook::~FrmCommuBook()
{
    MSFlexGrid1->disconnect(this);
}

void FrmCommuBook::Form_Load()
{
    // While m_loaded is false, filling the grid and SetCell(1,1) open no editor. The first click
    // therefore compares against cell 0,0 and always opens one.
    m_loaded = false;
    Text1->hide();
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    ShowBookByLanguage();
    InitBookGrid();
    GetBookData();
    ShowBookData();
    MSFlexGrid1->SetCell(1, 1);
    m_loaded = true;
}

void FrmCommuBook::ShowBookByLanguage()
{
    setWindowTitle(core::GetLangText(1800));
    CommandInput->setText(core::GetLangText(1802));
    CommandOutput->setText(core::GetLangText(1803));
    core::SetOKCancelCaption(this);
    MSFlexGrid1->SetTextMatrix(0, 0, core::GetLangText(3007));
    MSFlexGrid1->SetTextMatrix(0, 1, QStringLiteral("Call ID"));
    MSFlexGrid1->SetTextMatrix(0, 2, core::GetLangText(1801));
}

void FrmCommuBook::InitBookGrid()
{
    CommuBookGrid* grid = MSFlexGrid1;
    grid->SetColWidth(0, platform::TwipsToPixels(kEntryColTwips));
    grid->SetColWidth(1, platform::TwipsToPixels(kIDColTwips));
    grid->SetColWidth(2, platform::TwipsToPixels(kNameColTwips));
    grid->SetHeadingForeColor(kHeadingColour);
    grid->SetNumberForeColor(kEntryNumberColour);

    // Rows as high as the font needs; the grid shows whole columns and no horizontal scroll bar.
    const int rowHeight = grid->fontMetrics().height() + 6;
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < CommuBookGrid::kCols; ++col)
        width += grid->ColWidth(col);
    grid->setFixedSize(width, 2 * grid->frameWidth() + rowHeight * (kVisibleRows + 1));
}

void FrmCommuBook::GetBookData()
{
    // Edits go to this working copy, so Cancel leaves the stored book's entries as they were.
    core::CommuBookEdit = core::RadioData.CommuBook;
}

void FrmCommuBook::SetBookData()
{
    core::RadioData.CommuBook = core::CommuBookEdit;
}

void FrmCommuBook::ShowBookData()
{
    // Grid row i+1 shows entry i. Its number column counts from 0, so entry 0 sits in row 1 and is
    // labelled "0".
    for (int i = 0; i < core::kCommuBookCount; ++i) {
        const core::CommuBookItemType& entry = core::CommuBookEdit[size_t(i)];
        MSFlexGrid1->SetTextMatrix(i + 1, 0, QString::number(i));
        MSFlexGrid1->SetTextMatrix(i + 1, core::kBookIDColumn, core::TrimFixStr(entry.ID));
        MSFlexGrid1->SetTextMatrix(i + 1, core::kBookNameColumn, core::TrimFixStr(entry.Name));
    }
}

// Ignores the heading row, the number column, rows beyond the book, and the 0,0 state meaning "no
// editor open". Row r writes entry r-1. The grid is then given the trimmed stored form, so the
// cell shows what was actually kept rather than what was typed.
void FrmCommuBook::SaveBookCell(int row, int col)
{
    if (row <= 0 || col <= 0 || row > core::kCommuBookCount)
        return;
    core::CommuBookItemType& entry = core::CommuBookEdit[size_t(row - 1)];
    const QString stored = core::BookCellField(col, Text1->text());
    if (col == core::kBookIDColumn)
        entry.ID = stored;
    else if (col == core::kBookNameColumn)
        entry.Name = stored;
    else
        return;
    MSFlexGrid1->SetTextMatrix(row, col, core::TrimFixStr(stored));
}

// One click can raise both signals; the second call finds the same cell and returns. The cell
// being left is committed before the current cell changes.
void FrmCommuBook::MSFlexGrid1_EnterCell()
{
    if (!m_loaded)
        return;
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    if (row == CurBookEditRow && col == CurBookEditCol)
        return;
    SaveBookCell(CurBookEditRow, CurBookEditCol);
    CurBookEditRow = int16_t(row);
    CurBookEditCol = int16_t(col);
    Text1->hide();
    // On the number column the editor stays hidden. CurBookEditCol is then 0, so the next commit
    // does nothing.
    if (col == core::kBookIDColumn) {
        platform::SetHelpContextID(Text1, kIDHelp);
        Text1->setMaxLength(core::kCommuBookIDWidth);
    } else if (col == core::kBookNameColumn) {
        platform::SetHelpContextID(Text1, kNameHelp);
        Text1->setMaxLength(core::kCommuBookNameWidth);
    } else {
        return;
    }
    Text1->setText(MSFlexGrid1->TextMatrix(row, col));
    // Placed before it is shown, so the editor never appears over the cell it was on before.
    PlaceEditor();
    Text1->show();
    Text1->setFocus(Qt::OtherFocusReason);
}

void FrmCommuBook::PlaceEditor()
{
    if (CurBookEditRow > 0 && CurBookEditCol > 0)
        Text1->setGeometry(MSFlexGrid1->CellRect(CurBookEditRow, CurBookEditCol));
}

void FrmCommuBook::CommandOK_Click()
{
    // Without this commit, the text still in the open editor would be lost.
    SaveBookCell(CurBookEditRow, CurBookEditCol);
    SetBookData();
    accept();
}

// Every way out, OK or not, leaves the working book in order of call ID.
void FrmCommuBook::done(int result)
{
    // Sorts the stored book, after OK has copied the working book into it; Cancel sorts it too.
    core::SortCommuBook(core::RadioData.CommuBook);
    QDialog::done(result);
}

// On a read error the working copy is left unchanged and false is returned, so the caller can
// restore the file name.
bool FrmCommuBook::FreLoadBookFile()
{
    const std::optional<core::CommuBookType> book = core::ReadCommuBookFile(core::CommuBookFile);
    if (!book) {
        core::ShowFileError();
        return false;
    }
    core::CommuBookEdit = *book;
    ShowBookData();
    // The editor's text belongs to the book that was there before: it is dropped, not committed
    // into the imported entry.
    Text1->hide();
    CurBookEditRow = 0;
    CurBookEditCol = 0;
    return true;
}

// The open cell is committed but the editor stays open. The working copy is written, including
// edits not yet taken by OK.
bool FrmCommuBook::FreSaveBookFile()
{
    SaveBookCell(CurBookEditRow, CurBookEditCol);
    if (!core::WriteCommuBookFile(core::CommuBookFile, core::CommuBookEdit)) {
        core::ShowFileError();
        return false;
    }
    return true;
}

void FrmCommuBook::CommandInput_Click()
{
    const std::optional<QString> path = BookCommonDialog.Open ? BookCommonDialog.Open() : std::nullopt;
    if (!path)
        return;
    const QString before = core::CommuBookFile;
    // Set before loading because FreLoadBookFile reads the name from core::CommuBookFile; it is
    // put back when the load fails.
    core::CommuBookFile = *path;
    if (!FreLoadBookFile())
        core::CommuBookFile = before;
}

void FrmCommuBook::CommandOutput_Click()
{
    const std::optional<QString> path =
        BookCommonDialog.Save ? BookCommonDialog.Save(core::CommuBookFile) : std::nullopt;
    if (!path)
        return;
    const QString before = core::CommuBookFile;
    // Set before writing for the same reason; a failed write restores the previous name.
    core::CommuBookFile = *path;
    if (!FreSaveBookFile())
        core::CommuBookFile = before;
}

void ShowCommuBookDialog(QWidget* parent)
{
    // The dialog lives on the stack and is destroyed when the modal run returns; its destructor
    // disconnects the grid first.
    FrmCommuBook dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
