// The 5-tone dialog's own ID and PTT-ID boxes, and the buttons that open its two small dialogs.
#include "ui/fivetone/frm_five_tone.h"

#include "core/code_helpers.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/msgbox.h"
#include "ui/fivetone/frm_five_tone_def_ts.h"
#include "ui/fivetone/frm_special.h"
#include "ui/fivetone/logic/five_tone_code_text.h"
#include "ui/fivetone/logic/own_id_codes.h"

#include <QComboBox>
#include <QLineEdit>

namespace zv::fivetone {

// Leaving the own-ID box: a short or non-numeric ID is refused and the focus comes back; five
// digits make every code that carries the ID follow it, also when the ID did not change.
bool Frm5Tone::Text2_LostFocus()
{
    if (!IsOwnID(Text2->text())) {
        platform::MsgBox(core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512));
        Text2->setFocus();
        return false;
    }
    core::FiveToneDataType& data = core::FunDataEdit.FiveTone;
    PrevFiveToneID = core::TrimFixStr(data.FiveToneID);
    data.FiveToneID = Text2->text().leftJustified(core::kFiveToneIDWidth, QLatin1Char(' '));
    CloseCodeEditor();
    SaveFiveToneData();
    UpdateCodesForOwnID(data, PrevFiveToneID, Text2->text());
    ShowFiveToneData();
    return true;
}

void Frm5Tone::Text4_LostFocus(int k)
{
    QLineEdit* box = Text4[size_t(k)];
    const QString stored = StoredFiveToneCode(box->text(), Text2->text());
    if (stored != box->text())
        box->setText(stored);
}

// A button pressed by its access key leaves the focus where it was: the box it sits in is left
// here, as a click would have left it. False when the box refuses.
bool Frm5Tone::LeaveFocusedBox()
{
    const QWidget* focused = focusWidget();
    if (focused == Text2)
        return Text2_LostFocus();
    for (int k = 0; k < 2; ++k)
        if (focused == Text4[size_t(k)])
            Text4_LostFocus(k);
    return true;
}

void Frm5Tone::Command1_Click()
{
    if (!LeaveFocusedBox())
        return;
    CloseCodeEditor();
    core::SpecialCallKind = 0;
    ShowSpecialCallDialog(*this, this);
}

void Frm5Tone::CommandSpecial_Click(int kind)
{
    if (!LeaveFocusedBox())
        return;
    core::SpecialCallKind = int16_t(kind);
    ShowSpecialCallDialog(*this, this);
}

void Frm5Tone::Command4_Click()
{
    if (!LeaveFocusedBox())
        return;
    ShowUserToneStandardDialog();
    ShowStandardInfo(Combo1[1]->currentText());
}

}  // namespace zv::fivetone
