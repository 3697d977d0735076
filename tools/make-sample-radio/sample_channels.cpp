/*
 * Turns a fixed table of text-described sample channels into channel records and appends them in
 * table order. MakeChannel looks up each tone text in the program's CTCSS and DCS lists through
 * ToneOf, and looks up the step text in StepList for the current BandCode. The band must therefore
 * be set before FillSampleChannels runs. An entry whose tone or step text is not found, or that
 * AppendCH refuses, stops the fill with false.
 */
#include "tools/make-sample-radio/sample_radio.h"

#include "core/channel_table.h"
#include "core/band.h"
#include "core/frequency_text.h"
#include "core/value_lists.h"
#include "link/image/image_fields.h"

namespace zv::tools {

using namespace zv::core;

namespace {

// These values are copied straight into the record's OffsetDir, Bandwidth, TxPower and OptSignal
// fields.
enum OffsetDir : int16_t { kSimplex = 0, kMinus = 1, kPlus = 2 };
enum Bandwidth : int16_t { kWide = 0, kNarrow = 2 };                // 25 kHz, 12.5 kHz
enum Power : int16_t { kHigh = 0, kMiddle = 1, kLow = 2 };
enum Signal : int16_t { kNoSignal = 0, kDTMF = 1, kTwoTone = 2, kFiveTone = 3 };

// With only CHNo, name and rx given, an entry is a simplex, narrow, high-power channel with no
// tones or signalling and a 12.5K step.
struct SampleChannel {
    int16_t CHNo = 0;
    const char* name = "";
    // Converted by FreTextToData; any text it accepts works, such as "155" or "152.0075".
    const char* rx = "";          // MHz
    const char* offset = "0";     // MHz
    OffsetDir dir = kSimplex;
    // Must match an entry of the CTCSS or DCS list exactly, or the channel is rejected.
    const char* encode = "";      // as the grid shows it: "" none, "88.5" CTCSS, "D023N" DCS
    const char* decode = "";
    Bandwidth bandwidth = kNarrow;
    Power power = kHigh;
    const char* step = "12.5K";
    int16_t reverse = 0;
    int16_t scanSkip = 0;
    int16_t rxOnly = 0;
    int16_t busyLock = 0;         // 0 off, 1 repeater, 2 busy
    Signal signal = kNoSignal;
    // Lands in the DTMF, 2-tone or 5-tone code field, whichever signal names; with kNoSignal it is
    // ignored.
    int16_t code = 0;             // DTMF code memory, 2-tone or 5-tone item, from 0
    // Used only for DTMF and 5-tone; a 2-tone entry's pttID is dropped.
    int16_t pttID = 0;            // sends the PTT-ID of its signalling at transmit start
};

// Entry numbers: memory channel n is row n - 1 of the grid.
const SampleChannel kChannels[] = {
    // Site operations, low end of the band.
    {.CHNo = 1, .name = "ADMIN", .rx = "138.225", .encode = "67.0", .decode = "67.0"},
    {.CHNo = 2, .name = "FIELD 1", .rx = "136.5", .encode = "D023N", .decode = "D023N", .power = kMiddle},
    {.CHNo = 3, .name = "FIELD 2", .rx = "137.025", .encode = "D114N", .decode = "D114N", .power = kMiddle},
    {.CHNo = 4, .name = "SITE 1", .rx = "140.125", .encode = "88.5", .decode = "88.5",
     .busyLock = 2, .signal = kDTMF, .code = 0, .pttID = 1},
    {.CHNo = 5, .name = "SITE 2", .rx = "141.375", .encode = "94.8", .decode = "94.8",
     .busyLock = 2, .signal = kDTMF, .code = 1, .pttID = 1},
    {.CHNo = 6, .name = "CREW", .rx = "143.9", .encode = "110.9", .decode = "110.9",
     .power = kLow, .signal = kDTMF, .code = 2},
    // Two-metre calling, repeaters (reverse listens on the input) and data.
    {.CHNo = 7, .name = "CALL 2M", .rx = "146.52", .bandwidth = kWide, .step = "5K"},
    {.CHNo = 8, .name = "RPT 1", .rx = "146.94", .offset = "0.6", .dir = kMinus, .encode = "100.0",
     .bandwidth = kWide, .step = "5K", .reverse = 1},
    {.CHNo = 9, .name = "RPT 2", .rx = "147.195", .offset = "0.6", .dir = kPlus, .encode = "123.0",
     .decode = "123.0", .bandwidth = kWide, .step = "5K", .reverse = 1, .busyLock = 1},
    {.CHNo = 10, .name = "RPT 3", .rx = "145.35", .offset = "0.6", .dir = kMinus, .encode = "D023N",
     .decode = "D023N", .step = "5K", .reverse = 1},
    {.CHNo = 11, .name = "RPT 4", .rx = "145.43", .offset = "0.6", .dir = kMinus, .encode = "D754I",
     .decode = "D754I", .step = "5K", .reverse = 1},
    {.CHNo = 12, .name = "SIMPLX", .rx = "147.555", .bandwidth = kWide, .power = kLow, .step = "5K"},
    {.CHNo = 13, .name = "APRS", .rx = "144.39", .bandwidth = kWide, .power = kLow, .step = "5K", .scanSkip = 1},
    // Business and security.
    {.CHNo = 14, .name = "MURS 1", .rx = "151.82", .encode = "67.0", .power = kLow},
    {.CHNo = 15, .name = "MURS 2", .rx = "151.88", .encode = "67.0", .power = kLow},
    {.CHNo = 16, .name = "MURS 3", .rx = "151.94", .encode = "67.0", .power = kLow},
    {.CHNo = 17, .name = "DOCK A", .rx = "154.57", .encode = "127.3", .decode = "127.3",
     .bandwidth = kWide, .step = "25K"},
    {.CHNo = 18, .name = "DOCK B", .rx = "154.6", .encode = "141.3", .decode = "141.3",
     .bandwidth = kWide, .step = "25K"},
    {.CHNo = 19, .name = "SEC 1", .rx = "151.625", .encode = "151.4", .decode = "151.4",
     .busyLock = 2, .signal = kTwoTone, .code = 0},
    {.CHNo = 20, .name = "SEC 2", .rx = "151.955", .encode = "D072N", .decode = "D072N",
     .busyLock = 2, .signal = kTwoTone, .code = 1},
    {.CHNo = 21, .name = "MAINT", .rx = "152.48", .encode = "162.2", .decode = "162.2", .power = kMiddle},
    {.CHNo = 22, .name = "YARD", .rx = "160.215", .encode = "173.8", .decode = "173.8", .power = kMiddle},
    {.CHNo = 23, .name = "DISPTCH", .rx = "155.34", .encode = "D244N", .decode = "D244N",
     .busyLock = 2, .signal = kDTMF, .code = 3, .pttID = 1},
    {.CHNo = 24, .name = "EMS", .rx = "155.205", .encode = "100.0", .decode = "100.0",
     .signal = kFiveTone, .code = 0, .pttID = 1},
    // Marine and weather: wide, the weather channels receive only and are left out of scan.
    {.CHNo = 25, .name = "MAR 16", .rx = "156.8", .bandwidth = kWide, .step = "25K"},
    {.CHNo = 26, .name = "MAR 6", .rx = "156.3", .bandwidth = kWide, .step = "25K"},
    {.CHNo = 27, .name = "MAR 9", .rx = "156.45", .bandwidth = kWide, .step = "25K"},
    {.CHNo = 28, .name = "MAR 13", .rx = "156.65", .bandwidth = kWide, .power = kLow, .step = "25K"},
    {.CHNo = 29, .name = "WX 1", .rx = "162.4", .bandwidth = kWide, .step = "25K", .scanSkip = 1, .rxOnly = 1},
    {.CHNo = 30, .name = "WX 2", .rx = "162.55", .bandwidth = kWide, .step = "25K", .scanSkip = 1, .rxOnly = 1},
    {.CHNo = 31, .name = "WX 3", .rx = "162.475", .bandwidth = kWide, .step = "25K", .scanSkip = 1, .rxOnly = 1},
    // The top of the band.
    {.CHNo = 32, .name = "PAGING", .rx = "152.0075", .scanSkip = 1, .rxOnly = 1},
    {.CHNo = 33, .name = "FOREST", .rx = "168.05", .encode = "110.9", .decode = "110.9",
     .signal = kFiveTone, .code = 1},
    {.CHNo = 34, .name = "LINK", .rx = "169.425", .offset = "4.6", .dir = kMinus, .encode = "D411N",
     .decode = "D411N", .scanSkip = 1},
    {.CHNo = 35, .name = "ALARM", .rx = "172.225", .encode = "162.2", .decode = "162.2",
     .signal = kFiveTone, .code = 2, .pttID = 1},
    {.CHNo = 36, .name = "TOP", .rx = "173.975", .encode = "67.0", .decode = "67.0", .power = kLow},
    // The two programmable channels and the VFO.
    {.CHNo = CHNoPA, .name = "PA CALL", .rx = "146.52", .bandwidth = kWide, .step = "5K"},
    {.CHNo = CHNoPB, .name = "PB MAR", .rx = "156.8", .bandwidth = kWide, .step = "25K"},
    {.CHNo = CHNoVFO, .rx = "155", .step = "5K"},
};

// A tone as the grid shows it, looked up in the program's value lists.
struct Tone {
    // Type 0 leaves the other three fields at 0.
    int16_t type = 0;  // 0 none, 1 CTCSS, 2 DCS
    int16_t ctcss = 0;
    int16_t dcs = 0;
    int16_t inverted = 0;
};

// Returns an empty optional for text found in neither list, so a mistyped tone fails the channel
// instead of silently becoming "no tone".
std::optional<Tone> ToneOf(const char* text)
{
    const QString tone = QLatin1String(text);
    if (tone.isEmpty())
        return Tone{};
    // The CTCSS list is searched first, so a text present in both lists would be taken as CTCSS.
    if (const int ctcss = CTCSSToneTexts().indexOf(tone); ctcss >= 0)
        return Tone{1, int16_t(ctcss), 0, 0};
    // DCS items: codes 0..511 with "N", then the same with "I".
    if (const int item = DCSEditorTexts().indexOf(tone); item >= 0)
        return Tone{2, 0, int16_t(item % kDCSCodeCount), int16_t(item / kDCSCodeCount)};
    return std::nullopt;
}

std::optional<CHDataType> MakeChannel(const SampleChannel& s)
{
    const std::optional<Tone> encode = ToneOf(s.encode);
    const std::optional<Tone> decode = ToneOf(s.decode);
    // Step texts are matched against the list for the current BandCode, so the same text can be
    // valid on one band and missing on another.
    const int step = StepList(BandCode).indexOf(QLatin1String(s.step));
    // All three lookups are checked before the record is built, so a bad entry never yields a
    // half-filled channel.
    if (!encode || !decode || step < 0)
        return std::nullopt;

    // Starts from the empty record of that channel number, so fields the table does not set keep
    // their empty-channel values.
    CHDataType ch = GetEmptyCHData(s.CHNo);
    ch.Used = 1;
    ch.ScanSkip = s.scanSkip;
    ch.RxFre = FreTextToData(QLatin1String(s.rx));
    ch.TxOffset = FreTextToData(QLatin1String(s.offset));
    ch.OffsetDir = s.dir;
    // Fits the name to kCHNameWidth.
    ch.CHName = link::FixedText(QLatin1String(s.name), kCHNameWidth);
    ch.StepIndex = int16_t(step);
    // Receive-only entries become transmit-inhibited channels.
    ch.TxInhibit = s.rxOnly;
    ch.Bandwidth = s.bandwidth;
    ch.TxPower = s.power;
    ch.Reverse = s.reverse;
    ch.BusyLock = s.busyLock;
    ch.En_CTC_Type = encode->type;
    ch.En_CTCSS = encode->ctcss;
    ch.En_CDCSS = encode->dcs;
    ch.En_CDCSS_Inv = encode->inverted;
    ch.De_CTC_Type = decode->type;
    ch.De_CTCSS = decode->ctcss;
    ch.De_CDCSS = decode->dcs;
    ch.De_CDCSS_Inv = decode->inverted;
    ch.OptSignal = s.signal;
    // Only the chosen signal's code fields are written; the other signals' code fields keep the
    // values from GetEmptyCHData.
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
    // Channels are appended in table order, one at a time.
    for (const SampleChannel& s : kChannels) {
        const std::optional<CHDataType> ch = MakeChannel(s);
        // Returns at the first failure; channels appended before it stay appended.
        if (!ch || !AppendCH(*ch))
            return false;
    }
    return true;
}

}  // namespace zv::tools
