#pragma once

namespace zv::platform {

// Layout sizes are given in twips (1/1440 inch). Qt scales logical pixels for the screen itself,
// so one logical pixel is 1/96 inch: 15 twips.
constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

}  // namespace zv::platform
