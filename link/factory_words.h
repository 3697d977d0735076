#pragma once

namespace zv::link {

// The two words of the factory test mode, kept here and nowhere else in the program (the radio
// keeps its own copy of the factory word). The README tells bench operators about both.

// The marker phrase: a file "TestData.ini" in the program folder whose text, trailing spaces
// removed and cut before its first NUL, is exactly this (case counts) opens factory test mode.
inline constexpr char kTestModeMarkerPhrase[] = "ZV-614 FACTORY TEST DATA ENABLED";
static_assert(sizeof(kTestModeMarkerPhrase) - 1 == 32);

// The factory command word: sent instead of "PROGRAM" to open the radio's factory mode, in which
// the calibration block at 0x0000 can be written. The radio answers it like "PROGRAM".
inline constexpr char kFactoryCommandWord[] = "FACTORY";
static_assert(sizeof(kFactoryCommandWord) - 1 == 7);

}  // namespace zv::link
