// The channel dialog's captions and value lists, in the current language, band and feature flags.
#include "ui/channels/frm_ch_edit.h"

#include "core/band.h"
#include "core/code_helpers.h"
#include "core/forms/apply_form_language.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/records/channel_record.h"
#include "core/value_lists.h"
#include "platform/forms/control_names.h"
#include "platform/forms/list_controls.h"
#include "platform/twips.h"
#include "ui/channels/ch_edit_shown_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::ui {

namespace {

// Each label ends this far left of its control.
constexpr int kLabelGapTwips = 100;

// "000" .. "777": item v is the DCS code v.
const QStringList& DCSCodeOctalTexts()
{
    // Built once, on the first call, and then shared by both DCS code lists; each value is written
    // as three octal digits, so value 8 gives "010".
    static const QStringList texts = [] {
        QStringList list;
        list.reserve(core::kDCSCodeCount);
        for (int v = 0; v < core::kDCSCodeCount; ++v)
            list.append(core::ToOctText(int16_t(v), 3));
        return list;
    }();
    return texts;
}

// Both PTT-ID mode lists, Combo1[7] and Combo1[8], get these four texts. Combo1_Click treats any
// index of 1 or more as a mode that is set, and setting one clears the other.
QStringList PttIDModeTexts()
{
    return {core::GetLangText(1755), core::GetLangText(1765), core::GetLangText(1766), core::GetLangText(1767)};
}

// The same five texts fill the shown squelch list Combo1[9] and the full list Combo1[11].
// ReShowSqlModeList refills Combo1[9] with a subset. GatherValues maps the shown text back through
// Combo1[11], so a mode's position here is the value that is stored.
QStringList SqlModeTexts()
{
    return {core::GetLangText(1784), core::GetLangText(1785), core::GetLangText(1786), core::GetLangText(1787),
            core::GetLangText(1788)};
}

// Combo1[12] stores its current index, so an entry's position in this list, not its text, is what
// gets kept.
QStringList ExtraDisplayTexts()
{
    return {core::GetLangText(1210), core::GetLangText(1211), core::GetLangText(1212), core::GetLangText(1214),
            core::GetLangText(1215), core::GetLangText(1216), core::GetLangText(1217), core::GetLangText(1218),
            core::GetLangText(1219), core::GetLangText(1220)};
}

// Renames an item that already exists. For an index at or past the end, nothing is added. Used to
// retranslate item 0 of a list without refilling it, so the list's items and current index stay as
// they are.
void SetItemText(QComboBox* list, int index, const QString& text)
{
    if (index < list->count())
        list->setItemText(index, text);
}

}  // namespace

// Ties the control's name to the label, then sizes and places the label. The label gets the
// control's top and height. At 96 dpi, 100 twips is about 7 pixels, so a 60-pixel caption beside a
// control at x=200 spans x=133..193.
void FrmCHEdit::AlignLabel(QLabel* label, QWidget* control)
{
    platform::NameByLabel(label, control);
    // The label takes the width of its caption in the form's font and ends 100 twips left of its control.
    const int width = label->sizeHint().width();
    label->setGeometry(control->x() - width - platform::TwipsToPixels(kLabelGapTwips), control->y(), width,
                       control->height());
}

// Sets captions, then aligns the labels. Each label is aligned only after its caption is set,
// because its width comes from the size of the new text.
void FrmCHEdit::ShowCHEditText()
{
    // The font first, so that the labels are measured in it.
    core::ApplyFormLanguage(this);

    setWindowTitle(core::GetLangText(1300));
    Label1[0]->setText(core::GetLangText(1101));
    Label1[1]->setText(core::GetLangText(1102));
    Label1[2]->setText(core::GetLangText(1103));
    Label1[3]->setText(core::GetLangText(1140));
    AlignLabel(Label1[0], Text1[0]);
    AlignLabel(Label1[1], Combo2);
    AlignLabel(Label1[2], Text1[2]);
    AlignLabel(Label1[3], Text1[10]);

    Label2[0]->setText(core::GetLangText(1104));
    Label2[1]->setText(core::GetLangText(1106));
    Label2[2]->setText(core::GetLangText(1109));
    Label2[3]->setText(core::GetLangText(1114));
    Label2[4]->setText(core::GetLangText(1110));
    // Two language texts joined with a single space make one caption.
    Label2[5]->setText(core::GetLangText(1107) + QLatin1Char(' ') + core::GetLangText(1112));
    Label2[6]->setText(core::GetLangText(1742));
    Label2[7]->setText(core::GetLangText(1743));
    Label2[8]->setText(core::GetLangText(1744));
    Label2[9]->setText(core::GetLangText(1745));
    Label2[10]->setText(core::GetLangText(1107) + QLatin1Char(' ') + core::GetLangText(1113));
    Label2[12]->setText(core::GetLangText(1116));
    Label2[13]->setText(core::GetLangText(1717));
    Label2[14]->setText(core::GetLangText(1717));
    Check1->setText(core::GetLangText(1105));
    Check2[0]->setText(core::GetLangText(1301));
    Check2[1]->setText(core::GetLangText(1301));
    Check4[0]->setText(core::GetLangText(1207));
    Check4[1]->setText(core::GetLangText(1114));
    Check5->setText(core::GetLangText(1746));
    Check6->setText(core::GetLangText(1111));
    // Label i sits beside Combo1[i]. Index 11 is left out: Combo1[11] is the full squelch-mode
    // list that the other code only looks texts up in.
    for (int i = 0; i < int(Label2.size()); ++i)
        if (i != 11)
            AlignLabel(Label2[size_t(i)], Combo1[size_t(i)]);

    // Both tone-type lists get the same items. ShowToneList reads index 1 as the CTCSS list and
    // index 2 as the DCS list, so this order must stay.
    platform::FillCombo(Combo1[5], core::ToneTypeTexts(core::GetLangText(1206)));
    platform::FillCombo(Combo1[10], core::ToneTypeTexts(core::GetLangText(1206)));
    platform::FillCombo(Combo1[6], {core::GetLangText(1755), core::GetLangText(1756)});
    platform::FillCombo(Combo3[2], DCSCodeOctalTexts());
    platform::FillCombo(Combo3[3], DCSCodeOctalTexts());
    core::SetOKCancelCaption(this);
}

