// The channel dialog's OK: the controls become the channel entry CurCHNo, which is overwritten,
// appended or deleted; the grid row is redrawn and the channel references re-pointed.
#include "ui/channels/frm_ch_edit.h"

#include "core/channel_refs.h"
#include "core/channel_table.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "platform/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace zv::ui {

namespace {
QString SelectedText(const QComboBox* list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText();
}
}  // namespace

CHEditValues FrmCHEdit::GatherValues() const
{
    CHEditValues v;
    v.stepIndex = Combo1[0]->currentIndex();
    v.rxText = Text1[0]->text();
    for (int i = 0; i < core::kCHNameWidth; ++i)
        v.nameBoxes[size_t(i)] = Text1[size_t(2 + i)]->text();
    v.txText = Text1[10]->text();
    v.bandwidth = Combo1[1]->currentIndex();
    v.txPower = Combo1[2]->currentIndex();
    v.deCtcType = Combo1[5]->currentIndex();
    v.enCtcType = Combo1[10]->currentIndex();
    v.scrambler = Combo1[6]->currentIndex();
    v.dtmfPttID = Combo1[7]->currentIndex();
    v.fiveTonePttID = Combo1[8]->currentIndex();
    // The mode shown is found by its text in the list of all modes.
    v.sqlMode = ItemOf(Combo1[11], SelectedText(Combo1[9]));
    v.extraDisplayItem = Combo1[12]->currentIndex();
    v.busyLock = Combo1[13]->currentIndex();
    v.optSignalText = SelectedText(Combo1[4]);
    v.txInhibit = platform::CheckValue(Check1);
    v.deCtcss = Combo3[0]->currentIndex();
    v.enCtcss = Combo3[1]->currentIndex();
    v.deCdcss = Combo3[2]->currentIndex();
    v.enCdcss = Combo3[3]->currentIndex();
    v.deCdcssInv = platform::CheckValue(Check2[0]);
    v.enCdcssInv = platform::CheckValue(Check2[1]);
    v.dtmfCode = Combo4[0]->currentIndex();
    v.twoToneItem = SelectedText(Combo4[1]);
    v.fiveToneItem = SelectedText(Combo4[2]);
    v.optSigPttID = platform::CheckValue(Check3);
    v.reverse = platform::CheckValue(Check4[0]);
    v.talkaround = platform::CheckValue(Check4[1]);
    v.compander = platform::CheckValue(Check5);
    v.scanSkip = platform::CheckValue(Check6);
    v.pttIDDecode = platform::CheckValue(Check7);
    v.pttIDCode = Text2->text();
    return v;
}

void FrmCHEdit::ShowStored(const CHRecordBuild& built)
{
    // The checked RX frequency and the offset it gives go back into their boxes; the TX box stays.
    Text1[0]->setText(built.rxText);
    Text1[1]->setText(built.offsetText);
    platform::SelectComboIndex(Combo2, built.direction);
}

void FrmCHEdit::ModifyUFreData(int16_t rID)
{
    if (const auto built = ModifyCHRecord(rID, GatherValues()))
        ShowStored(*built);
    else
        platform::MsgBox(core::MsgNoFindData[core::LangIndex]);
}

void FrmCHEdit::AddNewUFreData(int16_t rID)
{
    if (const auto built = AddCHRecord(rID, GatherValues()))
        ShowStored(*built);
}

void FrmCHEdit::RefuseText(QLineEdit* box)
{
    // As the grid's editors do: the text is kept, selected, for the user to correct.
    platform::MsgBox(core::MsgNotNumeric[core::LangIndex]);
    box->setFocus();
    box->selectAll();
}

void FrmCHEdit::CommandOK_Click()
{
    Text2->setText(PadPttIDCode(Text2->text()));
    const int16_t entryNo = core::CurCHNo;
    switch (DecideCHEdit(entryNo, GatherValues())) {
    case CHEditAction::RefuseVFONull:
        platform::MsgBox(core::MsgVFONull[core::LangIndex]);
        Text1[0]->setFocus();
        return;
    case CHEditAction::RefuseRxText:
        RefuseText(Text1[0]);
        return;
    case CHEditAction::RefuseTxText:
        RefuseText(Text1[10]);
        return;
    case CHEditAction::Delete:
        core::DeleteCH(entryNo);
        break;
    case CHEditAction::Nothing:
        break;
    case CHEditAction::Modify:
        ModifyUFreData(entryNo);
        break;
    case CHEditAction::Add:
        AddNewUFreData(entryNo);
        break;
    }
    core::RequestReShowGrid(0, entryNo, 0);
    core::CheckFunCHRef();
    accept();
}

}  // namespace zv::ui
