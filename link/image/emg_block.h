#pragma once
#include "core/records/emg_data.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The production and dealer information at 0x0010..0x00FF. The program only reads it: there is
// no packer.
//
//   0x0017         EMGBand, the byte as it is
//   0x0019-0x001C  AreaCode: up to four characters, ending at a 0x00 or 0xFF byte, then a NUL
//   0x0020-0x009F  SerialNumber, ProductionDate, ManufactureCode (8), UserCode (4),
//                  MaintainedDate, DealerCode, StockDate, SellDate, Seller: 16 bytes each
//                  unless noted; 0x004C-0x004F, the programming password, is not read here
//   0x00A0-0x00DF  MaintainedReason
// A text field ends at its first 0x00 (0xFF does not end it); it is stored trimmed, followed by a
// NUL when its field has room. FirmwareVersion is not in the image and keeps its value.
void SetEMGByCommData(const Image& image, core::EMGDataType& emg);

}  // namespace zv::link
