#pragma once
#include <QStringList>

namespace zv::ui {

// The texts of the main window's hidden lookup lists, through which the channel grid and the
// printed report turn stored tone values into texts. Item number = stored value.

// The 51 CTCSS tones with one decimal: "62.5" .. "254.1".
QStringList CTCSSToneTexts();
// 512 DCS codes: item i is i in three octal digits followed by "N" ("000N" .. "777N").
QStringList DCSCodeTexts();
// "C0" .. "C6" and "CP".
QStringList DTMFListTexts();

}  // namespace zv::ui
