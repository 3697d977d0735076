#pragma once
#include <QString>

namespace zv::core {

// A channel's frequencies are stored as 9 decimal digits in units of 10 Hz with leading zeros:
// 145 MHz is "014500000", an offset of 600 kHz "000060000". "FFFFFFFFF" marks an empty RX
// frequency. They are shown in MHz with five decimals and "." whatever the user's locale:
// frequencies as "000.00000", offsets as "0.00000".

inline const char* const kEmptyFreData = "FFFFFFFFF";
// Shown for a stored field that is neither empty nor 9 digits; in English in both languages.

// The stored form of a MHz text: the empty text stays empty; any other text gives 9 digits. A
// numeric text is rounded half to even to 10 Hz ("145.00625" gives "014500625", "145" gives
// "014500000") and held within 000000000..999999999; a text that is not a number gives "000000000".
QString FreTextToData(const QString& text);

// "000.00000" of a stored frequency: the first four digits are the whole MHz, the rest the
// fraction ("014500625" gives "145.00625"). The empty text and "FFFFFFFFF" give the empty text.
// A field of anything but digits shows "Not IsNumeric" and gives the lower RX limit as a plain
// number ("136").
QString FreDataToText(const QString& data);

// "0.00000" of a stored offset ("000060000" gives "0.60000"). The empty text and "FFFFFFFFF" give
// "0.00000"; a field of anything but digits shows "Not IsNumeric" and gives "0.00000".
QString FreDataToShow(const QString& data);

}  // namespace zv::core
