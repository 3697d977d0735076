/*
 * Fills the radio configuration with its defaults, section by section, and provides the
 * fixed-width text builders they use. InitFunData runs the section initializers in order.
 * InitTwoToneData leaves the 2-tone items alone; InitFiveToneData runs after it and fills them,
 * together with the 5-tone items and DecodeTime.
 */
#include "core/records/record_defaults.h"

#include "core/records/radio_data.h"

namespace zv::core {

namespace {

// Tones A..D of the 2-tone table and the decode pair A-B, in 0.1 Hz.
constexpr std::array<uint16_t, kToneFreqCount> kDefaultToneFreq = {3217, 9281, 6265, 20438};
// Dividers of the default pair as the radio has always received them: 9600000 / (2 x f) for
// 321.7 Hz, and the fixed value 5172 for 928.1 Hz (the formula would give 5171).
constexpr uint16_t kDefaultDecDiv1 = 14920;
constexpr uint16_t kDefaultDecDiv2 = 5172;

// The user-defined 5-tone standard starts as ZVEI1 with digit F at 930.0 Hz; 0.1 Hz.
constexpr std::array<int16_t, kUserToneCount> kDefaultUserToneFreq = {
    24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
    20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};

constexpr uint8_t kDefaultFiveToneTime = 70;  // ms
constexpr uint8_t kDefaultDecodeTime = 2;     // 20 ms

// Marks all 32 items empty with zero dividers and tones, then puts item 1 into use. Names are not
// touched, so a name already stored survives.
void InitTwoToneItems(std::array<TwoToneItemType, kTwoToneItemCount>& items)
{
    for (TwoToneItemType& item : items) {
        item.EmptyFlag = 1;
        item.Div1 = item.Div2 = item.Freq1 = item.Freq2 = 0;
    }
    // Item 1 is in use with the decode pair's tones and dividers.
    TwoToneItemType& first = items[0];
    first.EmptyFlag = 0;
    first.Freq1 = kDefaultToneFreq[0];
    first.Freq2 = kDefaultToneFreq[1];
    first.Div1 = kDefaultDecDiv1;
    first.Div2 = kDefaultDecDiv2;
}

// Resets one 5-tone item to empty with the 70 ms tone time and a blank code; Name is kept.
void InitFiveToneItem(FiveToneItemType& item)
{
    item.EmptyFlag = 1;
    item.Spare2 = 0;
    item.ToneStandard = 0;
    item.CodeLen = 0;
    item.ToneTime = kDefaultFiveToneTime;
    item.Code = BlankText(kFiveToneCodeWidth);
}

}  // namespace

QString NulText(int width)
{
    // A width of zero or less gives an empty string. Width 3 gives the character 0 followed by two
    // spaces, three characters in all.
    return width <= 0 ? QString() : QChar(0) + QString(width - 1, QLatin1Char(' '));
}

QString BlankText(int width)
{
    // A negative width is clamped to 0 and gives an empty string.
    return QString(qMax(width, 0), QLatin1Char(' '));
}

void InitDTMFData(DTMFDataType& dtmf)
{
    for (DTMFCodeItemType& item : dtmf.CodeList) {
        item.Code = BlankText(kDTMFCodeWidth);
        item.CodeLen = 0;
    }
    dtmf.PTTIDBegin = BlankText(kDTMFCodeWidth);
    dtmf.PTTIDBeginLen = 0;
    dtmf.PTTIDEnd = BlankText(kDTMFCodeWidth);
    dtmf.PTTIDEndLen = 0;
    dtmf.KillCode = BlankText(kDTMFKillCodeWidth);
    dtmf.KillLen = 0;
    dtmf.StunCode = BlankText(kDTMFKillCodeWidth);
    dtmf.StunLen = 0;
    dtmf.ANI = 0;
    dtmf.SendTime = 1;
    dtmf.PTTIDMode = 3;
    dtmf.DTMFID = QStringLiteral("000");
    dtmf.Separator = 14;
    dtmf.GroupCode = 10;
    dtmf.DecodeResponse = 0;
    dtmf.FirstDelay = 20;
    dtmf.PreSendDelay = 20;
    dtmf.ResetTime = 0;
    dtmf.PostSendDelay = 20;
    dtmf.PauseTime = 10;
    dtmf.SideTone = 0;
}

void InitTwoToneData(TwoToneDataType& twoTone)
{
    // The decode pair starts as A-B (DecPair 0), with tones A and B and their dividers, the same
    // values that 2-tone item 1 gets.
    twoTone.DecFreq1 = kDefaultToneFreq[0];
    twoTone.DecFreq2 = kDefaultToneFreq[1];
    twoTone.DecPair = 0;
    twoTone.DecDiv1 = kDefaultDecDiv1;
    twoTone.DecDiv2 = kDefaultDecDiv2;
    twoTone.ResetTime = 0;
    twoTone.DecodeResponse = 0;
    twoTone.SideTone = 0;
    // Copies all four table tones, so ToneFreq starts with the same A and B tones as the decode
    // pair.
    twoTone.ToneFreq = kDefaultToneFreq;
    twoTone.FirstToneTime = 5;
    twoTone.SecondToneTime = 5;
    twoTone.LongToneTime = 10;
    twoTone.ToneGapTime = 0;
}

void InitFiveToneData(RadioDataType& data)
{
    FiveToneDataType& fiveTone = data.FunData.FiveTone;
    fiveTone.Spare0 = 0;
    fiveTone.DecodeResponse = 0;
    fiveTone.ToneStandard = 0;
    fiveTone.FiveToneIDLen = 0;
    fiveTone.ToneTime = kDefaultFiveToneTime;
    // Unlike the item codes, which start as spaces only, the ID and the decode codes start with
    // the character 0.
    fiveTone.FiveToneID = NulText(kFiveToneIDWidth);
    fiveTone.ResetTime = 0;
    fiveTone.PreSendDelay = 20;
    fiveTone.PostSendDelay = 20;
    fiveTone.PauseTime = 10;
    fiveTone.FirstDelay = 20;
    fiveTone.PauseCodeTime = 20;
    fiveTone.PauseCode = 0;
    fiveTone.PauseFirstDelay = 20;
    fiveTone.SideTone = 0;
    fiveTone.Separator = 13;
    fiveTone.UserToneFreq = kDefaultUserToneFreq;
    for (FiveToneDecItemType& dec : fiveTone.DecCodes) {
        dec.DecodeFunction = 0;
        dec.DecodeResponse = 0;
        dec.CodeLen = 0;
        dec.Code = NulText(kFiveToneDecCodeWidth);
    }
    for (FiveToneItemType& item : fiveTone.Items)
        InitFiveToneItem(item);

    // The 2-tone items and DecodeTime lie outside the 5-tone record but are set here, which is why
    // this function takes the whole RadioDataType.
    InitTwoToneItems(data.FunData.TwoTone.Items);
    data.DecodeTime = kDefaultDecodeTime;
}

void InitOptionData(OptionDataType& option)
{
    // Starting from a value-initialized record zeroes every Opt word, so only the texts and the
    // password switch need explicit values.
    option = OptionDataType{};
    option.PowerOnText = QStringLiteral("Welcome");
    option.PowerOnPassWordOn = 0;
    option.PowerOnPassWord = NulText(kPowerOnPassWordWidth);
}

void InitScanData(ScanDataType& scan)
{
    scan = ScanDataType{};
    // Index 5 of the list that starts at 0.5 s in 0.1 s steps, that is 1.0 s.
    scan.LookBackTimeA = 5;
    scan.LookBackTimeB = 5;
}

void InitAlertData(AlertDataType& alert)
{
    alert = AlertDataType{};
    // PreAlertTime 1 and LoneWorkerTime 5 are the lowest values of their ranges; every other alarm
    // field stays 0.
    alert.PreAlertTime = 1;
    alert.LoneWorkerTime = 5;
}

void InitCommuBookData(CommuBookType& book)
{
    for (int n = 0; n < kCommuBookCount; ++n) {
        book[n].Index = int16_t(n);
        book[n].ID = NulText(kCommuBookIDWidth);
        book[n].Name = NulText(kCommuBookNameWidth);
    }
}

void InitFunData(RadioDataType& data)
{
    FunDataType& fun = data.FunData;
    InitDTMFData(fun.DTMF);
    InitTwoToneData(fun.TwoTone);
    InitFiveToneData(data);
    InitOptionData(fun.Option);
    InitScanData(fun.Scan);
    InitAlertData(fun.Alert);
    InitCommuBookData(data.CommuBook);
}

void InitFunData()
{
    InitFunData(RadioData);
}

}  // namespace zv::core
