#include "tools/make-sample-radio/sample_radio.h"

#include "core/channel_table.h"
#include "core/frequency_text.h"
#include "link/image/image_fields.h"

namespace zv::tools {

using namespace zv::core;

namespace {

// CTCSS tones by their index in the radio's list of 51 (62.5 .. 254.1 Hz).
enum Ctcss : int16_t {
    Hz67_0 = 1, Hz88_5 = 9, Hz94_8 = 11, Hz100_0 = 13, Hz110_9 = 16, Hz123_0 = 19, Hz127_3 = 20,
    Hz141_3 = 23, Hz151_4 = 25, Hz162_2 = 28, Hz173_8 = 32,
};

// A tone of either direction: none, a CTCSS tone or a DCS code (its three octal digits).
struct Tone {
    int16_t type = 0;  // 0 none, 1 CTCSS, 2 DCS
    int16_t ctcss = 0;
    int16_t dcs = 0;
    int16_t inverted = 0;
};

constexpr Tone Tcs(Ctcss tone)
{
    return {1, tone, 0, 0};
}

// Written as the code reads, in octal: Dcs(0023) is D023N.
constexpr Tone Dcs(int16_t code, bool inverted = false)
{
    return {2, 0, code, int16_t(inverted ? 1 : 0)};
}

enum OffsetDir : int16_t { kSimplex = 0, kMinus = 1, kPlus = 2 };
enum Bandwidth : int16_t { kWide = 0, kNarrow = 2 };                // 25 kHz, 12.5 kHz
enum Power : int16_t { kHigh = 0, kMiddle = 1, kLow = 2 };
enum Step : int16_t { k5K = 1, k12_5K = 5, k25K = 7 };             // of band 7's step list
enum Signal : int16_t { kNoSignal = 0, kDTMF = 1, kTwoTone = 2, kFiveTone = 3 };

struct SampleChannel {
    int16_t CHNo = 0;
    const char* name = "";
    const char* rx = "";          // MHz
    const char* offset = "0";     // MHz
    OffsetDir dir = kSimplex;
    Tone encode{};
    Tone decode{};
    Bandwidth bandwidth = kNarrow;
    Power power = kHigh;
    Step step = k12_5K;
    int16_t reverse = 0;
    int16_t scanSkip = 0;
    int16_t rxOnly = 0;
    int16_t busyLock = 0;         // 0 off, 1 repeater, 2 busy
    Signal signal = kNoSignal;
    int16_t code = 0;             // DTMF code memory, 2-tone or 5-tone item, from 0
    int16_t pttID = 0;            // sends the PTT-ID of its signalling at transmit start
};

// Entry numbers: memory channel n is row n - 1 of the grid.
const SampleChannel kChannels[] = {
    // Site operations, low end of the band.
    {.CHNo = 1, .name = "ADMIN", .rx = "138.225", .encode = Tcs(Hz67_0), .decode = Tcs(Hz67_0)},
    {.CHNo = 2, .name = "FIELD 1", .rx = "136.5", .encode = Dcs(0023), .decode = Dcs(0023), .power = kMiddle},
    {.CHNo = 3, .name = "FIELD 2", .rx = "137.025", .encode = Dcs(0114), .decode = Dcs(0114), .power = kMiddle},
    {.CHNo = 4, .name = "SITE 1", .rx = "140.125", .encode = Tcs(Hz88_5), .decode = Tcs(Hz88_5),
     .busyLock = 2, .signal = kDTMF, .code = 0, .pttID = 1},
    {.CHNo = 5, .name = "SITE 2", .rx = "141.375", .encode = Tcs(Hz94_8), .decode = Tcs(Hz94_8),
     .busyLock = 2, .signal = kDTMF, .code = 1, .pttID = 1},
    {.CHNo = 6, .name = "CREW", .rx = "143.9", .encode = Tcs(Hz110_9), .decode = Tcs(Hz110_9),
     .power = kLow, .signal = kDTMF, .code = 2},
    // Two-metre calling, repeaters (reverse listens on the input) and data.
    {.CHNo = 7, .name = "CALL 2M", .rx = "146.52", .bandwidth = kWide, .step = k5K},
    {.CHNo = 8, .name = "RPT 1", .rx = "146.94", .offset = "0.6", .dir = kMinus, .encode = Tcs(Hz100_0),
     .bandwidth = kWide, .step = k5K, .reverse = 1},
    {.CHNo = 9, .name = "RPT 2", .rx = "147.195", .offset = "0.6", .dir = kPlus, .encode = Tcs(Hz123_0),
     .decode = Tcs(Hz123_0), .bandwidth = kWide, .step = k5K, .reverse = 1, .busyLock = 1},
    {.CHNo = 10, .name = "RPT 3", .rx = "145.35", .offset = "0.6", .dir = kMinus, .encode = Dcs(0023),
     .decode = Dcs(0023), .step = k5K, .reverse = 1},
    {.CHNo = 11, .name = "RPT 4", .rx = "145.43", .offset = "0.6", .dir = kMinus, .encode = Dcs(0754, true),
     .decode = Dcs(0754, true), .step = k5K, .reverse = 1},
    {.CHNo = 12, .name = "SIMPLX", .rx = "147.555", .bandwidth = kWide, .power = kLow, .step = k5K},
    {.CHNo = 13, .name = "APRS", .rx = "144.39", .bandwidth = kWide, .power = kLow, .step = k5K, .scanSkip = 1},
    // Business and security.
    {.CHNo = 14, .name = "MURS 1", .rx = "151.82", .encode = Tcs(Hz67_0), .power = kLow},
    {.CHNo = 15, .name = "MURS 2", .rx = "151.88", .encode = Tcs(Hz67_0), .power = kLow},
    {.CHNo = 16, .name = "MURS 3", .rx = "151.94", .encode = Tcs(Hz67_0), .power = kLow},
    {.CHNo = 17, .name = "DOCK A", .rx = "154.57", .encode = Tcs(Hz127_3), .decode = Tcs(Hz127_3),
     .bandwidth = kWide, .step = k25K},
    {.CHNo = 18, .name = "DOCK B", .rx = "154.6", .encode = Tcs(Hz141_3), .decode = Tcs(Hz141_3),
     .bandwidth = kWide, .step = k25K},
    {.CHNo = 19, .name = "SEC 1", .rx = "151.625", .encode = Tcs(Hz151_4), .decode = Tcs(Hz151_4),
     .busyLock = 2, .signal = kTwoTone, .code = 0},
    {.CHNo = 20, .name = "SEC 2", .rx = "151.955", .encode = Dcs(0072), .decode = Dcs(0072),
     .busyLock = 2, .signal = kTwoTone, .code = 1},
    {.CHNo = 21, .name = "MAINT", .rx = "152.48", .encode = Tcs(Hz162_2), .decode = Tcs(Hz162_2), .power = kMiddle},
    {.CHNo = 22, .name = "YARD", .rx = "160.215", .encode = Tcs(Hz173_8), .decode = Tcs(Hz173_8), .power = kMiddle},
    {.CHNo = 23, .name = "DISPTCH", .rx = "155.34", .encode = Dcs(0244), .decode = Dcs(0244),
     .busyLock = 2, .signal = kDTMF, .code = 3, .pttID = 1},
    {.CHNo = 24, .name = "EMS", .rx = "155.205", .encode = Tcs(Hz100_0), .decode = Tcs(Hz100_0),
     .signal = kFiveTone, .code = 0, .pttID = 1},
    // Marine and weather: wide, the weather channels receive only and are left out of scan.
    {.CHNo = 25, .name = "MAR 16", .rx = "156.8", .bandwidth = kWide, .step = k25K},
    {.CHNo = 26, .name = "MAR 6", .rx = "156.3", .bandwidth = kWide, .step = k25K},
    {.CHNo = 27, .name = "MAR 9", .rx = "156.45", .bandwidth = kWide, .step = k25K},
    {.CHNo = 28, .name = "MAR 13", .rx = "156.65", .bandwidth = kWide, .power = kLow, .step = k25K},
    {.CHNo = 29, .name = "WX 1", .rx = "162.4", .bandwidth = kWide, .step = k25K, .scanSkip = 1, .rxOnly = 1},
    {.CHNo = 30, .name = "WX 2", .rx = "162.55", .bandwidth = kWide, .step = k25K, .scanSkip = 1, .rxOnly = 1},
    {.CHNo = 31, .name = "WX 3", .rx = "162.475", .bandwidth = kWide, .step = k25K, .scanSkip = 1, .rxOnly = 1},
    // The top of the band.
    {.CHNo = 32, .name = "PAGING", .rx = "152.0075", .scanSkip = 1, .rxOnly = 1},
    {.CHNo = 33, .name = "FOREST", .rx = "168.05", .encode = Tcs(Hz110_9), .decode = Tcs(Hz110_9),
     .signal = kFiveTone, .code = 1},
    {.CHNo = 34, .name = "LINK", .rx = "169.425", .offset = "4.6", .dir = kMinus, .encode = Dcs(0411),
     .decode = Dcs(0411), .scanSkip = 1},
    {.CHNo = 35, .name = "ALARM", .rx = "172.225", .encode = Tcs(Hz162_2), .decode = Tcs(Hz162_2),
     .signal = kFiveTone, .code = 2, .pttID = 1},
    {.CHNo = 36, .name = "TOP", .rx = "173.975", .encode = Tcs(Hz67_0), .decode = Tcs(Hz67_0), .power = kLow},
    // The two programmable channels and the VFO.
    {.CHNo = CHNoPA, .name = "PA CALL", .rx = "146.52", .bandwidth = kWide, .step = k5K},
    {.CHNo = CHNoPB, .name = "PB MAR", .rx = "156.8", .bandwidth = kWide, .step = k25K},
    {.CHNo = CHNoVFO, .rx = "155", .step = k5K},
};

CHDataType MakeChannel(const SampleChannel& s)
{
    CHDataType ch = GetEmptyCHData(s.CHNo);
    ch.Used = 1;
    ch.ScanSkip = s.scanSkip;
    ch.RxFre = FreTextToData(QLatin1String(s.rx));
    ch.TxOffset = FreTextToData(QLatin1String(s.offset));
    ch.OffsetDir = s.dir;
    ch.CHName = link::FixedText(QLatin1String(s.name), kCHNameWidth);
    ch.StepIndex = s.step;
    ch.TxInhibit = s.rxOnly;
    ch.Bandwidth = s.bandwidth;
    ch.TxPower = s.power;
    ch.Reverse = s.reverse;
    ch.BusyLock = s.busyLock;
    ch.En_CTC_Type = s.encode.type;
    ch.En_CTCSS = s.encode.ctcss;
    ch.En_CDCSS = s.encode.dcs;
    ch.En_CDCSS_Inv = s.encode.inverted;
    ch.De_CTC_Type = s.decode.type;
    ch.De_CTCSS = s.decode.ctcss;
    ch.De_CDCSS = s.decode.dcs;
    ch.De_CDCSS_Inv = s.decode.inverted;
    ch.OptSignal = s.signal;
    switch (s.signal) {
    case kDTMF:
        ch.DTMFCode = s.code;
        ch.DTMFPttID = s.pttID;
        break;
    case kTwoTone:
        ch.TwoToneCode = s.code;
        break;
    case kFiveTone:
        ch.FiveToneCode = s.code;
        ch.FiveTonePttID = s.pttID;
        break;
    case kNoSignal:
        break;
    }
    return ch;
}

}  // namespace

bool FillSampleChannels()
{
    for (const SampleChannel& s : kChannels)
        if (!AppendCH(MakeChannel(s)))
            return false;
    return true;
}

}  // namespace zv::tools
