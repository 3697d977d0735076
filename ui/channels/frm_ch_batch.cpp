#include "ui/channels/frm_ch_batch.h"

#include "core/band.h"
#include "core/forms/context_help_file.h"
#include "core/frequency_units.h"
#include "core/language.h"
#include "core/value_lists.h"
#include "platform/forms/control_names.h"
#include "platform/forms/form_controls.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"
#include "ui/channels/batch_lists.h"
#include "ui/channels/ch_edit_shown_values.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

constexpr int kHelpID = 3900;
constexpr int kLabelGap = 100;     // twips between a Label4 label's right edge and its input
constexpr int kItemIndent = 240;   // twips the rows of an item stand right of its caption
constexpr int kPanelGap = 240;     // twips between the two parts of the input panel
constexpr int kTextMaxLength[kBatchTextCount] = {9, 6, 8, 9, 6, 2, 2, 7, 7, 7};
constexpr int kLabel4TextIDs[8] = {4050, 4051, 4054, 4055, 4056, 4055, 4056, 4059};

// The caption of item k: its Label3 label, its item box and, for items 14..18, its on/off box.
int ItemTextID(int item)
{
    return item <= 4 ? 4010 + item : 4011 + item;
}

// Items 0..13 have a caption label; there is no Label3(5).
int ItemLabelIndex(int item)
{
    return item <= 4 ? item : item + 1;
}

// The list of item k, for items 5..13.
int ItemListIndex(int item)
{
    return item - 3;
}

QString Text(int id)
{
    return core::GetLangText(id);
}

using platform::IndexedName;
using platform::Named;

// A control array: object names "Name_0", "Name_1", ...
template <typename W, size_t N>
void MakeArray(std::array<W*, N>& controls, QWidget* parent, const char* name)
{
    for (size_t i = 0; i < N; ++i)
        controls[i] = Named(new W(parent), IndexedName(name, int(i)));
}

// Room for the given number of digits, whatever the language's font.
void FitDigits(QWidget* box, int characters)
{
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters
                       + platform::TwipsToPixels(240));
}

void KeepRoomWhenHidden(QWidget* w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

}  // namespace

FrmCHBatch::FrmCHBatch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCHBatch"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreateControls();
    SetUpTextBoxes();
    LayOut();
    ConnectHandlers();
    core::InstallLanguageHelp(this, kHelpID);

    ItemPanelShown = false;
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
}

void FrmCHBatch::CreateControls()
{
    Label1 = Named(new QLabel(this), QStringLiteral("Label1"));
    MakeArray(Option1, this, "Option1");
    Text1[0] = Named(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("Text1_0"));
    Label2 = Named(new QLabel(this), QStringLiteral("Label2"));
    Text1[1] = Named(new QLineEdit(QStringLiteral("199"), this), QStringLiteral("Text1_1"));
    Check4 = Named(new QCheckBox(this), QStringLiteral("Check4"));
    CommandFun = Named(new QPushButton(this), QStringLiteral("CommandFun"));
    auto* range = new QButtonGroup(this);
    range->addButton(Option1[0]);
    range->addButton(Option1[1]);

    Frame1 = Named(new QFrame(this), QStringLiteral("Frame1"));
    Frame2 = Named(new QFrame(this), QStringLiteral("Frame2"));
    for (size_t i = 0; i < Label3.size(); ++i)
        if (i != 5)
            Label3[i] = Named(new QLabel(Frame1), QStringLiteral("Label3_%1").arg(i));
    MakeArray(Label4, Frame1, "Label4");
    MakeArray(Text2, Frame1, "Text2");
    MakeArray(Option2, Frame1, "Option2");
    MakeArray(Option3, Frame1, "Option3");
    MakeArray(Option4, Frame1, "Option4");
    MakeArray(Option5, Frame1, "Option5");
    MakeArray(Option6, Frame1, "Option6");
    MakeArray(Option7, Frame1, "Option7");
    MakeArray(Option9, Frame1, "Option9");
    MakeArray(Option10, Frame1, "Option10");
    MakeArray(Combo1, Frame1, "Combo1");
    MakeArray(Check3, Frame1, "Check3");
    MakeArray(Check1, Frame1, "Check1");
    MakeArray(Check2, Frame2, "Check2");
    CommandSelAll = Named(new QPushButton(Frame2), QStringLiteral("CommandSelAll"));
    CommandSelNone = Named(new QPushButton(Frame2), QStringLiteral("CommandSelNone"));
    CommandApply = Named(new QPushButton(this), QStringLiteral("CommandApply"));
    CommandClose = Named(new QPushButton(this), QStringLiteral("CommandClose"));

    int set = 0;
    for (auto* buttons : {Option2.data(), Option3.data(), Option4.data(), Option5.data(), Option6.data(),
                          Option7.data(), Option9.data(), Option10.data()}) {
        auto* group = new QButtonGroup(this);
        group->setObjectName(QStringLiteral("Frame3_%1").arg(set));
        group->addButton(buttons[0]);
        group->addButton(buttons[1]);
        if (buttons == Option3.data())
            group->addButton(buttons[2]);
        Frame3[size_t(set++)] = group;
    }

    // The tone lists hold 1076 items each: their width comes from a few characters and their rows
    // are of one height, so that neither sizing nor opening them measures every item.
    for (QComboBox* tones : {Combo1[0], Combo1[1]}) {
        tones->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        tones->setMinimumContentsLength(7);
        if (auto* view = qobject_cast<QListView*>(tones->view()))
            view->setUniformItemSizes(true);
    }
}

