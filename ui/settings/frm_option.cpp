/*
 * Builds the option dialog: single-character power-on text boxes, numbered lists Combo1(i) with
 * labels in two columns, check boxes, and a power-on password switch with its box. The load copies
 * RadioData.FunData.Option into core::OptionEdit and shows it. Each list or check-box click writes
 * its field into OptionEdit at once. OK adds the password and power-on text, copies OptionEdit
 * back into RadioData and requests a reload of the main window's tree. Each index reaches its
 * field through OptionListField or OptionCheckField, a pointer to a member of OptionDataType;
 * lists without one write nothing.
 */
#include "ui/settings/frm_option.h"

#include "core/code_helpers.h"
#include "core/forms/combo_lookup_widgets.h"
#include "core/forms/context_help_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "platform/forms/context_help.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"
#include "ui/settings/form_building.h"
#include "ui/settings/numbered_items.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zv::ui {

namespace {

// The lists the user sees, in the two columns, top to bottom.
constexpr int kLeftLists[] = {1, 2, 3, 5, 8, 9, 10, 11, 12};
// Combo1(0) is laid out on its own row, together with the display-mode extra list, so it appears
// in neither column array.
constexpr int kRightLists[] = {14, 16, 17};
// Lists that carry a field the user may not change, and those that carry none.
constexpr int kHiddenLists[] = {4, 6, 7, 13, 15, 19, 20, 21, 22, 23};

bool IsHiddenList(int index)
{
    // A linear search over the ten hidden indexes.
    return std::find(std::begin(kHiddenLists), std::end(kHiddenLists), index) != std::end(kHiddenLists);
}

constexpr int kLabelGap = 30;     // twips between a label's right edge and its control
constexpr int kListWidth = 2100;  // twips

}  // namespace

