#pragma once
#include "core/records/radio_data_record.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The radio's options: the option bytes 0x0220..0x0238 (which also hold the DTMF settings ANI and
// SendTime), the power-on password at 0x0210..0x0215 and the power-on text at 0x03E0..0x03E6.
// Opt20..Opt22 are not in the image.
//
//   0x0220-0x0223  Opt0..Opt3          0x022E-0x022F  Opt10, Opt11
//   0x0224         not used            0x0230         bit 0 Opt12, 1 TailElimination, 2 DTMF ANI
//   0x0225-0x0228  Opt4..Opt7          0x0231         Opt14
//   0x0229-0x022A  always 0            0x0232         DTMF SendTime
//   0x022B-0x022C  Opt8, Opt9          0x0233         bit 0 FunctionOperation,
//   0x022D         always 0                           1 InnerFunctionOperation, 3 InitKeys
//   0x0234-0x0235  Opt18, Opt19        0x0238         PowerOnPassWordOn
// The two texts are code-page bytes with 0x00 after the last character.

// False at the first value that does not fit its byte or bit, or a text character that is not one
// code-page byte; what was packed before stays in the image.
bool SetCommDataByOption(const core::RadioDataType& data, Image& image);

// Every byte gives a sound record; Opt5 above 1 reads as 0. A text ends at the first 0x00 or 0xFF,
// and is then followed by a NUL in its field.
void SetOptionByCommData(const Image& image, core::RadioDataType& data);

}  // namespace zv::link
