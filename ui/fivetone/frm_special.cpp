/*
 * Builds and runs the modal composer of special calls, which go either into a code-list item or
 * into one of the opener's two PTT-ID boxes, as core::SpecialCallKind chooses through TargetKind.
 * The constructor creates the controls, lays them out in BuildLayout, sets the language texts and
 * fills the lists, then selects the first call type, handing Combo1_Click along so its frame shows
 * in the shared type area. On OK the chosen type's code box is checked for length, and
 * ComposeSpecialCall builds the code from it, the separator, the message and the opener's own ID.
 * The result goes to FunDataEdit and the opener. The opener is held by reference and must outlive
 * the dialog.
 */
#include "ui/fivetone/frm_special.h"

#include "core/forms/apply_form_language.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "ui/fivetone/logic/special_call.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::fivetone {

namespace {

constexpr int kLabelGapTwips = 100;  // each label ends this far left of its control
// The target list has one entry per code-list item; entry i stands for item i + 1.
constexpr int kListItems = core::kFiveToneItemCount;

QStringList Numbers(int count)
{
    // Numbers(3) gives 0, 1 and 2.
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(i);
    return items;
}

// The target of the composed code: 1 and 2 the PTT-ID boxes, anything else a list item.
int TargetKind()
{
    return core::SpecialCallKind == 1 || core::SpecialCallKind == 2 ? core::SpecialCallKind : 0;
}

QLabel* NewLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* NewList(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    return combo;
}

QLineEdit* NewCodeBox(QWidget* parent, const QString& name, int maxLength, platform::CharRule rule)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    platform::InstallTextFilter(box,
                                platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kUpperCase
                                    | platform::kSelectAllOnFocus,
                                rule);
    return box;
}

QGridLayout* FieldGrid(QWidget* frame)
{
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(platform::TwipsToPixels(kLabelGapTwips));
    return grid;
}

}  // namespace

