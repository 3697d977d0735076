// The channel dialog's load of its channel: the record into CHEdit, then onto the controls. Every
// value set here runs the control's handler as a user's change would, so the order of the steps
// brings the rules into their start state.
#include "ui/channels/frm_ch_edit.h"

#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/forms/combo_lookup_widgets.h"
#include "core/frequency_text.h"
#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "ui/channels/ch_edit_shown_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::ui {

int ItemOf(const QComboBox* list, const QString& text)
{
    return list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

namespace {

// A list set by code to a stored position; a position the list does not hold shows item 0.
void SelectStored(QComboBox* list, int storedValue, const std::function<void()>& clickHandler = {})
{
    platform::SelectComboIndex(list, ListIndexOrFirst(storedValue, list->count()), clickHandler);
}

// A list set by code to the first item with that text; no selection when there is none.
void SelectText(QComboBox* list, const QString& text, const std::function<void()>& clickHandler = {})
{
    platform::SelectComboIndex(list, ItemOf(list, text), clickHandler);
}

void SetStoredCheck(QCheckBox* box, int16_t storedValue, const std::function<void()>& changeHandler = {})
{
    platform::SetCheckValue(box, CheckBoxValueOf(storedValue), changeHandler);
}

}  // namespace

void FrmCHEdit::SelectCombo1(int index, int item)
{
    SelectStored(Combo1[size_t(index)], item, [this, index] { Combo1_Click(index); });
}

void FrmCHEdit::SelectCombo1Text(int index, const QString& text)
{
    SelectText(Combo1[size_t(index)], text, [this, index] { Combo1_Click(index); });
}

void FrmCHEdit::LoadCHEditData()
{
    const int16_t at = core::FindCHIndex(core::CurCHNo);
    core::CHEdit = at >= 0 ? core::CHData[size_t(at)] : core::GetEmptyCHData(core::CurCHNo);
    ShowCHEditData();
}

void FrmCHEdit::ShowCHEditData()
{
    core::CHDataType& ch = core::CHEdit;

    // 1. Every tone and code list, and the controls that never show, start hidden.
    for (QWidget* control : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                                             Combo4[1], Combo4[2], Check2[0], Check2[1], Check3,
                                                             Label2[3], Combo1[3], Combo1[11], Label2[11]})
        control->hide();

    // 2..5. RX, direction, offset and the TX frequency they give.
    Text1[0]->setText(core::FreDataToText(ch.RxFre));
    SelectStored(Combo2, ch.OffsetDir);
    Text1[1]->setText(core::FreDataToShow(ch.TxOffset));
    const int direction = Text1[1]->text().isEmpty() ? 0 : Combo2->currentIndex();
    Text1[10]->setText(TxFreTextOf(Text1[0]->text(), Text1[1]->text(), direction));

    // 6. The name, one character per box.
    const auto name = NameBoxTexts(ch.CHName);
    for (int i = 0; i < core::kCHNameWidth; ++i)
        Text1[size_t(2 + i)]->setText(name[size_t(i)]);

    // 7, 8. Step, bandwidth, power; the radio has no fourth power level: 3 is the third one.
    SelectCombo1(0, ch.StepIndex);
    SelectCombo1(1, ch.Bandwidth);
    if (ch.TxPower == 3)
        ch.TxPower = 2;
    SelectCombo1Text(2, core::GetComboText(Combo1[2], ch.TxPower));

    // 9. The signalling kind; one whose flag is off is not in the list and shows item 0.
    if (const QString kind = OptSignalKindText(ch.OptSignal); !kind.isEmpty())
        SelectCombo1Text(4, core::FindComboText(Combo1[4], kind));
    else
        SelectCombo1(4, 0);

    // 10..12. Tone types, scrambler, the PTT-ID modes (a set one clears the other).
    SelectCombo1(5, ch.De_CTC_Type);
    SelectCombo1(10, ch.En_CTC_Type);
    SelectCombo1Text(6, core::GetComboText(Combo1[6], ch.Scrambler));
    SelectCombo1(7, ch.DTMFPttID);
    SelectCombo1(8, ch.FiveTonePttID);

    // 13. The stored squelch mode when the list offers it now, else the first mode offered.
    const QString storedSqlMode = core::GetComboText(Combo1[11], ch.SqlMode);
    SelectCombo1Text(9, core::FindComboText(Combo1[9], storedSqlMode));

    // 14, 15. Additional display and busy lock.
    SelectCombo1Text(12, core::GetComboText(Combo1[12], int16_t(ExtraDisplayItem(ch.ExtraDisplay))));
    SelectCombo1Text(13, core::GetComboText(Combo1[13], ch.BusyLock));

    // 16, 17. TX inhibit, reverse and talkaround (never both), then the squelch modes they leave.
    SetStoredCheck(Check1, ch.TxInhibit);
    SetStoredCheck(Check4[0], ch.Reverse, [this] { Check4_Click(0); });
    SetStoredCheck(Check4[1], ch.Talkaround, [this] { Check4_Click(1); });
    ReShowSqlModeList();
    // The squelch list of step 13 followed the decode tone, but a reverse channel's squelch follows
    // its encode tone: the stored mode is selected again when the list now offers it, so that a
    // reverse channel keeps its mode.
    if (Combo1[9]->currentIndex() >= 0 && ItemOf(Combo1[9], storedSqlMode) >= 0)
        SelectCombo1Text(9, storedSqlMode);

    // 18. Compander, scan skip, PTT-ID decode and code.
    SetStoredCheck(Check5, ch.Compander);
    SetStoredCheck(Check6, ch.ScanSkip);
    SetStoredCheck(Check7, ch.PttIDDecode);
    Text2->setText(core::TrimFixStr(ch.PttIDCode));

    // 19. The code list of the stored kind, whether or not the kind list offers it.
    switch (ch.OptSignal) {
    case 1:
        Combo4[0]->show();
        SelectStored(Combo4[0], ch.DTMFCode);
        SetStoredCheck(Check3, ch.OptSigPttID);
        break;
    case 2:
        Combo4[1]->show();
        SelectText(Combo4[1], core::FindComboText(Combo4[1], QString::number(ch.TwoToneCode)));
        break;
    case 3:
        Combo4[2]->show();
        SelectText(Combo4[2], core::FindComboText(Combo4[2], QString::number(ch.FiveToneCode)));
        SetStoredCheck(Check3, ch.OptSigPttID);
        break;
    default:
        break;
    }

    // 20, 21. The tone lists of the stored tone types.
    if (ch.De_CTC_Type == 1) {
        Combo3[0]->show();
        SelectStored(Combo3[0], ch.De_CTCSS);
    } else if (ch.De_CTC_Type == 2) {
        Combo3[2]->show();
        SelectStored(Combo3[2], ch.De_CDCSS);
        Check2[0]->show();
        SetStoredCheck(Check2[0], ch.De_CDCSS_Inv);
    }
    if (ch.En_CTC_Type == 1) {
        Combo3[1]->show();
        SelectStored(Combo3[1], ch.En_CTCSS);
    } else if (ch.En_CTC_Type == 2) {
        Combo3[3]->show();
        SelectStored(Combo3[3], ch.En_CDCSS);
        Check2[1]->show();
        SetStoredCheck(Check2[1], ch.En_CDCSS_Inv);
    }

    // 22. A channel without an RX frequency offers only the RX box.
    const QString rx = ch.RxFre.trimmed();
    if (!rx.isEmpty() && rx != QLatin1String(core::kEmptyFreData))
        EnableCHEditCtrl();
    else
        DisableCHEditCtrl();
}

}  // namespace zv::ui