// Fills the lists whose contents depend on the band and on which kinds of signalling are enabled.
void FrmCHEdit::InitCHEditList()
{
    // The stored step is an index into this list, so one index names a different step in another band.
    platform::FillCombo(Combo1[0], core::StepList(core::BandCode));
    platform::FillCombo(Combo1[1], core::BandwidthEditorTexts());
    platform::FillCombo(Combo1[3], {core::GetLangText(1202), core::GetLangText(1203)});
    platform::FillCombo(Combo1[2], {core::GetLangText(1204), core::GetLangText(1221), core::GetLangText(1205)});
    SetItemText(Combo1[5], 0, core::GetLangText(1206));
    // ShowStored selects the direction by index (0, "-", "+"), so these three must keep this
    // order.
    platform::FillCombo(Combo2, {core::GetLangText(1210), QStringLiteral("-"), QStringLiteral("+")});

    // Only the kinds of signalling the radios seen so far offer; a kind's index depends on the others.
    QStringList kinds{core::GetLangText(1206)};
    // A kind is appended only when its flag is set. With DTMF off and two-tone on, two-tone is at
    // index 1, not 2. Combo1_Click therefore turns the text, not the index, back into a kind, and
    // that kind picks the code list Combo4[kind-1].
    if (core::DTMFEnabled != 0)
        kinds.append(OptSignalKindText(1));
    if (core::TwoToneEnabled != 0)
        kinds.append(OptSignalKindText(2));
    if (core::FiveToneEnabled != 0)
        kinds.append(OptSignalKindText(3));
    platform::FillCombo(Combo1[4], kinds);
    // Only DTMF and five-tone have a PTT-ID mode list; each list and its label are shown only
    // while its feature is enabled.
    Label2[7]->setVisible(core::DTMFEnabled != 0);
    Combo1[7]->setVisible(core::DTMFEnabled != 0);
    Label2[8]->setVisible(core::FiveToneEnabled != 0);
    Combo1[8]->setVisible(core::FiveToneEnabled != 0);

    platform::FillCombo(Combo1[7], PttIDModeTexts());
    platform::FillCombo(Combo1[8], PttIDModeTexts());
    platform::FillCombo(Combo1[9], SqlModeTexts());
    platform::FillCombo(Combo1[11], SqlModeTexts());
    platform::FillCombo(Combo1[12], ExtraDisplayTexts());
    // Unlike the other lists, the last two items are fixed English words rather than language
    // texts.
    platform::FillCombo(Combo1[13], {core::GetLangText(1755), QStringLiteral("Repeater"), QStringLiteral("Busy")});

    // GatherValues keeps the DTMF code by index but the two-tone and five-tone items by their
    // text.
    platform::FillCombo(Combo4[0], DTMFCodeMemoryTexts());
    platform::FillCombo(Combo4[1], TwoToneItemsInUse());
    platform::FillCombo(Combo4[2], FiveToneItemsInUse());

    // Each group shares one place; at most one of its members shows at a time.
    Combo3[2]->setGeometry(Combo3[0]->geometry());
    Combo3[3]->setGeometry(Combo3[1]->geometry());
    Combo4[1]->setGeometry(Combo4[0]->geometry());
    Combo4[2]->setGeometry(Combo4[0]->geometry());
}

}  // namespace zv::ui
