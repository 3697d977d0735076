#include "core/data_compare.h"

#include "core/band.h"
#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/data_file_hooks.h"
#include "core/records/radio_data.h"

#include <algorithm>

namespace zv::core {

namespace {

// A text as its fixed field holds it: cut or padded with spaces to the width.
QString Field(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString Shown(const QString& text, int width)
{
    return TrimFixStr(Field(text, width));
}

// The digits of a code that its count covers.
QString Digits(const QString& code, int count, int width)
{
    return Field(code, width).left(std::clamp(count, 0, width));
}

// The records brought to the form in which they are compared: every field as stored, except that
// texts are taken as shown or up to their count, and the fields the user never edits (the
// channel's entry number, the codec's DCS high bits and Spare124, the book's Index) are blanked.
CHDataType Comparable(CHDataType ch)
{
    ch.CHNo = 0;
    ch.En_CDCSS_Hi = 0;
    ch.De_CDCSS_Hi = 0;
    ch.Spare124 = 0;
    ch.RxFre = Shown(ch.RxFre, kFreTextWidth);
    ch.TxOffset = Shown(ch.TxOffset, kFreTextWidth);
    ch.CHName = Shown(ch.CHName, kCHNameWidth);
    ch.PttIDCode = Shown(ch.PttIDCode, kPttIDCodeWidth);
    return ch;
}

void MakeComparable(DTMFDataType& dtmf)
{
    for (DTMFCodeItemType& item : dtmf.CodeList)
        item.Code = Digits(item.Code, item.CodeLen, kDTMFCodeWidth);
    dtmf.PTTIDBegin = Digits(dtmf.PTTIDBegin, dtmf.PTTIDBeginLen, kDTMFCodeWidth);
    dtmf.PTTIDEnd = Digits(dtmf.PTTIDEnd, dtmf.PTTIDEndLen, kDTMFCodeWidth);
    dtmf.KillCode = Digits(dtmf.KillCode, dtmf.KillLen, kDTMFKillCodeWidth);
    dtmf.StunCode = Digits(dtmf.StunCode, dtmf.StunLen, kDTMFKillCodeWidth);
    dtmf.DTMFID = Field(dtmf.DTMFID, kDTMFIDWidth);
}

void MakeComparable(TwoToneDataType& twoTone)
{
    for (TwoToneItemType& item : twoTone.Items)
        item.Name = Shown(item.Name, kTwoToneNameWidth);
}

void MakeComparable(FiveToneItemType& item)
{
    item.Code = Digits(item.Code, item.CodeLen, kFiveToneCodeWidth);
    item.Name = Shown(item.Name, kFiveToneNameWidth);
}

void MakeComparable(FiveToneDataType& fiveTone)
{
    fiveTone.FiveToneID = Digits(fiveTone.FiveToneID, fiveTone.FiveToneIDLen, kFiveToneIDWidth);
    for (FiveToneDecItemType& dec : fiveTone.DecCodes) {
        dec.Code = Digits(dec.Code, dec.CodeLen, kFiveToneDecCodeWidth);
        dec.Name = Shown(dec.Name, kFiveToneNameWidth);
    }
    MakeComparable(fiveTone.PTTIDBegin);
    MakeComparable(fiveTone.PTTIDEnd);
    for (FiveToneItemType& item : fiveTone.Items)
        MakeComparable(item);
}

RadioDataType Comparable(RadioDataType data)
{
    MakeComparable(data.FunData.DTMF);
    MakeComparable(data.FunData.TwoTone);
    MakeComparable(data.FunData.FiveTone);
    OptionDataType& option = data.FunData.Option;
    option.PowerOnText = Shown(option.PowerOnText, kPowerOnTextWidth);
    option.PowerOnPassWord = Shown(option.PowerOnPassWord, kPowerOnPassWordWidth);
    for (CommuBookItemType& entry : data.CommuBook) {
        entry.Index = 0;
        entry.ID = Shown(entry.ID, kCommuBookIDWidth);
        entry.Name = Shown(entry.Name, kCommuBookNameWidth);
    }
    return data;
}

// Each snapshot channel has a working partner with its entry number (the one in the same slot
// when it has it, else the first found) that agrees with it.
bool SameChannels(int count)
{
    for (int i = 0; i < count; ++i) {
        const CHDataType& saved = CHDataSaved[i];
        int partner = i;
        if (CHData[i].CHNo != saved.CHNo)
            partner = FindCHIndex(saved.CHNo);
        if (partner < 0 || !(Comparable(CHData[partner]) == Comparable(saved)))
            return false;
    }
    return true;
}

}  // namespace

bool IsDataSame()
{
    if (BandCode != RadioDataSaved.BandCode || RadioData.CHCount != RadioDataSaved.CHCount)
        return false;
    const int count = RadioData.CHCount;
    if (count < 0 || count > kCHTableSize || !SameChannels(count))
        return false;

    RadioDataType working = RadioData;
    working.BandCode = RadioDataSaved.BandCode;  // the band was compared above, as the current one
    if (!(Comparable(working) == Comparable(RadioDataSaved)))
        return false;

    const DataFileHooks& hooks = DataHooks();
    if (hooks.TestMode && hooks.TestMode() && hooks.IsTestDataSame && !hooks.IsTestDataSame())
        return false;
    return true;
}

bool IsDataModified()
{
    return !IsDataSame();
}

}  // namespace zv::core
