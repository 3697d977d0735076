#pragma once
#include <QString>
#include <cstdint>

#include "core/frequency_units.h"

namespace zv::core {

// Which frequencies a channel may have: the band limits (core/band.h) and the channel raster,
// counted in units of 10 Hz from the band's lower limit. A distance from that limit that is a
// multiple of the base raster (BandBaseRaster: 2.5 kHz for band codes 2..7, else 5 kHz) or of
// 6.25 kHz stays; otherwise the 8.33 and 16.66 kHz points of each 25 kHz stay and the 24.99 kHz
// point moves up to the next 25 kHz; anything else is rounded down to the base raster.
//
// Every check takes the channel's step index; the raster depends on the band only, so it is
// ignored. A non-zero warn announces a clamped or replaced value with the warning text 2001 (an
// exclamation box with an OK button), at most once per call.

// A value on the raster counted from origin (the current band's base raster): the rule of every
// check below, counted from a band limit, and of the batch editor's steps and offsets, counted
// from 0.
TenHz AlignFrom(TenHz value, TenHz origin);

// The frequency (MHz) on the raster counted from RxFreLow (TxFreLow).
double AlignRxFre(double frequency, int16_t step);
double AlignTxFre(double frequency, int16_t step);

// A frequency below RxFreLow gives RxFreLow, one above RxFreHigh gives RxFreHigh, both with the
// warning; any other is aligned to the raster.
double CheckRxFre(double frequency, int16_t step, int16_t warn);
double CheckTxFre(double frequency, int16_t step, int16_t warn);

// The same check on a text, returned as "000.00000"; a text that is not a number gives the lower
// limit with the warning. Never the empty text.
QString CheckRxFreText(const QString& value, int16_t step, int16_t warn);
QString CheckTxFreText(const QString& value, int16_t step, int16_t warn);
// CheckRxFreText when isRx is non-zero, else CheckTxFreText.
QString CheckFreText(const QString& value, int16_t step, int16_t isRx, int16_t warn);

// The lower limit, after the warning when warn is non-zero.
double WarnRxFreLow(int16_t warn);
double WarnTxFreLow(int16_t warn);

// The offset a channel gets once its TX frequency is checked.
struct TxOffsetResult {
    QString offset;     // "000.00000", never negative
    int16_t direction;  // the channel's offset direction to store with it
};

// The TX frequency is rx + offset for direction 0 (none) or 2 (plus), rx - offset for any other
// direction; it goes through CheckTxFre. The result is the offset that remains between the
// checked TX frequency and rx, always its size, with the direction that puts TX where the check
// left it: when the clamp moved TX to the other side of rx the direction becomes the opposite one
// (1 minus, 2 plus), and direction 0 with an offset left becomes 1 or 2 as well, so that the
// stored offset keeps its 9 digits and the pair still describes the TX frequency. Direction 0
// with no offset left stays 0; a direction other than 0, 1 and 2 subtracts and comes back as 1,
// so the result is always a direction the channel can hold. A text that is not a number gives
// "000.00000" and the direction unchanged.
TxOffsetResult GetTxFreByOffset(const QString& offset, const QString& rx, int16_t direction, int16_t step,
                                int16_t warn);

}  // namespace zv::core
