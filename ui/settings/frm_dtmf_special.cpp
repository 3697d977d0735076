/*
 * Builds the special-call dialog and, on OK, writes one composed code into the DTMF dialog's code
 * boxes. The dialog has a kind list (ANI or PTTID) and, inside Frame1, a digits-only peer-code
 * box. The code is built from the DTMF dialog's separator list and own-ID box and goes into the
 * box that CurDTMFEditID names. The peer code is normalised when its box loses the focus, and once
 * more on OK if the focus is still there, so the composed code always uses the normalised text.
 * Choosing a kind only shows or hides Frame1.
 */
#include "ui/settings/frm_dtmf_special.h"

#include "core/code_helpers.h"
#include "core/forms/context_help_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"
#include "ui/settings/dtmf_special_codes.h"
#include "ui/settings/form_building.h"
#include "ui/settings/frm_dtmf.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

constexpr int kHelpID = 3318;
constexpr int kLabelGapTwips = 100;  // each label ends this far left of its control
// Index of "ANI" in Combo1(0), as filled in the constructor; "PTTID" is index 1.
constexpr int kANI = 0;

}  // namespace

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF* dtmf, QWidget* parent) : QDialog(parent), m_dtmf(dtmf)
{
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    // One pixel gap, converted from twips, used for both the kind row and the peer row.
    const int gap = platform::TwipsToPixels(kLabelGapTwips);

    Label1 = NewRightLabel(this, QStringLiteral("Label1"));
    Combo1[0] = new QComboBox(this);
    Combo1[0]->setObjectName(IndexedName("Combo1", 0));
    auto* kind = new QHBoxLayout;
    kind->setSpacing(gap);
    kind->addWidget(Label1);
    kind->addWidget(Combo1[0], 1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = NewRightLabel(Frame1, QStringLiteral("Label2"));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(core::kDTMFIDWidth);
    // With the maximum length of kDTMFIDWidth, the box accepts only ASCII digits, drops the
    // clipboard keys and selects its whole text when it gets the focus.
    platform::InstallTextFilter(Text1, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kSelectAllOnFocus,
                                platform::CharRule::Digits);
    auto* peer = new QHBoxLayout(Frame1);
    peer->setSpacing(gap);
    peer->addWidget(Label2);
    peer->addWidget(Text1, 1);

    QHBoxLayout* buttons = NewOKCancelRow(this, &CommandOK, &CommandCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kind);
    layout->addWidget(Frame1);
    layout->addStretch();
    layout->addLayout(buttons);

    setWindowTitle(QStringLiteral("DTMF Special Call"));
    platform::FillCombo(Combo1[0], {QStringLiteral("ANI"), QStringLiteral("PTTID")});
    Text1->setText(QStringLiteral("000"));
    Label1->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60064")));
    Label2->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60076")));
    platform::SelectComboIndex(Combo1[0], kANI);
    // Frame1 is shown explicitly to match the ANI selection just made, because Combo1_Click runs
    // only on the activated signal (a user's choice), not on a selection made in code.
    Frame1->show();
    core::SetOKCancelCaption(this);

    platform::InstallDialogKeys(this);
    core::InstallLanguageHelp(this, kHelpID);
    connect(Combo1[0], &QComboBox::activated, this, &FrmDTMFSpecial::Combo1_Click);
    platform::OnLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The peer code belongs to ANI codes only; hidden, it keeps its text.
void FrmDTMFSpecial::Combo1_Click()
{
    // Switching to PTTID and back restores the same peer code, since hiding Frame1 does not clear
    // Text1.
    Frame1->setVisible(Combo1[0]->currentIndex() == kANI);
}

void FrmDTMFSpecial::Text1_LostFocus()
{
    Text1->setText(core::NormalisedDTMFID(Text1->text()));
}

void FrmDTMFSpecial::CommandOK_Click()
{
    // OK pressed by its access key leaves the focus in the box: complete it as leaving would.
    if (QApplication::focusWidget() == Text1)
        Text1_LostFocus();
    // Both values are read from the DTMF dialog's live controls rather than from a record, so
    // separator and own-ID edits not yet stored there are used.
    const QString separator = m_dtmf->Combo1[kSeparatorList]->currentText();
    const QString ownID = m_dtmf->Text3->text();
    const QString code = Combo1[0]->currentIndex() == kANI ? ComposeANICode(Text1->text(), separator, ownID)
                                                          : ComposePTTIDCode(separator, ownID);
    // CurDTMFEditID is 0 after the DTMF dialog opens, so with no box focused the code goes into
    // Text2(0). An index outside 0..kDTMFCodeBoxCount-1 writes nothing, but the dialog still
    // closes as accepted.
    const int target = m_dtmf->CurDTMFEditID;
    if (target >= 0 && target < kDTMFCodeBoxCount)
        m_dtmf->Text2[size_t(target)]->setText(code);
    accept();
}

}  // namespace zv::ui