// Each box takes its own characters from keys, paste and drop alike, never the copy, cut and paste
// keys nor characters above 127. The boxes keep their right-button edit menu.
void FrmCHBatch::SetUpTextBoxes()
{
    const int rangeOptions = platform::kDropClipboardKeys | platform::kAsciiOnly;
    for (QLineEdit* box : Text1) {
        box->setMaxLength(3);
        FitDigits(box, 3);
        platform::InstallTextFilter(box, rangeOptions, platform::CharRule::Digits);
    }
    const int textOptions = rangeOptions | platform::kSelectAllOnFocus;
    for (int i = 0; i < kBatchTextCount; ++i) {
        QLineEdit* box = Text2[size_t(i)];
        box->setMaxLength(kTextMaxLength[i]);
        FitDigits(box, 9);
        const platform::CharRule rule = i <= kTxStep   ? platform::CharRule::DigitsAndDot
                                        : i == kName ? platform::CharRule::Alphanumeric
                                                     : platform::CharRule::Digits;
        platform::InstallTextFilter(box, textOptions, rule);
    }
}

// Above the panels the range row; the two panels in one place; Apply and Close below. The controls
// are put in tab order: the range row, the inputs' left part row by row, their right part top
// down, the item boxes, then Apply and Close.
void FrmCHBatch::LayOut()
{
    QList<QWidget*> tabOrder;
    auto* range = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Option1[0], Option1[1], Text1[0], Label2, Text1[1]})
        range->addWidget(w);
    range->addSpacing(platform::TwipsToPixels(kPanelGap));
    range->addWidget(Check4);
    range->addStretch();
    range->addWidget(CommandFun);
    tabOrder << Option1[0] << Option1[1] << Text1[0] << Text1[1] << Check4 << CommandFun;

    // The left part: each item's caption, then its rows, indented. The text boxes and the tone
    // lists stand in one column, their Label4 labels right-aligned before it, the label gap apart.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(platform::TwipsToPixels(kLabelGap));
    left->setVerticalSpacing(platform::TwipsToPixels(30));
    left->setColumnMinimumWidth(0, platform::TwipsToPixels(kItemIndent) - platform::TwipsToPixels(kLabelGap));
    int row = 0;
    const auto caption = [&](QLabel* label) { left->addWidget(label, row++, 0, 1, 4); };
    // A row: a label or option button, an input, then the buttons that go with them side by side.
    const auto line = [&](QWidget* lead, QWidget* input, std::initializer_list<QWidget*> after = {}) {
        left->addWidget(lead, row, 1);
        tabOrder << lead;
        if (input) {
            left->addWidget(input, row, 2);
            tabOrder << input;
        }
        if (after.size() > 0) {
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(platform::TwipsToPixels(kPanelGap));
            for (QWidget* w : after) {
                buttons->addWidget(w);
                tabOrder << w;
            }
            buttons->addStretch();
            left->addLayout(buttons, row, 3);
        }
        ++row;
    };
    caption(Label3[0]);
    line(Label4[0], Text2[kRxStart]);
    line(Label4[1], Text2[kRxStep], {Option2[0], Option2[1]});
    caption(Label3[1]);
    line(Option3[0], nullptr);
    line(Option3[1], Text2[kTxOffset], {Option4[0], Option4[1]});
    line(Option3[2], Text2[kTxStart]);
    line(Label4[2], Text2[kTxStep], {Option5[0], Option5[1]});
    caption(Label3[2]);
    line(Label4[3], Combo1[0], {Check3[0]});
    line(Label4[4], Text2[kDecodeInterval], {Option9[0], Option9[1]});
    caption(Label3[3]);
    line(Label4[5], Combo1[1], {Check3[2], Check3[1]});
    line(Label4[6], Text2[kEncodeInterval], {Option10[0], Option10[1]});
    caption(Label3[4]);
    line(Option6[0], Text2[kName]);
    line(Option6[1], Text2[kStartID]);
    line(Label4[7], Text2[kIDStep], {Option7[0], Option7[1]});
    left->addItem(new QSpacerItem(0, platform::TwipsToPixels(120)), row++, 0);
    for (const auto& [first, second] : {std::pair{0, 3}, std::pair{1, 4}, std::pair{2, -1}}) {
        left->addWidget(Check1[size_t(first)], row, 0, 1, 3);
        tabOrder << Check1[size_t(first)];
        if (second >= 0) {
            left->addWidget(Check1[size_t(second)], row, 3);
            tabOrder << Check1[size_t(second)];
        }
        ++row;
    }
    left->setRowStretch(row, 1);
    for (QLabel* label : Label4)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QComboBox* tones : {Combo1[0], Combo1[1]})
        tones->setFixedWidth(Text2[kRxStart]->maximumWidth());

    // The right part, behind a line: items 5..13, each caption above its list; the three code
    // lists under the signalling kind.
    auto* right = new QVBoxLayout;
    right->setSpacing(platform::TwipsToPixels(30));
    for (int item = 5; item <= 13; ++item) {
        QComboBox* list = Combo1[size_t(ItemListIndex(item))];
        right->addWidget(Label3[size_t(ItemLabelIndex(item))]);
        right->addWidget(list);
        tabOrder << list;
        if (item == 8) {
            // Each named by the item's caption and the kind whose codes it lists.
            const QStringList kinds = core::OptSignalTexts(QString());
            for (int code = 11; code <= 13; ++code) {
                right->addWidget(Combo1[size_t(code)]);
                tabOrder << Combo1[size_t(code)];
                platform::NameByCaption(Combo1[size_t(code)], Label3[size_t(ItemLabelIndex(item))], kinds[code - 10]);
            }
        }
    }
    right->addStretch();

    auto* separator = Named(new QFrame(Frame1), QStringLiteral("Line1"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto* inputs = new QHBoxLayout(Frame1);
    inputs->setSpacing(platform::TwipsToPixels(kPanelGap));
    inputs->addLayout(left);
    inputs->addWidget(separator);
    inputs->addLayout(right);

    // The item boxes: items 0..4 and under them 14..18 on the left, 5..13 on the right, each
    // column top down; select all and none under them.
    auto* items = new QGridLayout(Frame2);
    items->setHorizontalSpacing(platform::TwipsToPixels(kPanelGap * 2));
    int leftRow = 0, rightRow = 0;
    QList<QWidget*> rightColumn;
    for (int item = 0; item < kBatchItemCount; ++item) {
        QCheckBox* box = Check2[size_t(item)];
        if (item >= 5 && item <= 13) {
            items->addWidget(box, rightRow++, 1);
            rightColumn << box;
        } else {
            items->addWidget(box, leftRow++, 0);
            tabOrder << box;
        }
    }
    tabOrder << rightColumn << CommandSelAll << CommandSelNone;
    auto* selection = new QHBoxLayout;
    selection->setSpacing(platform::TwipsToPixels(120));
    selection->addWidget(CommandSelAll);
    selection->addWidget(CommandSelNone);
    selection->addStretch();
    const int lastRow = std::max(leftRow, rightRow);
    items->setRowMinimumHeight(lastRow, platform::TwipsToPixels(240));
    items->addLayout(selection, lastRow + 1, 0, 1, 2);
    items->setRowStretch(lastRow + 2, 1);
    items->setColumnStretch(2, 1);

    // One place for both panels, as large as the larger; inputs that come and go keep their room,
    // so that nothing moves when an item is ticked or unticked.
    auto* panels = new QGridLayout;
    panels->addWidget(Frame1, 0, 0);
    panels->addWidget(Frame2, 0, 0);
    for (QFrame* frame : {Frame1, Frame2}) {
        frame->setFrameShape(QFrame::StyledPanel);
        KeepRoomWhenHidden(frame);
    }
    for (int item = 0; item < kBatchItemCount; ++item)
        for (QWidget* input : ItemInputs(item))
            KeepRoomWhenHidden(input);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(CommandApply);
    bottom->addWidget(CommandClose);
    tabOrder << CommandApply << CommandClose;

    tabOrder.removeIf([](const QWidget* w) { return !(w->focusPolicy() & Qt::TabFocus); });
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(panels);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QList<QWidget*> FrmCHBatch::ItemInputs(int item) const
{
    switch (item) {
    case 0: return {Label3[0], Label4[0], Text2[kRxStart], Label4[1], Text2[kRxStep], Option2[0], Option2[1]};
    case 1:
        return {Label3[1], Option3[0], Option3[1], Option3[2], Text2[kTxOffset], Text2[kTxStart], Label4[2],
                Text2[kTxStep], Option4[0], Option4[1], Option5[0], Option5[1]};
    case 2:
        return {Label3[2], Label4[3], Combo1[0], Check3[0], Label4[4], Text2[kDecodeInterval], Option9[0], Option9[1]};
    case 3:
        return {Label3[3], Label4[5], Combo1[1], Check3[1], Check3[2], Label4[6], Text2[kEncodeInterval],
                Option10[0], Option10[1]};
    case 4:
        return {Label3[4], Option6[0], Option6[1], Text2[kName], Text2[kStartID], Label4[7], Text2[kIDStep],
                Option7[0], Option7[1]};
    case 8: return {Label3[9], Combo1[5], Combo1[11], Combo1[12], Combo1[13]};
    default:
        if (item >= 5 && item <= 13)
            return {Label3[size_t(ItemLabelIndex(item))], Combo1[size_t(ItemListIndex(item))]};
        if (item >= 14 && item < kBatchItemCount)
            return {Check1[size_t(item - 14)]};
        return {};
    }
}

// The lists as the records and the band are now; nothing rebuilds them while the dialog is open.
void FrmCHBatch::InitShowList()
{
    const QStringList tones = BatchToneItems(Text(4070));
    platform::FillCombo(Combo1[0], tones);
    platform::FillCombo(Combo1[1], tones);
    platform::FillCombo(Combo1[2], core::StepList(core::BandCode));
    platform::FillCombo(Combo1[3], core::BandwidthEditorTexts());
    platform::FillCombo(Combo1[4], {Text(4072), Text(4073), Text(4074)});
    // All three kinds whatever the radio has reported.
    platform::FillCombo(Combo1[5], core::OptSignalTexts(Text(4070)));
    platform::FillCombo(Combo1[6], {Text(4075), Text(4076), Text(4077), Text(4078), Text(4079)});
    const QStringList pttID = {Text(4071), Text(4080), Text(4081), Text(4082)};
    platform::FillCombo(Combo1[7], pttID);
    platform::FillCombo(Combo1[8], pttID);
    platform::FillCombo(Combo1[9], {Text(4071), Text(4083)});
    platform::FillCombo(Combo1[10], {Text(4071), Text(4084), Text(4085)});
    platform::FillCombo(Combo1[11], DTMFCodeMemoriesInUse());
    platform::FillCombo(Combo1[12], TwoToneItemsInUse());
    platform::FillCombo(Combo1[13], FiveToneItemsInUse());
}

void FrmCHBatch::ChangShowByLanguage()
{
    setWindowTitle(Text(4000));
    Label1->setText(Text(4001));
    Option1[0]->setText(Text(4002));
    Option1[1]->setText(Text(4003));
    Label2->setText(Text(4004));
    CommandApply->setText(Text(4007));
    CommandClose->setText(Text(4008));
    CommandSelAll->setText(Text(4045));
    CommandSelNone->setText(Text(4046));
    Check4->setText(Text(4099));

    CommandFun->setText(Text(ItemPanelShown ? 4006 : 4005));
    Frame1->setVisible(!ItemPanelShown);
    Frame2->setVisible(ItemPanelShown);

    for (int item = 0; item < kBatchItemCount; ++item) {
        const QString caption = Text(ItemTextID(item));
        Check2[size_t(item)]->setText(caption);
        if (item <= 13)
            Label3[size_t(ItemLabelIndex(item))]->setText(caption);
    }
    for (int j = 0; j < int(Check1.size()); ++j)
        Check1[size_t(j)]->setText(Text(4025 + j));

    for (auto* upDown : {Option2.data(), Option5.data(), Option7.data(), Option9.data(), Option10.data()}) {
        upDown[0]->setText(Text(4040));
        upDown[1]->setText(Text(4041));
    }
    Option4[0]->setText(Text(4042));
    Option4[1]->setText(Text(4043));
    Option3[0]->setText(Text(4052));
    Option3[1]->setText(Text(4053));
    Option3[2]->setText(Text(4050));
    Option6[0]->setText(Text(4057));
    Option6[1]->setText(Text(4058));
    Check3[0]->setText(Text(4044));
    Check3[1]->setText(Text(4044));
    Check3[2]->setText(Text(4052));
    for (size_t i = 0; i < Label4.size(); ++i)
        Label4[i]->setText(Text(kLabel4TextIDs[i]));
}

void FrmCHBatch::ShowBatchFun()
{
    for (int item = 0; item < kBatchItemCount; ++item) {
        const bool shown = BatchFunFlag[size_t(item)] != 0;
        for (QWidget* input : ItemInputs(item))
            input->setVisible(shown);
    }
}

// The start state of every opening: the ticks from the flags, the start texts, then the options
// and lists through their handlers, which bring the enable rules into their start state.
void FrmCHBatch::SetShowData()
{
    SetItemBoxes([](int item) { return FlagToCheck(BatchFunFlag[size_t(item)]); });
    ShowBatchFun();

    Text2[kRxStart]->setText(core::FormatTenHz(core::MhzToTenHz(core::RxFreLow), 1));
    Text2[kRxStep]->setText(QStringLiteral("0"));
    Text2[kTxOffset]->setText(core::FormatTenHz(0, 1));
    Text2[kTxStart]->setText(core::FormatTenHz(core::MhzToTenHz(core::TxFreLow), 1));
    for (int i : {kTxStep, kDecodeInterval, kEncodeInterval, kStartID, kIDStep})
        Text2[size_t(i)]->setText(QStringLiteral("0"));

    platform::SetCheckValue(Check3[2], 1, [this] { Check3_Click(2); });

    platform::SelectOption(Option1[0], [this] { Option1_Click(); });
    platform::SelectOption(Option2[0]);
    platform::SelectOption(Option3[0], [this] { Option3_Click(); });
    platform::SelectOption(Option4[0]);
    platform::SelectOption(Option5[0]);
    platform::SelectOption(Option6[0], [this] { Option6_Click(); });
    platform::SelectOption(Option7[0]);
    platform::SelectOption(Option9[0]);
    platform::SelectOption(Option10[0]);

    for (int i = 0; i < int(Combo1.size()); ++i)
        if (Combo1[size_t(i)]->count() > 0)
            platform::SelectComboIndex(Combo1[size_t(i)], 0, [this, i] { Combo1_Click(i); });
}

void ShowCHBatchDialog()
{
    FrmCHBatch dialog;
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
