#pragma once
#include <QString>
#include <array>

#include "core/records/two_tone_record.h"

namespace zv::ui {

// The 32 codes of the 2-tone list as its grid shows them, and the grid's edits written into a code.
// Columns: 1 first tone, 2 second tone (both in Hz), 3 name.

inline constexpr int kTwoToneToneCol1 = 1;
inline constexpr int kTwoToneToneCol2 = 2;
inline constexpr int kTwoToneNameCol = 3;

// Columns 1..3 of a code's row. Only a code in use with a first divider shows anything; the second
// tone shows when it has a divider; the name as TrimFixStr gives it.
std::array<QString, 3> TwoToneRowTexts(const core::TwoToneItemType& item);

// A tone typed into column 1 or 2. A number is brought to 288..3116 Hz and stored with its divider;
// column 1 puts the code in use. No number in column 1 empties the whole code (no tones, a blank
// name); in column 2 it removes the second tone.
void CommitTwoToneTone(core::TwoToneItemType& item, int col, const QString& text);
// A typed name: trailing blanks and anything from a NUL on go, then it is cut or padded to 7.
void CommitTwoToneName(core::TwoToneItemType& item, const QString& text);

// The list shows a code whose empty flag is neither 0 nor 1 (read from a file) as empty; that is
// how it is stored, so that the radio takes it.
void SettleEmptyFlags(std::array<core::TwoToneItemType, core::kTwoToneItemCount>& items);

}  // namespace zv::ui
