/*
 * Holds the one-entry channel clipboard over the working channel table. Copy and cut fill CHClip
 * from the entry found by number, and paste writes it back under the target number; only the
 * channel grid is acted on.
 */
#include "core/channel_clipboard.h"

#include "core/channel_table.h"
#include "core/records/radio_data.h"

namespace zv::core {

CHDataType CHClip;

namespace {

// True when the channel was copied; otherwise the clipboard is emptied.
bool CopyToClip(int16_t CHNo)
{
    const int index = FindCHIndex(CHNo);
    if (index >= 0 && CHData[index].Used == 1) {
        CHClip = CHData[index];
        return true;
    }
    // Only Used is cleared. The rest of the previous clip stays in place but counts as empty.
    CHClip.Used = 0;
    return false;
}

}  // namespace

void CopyCH(int16_t grid, int16_t CHNo)
{
    if (grid == kChannelGrid)
        CopyToClip(CHNo);
}

void CutCH(int16_t grid, int16_t CHNo)
{
    if (grid == kChannelGrid && CopyToClip(CHNo))
        DeleteCH(CHNo);
}

void PasteCH(int16_t grid, int16_t CHNo)
{
    if (grid != kChannelGrid)
        return;
    if (CHClip.Used != 1) {
        DeleteCH(CHNo);
        return;
    }
    // The renumbering works on a copy, so CHClip keeps its own number for later pastes.
    CHDataType pasted = CHClip;
    pasted.CHNo = CHNo;
    const int index = FindCHIndex(CHNo);
    if (index >= 0)
        CHData[index] = pasted;
    else
        AppendCH(pasted);
}

}  // namespace zv::core
