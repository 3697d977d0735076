/*
 * Builds and runs the scan dialog, which edits the copy ScanEdit of the radio record's scan
 * settings. The constructor creates the controls, sets their captions and fills the lists, then
 * shows the copy by selecting each item through the same click handler a user's pick runs. That
 * handler has the priority mode refill the revert list, match the stored revert choice against it
 * and write the result back into ScanEdit. EnableScanControls decides from the scan and priority
 * lists which rows are grey. OK reads every list back into the copy, including the hidden lists 11
 * and 12, before storing it.
 */
#include "ui/settings/frm_scan.h"

#include "core/forms/combo_lookup_widgets.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "platform/twips.h"
#include "ui/settings/form_building.h"
#include "ui/settings/memory_channel_list.h"
#include "ui/settings/numbered_items.h"
#include "ui/settings/scan_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace zv::ui {

namespace {

// Indexes into Combo1; each priority channel list is followed by an empty, hidden list (3 and 5)
// that is enabled and disabled along with it.
constexpr int kPriorityCH1 = 2;
constexpr int kPriorityCH2 = 4;
constexpr int kRevertList = 6;
constexpr int kFirstTimeList = 7;  // 7..10 the times, 11 the scan type
// The dwell list shows the stored time less 2, so a stored 5 is item 3.
constexpr int kDwellList = 12;
// The rows the user sees, top to bottom; the others are hidden.
constexpr int kShownLists[] = {0, 1, 2, 4, 6, 7, 8, 9, 10};
constexpr int kLabelGap = 100;  // twips between a label's right edge and its list

}  // namespace

