#pragma once
#include <array>
#include <cstdint>

namespace zv::link {

// The radio's memory: 16384 bytes, exchanged with the radio in blocks of 16.
inline constexpr int kImageSize = 0x4000;
inline constexpr int kBlockSize = 16;
using Image = std::array<uint8_t, kImageSize>;

// An inclusive address range of the image.
struct ImageRange {
    int first;
    int last;

    constexpr int Size() const { return last - first + 1; }
    constexpr bool Contains(int address) const { return address >= first && address <= last; }
};

// What the conversations move: a read fills from 0x0010 on, a write sends from 0x0100 on, and the
// reading of the embedded information stops at 0x00FF.
inline constexpr ImageRange kCalibrationBlock{0x0000, 0x000F};  // never part of the configuration
inline constexpr ImageRange kReadRange{0x0010, 0x3FFF};
inline constexpr ImageRange kWriteRange{0x0100, 0x3FFF};
inline constexpr ImageRange kEMGReadRange{0x0010, 0x00FF};

// The memory map: every block of the radio's configuration. A block's record layout is in the
// codec named for it; ranges that no block uses keep their fill and are still sent to the radio.
// In the in-use bitmaps entry n (from 0) is bit n mod 8 of byte n / 8, and a set bit marks the
// entry empty; the scan-skip bitmap numbers the channels the same way, a set bit meaning skipped.
inline constexpr ImageRange kEMGBlock{0x0010, 0x00FF};          // production and dealer data, read only
inline constexpr ImageRange kProgramPassWord{0x004C, 0x004F};   // inside the embedded information
inline constexpr ImageRange kCHInUseMap{0x0100, 0x0119};        // entries 1..202
inline constexpr ImageRange kCHScanSkipMap{0x0120, 0x0139};     // entries 1..202
inline constexpr ImageRange kPowerOnPassWord{0x0210, 0x0215};
inline constexpr ImageRange kOptionBlock{0x0220, 0x0238};
inline constexpr ImageRange kCHRecordPB{0x0260, 0x027F};
inline constexpr ImageRange kCHRecordPA{0x0280, 0x029F};
inline constexpr ImageRange kCHRecordVFO{0x02C0, 0x02DF};
inline constexpr ImageRange kDTMFBlock{0x02E0, 0x02FF};         // settings, kill and stun codes
inline constexpr ImageRange kTwoToneHeader{0x0300, 0x0317};
inline constexpr ImageRange kFiveToneHeader{0x0320, 0x0335};
inline constexpr ImageRange kDTMFPttIDBlock{0x0340, 0x035F};    // begin and end codes
inline constexpr ImageRange kFiveTonePttIDBlock{0x0360, 0x037F};
inline constexpr ImageRange kTwoToneInUseMap{0x0380, 0x0383};   // 32 items
inline constexpr ImageRange kFiveToneInUseMap{0x0390, 0x039C};  // 100 items
inline constexpr ImageRange kAlertBlock{0x03A0, 0x03AC};
inline constexpr ImageRange kScanBlock{0x03B0, 0x03BD};
inline constexpr ImageRange kUserToneTable{0x03C0, 0x03DF};
inline constexpr ImageRange kPowerOnText{0x03E0, 0x03E6};
inline constexpr ImageRange kDTMFCodeMemories{0x0400, 0x04FF};  // 16 x 16 bytes
inline constexpr ImageRange kFiveToneInfoCodes{0x0500, 0x05FF}; // 8 x 32 bytes
inline constexpr ImageRange kCHPttIDCodes{0x0600, 0x09E7};      // channels 1..200, 5 bytes each
inline constexpr ImageRange kTwoToneItems{0x0B00, 0x0CFF};      // 32 x 16 bytes
inline constexpr ImageRange kFiveToneItems{0x0D00, 0x197F};     // 100 x 32 bytes
inline constexpr ImageRange kCommuBookIDs{0x1980, 0x1BFF};      // 128 x 5 bytes
inline constexpr ImageRange kCommuBookNames{0x1C00, 0x1FFF};    // 128 x 8 bytes
inline constexpr ImageRange kCHRecords{0x2000, 0x38FF};         // channels 1..200, 32 bytes each

// The fill InitCommData writes, range by range, from 0x0010 to the end of the image.
struct ImageFill {
    ImageRange range;
    uint8_t fill;
};
inline constexpr std::array<ImageFill, 7> kImageFill{{
    {{0x0010, 0x00FF}, 0x00},
    {{0x0100, 0x01FF}, 0xFF},  // the channel bitmaps: every entry empty and skipped
    {{0x0200, 0x037F}, 0x00},
    {{0x0380, 0x039F}, 0xFF},  // the 2-tone and 5-tone bitmaps: every item empty
    {{0x03A0, 0x03EF}, 0x00},
    {{0x03F0, 0x03FF}, 0xFF},
    {{0x0400, 0x3FFF}, 0x00},
}};

// The program's copy of the radio's memory, filled and read only during a conversation.
extern Image CommData;
// Whether the last SetCommData packed every block; a write goes out only when it is true.
extern bool PackOK;

// Writes the fill of the memory map into 0x0010..0x3FFF; 0x0000..0x000F keep what they hold.
void InitCommData(Image& image);
void InitCommData();  // on CommData

// CommData all zero and PackOK false, as at start.
void ResetCommData();

}  // namespace zv::link
