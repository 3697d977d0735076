// The batch editor's apply button: the dialog's side of it. The work itself is ApplyBatch.
#include "ui/channels/frm_ch_batch.h"

#include "core/channel_refs.h"
#include "core/main_window_calls.h"
#include "platform/forms/list_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <chrono>
#include <optional>
#include <random>
#include <vector>

namespace zv::ui {

namespace {

// Packs one tone item's controls: the list position, random ticked only when its check value is
// exactly 1, the interval text as typed, and the down option.
BatchToneInput ToneInput(const QComboBox* start, const QCheckBox* random, const QLineEdit* interval,
                         const QRadioButton* down)
{
    return {start->currentIndex(), platform::CheckValue(random) == 1, interval->text(), down->isChecked()};
}

}  // namespace

// Runs the lost-focus repair on each text box of every item that takes part, so a box still being
// edited is repaired before it is read.
void FrmCHBatch::RepairAppliedBoxes()
{
    // An item takes part when its BatchFunFlag entry is nonzero; items 0 to 4 bring RX, TX,
    // decode, encode and the ID boxes.
    const auto takes = [](int item) { return BatchFunFlag[size_t(item)] != 0; };
    std::vector<int> boxes;
    if (takes(0))
        boxes.insert(boxes.end(), {kRxStart, kRxStep});
    // The TX offset box counts only when the offset mode is chosen, and the TX start and step
    // boxes only in the from-start mode.
    if (takes(1) && Option3[1]->isChecked())
        boxes.push_back(kTxOffset);
    if (takes(1) && Option3[2]->isChecked())
        boxes.insert(boxes.end(), {kTxStart, kTxStep});
    if (takes(2))
        boxes.push_back(kDecodeInterval);
    if (takes(3))
        boxes.push_back(kEncodeInterval);
    // The start ID and ID step boxes count only when numbered names are chosen.
    if (takes(4) && Option6[1]->isChecked())
        boxes.insert(boxes.end(), {kStartID, kIDStep});
    for (int box : boxes)
        Text2_LostFocus(box);
}

BatchApplyInput FrmCHBatch::ApplyInput() const
{
    BatchApplyInput in;
    in.flags = BatchFunFlag;
    // Option1[0] picks the range mode; the two range texts are passed whichever mode is set.
    in.range = BatchRangeOf(Option1[0]->isChecked(), Text1[0]->text(), Text1[1]->text());
    in.clearOutside = platform::CheckValue(Check4) == 1;
    in.rxStart = Text2[kRxStart]->text();
    in.rxStep = Text2[kRxStep]->text();
    in.rxDown = Option2[1]->isChecked();
    // Offset wins over from-start; with neither option checked TX follows RX.
    in.txMode = Option3[1]->isChecked() ? kTxByOffset : Option3[2]->isChecked() ? kTxFromStart : kTxSameAsRx;
    in.txOffset = Text2[kTxOffset]->text();
    in.offsetMinus = Option4[1]->isChecked();
    in.txStart = Text2[kTxStart]->text();
    in.txStep = Text2[kTxStep]->text();
    in.txDown = Option5[1]->isChecked();
    in.decode = ToneInput(Combo1[0], Check3[0], Text2[kDecodeInterval], Option9[1]);
    in.encode = ToneInput(Combo1[1], Check3[1], Text2[kEncodeInterval], Option10[1]);
    in.encodeSameAsDecode = platform::CheckValue(Check3[2]) == 1;
    in.toneTexts = platform::ComboItems(Combo1[0]);
    in.numberedNames = Option6[1]->isChecked();
    in.name = Text2[kName]->text();
    in.startID = Text2[kStartID]->text();
    in.startIDMaxLength = Text2[kStartID]->maxLength();
    in.idStep = Text2[kIDStep]->text();
    in.idDown = Option7[1]->isChecked();
    // Each entry of in.lists comes from Combo1 two places on: in.lists[0] is Combo1[2].
    for (size_t i = 0; i < in.lists.size(); ++i)
        in.lists[i] = Combo1[i + 2]->currentIndex();
    in.dtmfCode = Combo1[11]->currentText();
    in.twoToneCode = Combo1[12]->currentText();
    in.fiveToneCode = Combo1[13]->currentText();
    for (size_t j = 0; j < in.checks.size(); ++j)
        in.checks[j] = platform::CheckValue(Check1[j]);
    return in;
}

// Random tones draw from a generator seeded once per apply from the clock, when a tone item takes
// part.
void FrmCHBatch::CommandApply_Click()
{
    // Repairing first lets ApplyInput read the repaired texts.
    RepairAppliedBoxes();
    std::optional<std::mt19937> generator;
    if (BatchFunFlag[2] != 0 || BatchFunFlag[3] != 0)
        generator.emplace(uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // With no tone item taking part there is no generator and every draw returns 0.
    ApplyBatch(ApplyInput(), [&generator]() -> uint32_t { return generator ? uint32_t((*generator)()) : 0; });
    core::CheckFunCHRef();
    core::RequestReShowListByData();
}

}  // namespace zv::ui
