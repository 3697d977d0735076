#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/records/function_records.h"

namespace zv::ui {

// What the option dialog shows of the option record, and how its controls go back into it.

inline constexpr int kOptionListCount = 24;  // Combo1(0..23); 19..23 stay empty
inline constexpr int kOptionCheckCount = 4;  // Check1(0..3)
inline constexpr int kChannelList = 2;       // Combo1(2) lists channels, not fixed items
inline constexpr int kDisplayExtraList = 18; // Combo1(18), beside Combo1(0) while it shows item 1

// A word of the option record.
using OptionWord = int16_t core::OptionDataType::*;

// The word that list Combo1(index) shows and stores; nullptr for the channel list (Opt2, see below)
// and for the lists that carry no field (19..23).
OptionWord OptionListField(int index);
// The word that check box Check1(index) shows and stores, index 0..3.
OptionWord OptionCheckField(int index);

// The fixed items of list Combo1(index) in the current language; empty for the channel list and
// for 19..23.
QStringList OptionListItems(int index);

// The channel list: the channels in use among entry numbers 1..202 in ascending order, as "0".."199",
// "PA" and "PB"; the single item "0" when none is in use. "VFO" is never offered.
QStringList OptionChannelList();
// A channel word as the list shows it: its number, "PA" for 200, "PB" for 201.
QString OptionChannelText(int16_t value);
// The word a channel item stores: "PA" 200, "PB" 201, else its number.
int16_t OptionChannelValue(const QString& item);

// The value a check box shows for a stored word: 0, 1 or 2 (grey) as they stand; any other word
// shows unticked.
int ShownCheckValue(int16_t word);

// The power-on text as seven boxes: the shown field (trailing spaces gone, cut at its NUL) filled
// with spaces to seven characters, one character a box, a space as an empty box.
using PowerOnBoxes = std::array<QString, core::kPowerOnTextWidth>;
PowerOnBoxes SplitPowerOnText(const QString& field);
// The boxes joined back into the 7-character field; an empty box gives a space.
QString JoinPowerOnText(const PowerOnBoxes& boxes);

// The password field from the typed digits: fewer than six are followed by a NUL and then spaces
// to six characters; six stay as they are.
QString PowerOnPassWordField(const QString& typed);

}  // namespace zv::ui
