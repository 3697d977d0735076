// The 5-tone dialog's code list: one editor at a time floats over the cell being edited, and its
// value goes into the item when another cell is entered, when the list scrolls, and at OK.
#include "ui/fivetone/frm_five_tone.h"

#include "core/code_helpers.h"
#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "ui/fivetone/logic/five_tone_code_text.h"
#include "ui/fivetone/logic/tone_standards.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QScrollBar>

namespace zv::fivetone {

namespace {

// Row numbers in this file count from 1, with row 0 standing for the header row; column 0 is never
// edited, as EnterCell opens no editor for it.
constexpr int kKindColumn = 1, kCodeColumn = 2, kStandardColumn = 3, kToneTimeColumn = 4, kNameColumn = 5;

int NextRow(int row)
{
    // The last item row, or any row past it, wraps to row 1; any other row goes to row + 1.
    return row >= core::kFiveToneItemCount ? 1 : row + 1;
}

}  // namespace

// Row 0 reads the horizontal header, other rows the table item at row - 1; a missing item reads as
// empty.
QString Frm5Tone::CellText(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem* head = MSHFlexGrid1->horizontalHeaderItem(col);
        return head ? head->text() : QString();
    }
    const QTableWidgetItem* item = MSHFlexGrid1->item(row - 1, col);
    return item ? item->text() : QString();
}

void Frm5Tone::SetCell(int row, int col, const QString& text)
{
    // Only existing items are written; row 0 asks for item -1, which the table answers with null,
    // so the header never changes here.
    if (QTableWidgetItem* item = MSHFlexGrid1->item(row - 1, col))
        item->setText(text);
}

int Frm5Tone::CurrentRow() const
{
    // With no current cell the table gives -1, so this returns 0, which callers treat as no row.
    return MSHFlexGrid1->currentRow() + 1;
}

int Frm5Tone::CurrentCol() const
{
    return MSHFlexGrid1->currentColumn();
}

void Frm5Tone::SetCurrentCell(int row, int col)
{
    ScrollToCell(row, col);
    MSHFlexGrid1->setCurrentCell(row - 1, col);
}

void Frm5Tone::ScrollToCell(int row, int col)
{
    // The counter stays raised while this scroll runs, so MSHFlexGrid1_Scroll ignores it and the
    // open editor is not saved and closed by the dialog's own moves; nested calls only raise it
    // further.
    const QScopedValueRollback<int> own(m_ownScroll, m_ownScroll + 1);
    if (QTableWidgetItem* item = MSHFlexGrid1->item(row - 1, col))
        MSHFlexGrid1->scrollToItem(item);
}

void Frm5Tone::MSHFlexGrid1_EnterCell()
{
    if (!IsShown)
        return;
    const int row = CurrentRow(), col = CurrentCol();
    if (row < 1 || col < 0)
        return;
    ScrollToCell(row, col);
    // Re-entering the cell of the open editor keeps the editor and its unsaved text.
    if (row == CurTone5Row && col == CurTone5Col)
        return;
    const bool special = !CellText(row, kKindColumn).isEmpty();
    if (col == kCodeColumn && special)
        return;  // a special code is changed through the composer or reset by a double click
    // The previous cell is stored before the checks below, so leaving it stores its value even
    // when the new cell gets no editor.
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    if (col > kCodeColumn && CellText(row, kCodeColumn).isEmpty() && CellText(row, kKindColumn) != QLatin1String("PTTID"))
        return;  // a row without a code has no standard, tone time or name to edit
    CurTone5Row = int16_t(row);
    CurTone5Col = int16_t(col);
    HideCellEditors();
    // For example, entering row 3, column 4 records 3 and 4, hides the other editors and opens
    // Combo3 over that cell with the cell's value selected.
    const QString text = CellText(row, col);
    switch (col) {
    case kCodeColumn:
        Text3->setText(text);
        OpenCellEditor(Text3, row, col);
        break;
    case kStandardColumn:
        // Selecting the row's own standard is no choice of the user's: the tone time stays.
        platform::SelectComboIndex(Combo2, text.isEmpty() ? 0 : std::max(0, Combo2->findText(text)));
        OpenCellEditor(Combo2, row, col);
        break;
    case kToneTimeColumn:
        // An empty cell selects index 0, and so does a text not in the list, as findText gives -1
        // and max raises it to 0.
        platform::SelectComboIndex(Combo3, text.isEmpty() ? 0 : std::max(0, Combo3->findText(text)));
        OpenCellEditor(Combo3, row, col);
        break;
    case kNameColumn:
        Text6->setText(text);
        OpenCellEditor(Text6, row, col);
        break;
    default:
        break;
    }
}

void Frm5Tone::OpenCellEditor(QWidget* editor, int row, int col)
{
    // The editors are children of the viewport, so the item rectangle serves as their geometry
    // directly; a text box takes the cell's height, a list its own.
    const QRect cell = MSHFlexGrid1->visualItemRect(MSHFlexGrid1->item(row - 1, col));
    const bool textBox = qobject_cast<QLineEdit*>(editor) != nullptr;
    editor->setGeometry(cell.left(), cell.top(), cell.width(), textBox ? cell.height() : editor->sizeHint().height());
    editor->show();
    editor->raise();
    editor->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->selectAll();
}

