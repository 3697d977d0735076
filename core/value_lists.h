#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zv::core {

// The value lists the channel grid, the channel dialogs and the report share: the lookup lists
// through which stored indexes become texts, and the items of the list editors. Item numbers start
// at 0; a stored index is an item number.

// The 51 CTCSS tones with one decimal, "62.5" .. "254.1" (the main window's hidden ComboCTCSS; the
// report reads the same texts).
const QStringList& CTCSSToneTexts();

// 512 DCS codes: item i is i in three octal digits followed by "N", "000N" .. "777N" (the main
// window's hidden ComboDCS).
const QStringList& DCSCodeTexts();

// "C0" .. "C6" and "CP" (the main window's hidden ComboDTMF).
QStringList DTMFListTexts();

// The 1024 items of the DCS editors: "D", three octal digits and "N" for codes 0..511, then the
// same with "I"; the item number is the code plus 512 when inverted.
const QStringList& DCSEditorTexts();

// The channel steps of a band: "2.5K" only for band codes 2..7, then "5K" .. "50K" (10 or 9 items).
QStringList StepList(int16_t bandCode);

// The bandwidth editor's items, index = Bandwidth.
QStringList BandwidthEditorTexts();

// The tone type items: none, "CTCSS", "DCS" (index = tone type).
QStringList ToneTypeTexts(const QString& noneText);

// The optional signalling items: none, "DTMF", "2Tone", "5Tone" (index = OptSignal).
QStringList OptSignalTexts(const QString& noneText);

}  // namespace zv::core
