/*
 * Edits the emergency alarm settings in a modal dialog. The constructor builds the controls, sets
 * their texts, fills the lists, copies the stored alert record and shows that copy. Only after
 * that are the signals connected. Choosing an alarm type, an ID code type or a channel selection
 * enables or refills other lists. Loading runs the same handlers itself, because selecting by code
 * emits no activated signal. OK reads the controls into the copy and writes it over the stored
 * record.
 */
#include "ui/settings/frm_alert.h"

#include "core/code_helpers.h"
#include "core/forms/combo_lookup_widgets.h"
#include "core/forms/context_help_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "platform/twips.h"
#include "ui/settings/alert_lists.h"
#include "ui/settings/form_building.h"
#include "ui/settings/memory_channel_list.h"
#include "ui/settings/numbered_items.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

constexpr int kAlarmType = 0;
constexpr int kIDCodeType = 1;
constexpr int kIDCode = 2;
constexpr int kChannelSelect = 6;
constexpr int kHiddenList = 7;
constexpr int kAlarmChannel = 8;
constexpr int kAlarmCycle = 9;
constexpr int kLabelGap = 100;    // twips between a label's right edge and its list
constexpr int kListWidth = 2700;  // twips

}  // namespace

FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAlert"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    ShowByLanguage();
    InitComboList();
    // The copy is taken after the lists are filled, so ShowAlertData can select in them.
    AlertEdit = core::RadioData.FunData.Alert;
    ShowAlertData();

    core::InstallLanguageHelp(this, 3600);
    platform::InstallDialogKeys(this);
    for (int i = 0; i < kAlertListCount; ++i)
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    connect(Check1, &QCheckBox::clicked, this, &FrmAlert::Check1_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmAlert::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmAlert::BuildControls()
{
    QGridLayout* grid = NewLabelGrid(kLabelGap);
    int row = 0;
    for (int i = 0; i < kAlertListCount; ++i) {
        Label1[size_t(i)] = NewRightLabel(this, IndexedName("Label1", i));
        Combo1[size_t(i)] = NewFixedList(this, IndexedName("Combo1", i), kListWidth);
        platform::NameByLabel(Label1[size_t(i)], Combo1[size_t(i)]);
        // The hidden list is still created and named so that the Combo1 indexes line up. It takes
        // no grid row and row is not advanced, so it leaves no gap.
        if (i == kHiddenList) {
            Label1[size_t(i)]->hide();
            Combo1[size_t(i)]->hide();
            continue;
        }
        grid->addWidget(Label1[size_t(i)], row, 0);
        grid->addWidget(Combo1[size_t(i)], row, 1);
        ++row;
    }

    // The lone-worker group: filled and stored, never shown.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QGridLayout* frame = NewLabelGrid(kLabelGap);
    Frame1->setLayout(frame);
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    frame->addWidget(Check1, 0, 0, 1, 2);
    for (int i = 0; i < kLoneWorkerListCount; ++i) {
        Label2[size_t(i)] = NewRightLabel(Frame1, IndexedName("Label2", i));
        Combo2[size_t(i)] = NewFixedList(Frame1, IndexedName("Combo2", i), kListWidth);
        frame->addWidget(Label2[size_t(i)], i + 1, 0);
        frame->addWidget(Combo2[size_t(i)], i + 1, 1);
    }
    Frame1->hide();

    QHBoxLayout* buttons = NewOKCancelRow(this, &CommandOK, &CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Frame1);
    layout->addSpacing(platform::TwipsToPixels(120));
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized. The hidden group adds no height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmAlert::ShowByLanguage()
{
    setWindowTitle(core::GetLangText(2600));
    for (int i = 0; i < kAlertListCount; ++i)
        Label1[size_t(i)]->setText(core::GetLangText(2602 + i));
    Frame1->setTitle(core::GetLangText(2612));
    Check1->setText(core::GetLangText(2613));
    Label2[0]->setText(core::GetLangText(2614));
    Label2[1]->setText(core::GetLangText(2615));
    core::SetOKCancelCaption(this);
}

void FrmAlert::InitComboList()
{
    platform::FillCombo(Combo1[kAlarmType], {core::GetLangText(2630), core::GetLangText(2631),
                                             core::GetLangText(2632), core::GetLangText(2633)});
    platform::FillCombo(Combo1[kIDCodeType],
                        {core::GetLangText(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone")});
    for (int i = 3; i <= 5; ++i)
        platform::FillCombo(Combo1[size_t(i)], DecimalItems(1, 255));
    platform::FillCombo(Combo1[kChannelSelect], {core::GetLangText(2634), core::GetLangText(2635)});
    platform::FillCombo(Combo1[kAlarmChannel], MemoryChannelList());
    // The first item stands before 1..255, so the cycle's index equals its stored value with no
    // offset.
    platform::FillCombo(Combo1[kAlarmCycle], QStringList{core::GetLangText(2636)} + DecimalItems(1, 255));
    platform::FillCombo(Combo2[0], DecimalItems(1, 254));
    platform::FillCombo(Combo2[1], DecimalItems(5, 255));
}

void FrmAlert::ShowAlertData()
{
    auto select = [this](int list, int index) {
        // The select helper hands SelectComboIndex a callback to Combo1_Click. Each loaded
        // selection therefore gets the same enabling and refilling that a user's choice gets. The
        // ID code type is selected before the ID code list is needed.
        platform::SelectComboIndex(Combo1[size_t(list)], index, [this, list] { Combo1_Click(list); });
    };
    auto shown = [this](int list, int value) { return ShownItemIndex(value, Combo1[size_t(list)]->count()); };
    select(kAlarmType, shown(kAlarmType, AlertEdit.AlarmType));
    select(kIDCodeType, shown(kIDCodeType, AlertEdit.IDCodeType));
    select(3, shown(3, AlertEdit.AlarmTime - 1));
    select(4, shown(4, AlertEdit.AlarmTxTime - 1));
    select(5, shown(5, AlertEdit.AlarmRxTime - 1));
    select(kChannelSelect, shown(kChannelSelect, AlertEdit.AlarmCHSelect));
    // The list's texts run one below the stored channel number: AlarmCH 5 is looked up as "4".
    select(kAlarmChannel, FindItemIndex(Combo1[kAlarmChannel], QString::number(AlertEdit.AlarmCH - 1)));
    select(kAlarmCycle, shown(kAlarmCycle, AlertEdit.AlarmCycle));
    // Only 0 and 1 fit a check box. Larger values are repaired in the copy, so OK stores 0 for
    // them.
    if (AlertEdit.LoneWorkerAutoDetect > 1)
        AlertEdit.LoneWorkerAutoDetect = 0;
    platform::SetCheckValue(Check1, AlertEdit.LoneWorkerAutoDetect);
    // Setting the value emits no clicked signal, so the enabling of the two lists is run here.
    Check1_Click();
    platform::SelectComboIndex(Combo2[0], FindItemIndex(Combo2[0], QString::number(AlertEdit.PreAlertTime)));
    platform::SelectComboIndex(Combo2[1], FindItemIndex(Combo2[1], QString::number(AlertEdit.LoneWorkerTime)));
}

// The ID code list follows the selected type; the code looked up is the one the dialog opened with.
void FrmAlert::InitIDCodeList()
{
    const int type = Combo1[kIDCodeType]->currentIndex();
    QComboBox* codes = Combo1[kIDCode];
    // The code items come from the stored DTMF and five-tone records.
    const core::FunDataType& fun = core::RadioData.FunData;
    platform::FillCombo(codes, IDCodeItems(type, fun.DTMF, fun.FiveTone));
    // For any other type the list is only filled, and nothing is selected here.
    if (type == kIDCodeDTMF || type == kIDCodeFiveTone)
        platform::SelectComboIndex(codes, FindItemIndex(codes, IDCodeItem(type, AlertEdit.IDCodeIndex)));
}

void FrmAlert::Combo1_Click(int index)
{
    const int item = Combo1[size_t(index)]->currentIndex();
    switch (index) {
    case kAlarmType:
        // A local alarm has an alarm time; the others call out with an ID code and TX and RX times.
        Combo1[3]->setEnabled(item == 0);
        for (int i : {1, 2, 4, 5})
            Combo1[size_t(i)]->setEnabled(item != 0);
        break;
    case kIDCodeType: InitIDCodeList(); break;
    case kChannelSelect:
        // Item 0 enables the hidden list and the emergency channel list, and any other item
        // disables both.
        Combo1[kHiddenList]->setEnabled(item == 0);
        Combo1[kAlarmChannel]->setEnabled(item == 0);
        break;
    default: break;  // read on OK
    }
}

void FrmAlert::Check1_Click()
{
    // Any check value other than 1 disables both lone-worker lists.
    const bool ticked = platform::CheckValue(Check1) == 1;
    for (QComboBox* combo : Combo2)
        combo->setEnabled(ticked);
}

void FrmAlert::CommandOK_Click()
{
    const int type = Combo1[kIDCodeType]->currentIndex();
    AlertEdit.AlarmType = uint8_t(Combo1[kAlarmType]->currentIndex());
    AlertEdit.IDCodeType = uint8_t(type);
    // The index is worked out from the type and the selected code's text, not from the list
    // position.
    AlertEdit.IDCodeIndex = IDCodeIndex(type, Combo1[kIDCode]->currentText());
    // Index 0 stores 1, the reverse of the -1 applied when showing.
    AlertEdit.AlarmTime = uint8_t(Combo1[3]->currentIndex() + 1);
    AlertEdit.AlarmTxTime = uint8_t(Combo1[4]->currentIndex() + 1);
    AlertEdit.AlarmRxTime = uint8_t(Combo1[5]->currentIndex() + 1);
    AlertEdit.AlarmCHSelect = uint8_t(Combo1[kChannelSelect]->currentIndex());
    AlertEdit.AlarmCH = MemoryChannelEntryNo(Combo1[kAlarmChannel]->currentText());
    AlertEdit.AlarmCycle = uint8_t(Combo1[kAlarmCycle]->currentIndex());
    AlertEdit.LoneWorkerAutoDetect = uint8_t(platform::CheckValue(Check1));
    // The texts are parsed as numbers, with 1 and 5, each list's lowest value, passed as defaults.
    AlertEdit.PreAlertTime = uint8_t(core::TextToLongDef(Combo2[0]->currentText(), 1));
    AlertEdit.LoneWorkerTime = uint8_t(core::TextToLongDef(Combo2[1]->currentText(), 5));
    // The whole copy replaces the stored record at once. Cancel only rejects, so the stored record
    // stays untouched.
    core::RadioData.FunData.Alert = AlertEdit;
    accept();
}

void ShowAlertDialog(QWidget* parent)
{
    // The dialog lives on the stack and is destroyed when the modal run returns.
    FrmAlert dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
