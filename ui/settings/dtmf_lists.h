#pragma once
#include <QStringList>

namespace zv::ui {

// The items of the DTMF dialog's lists, by the index of the list control (Combo1(i)). The numeric
// lists hold plain numbers: the unit is in the label. Lists 0 and 4 do not exist: empty.
inline constexpr int kDTMFListCount = 13;
inline constexpr int kPTTIDModeList = 3;  // kept in the record, not shown: hidden
inline constexpr int kOwnIDRow = 4;       // no list: the own-ID box stands in its row
inline constexpr int kSeparatorList = 5;
QStringList DTMFListItems(int list);

// The item of a list whose text is text: the first equal item, else item 0 (the list's fallback).
int DTMFListIndexOfText(int list, const QString& text);

// What the record's value is looked up by in the lists of the delays, the reset time and the pause
// time (9..12): the value × 10 as a whole number, the value ÷ 10 with one decimal, the value.
QString DelayLookupText(int value);
QString ResetTimeLookupText(int value);
QString PauseTimeLookupText(int value);

}  // namespace zv::ui
