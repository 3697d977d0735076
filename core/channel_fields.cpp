#include "core/channel_fields.h"

#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/frequency.h"
#include "core/frequency_units.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"

#include <optional>

namespace zv::core {

namespace {

constexpr int kToneTypeCount = 3;  // none, CTCSS, DCS

// Shown in English whatever the interface language.

// The three tone fields of one direction of a channel.
struct ToneFields {
    int16_t& type;
    int16_t& ctcss;
    int16_t& dcs;
    int16_t& inverted;
};

ToneFields DecodeTone(CHDataType& ch)
{
    return {ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv};
}

ToneFields EncodeTone(CHDataType& ch)
{
    return {ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv};
}

// The tone type and CTCSS index as their lists show them: a value outside the list reads as 0.
int16_t ListIndex(int16_t value, int count)
{
    return (value >= 0 && value < count) ? value : int16_t(0);
}

int16_t DCSListIndex(int16_t code, int16_t inverted)
{
    const int16_t shownCode = (code >= 0 && code < kDCSCodeCount) ? code : 0;
    return int16_t(shownCode + (inverted >= 1 ? kDCSCodeCount : 0));
}

bool SetTone(ToneFields tone, int16_t kind, int16_t v)
{
    switch (kind) {
    case kToneType:
        tone.type = v;
        return true;
    case kToneCTCSS:
        if (v < 0 || v >= kCTCSSToneCount)
            return false;
        tone.ctcss = v;
        return true;
    case kToneDCS:
        if (v < 0 || v >= kDCSListCount)
            return false;
        tone.dcs = int16_t(v % kDCSCodeCount);
        tone.inverted = int16_t(v / kDCSCodeCount);
        return true;
    default:
        return true;
    }
}

// The TX text becomes the offset from RX and its direction; value is rewritten to the offset.
void SetTxFre(CHDataType& ch, QString& value)
{
    const QString rx = FreDataToText(ch.RxFre);
    const QString tx = CheckTxFreText(value, ch.StepIndex, 1);
    if (!rx.isEmpty() && !tx.isEmpty()) {
        const TenHz rxValue = TextToTenHz(rx).value_or(0);
        const TenHz txValue = TextToTenHz(tx).value_or(0);
        ch.OffsetDir = rxValue == txValue ? 0 : rxValue > txValue ? 1 : 2;
        value = FormatTenHz(rxValue > txValue ? rxValue - txValue : txValue - rxValue, 1);
    } else {
        value.clear();
    }
    // The TX frequency passes the band check once more; the offset that remains is never negative,
    // so it always fits the stored 9 digits, with the direction that goes with it.
    const TxOffsetResult offset = GetTxFreByOffset(value, rx, ch.OffsetDir, ch.StepIndex, 1);
    ch.TxOffset = FreTextToData(offset.offset);
    ch.OffsetDir = offset.direction;
}

// The fields whose value is a list index or number.
bool ApplyNumber(CHDataType& ch, int16_t field, int16_t kind, int16_t v)
{
    switch (field) {
    case kFieldStep:
        ch.StepIndex = v;
        return true;
    case kFieldBandwidth:
        ch.Bandwidth = v;
        return true;
    case kFieldPower:
        ch.TxPower = v;
        return true;
    case kFieldDecodeTone:
        return SetTone(DecodeTone(ch), kind, v);
    case kFieldEncodeTone:
        return SetTone(EncodeTone(ch), kind, v);
    case kFieldOptSignal:
        ch.OptSignal = v;
        return true;
    default:
        return true;
    }
}

bool ApplyField(CHDataType& ch, QString& value, int16_t field, int16_t kind)
{
    switch (field) {
    case kFieldRxFre:
        ch.RxFre = FreTextToData(CheckRxFreText(value, ch.StepIndex, 1));
        return true;
    case kFieldTxFre:
        SetTxFre(ch, value);
        return true;
    case kFieldName:
        ch.CHName = TrimFixStr(value).left(kCHNameWidth).leftJustified(kCHNameWidth, QLatin1Char(' '));
        return true;
    case kFieldStep:
    case kFieldBandwidth:
    case kFieldPower:
    case kFieldDecodeTone:
    case kFieldEncodeTone:
    case kFieldOptSignal: {
        const std::optional<int16_t> v = platform::ToInt16(value);
        return v && ApplyNumber(ch, field, kind, *v);
    }
    default:  // the signalling relation and unknown columns: only Used changes
        return true;
    }
}

}  // namespace

int16_t GetCHToneValue(int16_t CHNo, const QString& name)
{
    const int index = FindCHIndex(CHNo);
    if (index < 0)
        return 0;
    const CHDataType& ch = CHData[index];
    if (name == QLatin1String("De_CTC_Type"))
        return ListIndex(ch.De_CTC_Type, kToneTypeCount);
    if (name == QLatin1String("De_CTCSS"))
        return ListIndex(ch.De_CTCSS, kCTCSSToneCount);
    if (name == QLatin1String("De_CDCSS"))
        return DCSListIndex(ch.De_CDCSS, ch.De_CDCSS_Inv);
    if (name == QLatin1String("En_CTC_Type"))
        return ListIndex(ch.En_CTC_Type, kToneTypeCount);
    if (name == QLatin1String("En_CTCSS"))
        return ListIndex(ch.En_CTCSS, kCTCSSToneCount);
    if (name == QLatin1String("En_CDCSS"))
        return DCSListIndex(ch.En_CDCSS, ch.En_CDCSS_Inv);
    return 0;
}

bool SetCHFieldValue(int16_t CHNo, QString& value, int16_t field, int16_t kind)
{
    const int index = FindCHIndex(CHNo);
    if (index < 0) {
        platform::MsgBox(MsgNoFindData[LangIndex], platform::vbOKOnly);
        return false;
    }
    CHDataType ch = CHData[index];
    ch.Used = 1;
    if (!ApplyField(ch, value, field, kind))
        return false;
    CHData[index] = ch;
    return true;
}

}  // namespace zv::core