FrmScan::FrmScan(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmScan"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    ShowByLanguage();
    InitLists();
    ScanEdit = core::RadioData.FunData.Scan;
    ShowScanData();

    platform::InstallDialogKeys(this);
    // Connected after the load, which runs Combo1_Click itself through SelectComboIndex; activated
    // fires only for the user's own picks.
    for (int i = 0; i < kScanListCount; ++i)
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmScan::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmScan::BuildControls()
{
    QGridLayout* grid = NewLabelGrid(kLabelGap);
    for (int i = 0; i < kScanListCount; ++i) {
        Label1[size_t(i)] = NewRightLabel(this, IndexedName("Label1", i));
        // The priority mode and the revert channel read longer than the other items.
        const bool wide = i == 1 || i == kRevertList;
        Combo1[size_t(i)] = NewFixedList(this, IndexedName("Combo1", i), wide ? 3600 : 1800);
        // Lists outside kShownLists (3, 5, 11 and 12) are hidden and get no grid row, yet they
        // keep their names and are still handled by the rest of the dialog.
        if (std::find(std::begin(kShownLists), std::end(kShownLists), i) == std::end(kShownLists)) {
            Label1[size_t(i)]->hide();
            Combo1[size_t(i)]->hide();
        }
        platform::NameByLabel(Label1[size_t(i)], Combo1[size_t(i)]);
    }
    int row = 0;
    // Only the shown lists get grid rows, so the rows close up around the hidden ones: revert list
    // 6 lands on row 4 and the check box on row 9.
    for (int i : kShownLists) {
        grid->addWidget(Label1[size_t(i)], row, 0);
        grid->addWidget(Combo1[size_t(i)], row, 1, Qt::AlignLeft);
        ++row;
    }
    // The revert value passes through Combo2 both ways: SelectRevertChoice turns the stored index
    // into a text, and Combo1_Click and OK turn the picked text back into that index.
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->hide();
    platform::NameByCaption(Combo2, Label1[kRevertList]);  // the revert channels' template
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    grid->addWidget(Check1, row, 1);
    QHBoxLayout* buttons = NewOKCancelRow(this, &CommandOK, &CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(platform::TwipsToPixels(120));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The chain runs through all 13 lists, hidden and empty ones included; Qt's tab focus passes
    // over hidden and disabled widgets.
    for (int i = 1; i < kScanListCount; ++i)
        setTabOrder(Combo1[size_t(i - 1)], Combo1[size_t(i)]);
    setTabOrder(Combo1[kScanListCount - 1], Check1);
    setTabOrder(Check1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
}

void FrmScan::ShowByLanguage()
{
    setWindowTitle(core::GetLangText(2400));
    // A zero marks the captionless lists 3 and 5, which show a dash.
    constexpr int kCaptions[kScanListCount] = {2402, 2403, 2404, 0, 2405, 0, 2406, 2407, 2408, 2409, 2410, 2411, 2412};
    for (int i = 0; i < kScanListCount; ++i)
        Label1[size_t(i)]->setText(kCaptions[i] ? core::GetLangText(kCaptions[i]) : QStringLiteral("-"));
    Check1->setText(core::GetLangText(2413));
    core::SetOKCancelCaption(this);
}

void FrmScan::InitLists()
{
    platform::FillCombo(Combo1[0], {core::GetLangText(2430), core::GetLangText(2431)});
    platform::FillCombo(Combo1[1], PriorityModeItems());
    const QStringList channels = MemoryChannelList();
    platform::FillCombo(Combo1[kPriorityCH1], channels);
    platform::FillCombo(Combo1[kPriorityCH2], channels);
    // The revert list 6 is not filled here; InitRevertList fills it from the same template items
    // once the priority mode is known.
    platform::FillCombo(Combo2, RevertTemplateItems());
    platform::FillCombo(Combo1[7], ScanTimeItems(5, 50));
    platform::FillCombo(Combo1[8], ScanTimeItems(5, 50));
    platform::FillCombo(Combo1[9], ScanTimeItems(1, 50));
    platform::FillCombo(Combo1[10], ScanTimeItems(1, 50));
    platform::FillCombo(Combo1[11], {core::GetLangText(2436), core::GetLangText(2437), core::GetLangText(2438),
                                     core::GetLangText(2439)});
    platform::FillCombo(Combo1[kDwellList], DwellTimeItems());
}

// Every selection runs the list's handler, as a user's pick would; the repairs this makes stay in
// ScanEdit.
void FrmScan::ShowScanData()
{
    auto select = [this](int list, int index) {
        platform::SelectComboIndex(Combo1[size_t(list)], index, [this, list] { Combo1_Click(list); });
    };
    // When this runs Combo1_Click(0), list 1 has no selection yet, so EnableScanControls stops
    // before it reaches the priority rows.
    select(0, ShownItemIndex(ScanEdit.ScanMode, Combo1[0]->count()));
    // Picking the priority mode runs case 1 of Combo1_Click: the revert list is refilled, and the
    // stored choice or the first offered one is picked and written to ScanEdit.RevertCH.
    select(1, ShownItemIndex(ScanEdit.PriorityMode, Combo1[1]->count()));
    for (const auto& [list, entryNo] : {std::pair{kPriorityCH1, ScanEdit.PriorityCH1},
                                        std::pair{kPriorityCH2, ScanEdit.PriorityCH2}}) {
        // A stored entry number is looked up as the text of that number less one, so entry 5 is
        // searched for as "4".
        select(list, FindItemIndex(Combo1[size_t(list)], QString::number(entryNo - 1)));
    }
    // All four priority rows start grey. InitRevertList only enables the rows the mode uses, and
    // EnableScanControls at the end settles the final state, scan off included.
    for (int i = 2; i <= 5; ++i)
        Combo1[size_t(i)]->setEnabled(false);
    InitRevertList();
    SelectRevertChoice();
    const uint8_t times[] = {ScanEdit.LookBackTimeA, ScanEdit.LookBackTimeB, ScanEdit.RxResumeDelay,
                             ScanEdit.TxResumeDelay, ScanEdit.ScanType};
    // Lists 7 to 11 show the stored value directly as their item index.
    for (int i = 0; i < 5; ++i)
        select(kFirstTimeList + i, ShownItemIndex(times[i], Combo1[size_t(kFirstTimeList + i)]->count()));
    // Example: a stored DwellTime of 4 selects item 2, and OK stores item 2 back as 4.
    select(kDwellList, ShownItemIndex(ScanEdit.DwellTime - 2, Combo1[kDwellList]->count()));
    if (ScanEdit.ScanEntryTone > 1)
        ScanEdit.ScanEntryTone = 0;
    platform::SetCheckValue(Check1, ScanEdit.ScanEntryTone);
    EnableScanControls();
}

void FrmScan::InitRevertList()
{
    // Both callers follow this with SelectRevertChoice, which picks an item in the refilled list.
    const int mode = Combo1[1]->currentIndex();
    const QStringList all = RevertTemplateItems();
    QStringList offered;
    // RevertChoices gives positions in the template items. Only those texts are offered, so a
    // position in this list need not equal the stored index.
    for (int index : RevertChoices(mode))
        offered.append(all.at(index));
    platform::FillCombo(Combo1[kRevertList], offered);
    // Mode 1 uses the first priority channel, 2 the second and 3 both, so mode 3 enables lists 2
    // to 5. Nothing is disabled here.
    const bool first = mode == 1 || mode == 3, second = mode == 2 || mode == 3;
    if (first) {
        Combo1[2]->setEnabled(true);
        Combo1[3]->setEnabled(true);
    }
    if (second) {
        Combo1[4]->setEnabled(true);
        Combo1[5]->setEnabled(true);
    }
}

// The stored revert choice when the list offers it, else the list's first choice.
void FrmScan::SelectRevertChoice()
{
    QComboBox* revert = Combo1[kRevertList];
    // The stored index becomes a template text through Combo2, then a position in the offered
    // list; -1 means the current mode does not offer it.
    const int offered = revert->findText(core::GetComboText(Combo2, int16_t(ScanEdit.RevertCH)));
    // Selecting runs Combo1_Click(kRevertList), which writes the selection back to RevertCH, so a
    // choice the mode lacks becomes that mode's first choice in ScanEdit.
    platform::SelectComboIndex(revert, offered >= 0 ? offered : 0, [this] { Combo1_Click(kRevertList); });
}

// Scan off greys everything; scan on leaves grey only the priority channels the mode does not use.
void FrmScan::EnableScanControls()
{
    const int scanMode = Combo1[0]->currentIndex();
    // With no selection in the scan list (-1), every control keeps its state.
    if (scanMode < 0)
        return;
    for (int i = 1; i < kScanListCount; ++i)
        Combo1[size_t(i)]->setEnabled(scanMode == 1);
    Check1->setEnabled(scanMode == 1);
    if (scanMode != 1)
        return;
    const int priorityMode = Combo1[1]->currentIndex();
    const bool first = priorityMode == 1 || priorityMode == 3, second = priorityMode == 2 || priorityMode == 3;
    // This is reached while list 1 is still unset during the load; the priority rows then keep the
    // enabled state set just above.
    if (priorityMode < 0)
        return;
    Combo1[2]->setEnabled(first);
    Combo1[3]->setEnabled(first);
    Combo1[4]->setEnabled(second);
    Combo1[5]->setEnabled(second);
}

void FrmScan::Combo1_Click(int index)
{
    switch (index) {
    case 0: EnableScanControls(); break;
    case 1:
        // The order matters: the list is refilled before the stored choice is looked up in it, and
        // SelectRevertChoice runs last so its write to RevertCH reads the new list.
        InitRevertList();
        EnableScanControls();
        SelectRevertChoice();
        break;
    case kRevertList:
        ScanEdit.RevertCH = uint8_t(core::GetComboIndex(Combo2, Combo1[kRevertList]->currentText(), 0));
        break;
    default: break;  // read on OK
    }
}

void FrmScan::CommandOK_Click()
{
    // Every list is read, grey or hidden ones included, so values shown while scan is off are
    // stored as they stand.
    ScanEdit.ScanMode = uint8_t(Combo1[0]->currentIndex());
    ScanEdit.PriorityMode = uint8_t(Combo1[1]->currentIndex());
    ScanEdit.PriorityCH1 = MemoryChannelEntryNo(Combo1[kPriorityCH1]->currentText());
    ScanEdit.PriorityCH2 = MemoryChannelEntryNo(Combo1[kPriorityCH2]->currentText());
    // The picked text maps back to its Combo2 index, or to 0 when the text is not found there.
    ScanEdit.RevertCH = uint8_t(core::GetComboIndex(Combo2, Combo1[kRevertList]->currentText(), 0));
    ScanEdit.LookBackTimeA = uint8_t(Combo1[7]->currentIndex());
    ScanEdit.LookBackTimeB = uint8_t(Combo1[8]->currentIndex());
    ScanEdit.RxResumeDelay = uint8_t(Combo1[9]->currentIndex());
    ScanEdit.TxResumeDelay = uint8_t(Combo1[10]->currentIndex());
    ScanEdit.ScanType = uint8_t(Combo1[11]->currentIndex());
    // Adds back the 2 taken off in ShowScanData.
    ScanEdit.DwellTime = uint8_t(Combo1[kDwellList]->currentIndex() + 2);
    ScanEdit.ScanEntryTone = uint8_t(platform::CheckValue(Check1));
    StoreScanEdit();
    accept();
}

void FrmScan::StoreScanEdit()
{
    // Assigns the whole scan record and leaves the rest of FunData untouched.
    core::RadioData.FunData.Scan = ScanEdit;
}

void ShowScanDialog(QWidget* parent)
{
    FrmScan dialog(parent);
    dialog.StoreScanEdit();
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
