/*
 * Holds the shared image and its pack flag. InitCommData fills range by range from the table;
 * ResetCommData zeroes all 16384 bytes, calibration block included.
 */
#include "link/image/comm_data.h"

#include <algorithm>

namespace zv::link {

Image CommData{};
bool PackOK = false;

void InitCommData(Image& image)
{
    for (const ImageFill& part : kImageFill)
        std::fill(image.begin() + part.range.first, image.begin() + part.range.last + 1, part.fill);
}

void InitCommData()
{
    InitCommData(CommData);
}

void ResetCommData()
{
    CommData.fill(0);
    PackOK = false;
}

}  // namespace zv::link
