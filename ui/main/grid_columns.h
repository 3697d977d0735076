#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/records/channel_record.h"

namespace zv::ui {

// The channel grid's columns: 0 the row label, 1..10 the channel's values, 11 the ">>" button of
// the channel dialog, 12 the surplus width. Rows 1..203 are the entry numbers.
inline constexpr int kGridRows = 204;  // with the header row 0
inline constexpr int kGridCols = 13;   // with the label column 0
inline constexpr int kValueColumns = 10;
inline constexpr int kDialogColumn = 11;
inline constexpr int kSurplusColumn = 12;

// The language texts and the step list the cells are made of, read once per language and band so
// that a redraw reads no file.
struct GridTexts {
    QString none;                    // 1206
    std::array<QString, 2> relation; // 1202, 1203
    std::array<QString, 3> power;    // 1204, 1221, 1205 (index = TxPower)
    QString fileWord;                // 2012, in the window title
    QStringList steps;               // StepList of the band
};

// The texts of the current language and the steps of the current band.
GridTexts LoadGridTexts();

// The cell texts of columns 1..10 of one channel (index 0 is column 1). Each column has one total
// rule; a stored value outside its range is repaired in the shown text only:
//  1 RX frequency "000.00000", empty when the channel has none;
//  2 TX frequency: the RX text, minus (OffsetDir 1) or plus (2) the offset, "#.00000"; the RX text
//    for any other direction; empty when the RX text is;
//  3 the name as TrimFixStr gives it;
//  4 the step's text; empty for an index outside the step list;
//  5 "25K", "20K" for 0 and 1, "12.5K" for every other value;
//  6 the relation text; a value outside 0..1 as 0;
//  7 the power text; a value outside 0..2 as 0;
//  8, 9 the decode and encode tone: none, a CTCSS tone (an index outside 0..50 as 0) or a DCS code
//    "D023N" (a code outside 0..511 as 0; "I" when the inversion flag is 1 or more);
//  10 "DTMF M<code + 1>", "2tone <code>", "5tone <code>" or none.
using ChannelCells = std::array<QString, kValueColumns>;
ChannelCells ChannelCellTexts(const core::CHDataType& ch, const GridTexts& texts);

QString BandwidthCellText(int16_t bandwidth);
QString PowerCellText(int16_t power, const GridTexts& texts);
QString ToneCellText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const GridTexts& texts);
QString OptSignalCellText(const core::CHDataType& ch, const GridTexts& texts);
// Column 2 from the RX text already shown in column 1.
QString TxCellText(const QString& rxText, const core::CHDataType& ch);

// The window title: "SELVOK[RV915:<band text>][<file word>:<data file name>]".
QString GridWindowTitle(const GridTexts& texts);

// Label of a row: "0".."199" for the memory channels, "PA", "PB", "VFO".
QString RowLabel(int row);

}  // namespace zv::ui
