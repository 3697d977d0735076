#pragma once
#include "core/records/radio_data_record.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The scan block (0x03B0..0x03BD) and the emergency alarm and lone-worker block (0x03A0..0x03AC).
// Both records are bytes, so packing cannot fail. Channel fields hold the entry number, the image
// the entry number minus one: "no channel" (0) is sent as 255 and 255 reads back as 0.

void SetCommDataByScan(const core::RadioDataType& data, Image& image);
void SetScanByCommData(const Image& image, core::RadioDataType& data);

// 0x03A7 is not written and not read.
void SetCommDataByAlert(const core::RadioDataType& data, Image& image);
void SetAlertByCommData(const Image& image, core::RadioDataType& data);

}  // namespace zv::link
