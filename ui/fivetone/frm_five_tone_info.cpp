// The 5-tone dialog's information codes: one of the eight on show, its function rules, and the
// check of kill, stun and wake-up codes at OK.
#include "ui/fivetone/frm_five_tone.h"

#include "core/code_helpers.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "platform/msgbox.h"
#include "ui/fivetone/logic/info_codes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace zv::fivetone {

namespace {

QStringList Responses(int count)
{
    // Response captions in the current language; count picks how many of the three come first, and
    // mid keeps all three when count is larger.
    const QStringList all = {core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60057")),
                             core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60058")),
                             core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60059"))};
    return all.mid(0, count);
}

// A list's selection as a stored byte: a list without selection (a stored value it cannot show,
// left alone by the user) keeps the stored value.
uint8_t SelectedOr(const QComboBox* combo, uint8_t stored)
{
    return combo->currentIndex() >= 0 ? uint8_t(combo->currentIndex()) : stored;
}

}  // namespace

void Frm5Tone::Combo6_Click()
{
    // The code on show is stored before the selector moves on; CurInfoCodeID is 1-based, and 0
    // means none is on show.
    if (CurInfoCodeID > 0)
        SaveInfoCode(CurInfoCodeID);
    CurInfoCodeID = int16_t(Combo6->currentIndex() + 1);
    Frame3->setTitle(core::GetLangText(3005) + Combo6->currentText());
    ShowInfoCode();
}

void Frm5Tone::ShowInfoCode()
{
    const int n = Combo6->currentIndex() + 1;
    // With no selection the index is -1 and nothing is shown.
    if (n < 1)
        return;
    const core::FiveToneDecItemType& code = core::FunDataEdit.FiveTone.DecCodes[size_t(n - 1)];
    // Selecting the function runs Combo7_Click, so the response list and name box fit the function
    // before the stored response is selected into them.
    platform::SelectComboIndex(Combo7[0], code.DecodeFunction, [this] { Combo7_Click(); });
    platform::SelectComboIndex(Combo7[1], code.DecodeResponse);
    Text5->setText(InfoCodeText(code));
    const int function = Combo7[0]->currentIndex();
    // With function 0 or 6 the name box stays empty, whatever name is stored.
    Text7->setText(function == 0 || function == 6 ? QString() : core::TrimFixStr(code.Name));
}

void Frm5Tone::Combo7_Click()
{
    const InfoFunctionRule rule = RuleOfInfoFunction(Combo7[0]->currentIndex());
    const int kept = Combo7[1]->currentIndex();
    // The full list goes in first so the kept response can be selected again; the list is then cut
    // to the rule's count, and a forced response overrides the selection.
    platform::FillCombo(Combo7[1], Responses(3));
    platform::SelectComboIndex(Combo7[1], kept);
    if (rule.responseCount < 3)
        platform::FillCombo(Combo7[1], Responses(rule.responseCount));
    if (rule.forcedResponse >= 0)
        platform::SelectComboIndex(Combo7[1], rule.forcedResponse);
    Combo7[1]->setEnabled(rule.responseEnabled);
    Text7->setEnabled(rule.nameEnabled);
    if (!rule.nameEnabled)
        Text7->clear();
}

void Frm5Tone::SaveInfoCode(int rID)
{
    // IDs outside 1..kFiveToneDecCount store nothing, as when no code has been on show.
    if (rID < 1 || rID > core::kFiveToneDecCount)
        return;
    core::FiveToneDecItemType& code = core::FunDataEdit.FiveTone.DecCodes[size_t(rID - 1)];
    code.DecodeFunction = SelectedOr(Combo7[0], code.DecodeFunction);
    code.DecodeResponse = SelectedOr(Combo7[1], code.DecodeResponse);
    code.Code = Text5->text().leftJustified(core::kFiveToneDecCodeWidth, QLatin1Char(' '), true);
    // CodeLen takes the typed length, before any padding or cutting.
    code.CodeLen = uint8_t(Text5->text().size());
    code.Name = core::TrimFixStr(Text7->text()).leftJustified(core::kFiveToneNameWidth, QLatin1Char(' '), true);
}

bool Frm5Tone::IsInfoKillStunWakenOK()
{
    const InfoCodeCheck check = CheckInfoCodes(core::FunDataEdit.FiveTone.DecCodes);
    if (check.killWithoutWake)
        platform::MsgBox(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60300")));
    if (check.sharedText)
        platform::MsgBox(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60301")));
    return check.ok();
}

}  // namespace zv::fivetone
