/*
 * Holds the channel grid's edited-cell position and paste flags, and puts them back to zero
 * together with core::CurCHNo.
 */
#include "ui/main/grid_state.h"

#include "core/records/radio_data.h"

namespace zv::ui {

int16_t CurGridRow = 0;
int16_t CurGridCol = 0;
int16_t CHClipFilled[kGridCount] = {};

void ClearCHClipFilled()
{
    for (int16_t& flag : CHClipFilled)
        flag = 0;
}

void ResetGridState()
{
    CurGridRow = 0;
    CurGridCol = 0;
    core::CurCHNo = 0;
    ClearCHClipFilled();
}

}  // namespace zv::ui
