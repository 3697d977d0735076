#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace zv::core {

// The radio exists in 32 frequency band variants. A band code is 16 * group + index with group
// 0..3 and index 0..7 (0..7, 16..23, 32..39, 48..55); every list of bands shows the code at
// position 8 * group + index (0..31).

inline constexpr int kBandCount = 32;
inline constexpr int16_t kDefaultBandCode = 7;
// The text every code outside the table falls back to: that of code 48.
inline constexpr int16_t kFallbackBandCode = 48;

struct BandEntry {
    int16_t code;
    const char* text;  // exact, as shown in the title bar, the model dialog and the report
};

// The bands in list order: BandTable[i] is the band at list position i.
extern const std::array<BandEntry, kBandCount> BandTable;

// The current band, and its limits in MHz parsed from BandText by SetFreLimitByBand.
extern int16_t BandCode;
extern QString BandText;
extern double RxFreLow;
extern double RxFreHigh;
extern double TxFreLow;
extern double TxFreHigh;

bool IsValidBandCode(int code);

// The band text of a code; any code outside the table gives the text of code 48.
QString GetBandText(int16_t code);

// Parses BandText ("Rx(low - high MHz) Tx(low - high MHz)") into the four limits. Callers set
// BandCode and BandText first. A text of another shape leaves the limits unchanged and gives false.
bool SetFreLimitByBand();

// List position 0..31 of a code; -1 for a code outside the table (it has no item of its own).
int BandCodeToListIndex(int code);
// The code at a list position; -1 for a position outside 0..31.
int BandListIndexToCode(int index);

// The channel raster every band's frequencies are counted in, in units of 10 Hz:
// 2.5 kHz (250) for band codes 2..7, 5 kHz (500) for every other code.
int BandBaseRaster(int code);

// Band code 7 with its text and limits, as at start.
void ResetBand();

}  // namespace zv::core