FrmSpecial::FrmSpecial(SpecialCallOpener& opener, QWidget* parent) : QDialog(parent), m_opener(opener)
{
    setObjectName(QStringLiteral("FrmSpecial"));
    // The kind is read once here; the labels, the message length and the top frame's layout all
    // follow it.
    const int kind = TargetKind();

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = NewLabel(Frame1, QStringLiteral("Label1_%1").arg(i));
        Combo1[size_t(i)] = NewList(Frame1, QStringLiteral("Combo1_%1").arg(i));
    }
    CommandOK = new QPushButton(Frame1);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(Frame1);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label2[0] = NewLabel(Frame2, QStringLiteral("Label2_0"));
    Text1[0] = NewCodeBox(Frame2, QStringLiteral("Text1_0"), kSpecialCallCodeLength, platform::CharRule::DigitsAndA);
    Label3 = NewLabel(Frame2, QStringLiteral("Label3"));
    // The message box's length cap depends on the target kind.
    Text2 = NewCodeBox(Frame2, QStringLiteral("Text2"), MaxDataCallMessage(kind), platform::CharRule::Alphanumeric);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Label4 = NewLabel(Frame3, QStringLiteral("Label4"));
    Combo2 = NewList(Frame3, QStringLiteral("Combo2"));

    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Label2[1] = NewLabel(Frame4, QStringLiteral("Label2_1"));
    Text1[1] = NewCodeBox(Frame4, QStringLiteral("Text1_1"), kSpecialCallCodeLength, platform::CharRule::DigitsAndA);
    Label5 = NewLabel(Frame4, QStringLiteral("Label5"));
    Combo3 = NewList(Frame4, QStringLiteral("Combo3"));

    for (QLineEdit* box : Text1)
        box->setText(QStringLiteral("12345"));
    BuildLayout();

    // The load, in order.
    ShowByLanguage(kind);
    if (kind != 0) {
        // A PTT-ID code has one target: its label heads the frame in place of the list.
        Combo1[0]->hide();
        // The cast holds because BuildLayout gave Frame1 a QGridLayout; adding the label again
        // moves it to span the label and list columns of the first row.
        auto* top = static_cast<QGridLayout*>(Frame1->layout());
        top->addWidget(Label1[0], 0, 0, 1, 2);
        Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Index 0 is a language text meaning no separator; OK reads the letter only at indexes above
    // 0.
    platform::FillCombo(Combo3, {core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60318")),
                                 QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                 QStringLiteral("E"), QStringLiteral("F")});
    // InitComboList asks the opener for its current row, and HideTypeFrames selects the stored
    // separator, so Combo3 must be filled before it runs.
    InitComboList();
    HideTypeFrames();
    // Combo1_Click is handed to the selection so that the first type's frame shows from the start.
    platform::SelectComboIndex(Combo1[1], 0, [this] { Combo1_Click(); });
    QSize typeArea;
    // The type area's minimum is the largest size hint of the three frames, taken after the texts
    // are set so that it fits the translated captions.
    for (const QGroupBox* frame : {Frame2, Frame3, Frame4})
        typeArea = typeArea.expandedTo(frame->sizeHint());
    m_typeArea->setMinimumSize(typeArea);

    platform::InstallDialogKeys(this);
    for (int i = 0; i < 2; ++i)
        platform::OnLostFocus(Text1[size_t(i)], [this, i] {
            // Leaving for OK or Cancel shows nothing here: OK checks the box itself, and Cancel gives
            // the code up. A message box in the middle of that click would swallow it.
            const QWidget* now = QApplication::focusWidget();
            if (now != CommandOK && now != CommandCancel)
                CheckCodeLength(i);
        });
    // activated reports only the user's choices, so selections made in code call Combo1_Click
    // themselves.
    connect(Combo1[1], &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmSpecial::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSpecial::BuildLayout()
{
    // Frame1 places labels in column 0, lists in the stretching column 1, a 240-twip gap in column
    // 2 and the buttons in column 3.
    auto* top = FieldGrid(Frame1);
    top->addWidget(Label1[0], 0, 0);
    top->addWidget(Combo1[0], 0, 1);
    top->addWidget(Label1[1], 1, 0);
    top->addWidget(Combo1[1], 1, 1);
    top->setColumnStretch(1, 1);
    top->setColumnMinimumWidth(2, platform::TwipsToPixels(240));
    top->addWidget(CommandOK, 0, 3);
    top->addWidget(CommandCancel, 1, 3);
    for (QComboBox* combo : Combo1)
        combo->setMinimumWidth(platform::TwipsToPixels(1695));

    auto* data = FieldGrid(Frame2);
    data->addWidget(Label2[0], 0, 0);
    data->addWidget(Text1[0], 0, 1, Qt::AlignLeft);
    data->addWidget(Label3, 1, 0);
    data->addWidget(Text2, 1, 1);
    data->setColumnStretch(1, 1);
    for (QLineEdit* box : Text1)
        box->setFixedWidth(platform::TwipsToPixels(1095));
    Text2->setMinimumWidth(platform::TwipsToPixels(2600));

    auto* unused = FieldGrid(Frame3);
    unused->addWidget(Label4, 0, 0);
    unused->addWidget(Combo2, 0, 1, Qt::AlignLeft);
    unused->setColumnStretch(1, 1);

    auto* ani = FieldGrid(Frame4);
    ani->addWidget(Label2[1], 0, 0);
    ani->addWidget(Text1[1], 0, 1, Qt::AlignLeft);
    ani->addWidget(Label5, 1, 0);
    ani->addWidget(Combo3, 1, 1, Qt::AlignLeft);
    ani->setColumnStretch(1, 1);

    // The three type frames share one place below the first; it keeps the size of the largest, so
    // that the dialog does not jump when the type changes.
    m_typeArea = new QWidget(this);
    auto* stack = new QGridLayout(m_typeArea);
    stack->setContentsMargins(0, 0, 0, 0);
    // All three frames share cell 0,0 of one grid and overlap; HideTypeFrames and Combo1_Click
    // decide which one is visible.
    for (QGroupBox* frame : {Frame2, Frame3, Frame4}) {
        frame->setParent(m_typeArea);
        stack->addWidget(frame, 0, 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(m_typeArea, 1);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order follows the frames from top to bottom, with the type frames' fields before OK and
    // Cancel.
    setTabOrder(Combo1[0], Combo1[1]);
    setTabOrder(Combo1[1], Text1[0]);
    setTabOrder(Text1[0], Text2);
    setTabOrder(Text2, Text1[1]);
    setTabOrder(Text1[1], Combo3);
    setTabOrder(Combo3, Combo2);
    setTabOrder(Combo2, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
}

void FrmSpecial::ShowByLanguage(int kind)
{
    core::ApplyFormLanguage(this);  // the language's font
    setWindowTitle(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60062")));
    // The first label names the target: one text for each PTT-ID box and one for a list item.
    Label1[0]->setText(kind == 1   ? core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60302"))
                       : kind == 2 ? core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60303"))
                                   : core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60063")));
    Label1[1]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60064")));
    Frame2->setTitle(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60073")));
    Label2[0]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60076")));
    Label2[1]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60076")));
    Label3->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60077")));
    Label4->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60078")));
    Label5->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60313")));
    CommandOK->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60024")));
    CommandCancel->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60025")));
    // SpecialCallType(index) in Combo1_Click and in OK reads this item order.
    platform::FillCombo(Combo1[1], {core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60073")),
                                    QStringLiteral("ANI"), QStringLiteral("PTTID")});
}

void FrmSpecial::InitComboList()
{
    platform::FillCombo(Combo1[0], Numbers(kListItems));
    const int row = m_opener.CurrentGridRow();
    // A row outside 1..kListItems selects the first item.
    platform::SelectComboIndex(Combo1[0], row >= 1 && row <= kListItems ? row - 1 : 0);
    platform::FillCombo(Combo2, Numbers(kListItems));
    platform::SelectComboIndex(Combo2, 0);
}

void FrmSpecial::HideTypeFrames()
{
    Frame2->hide();
    Frame3->hide();
    Frame4->hide();
    const QString separator = SeparatorText(core::FunDataEdit.FiveTone.Separator);
    // An empty stored separator selects index 0, the no-separator entry.
    platform::SelectComboIndex(Combo3, separator.isEmpty() ? 0 : Combo3->findText(separator));
}

void FrmSpecial::Combo1_Click()
{
    // Every frame is hidden first, so at most one shows; PTT-ID shows none.
    HideTypeFrames();
    switch (SpecialCallType(Combo1[1]->currentIndex())) {
    case SpecialCallType::DataCall:
        Frame2->show();
        break;
    case SpecialCallType::Ani:
        Frame4->setTitle(Combo1[1]->currentText());
        Frame4->show();
        break;
    case SpecialCallType::PttId:
        break;
    }
}

bool FrmSpecial::CheckCodeLength(int index)
{
    // The boxes cap typing at kSpecialCallCodeLength, so this check passes only at exactly that
    // length.
    if (Text1[size_t(index)]->text().size() >= kSpecialCallCodeLength)
        return true;
    platform::MsgBox(core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512));
    return false;
}

void FrmSpecial::CommandOK_Click()
{
    const int kind = TargetKind();
    const int item = Combo1[0]->currentIndex() + 1;
    const auto type = SpecialCallType(Combo1[1]->currentIndex());
    // ANI takes its code from Text1[1] in Frame4; the other types take it from Text1[0].
    const int codeBox = type == SpecialCallType::Ani ? 1 : 0;
    // PTT-ID skips the length check.
    if (type != SpecialCallType::PttId && !CheckCodeLength(codeBox))
        return;  // the dialog stays open and nothing is written, the separator included

    // Index 0, no separator, passes an empty text.
    const QString separator = Combo3->currentIndex() > 0 ? Combo3->currentText() : QString();
    const SpecialCall call = ComposeSpecialCall(
        {kind, type, Text1[size_t(codeBox)]->text(), separator, Text2->text(), m_opener.OwnIDText()});
    if (kind == 0) {
        // For example, Combo1[0] at index 4 writes Items[4] and passes item 5 to SetGridCell, with
        // the code in column 2 and the kind in column 1.
        core::FiveToneItemType& target = core::FunDataEdit.FiveTone.Items[size_t(item - 1)];
        target.CodeLen = uint8_t(call.codeLen);
        target.Code = call.code.leftJustified(core::kFiveToneCodeWidth, QLatin1Char(' '), true);
        // The item counts as filled once a special call is composed into it.
        target.EmptyFlag = 0;
        m_opener.SetGridCell(item, 2, call.codeCell);
        m_opener.SetGridCell(item, 1, call.kindCell);
    } else {
        // Kind 1 writes the opener's PTT-ID box 0, and kind 2 writes box 1.
        m_opener.SetPTTIDText(kind - 1, call.code);
    }
    // The separator is stored on every accepted OK, whatever the target.
    core::FunDataEdit.FiveTone.Separator = SeparatorValue(separator);
    accept();
}

void ShowSpecialCallDialog(SpecialCallOpener& opener, QWidget* parent)
{
    // The dialog holds the opener by reference and lives on the stack until the modal loop ends.
    FrmSpecial dialog(opener, parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::fivetone
