#pragma once
#include "core/records/radio_data_record.h"
#include "link/image/comm_data.h"

namespace zv::link {

// The communication book in the radio image: call IDs at 0x1980 + 5*n (digit characters, 0x00
// after the last) and names at 0x1C00 + 8*n (7 characters, 0x00 after the last), n = 0..127.
// The last block packed and the last unpacked of the whole image.

// Sorts data.CommuBook in place first (core::SortCommuBook: by call ID, Index renumbered),
// then packs it. An ID that is empty or not numeric is sent as five 0x00. Returns false on a
// character that takes more than one code-page byte; the book is sorted by then.
bool SetCommDataByDTMFCommuBook(core::RadioDataType& data, Image& image);
// Replaces all 128 entries of data.CommuBook from the image; Index becomes the position.
void SetDTMFCommuBookByCommData(const Image& image, core::RadioDataType& data);

}  // namespace zv::link
