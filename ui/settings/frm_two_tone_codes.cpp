// The code list of the 2-tone dialog: its rows, the cell entry that lays an editor over the cell,
// the commit of an editor into its code, and the Enter walk through the cells.
#include "core/records/radio_data.h"
#include "platform/forms/context_help.h"
#include "platform/numbers.h"
#include "ui/settings/frm_two_tone.h"
#include "ui/settings/two_tone_codes.h"
#include "ui/settings/two_tone_grid.h"

#include <QLineEdit>

namespace zv::ui {

namespace {

constexpr int kFirstCodeRow = 1;
constexpr int kLastCodeRow = TwoToneGrid::kRows - 1;
constexpr int kToneEditorHelp = 3410;  // + the column

int NextCodeRow(int row)
{
    return row >= kLastCodeRow ? kFirstCodeRow : row + 1;
}

bool IsCodeCell(int row, int col)
{
    return row >= kFirstCodeRow && row <= kLastCodeRow && col >= 1 && col < TwoToneGrid::kCols;
}

}  // namespace

// Columns 1..3 of a row from its code in the edit copy.
void Frm2Tone::ShowTwoToneRow(int row)
{
    const auto texts = TwoToneRowTexts(core::FunDataEdit.TwoTone.Items[size_t(row - 1)]);
    for (int col = 1; col < TwoToneGrid::kCols; ++col)
        MSHFlexGrid1->SetCellText(row, col, texts[size_t(col - 1)]);
}

// The editor's text into the code of that cell, and the row shows what the code now holds.
void Frm2Tone::SaveTwoToneCell(int row, int col)
{
    if (!IsCodeCell(row, col))
        return;
    core::TwoToneItemType& item = core::FunDataEdit.TwoTone.Items[size_t(row - 1)];
    if (col == kTwoToneNameCol)
        CommitTwoToneName(item, Text3->text());
    else
        CommitTwoToneTone(item, col, Text1->text());
    ShowTwoToneRow(row);
}

// A focused editor hands the focus to the grid before it goes, so that the keys typed next reach
// no other control of the dialog.
void Frm2Tone::HideEditors()
{
    for (QLineEdit* editor : {Text1, Text3}) {
        if (editor->isHidden())
            continue;
        if (focusWidget() == editor)
            MSHFlexGrid1->setFocus();
        editor->hide();
    }
}

void Frm2Tone::MSHFlexGrid1_EnterCell()
{
    if (!IsShown)
        return;
    const int row = MSHFlexGrid1->CurrentRow();
    const int col = MSHFlexGrid1->CurrentCol();
    if (!IsCodeCell(row, col))
        return;
    // A code gets a second tone or a name only once it has a first tone; the first tone being
    // typed in this row counts, as the commit below stores it.
    if (col != kTwoToneToneCol1 && MSHFlexGrid1->CellText(row, kTwoToneToneCol1).isEmpty()) {
        const bool typingFirstTone = row == EditRow && EditCol == kTwoToneToneCol1 && platform::IsNumeric(Text1->text());
        if (!typingFirstTone) {
            MSHFlexGrid1->SetCurrentCell(row, kTwoToneToneCol1);
            return;
        }
    }
    SaveTwoToneCell(EditRow, EditCol);
    EditRow = int16_t(row);
    EditCol = int16_t(col);
    HideEditors();

    QLineEdit* editor = col == kTwoToneNameCol ? Text3 : Text1;
    if (editor == Text1)
        platform::SetHelpContextID(Text1, kToneEditorHelp + col);
    editor->setText(MSHFlexGrid1->CellText(row, col));
    editor->setGeometry(MSHFlexGrid1->CellRect(row, col));
    editor->show();
    editor->setFocus();
    editor->selectAll();
}

void Frm2Tone::MSHFlexGrid1_Click()
{
    if (IsShown)
        MSHFlexGrid1_EnterCell();
}

// The cells moved under the editor: what it holds goes into the cell it was opened on, and it
// closes until a cell is entered again.
void Frm2Tone::MSHFlexGrid1_Scroll()
{
    SaveTwoToneCell(EditRow, EditCol);
    HideEditors();
}

// Enter walks first tone, second tone, name, then the first tone of the next code. An empty first
// tone goes straight down; the entry of the next cell commits it, which empties the code.
void Frm2Tone::Text1_Enter()
{
    const int row = EditRow;
    const int col = EditCol;
    if (col == kTwoToneToneCol1 && Text1->text().isEmpty()) {
        MSHFlexGrid1->SetCurrentCell(NextCodeRow(row), kTwoToneToneCol1);
        return;
    }
    if (col == kTwoToneToneCol1)
        SaveTwoToneCell(EditRow, EditCol);
    MSHFlexGrid1->SetCurrentCell(row, col + 1);
}

void Frm2Tone::Text3_Enter()
{
    MSHFlexGrid1->SetCurrentCell(NextCodeRow(EditRow), kTwoToneToneCol1);
}

}  // namespace zv::ui
