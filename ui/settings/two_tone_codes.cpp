/*
 * Turns a 2-tone code into its three grid texts and writes the grid's edited tones and names back
 * into the code's dividers, tone words and name.
 */
#include "ui/settings/two_tone_codes.h"

#include "core/code_helpers.h"
#include "platform/numbers.h"
#include "ui/settings/two_tone_tones.h"

#include <algorithm>

namespace zv::ui {

using core::TwoToneItemType;

std::array<QString, 3> TwoToneRowTexts(const TwoToneItemType& item)
{
    // A code with a non-zero empty flag or no first divider shows three empty texts, whatever else
    // it holds.
    if (item.EmptyFlag != 0 || item.Div1 == 0)
        return {};
    return {ToneWordText(item.Freq1), item.Div2 != 0 ? ToneWordText(item.Freq2) : QString(),
            core::TrimFixStr(item.Name)};
}

void CommitTwoToneTone(TwoToneItemType& item, int col, const QString& text)
{
    const auto typed = platform::ParseNumber(text);
    if (!typed) {
        if (col == kTwoToneToneCol1) {
            item.EmptyFlag = 1;
            item.Div1 = item.Div2 = item.Freq1 = item.Freq2 = 0;
            item.Name = QString(core::kTwoToneNameWidth, QLatin1Char(' '));
        } else {
            item.Div2 = item.Freq2 = 0;
        }
        return;
    }
    // Out-of-range input is stored at the nearer bound, so 100 Hz is stored as kToneLowHz.
    const double hz = std::clamp(*typed, kToneLowHz, kToneHighHz);
    if (col == kTwoToneToneCol1) {
        item.EmptyFlag = 0;
        item.Div1 = CodeDivider(hz);
        item.Freq1 = ToneWord(hz);
    } else {
        item.Div2 = CodeDivider(hz);
        item.Freq2 = ToneWord(hz);
    }
}

void CommitTwoToneName(TwoToneItemType& item, const QString& text)
{
    // The cut comes after trimming, so a long name keeps its first kTwoToneNameWidth characters.
    item.Name = core::TrimFixStr(text).left(core::kTwoToneNameWidth).leftJustified(core::kTwoToneNameWidth);
}

void SettleEmptyFlags(std::array<TwoToneItemType, core::kTwoToneItemCount>& items)
{
    // Flags 0 and 1 stay as they are; 2 or any other value becomes 1.
    for (TwoToneItemType& item : items)
        if (item.EmptyFlag != 0 && item.EmptyFlag != 1)
            item.EmptyFlag = 1;
}

}  // namespace zv::ui