FrmOption::FrmOption(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmOption"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    LayOut();

    // The load: captions, lists, the record; the list handlers act only once it is done.
    m_formLoaded = false;
    ShowByLanguage();
    InitLists();
    ShowOptionData();
    m_formLoaded = true;
    // The first box has the focus when the dialog opens: its character is selected, so that typing
    // replaces it as it does in every box the focus moves to.
    Text1[0]->selectAll();

    SetHelpNumbers();
    platform::InstallDialogKeys(this);
    for (int i = 0; i < kOptionListCount; ++i)
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (int i = 0; i < kOptionCheckCount; ++i)
        connect(Check1[size_t(i)], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    connect(Check2, &QCheckBox::clicked, this, &FrmOption::Check2_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmOption::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmOption::BuildControls()
{
    Label2 = NewRightLabel(this, QStringLiteral("Label2"));
    for (int i = 0; i < core::kPowerOnTextWidth; ++i) {
        auto* box = new QLineEdit(this);
        Text1[size_t(i)] = box;
        box->setObjectName(IndexedName("Text1", i));
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        // The box holds one character, centred, in a fixed width of 360 twips.
        box->setFixedWidth(platform::TwipsToPixels(360));
        // What the radio can show: printable characters but the backslash and "~".
        platform::InstallTextFilter(box, platform::kDropClipboardKeys | platform::kSelectAllOnFocus,
                                    platform::CharRule::NameChars);
        platform::HookTextMenu(box);
        // A typed character moves on to the next box, so typing fills the boxes left to right.
        connect(box, &QLineEdit::textEdited, this, [box](const QString& text) {
            // Deleting a character leaves an empty text and does not move the focus, so only a
            // typed character advances.
            if (!text.isEmpty())
                platform::FocusNext(box);
        });
    }
    for (int i = 0; i < kOptionListCount; ++i) {
        Label1[size_t(i)] = NewRightLabel(this, IndexedName("Label1", i));
        Combo1[size_t(i)] = NewFixedList(this, IndexedName("Combo1", i), kListWidth);
        // The display-mode extra list starts hidden; ShowDisplayMode shows it again when Combo1(0)
        // is on item 1.
        if (IsHiddenList(i) || i == kDisplayExtraList) {
            Label1[size_t(i)]->hide();
            Combo1[size_t(i)]->hide();
        }
        // The extra list is skipped because it is named below by Label1(0) with a caption
        // position.
        if (i != kDisplayExtraList)
            platform::NameByLabel(Label1[size_t(i)], Combo1[size_t(i)]);
    }
    // The boxes of the power-on text and the second list of the display mode have no label of
    // their own: the label before them names them.
    for (int i = 0; i < core::kPowerOnTextWidth; ++i)
        platform::NameByCaption(Text1[size_t(i)], Label2, i + 1);
    platform::NameByCaption(Combo1[kDisplayExtraList], Label1[0], 2);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < kOptionCheckCount; ++i) {
        // Check1(0) stays on the dialog, hidden and outside every layout. Only a click writes a
        // check box's field, so Check1(0)'s field keeps its loaded value.
        Check1[size_t(i)] = platform::MakeFormCheckBox(i == 0 ? static_cast<QWidget*>(this) : Frame1);
        Check1[size_t(i)]->setObjectName(IndexedName("Check1", i));
    }
    Check1[0]->hide();
    Check2 = platform::MakeFormCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Label3 = NewRightLabel(this, QStringLiteral("Label3"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(core::kPowerOnPassWordWidth);
    Text2->setFixedWidth(platform::TwipsToPixels(kListWidth));
    platform::InstallTextFilter(Text2, platform::kDropClipboardKeys | platform::kSelectAllOnFocus,
                                platform::CharRule::Digits);
    platform::HookTextMenu(Text2);
    // Controls that come and go keep their room, so that the others stay where they are.
    for (QWidget* w : {static_cast<QWidget*>(Combo1[kDisplayExtraList]), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Text2)}) {
        QSizePolicy policy = w->sizePolicy();
        // Hidden controls keep their room, so showing the extra list or the password row does not
        // shift the rest of the grid.
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

void FrmOption::LayOut()
{
    QGridLayout* grid = NewLabelGrid(kLabelGap);
    // Column 2 stays empty and only spaces the left columns (0 and 1) from the right ones (3 and
    // 4).
    grid->setColumnMinimumWidth(2, platform::TwipsToPixels(300));  // between the two columns

    auto* powerOnBoxes = new QHBoxLayout;
    powerOnBoxes->setSpacing(platform::TwipsToPixels(30));
    for (QLineEdit* box : Text1)
        powerOnBoxes->addWidget(box);
    powerOnBoxes->addStretch();
    grid->addWidget(Label2, 0, 0);
    grid->addLayout(powerOnBoxes, 0, 1);

    auto* displayMode = new QHBoxLayout;
    displayMode->setSpacing(platform::TwipsToPixels(60));
    displayMode->addWidget(Combo1[0]);
    displayMode->addWidget(Combo1[kDisplayExtraList]);
    displayMode->addStretch();
    grid->addWidget(Label1[0], 1, 0);
    grid->addLayout(displayMode, 1, 1);
    int row = 2;
    for (int i : kLeftLists) {
        grid->addWidget(Label1[size_t(i)], row, 0);
        grid->addWidget(Combo1[size_t(i)], row, 1, Qt::AlignLeft);
        ++row;
    }

    row = 0;
    for (int i : kRightLists) {
        grid->addWidget(Label1[size_t(i)], row, 3);
        grid->addWidget(Combo1[size_t(i)], row, 4, Qt::AlignLeft);
        ++row;
    }
    // Right-column rows continue after the three right lists. Check2 takes row 3 across both
    // columns, Label3 and Text2 take row 4, and Frame1 starts at row 5.
    grid->addWidget(Check2, row++, 3, 1, 2);
    grid->addWidget(Label3, row, 3);
    grid->addWidget(Text2, row++, 4, Qt::AlignLeft);
    auto* frame = new QVBoxLayout(Frame1);
    for (int i = 1; i < kOptionCheckCount; ++i)
        frame->addWidget(Check1[size_t(i)]);
    // Frame1 spans four rows and both right columns, aligned to the top.
    grid->addWidget(Frame1, row, 3, 4, 2, Qt::AlignTop);

    QHBoxLayout* buttons = NewOKCancelRow(this, &CommandOK, &CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(platform::TwipsToPixels(120));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order, which Enter follows too.
    QList<QWidget*> order(Text1.begin(), Text1.end());
    // The lists follow their on-screen order, with index 18 right after Combo1(0) beside which it
    // sits.
    for (int i : {0, 18, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17})
        order.append(Combo1[size_t(i)]);
    order << Check2 << Text2 << Check1[1] << Check1[2] << Check1[3] << CommandOK << CommandCancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmOption::SetHelpNumbers()
{
    core::InstallLanguageHelp(this, 3200);
    for (QLineEdit* box : Text1)
        platform::SetHelpContextID(box, 3201);
    platform::SetHelpContextID(Combo1[kDisplayExtraList], 3202);
    // Combo1(0) gets 3202 just like the extra list above. The following lists take 3203 up to 3214
    // for Combo1(17), Check2 and Text2 continue at 3215 and 3216, and Check1(j) gets 3216 + j, so
    // Check1(1) has 3217.
    int id = 3202;
    for (int i : {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17})
        platform::SetHelpContextID(Combo1[size_t(i)], id++);
    platform::SetHelpContextID(Check2, 3215);
    platform::SetHelpContextID(Text2, 3216);
    for (int j = 1; j < kOptionCheckCount; ++j)
        platform::SetHelpContextID(Check1[size_t(j)], 3216 + j);
}

void FrmOption::ShowByLanguage()
{
    setWindowTitle(core::GetLangText(1701));
    // Label1(i) gets text 1702 + i up to Label1(17) (1719). Label1(18) is skipped, and
    // Label1(19..23) take 1701 + i, so Label1(19) gets 1720, right after 1719.
    for (int i = 0; i <= 17; ++i)
        Label1[size_t(i)]->setText(core::GetLangText(1702 + i));
    for (int i = 19; i <= 23; ++i)
        Label1[size_t(i)]->setText(core::GetLangText(1701 + i));
    Label2->setText(core::GetLangText(1739));
    Label3->setText(core::GetLangText(1738));
    Check2->setText(core::GetLangText(1737));
    for (int j = 0; j < kOptionCheckCount; ++j)
        Check1[size_t(j)]->setText(core::GetLangText(1730 + j));
    core::SetOKCancelCaption(this);
}

void FrmOption::InitLists()
{
    for (int i = 0; i < kOptionListCount; ++i)
        platform::FillCombo(Combo1[size_t(i)], i == kChannelList ? OptionChannelList() : OptionListItems(i));
}

void FrmOption::ShowOptionData()
{
    // Editing happens on this copy; RadioData changes only when OK is pressed.
    core::OptionEdit = core::RadioData.FunData.Option;
    const core::OptionDataType& edit = core::OptionEdit;

    for (int i = 0; i < kOptionListCount; ++i) {
        QComboBox* combo = Combo1[size_t(i)];
        if (i == kChannelList)
            platform::SelectComboIndex(combo, FindItemIndex(combo, OptionChannelText(edit.Opt2)));
        else if (const OptionWord field = OptionListField(i))
            platform::SelectComboIndex(combo, ShownItemIndex(edit.*field, combo->count()));
    }
    // Runs after the lists are selected, so Combo1(1)'s enabled state and the extra list's
    // visibility match the loaded Combo1(0).
    ShowDisplayMode();
    for (int i = 0; i < kOptionCheckCount; ++i)
        platform::SetCheckValue(Check1[size_t(i)], ShownCheckValue(edit.*OptionCheckField(i)));

    const PowerOnBoxes boxes = SplitPowerOnText(edit.PowerOnText);
    for (int i = 0; i < core::kPowerOnTextWidth; ++i)
        Text1[size_t(i)]->setText(boxes[size_t(i)]);

    platform::SetCheckValue(Check2, ShownCheckValue(edit.PowerOnPassWordOn));
    Text2->setText(core::TrimFixStr(edit.PowerOnPassWord));
    // The password row shows or hides to match the loaded switch before the user touches Check2.
    EnablePassWord(platform::CheckValue(Check2));
}

// Item 1 of Combo1(0) fixes Combo1(1) and offers Combo1(18); the others free Combo1(1).
void FrmOption::ShowDisplayMode()
{
    // With Combo1(0) on item 1, Combo1(1) is disabled and the extra list is shown. With item 0 or
    // 2, Combo1(1) is enabled and the extra list is hidden.
    const bool itemOne = Combo1[0]->currentIndex() == 1;
    Combo1[1]->setEnabled(!itemOne);
    Combo1[kDisplayExtraList]->setVisible(itemOne);
}

void FrmOption::EnablePassWord(int rValue)
{
    // Only a value of 1 shows the password row; any other value hides both its label and its box.
    Label3->setVisible(rValue == 1);
    Text2->setVisible(rValue == 1);
}

void FrmOption::Combo1_Click(int index)
{
    if (!m_formLoaded)
        return;
    core::OptionDataType& edit = core::OptionEdit;
    QComboBox* combo = Combo1[size_t(index)];
    if (index == kChannelList) {
        // The return skips the generic write at the end, since the channel list has its own
        // conversion.
        edit.Opt2 = OptionChannelValue(combo->currentText());
        return;
    }
    if (index == 0) {
        const int item = combo->currentIndex();
        // Item 0 forces Combo1(1) to 0; items 1 and 2 force it to 1. Opt1 stores Combo1(1)'s
        // index, so it becomes 0 or 1 whatever was chosen there before.
        platform::SelectComboIndex(Combo1[1], item == 0 ? 0 : 1);
        edit.Opt1 = int16_t(Combo1[1]->currentIndex());
        // Leaving item 1 resets the extra list and Opt5 to 0 before the list is hidden, so a
        // hidden choice is never stored.
        if (item != 1) {
            platform::SelectComboIndex(Combo1[kDisplayExtraList], 0);
            edit.Opt5 = 0;
        }
        ShowDisplayMode();
    }
    // Combo1(0) still reaches this write, so its own field is stored after Opt1 and Opt5.
    if (const OptionWord field = OptionListField(index))
        edit.*field = int16_t(combo->currentIndex());
}

void FrmOption::Check1_Click(int index)
{
    // Written at once into OptionEdit, not at OK.
    core::OptionEdit.*OptionCheckField(index) = int16_t(platform::CheckValue(Check1[size_t(index)]));
}

void FrmOption::Check2_Click()
{
    // Records the click so that OK stores Check2's value even when the loaded word was one the box
    // could not show.
    m_check2Clicked = true;
    EnablePassWord(platform::CheckValue(Check2));
}

void FrmOption::CommandOK_Click()
{
    core::OptionDataType& edit = core::OptionEdit;
    // A stored switch word the box cannot show passes through unless the user clicked the box.
    if (m_check2Clicked || edit.PowerOnPassWordOn == ShownCheckValue(edit.PowerOnPassWordOn))
        edit.PowerOnPassWordOn = int16_t(platform::CheckValue(Check2));
    // The password is stored from Text2 even when its row is hidden.
    edit.PowerOnPassWord = PowerOnPassWordField(Text2->text());
    PowerOnBoxes boxes;
    for (int i = 0; i < core::kPowerOnTextWidth; ++i)
        boxes[size_t(i)] = Text1[size_t(i)]->text();
    edit.PowerOnText = JoinPowerOnText(boxes);

    // The only point where RadioData changes; Cancel leaves it as loaded.
    core::RadioData.FunData.Option = edit;
    core::RequestLoadShowTree();
    accept();
}

void ShowOptionDialog(QWidget* parent)
{
    // The dialog lives on the stack, so it is destroyed when ShowModal returns.
    FrmOption dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
