/*
 * Builds and runs the modal editor of the user tone frequencies. The constructor lays out one
 * labelled box per core::kUserToneCount index, the first eight in the left column and the rest in
 * the right, loads each box from FunDataEdit.FiveTone.UserToneFreq through TenthsText, and wires
 * the two buttons. Each box is repaired through RepairUserToneText when it loses focus. OK repairs
 * a box that still holds the focus, then writes back only the boxes whose text UserToneValue
 * accepts, while Cancel writes nothing. ShowUserToneStandardDialog keeps the dialog on the stack
 * until its modal loop ends.
 */
#include "ui/fivetone/frm_five_tone_def_ts.h"

#include "core/forms/apply_form_language.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"
#include "ui/fivetone/logic/tone_standards.h"
#include "ui/fivetone/logic/user_tone_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::fivetone {

namespace {

using platform::TwipsToPixels;

// Layout in twips: two columns of eight boxes, the buttons below them.
constexpr int kClientWidth = 4200, kClientHeight = 4575;
// Rows are 360 twips apart, starting at 360: index 3 sits at 360 + 3 * 360 = 1440, and index 9
// shares the second row in the right column (9 % 8 = 1, top 720).
constexpr int kFirstRowTop = 360, kRowStep = 360;
constexpr int kLeftColumn = 720, kRightColumn = 2640;
constexpr int kBoxWidth = 1095, kBoxHeight = 285;
constexpr int kLabelWidth = 300, kLabelGap = 60;
constexpr int kButtonTop = 3720, kButtonWidth = 1335, kButtonHeight = 375;
constexpr int kOKLeft = 600, kCancelLeft = 2160;
constexpr int kBoxMaxLength = 6;

// All positions stay in twips and become pixels only here.
void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    Place(CommandOK, kOKLeft, kButtonTop, kButtonWidth, kButtonHeight);
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    Place(CommandCancel, kCancelLeft, kButtonTop, kButtonWidth, kButtonHeight);

    // The tab chain runs OK, Cancel, then every box in index order, each box set after the one
    // before it.
    QWidget* previous = CommandCancel;
    setTabOrder(CommandOK, CommandCancel);
    for (int i = 0; i < core::kUserToneCount; ++i) {
        const int left = i < 8 ? kLeftColumn : kRightColumn;
        const int top = kFirstRowTop + (i % 8) * kRowStep;
        // The caption is the index in upper-case hexadecimal: 10 shows A, 15 shows F.
        QLabel* label = new QLabel(QString::number(i, 16).toUpper(), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label ends kLabelGap before its box: in the left column it spans 720 - 60 - 300 =
        // 360 to 660 twips, with its text aligned to that right edge.
        Place(label, left - kLabelGap - kLabelWidth, top, kLabelWidth, kBoxHeight);
        Label1[size_t(i)] = label;

        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // The user types at most six characters; a stored value whose text is longer (-1234.5)
        // shows whole, so that OK stores it back unchanged.
        platform::SetTypingLimit(box, kBoxMaxLength);
        Place(box, left, top, kBoxWidth, kBoxHeight);
        platform::InstallTextFilter(box, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kSelectAllOnFocus,
                                    platform::CharRule::DigitsAndDot);
        platform::OnLostFocus(box, [this, box] { RepairBox(box); });
        platform::NameByLabel(label, box);
        setTabOrder(previous, box);
        previous = box;
        Text1[size_t(i)] = box;
    }

    ShowByLanguage();
    ShowToneTable();
    platform::InstallDialogKeys(this);
    CommandOK->setFocus();

    connect(CommandOK, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm5ToneDefTS::ShowByLanguage()
{
    core::ApplyFormLanguage(this);  // the language's font
    setWindowTitle(core::GetLangText(3103));
    core::SetOKCancelCaption(this);
}

void Frm5ToneDefTS::ShowToneTable()
{
    for (int i = 0; i < core::kUserToneCount; ++i)
        Text1[size_t(i)]->setText(TenthsText(core::FunDataEdit.FiveTone.UserToneFreq[size_t(i)]));
}

void Frm5ToneDefTS::RepairBox(QLineEdit* box)
{
    // The text is set only when the repair actually changed it.
    const QString repaired = RepairUserToneText(box->text());
    if (repaired != box->text())
        box->setText(repaired);
}

void Frm5ToneDefTS::CommandOK_Click()
{
    // OK pressed by its access key leaves the focus in a box that was never left: repair it first.
    for (QLineEdit* box : Text1)
        if (box == focusWidget())
            RepairBox(box);
    // A box whose text UserToneValue refuses keeps its stored frequency untouched.
    for (int i = 0; i < core::kUserToneCount; ++i)
        if (const auto tenths = UserToneValue(Text1[size_t(i)]->text()))
            core::FunDataEdit.FiveTone.UserToneFreq[size_t(i)] = *tenths;
    accept();
}

void ShowUserToneStandardDialog()
{
    Frm5ToneDefTS dialog;
    platform::ShowModal(dialog);
}

}  // namespace zv::fivetone