void Frm5Tone::HideCellEditors()
{
    // A focused editor that goes would hand the focus to some other control (the own-ID box,
    // whose departure rewrites the list): the list itself takes it first.
    for (QWidget* editor : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6})
        if (editor->hasFocus())
            MSHFlexGrid1->setFocus();
    for (QWidget* editor : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6})
        editor->hide();
}

void Frm5Tone::CloseCodeEditor()
{
    if (Text3->isHidden())
        return;
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    HideCellEditors();
    CurTone5Row = 0;
}

void Frm5Tone::SaveFiveToneCell(int row, int col)
{
    // The header row, the columns before the code and CurTone5Row 0 (no editor open) store
    // nothing.
    if (col < kCodeColumn || row < 1 || row > core::kFiveToneItemCount)
        return;
    core::FiveToneItemType& item = core::FunDataEdit.FiveTone.Items[size_t(row - 1)];
    switch (col) {
    case kCodeColumn: {
        // The code goes into the item padded or cut to kFiveToneCodeWidth, while CodeLen and
        // EmptyFlag follow the composed text itself.
        const QString code = StoredFiveToneCode(Text3->text(), Text2->text());
        item.Code = code.leftJustified(core::kFiveToneCodeWidth, QLatin1Char(' '), true);
        item.CodeLen = uint8_t(code.size());
        item.EmptyFlag = code.isEmpty() ? 1 : 0;
        SetCell(row, col, code);
        break;
    }
    case kStandardColumn:
        item.ToneStandard = uint8_t(std::max(0, Combo2->currentIndex()));
        // A row without a tone time first gets kDefaultToneTime in its cell, so ToneTime is always
        // read from a filled cell.
        if (CellText(row, kToneTimeColumn).isEmpty())
            SetCell(row, kToneTimeColumn, QString::number(kDefaultToneTime));
        item.ToneTime = uint8_t(platform::Val(CellText(row, kToneTimeColumn)));
        SetCell(row, col, Combo2->currentText());
        break;
    case kToneTimeColumn:
        item.ToneTime = uint8_t(platform::Val(Combo3->currentText()));
        SetCell(row, col, Combo3->currentText());
        break;
    case kNameColumn: {
        const QString name = core::TrimFixStr(Text6->text()).left(core::kFiveToneNameWidth);
        item.Name = name.leftJustified(core::kFiveToneNameWidth, QLatin1Char(' '));
        SetCell(row, col, name);
        break;
    }
    default:
        break;
    }
}

void Frm5Tone::Combo2_Click()
{
    // CurTone5Row below 1 means no row is being edited.
    if (CurTone5Row < 1)
        return;
    const QString name = Combo2->currentText();
    ShowStandardInfo(name);
    // Picking a standard replaces the row's tone time, both in the data and in its cell, with that
    // standard's default.
    const int toneTime = DefaultToneTime(name);
    core::FunDataEdit.FiveTone.Items[size_t(CurTone5Row - 1)].ToneTime = uint8_t(toneTime);
    SetCell(CurTone5Row, kToneTimeColumn, QString::number(toneTime));
}

void Frm5Tone::MSHFlexGrid1_DblClick()
{
    const int row = CurrentRow();
    if (row < 1 || CurrentCol() != kCodeColumn || CellText(row, kKindColumn).isEmpty())
        return;
    // The question stands in English in both languages.
    if (platform::MsgBox(QStringLiteral("Reset Special Call of this channel,OK or Not?"), platform::vbOKCancel)
        != platform::vbOK)
        return;
    core::FiveToneItemType& item = core::FunDataEdit.FiveTone.Items[size_t(row - 1)];
    item.CodeLen = 0;
    item.Code = QString(core::kFiveToneCodeWidth, QLatin1Char(' '));
    SetCell(row, kKindColumn, QString());
    SetCell(row, kCodeColumn, QString());
    // With the kind cleared the row is no longer special, so entering the cell again opens the
    // code editor on the empty code.
    MSHFlexGrid1_EnterCell();
}

void Frm5Tone::MSHFlexGrid1_Scroll()
{
    // A scroll by the user moves the cell from under the floating editor, so its value is stored
    // and the editor closed.
    if (m_ownScroll > 0 || !IsShown)
        return;
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    HideCellEditors();
    CurTone5Row = 0;
}

void Frm5Tone::EditorEnter(QWidget* editor)
{
    const int row = CurrentRow(), col = CurrentCol();
    if (row < 1)
        return;
    if (editor == Text3) {
        if (!Text3->text().isEmpty())
            SetCurrentCell(row, kStandardColumn);
        else
            SetCurrentCell(NextRow(row), col);
    } else if (editor == Combo2) {
        SetCurrentCell(row, col + 1);
    } else if (editor == Combo3) {
        // Enter in the tone-time list passes through the row's own code column on the way to the
        // next row's code column.
        SetCurrentCell(row, kCodeColumn);
        SetCurrentCell(NextRow(row), kCodeColumn);
    } else if (editor == Text6) {
        SetCurrentCell(NextRow(row), col);
        // Enter in the name box goes to the next row and ends on its kind column, for which
        // EnterCell opens no editor.
        SetCurrentCell(NextRow(row), kKindColumn);
    }
}

}  // namespace zv::fivetone
