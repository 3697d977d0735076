#pragma once
#include <QString>
#include <cstdint>

#include "core/frequency_units.h"

namespace zv::ui {

// The rules of the batch editor's text boxes, as plain functions over their texts. No message is
// ever shown: a wrong input is repaired.

// The indexes of the editor's Text2 boxes.
enum BatchText : int {
    kRxStart = 0,   // MHz
    kRxStep = 1,    // kHz
    kTxOffset = 2,  // MHz
    kTxStart = 3,   // MHz
    kTxStep = 4,    // kHz
    kDecodeInterval = 5,
    kEncodeInterval = 6,
    kName = 7,
    kStartID = 8,
    kIDStep = 9,
    kBatchTextCount = 10,
};

// A range box while it is typed in: a number above 199 gives "199", one below 0 gives "0", any
// other its whole-number part in plain digits ("007" gives "7"); a text that is no number, the
// empty text included, "0".
QString RangeBoxText(const QString& text);

// A step box while it is typed in: a number above 1000 gives "1000"; any other text stays.
QString StepBoxText(const QString& text);

// rData when it reads as a number, else rDef.
QString DefaultData(const QString& rData, const QString& rDef);

// The channel raster of the current band, counted in whole units of 10 Hz held in 64 bits, so that
// no text a box can hold overflows:
// - StepDataFre: a frequency (MHz) on the raster counted from RxFreLow (isRx non-zero) or TxFreLow;
// - StepDataFree: an offset (MHz text) on the raster counted from 0, as "#0.00000";
// - StepData: a step (kHz text) on the raster counted from 0, as the shortest decimal text
//   ("12.5", "6.25", "5").
// A text that is no number counts as 0.
double StepDataFre(double rData, int16_t isRx);
QString StepDataFree(const QString& rData);
QString StepData(const QString& rData);

// A step (kHz text) in units of 10 Hz, rounded half to even; 0 when the text is no number.
core::TenHz KHzTextToTenHz(const QString& text);

// What box `index` holds once repaired, when the user leaves it, presses Enter in it, or an apply
// reads it. startID is the start-ID box's text, which the ID step may not outgrow. The name box
// has no repair.
QString RepairBatchText(int index, const QString& text, const QString& startID);

}  // namespace zv::ui
