// The channel dialog's rules while the user edits: the code and tone lists follow their type lists,
// the PTT-ID modes and reverse/talkaround exclude each other, the squelch modes follow the tone,
// signalling and reverse settings, and the RX box decides whether the other fields can be edited.
#include "ui/channels/frm_ch_edit.h"

#include "core/forms/combo_lookup_widgets.h"
#include "core/records/channel_record.h"
#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "ui/channels/ch_edit_shown_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace zv::ui {

void FrmCHEdit::Combo1_Click(int index)
{
    switch (index) {
    case 4: {
        for (QWidget* control : std::initializer_list<QWidget*>{Combo4[0], Combo4[1], Combo4[2], Check3})
            control->hide();
        if (const int16_t kind = OptSignalOfKindText(Combo1[4]->currentText()); kind != 0) {
            QComboBox* codes = Combo4[size_t(kind - 1)];
            codes->show();
            codes->setEnabled(true);
            platform::SelectComboIndex(codes, codes->count() > 0 ? 0 : -1);
        }
        ReShowSqlModeList();
        break;
    }
    case 5:
        ReShowSqlModeList();
        ShowToneList(Combo1[5]->currentIndex(), Combo3[0], Combo3[2], Check2[0]);
        break;
    case 10:
        ReShowSqlModeList();
        if (Combo2->isEnabledTo(this))  // while the field controls are enabled
            ShowToneList(Combo1[10]->currentIndex(), Combo3[1], Combo3[3], Check2[1]);
        break;
    case 7:
        if (Combo1[7]->currentIndex() >= 1)
            SelectCombo1(8, 0);
        break;
    case 8:
        if (Combo1[8]->currentIndex() >= 1)
            SelectCombo1(7, 0);
        break;
    default:
        break;
    }
}

void FrmCHEdit::ShowToneList(int typeIndex, QComboBox* ctcss, QComboBox* dcs, QCheckBox* inverted)
{
    ctcss->hide();
    dcs->hide();
    inverted->hide();
    if (typeIndex == 1) {
        ctcss->show();
        platform::SelectComboIndex(ctcss, 0);  // 62.5 Hz
    } else if (typeIndex == 2) {
        dcs->show();
        platform::SelectComboIndex(dcs, 0);  // code "000"
        inverted->show();
        inverted->setEnabled(true);
        platform::SetCheckValue(inverted, 0);
    }
}

void FrmCHEdit::Check4_Click(int index)
{
    // Reverse and talkaround are never both set: setting one clears the other.
    if (platform::CheckValue(Check4[size_t(index)]) == 1) {
        const int other = 1 - index;
        platform::SetCheckValue(Check4[size_t(other)], 0, [this, other] { Check4_Click(other); });
    }
    ReShowSqlModeList();
}

void FrmCHEdit::ReShowSqlModeList()
{
    // The mode shown now, found in the full list, so that it stays selected when it is still offered.
    QComboBox* shown = Combo1[9];
    QComboBox* all = Combo1[11];
    const QString current = shown->currentText();
    platform::SelectComboIndex(all, current.isEmpty() ? 0 : qMax(0, ItemOf(all, current)));

    platform::FillCombo(shown, {all->itemText(0)});
    // A reverse channel's squelch follows its encode tone, any other its decode tone. A grey reverse
    // box leaves carrier squelch alone, with nothing selected.
    const int reverse = platform::CheckValue(Check4[0]);
    if (reverse == 2)
        return;
    const QComboBox* toneType = reverse == 1 ? Combo1[10] : Combo1[5];
    const bool tonePresent = toneType->currentIndex() != 0;
    const bool signallingPresent = Combo1[4]->currentIndex() >= 1;
    for (int mode : OfferedSqlModes(tonePresent, signallingPresent))
        if (mode != 0)
            shown->addItem(all->itemText(mode));
    SelectCombo1Text(9, core::FindComboText(shown, all->currentText()));
}

void FrmCHEdit::DisableCHEditCtrl()
{
    for (QWidget* control : std::initializer_list<QWidget*>{Text1[10], Text2, Combo1[12], Combo1[13], Check1, Check4[0],
                                                             Check4[1], Check5, Check6, Check7, Combo2})
        control->setEnabled(false);
    for (int i = 1; i <= 8; ++i)
        Text1[size_t(i)]->setEnabled(false);
    for (int i = 0; i <= 10; ++i)
        Combo1[size_t(i)]->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                                             Combo4[1], Combo4[2], Check2[0], Check2[1], Check3})
        if (!control->isHidden())
            control->setEnabled(false);
    // The RX box stays, so that a frequency can always be typed again; so do the buttons.
}

void FrmCHEdit::EnableCHEditCtrl()
{
    Text1[10]->setEnabled(true);
    for (int i = 1; i <= 8; ++i)
        Text1[size_t(i)]->setEnabled(true);
    for (int i = 0; i <= 10; ++i)
        Combo1[size_t(i)]->setEnabled(true);
    // The PTT-ID decode and code belong to the memory channels, not to "PA", "PB" and "VFO".
    const bool memoryChannel = core::CurCHNo <= core::MemCHCount;
    Text2->setEnabled(memoryChannel);
    Check7->setEnabled(memoryChannel);
    for (QWidget* control :
         std::initializer_list<QWidget*>{Combo1[12], Combo1[13], Check1, Check4[0], Check4[1], Check5, Check6, Combo2})
        control->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                                             Combo4[1], Combo4[2], Check2[0], Check2[1], Check3})
        if (!control->isHidden())
            control->setEnabled(true);
    Text1[0]->setEnabled(true);
}

void FrmCHEdit::Text1_Change(int index)
{
    if (index != 0)
        return;
    // Every change of the RX box: empty, only the RX box can be edited; anything else, every field.
    if (Text1[0]->text().isEmpty())
        DisableCHEditCtrl();
    else
        EnableCHEditCtrl();
}

}  // namespace zv::ui
