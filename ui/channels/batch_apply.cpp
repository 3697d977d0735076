#include "ui/channels/batch_apply.h"

#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/frequency_raster.h"
#include "core/frequency_text.h"
#include "core/frequency_units.h"
#include "core/records/radio_data.h"
#include "platform/numbers.h"
#include "ui/channels/batch_inputs.h"
#include "ui/channels/ch_edit_shown_values.h"

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

constexpr int kHighestChannel = 199;  // channel numbers 0..199 are entry numbers 1..200

// The edit items. Items 5..13 read BatchApplyInput::lists[item - 5], items 14..18 checks[item - 14].
constexpr int kRxItem = 0, kTxItem = 1, kDecodeItem = 2, kEncodeItem = 3, kNameItem = 4, kStepItem = 5,
              kSpacingItem = 6, kPowerItem = 7, kSignallingItem = 8, kSqlItem = 9, kDTMFPttItem = 10,
              kFivePttItem = 11, kScramblerItem = 12, kBusyItem = 13, kTxInhibitItem = 14, kCompanderItem = 15,
              kScanSkipItem = 16, kReverseItem = 17, kTalkaroundItem = 18;
constexpr int kFirstListItem = kStepItem;
constexpr int kFirstBoxItem = kTxInhibitItem;

bool Takes(const BatchApplyInput& in, int item)
{
    return in.flags[size_t(item)] != 0;
}

core::TenHz MhzOrZero(const QString& text)
{
    return core::TextToTenHz(text).value_or(0);
}

// The start value and k steps up or down from it. The repaired boxes hold whole units of 10 Hz, so
// counting in those units gives exactly what the decimal arithmetic means, with no binary rounding.
core::TenHz Stepped(core::TenHz start, core::TenHz step, int k, bool down)
{
    return down ? start - step * k : start + step * k;
}

// A start ID or ID step modulo the modulus. Digits are reduced one by one, so that any length
// works; any other numeric text (a sign, a fraction, an exponent) counts as its nearest whole
// number.
int64_t ReduceModulo(const QString& text, int64_t modulus)
{
    if (core::IsDecimalDigits(text)) {
        int64_t rest = 0;
        for (const QChar c : text)
            rest = (rest * 10 + (c.unicode() - '0')) % modulus;
        return rest;
    }
    const double value = platform::RoundHalfEven(platform::ParseNumber(text).value_or(0));
    double rest = std::fmod(value, double(modulus));
    if (!std::isfinite(rest))
        return 0;
    if (rest < 0)
        rest += double(modulus);
    return std::clamp<int64_t>(int64_t(rest), 0, modulus - 1);
}

// The numbers an apply reads from the input's texts, read once for all its entries.
struct Plan {
    core::TenHz rxStart = 0, rxStep = 0, txOffset = 0, txStart = 0, txStep = 0;
    int64_t decodeInterval = 0, encodeInterval = 0;
    // Numbered names: the prefix as cut, the start ID's digit count, the modulus of that many
    // digits, and the start ID and ID step within it.
    QString prefix;
    int idDigits = 0;
    int64_t idModulus = 1, idStart = 0, idStep = 0;
    int16_t dtmfCode = 0, twoToneCode = 0, fiveToneCode = 0;
};

Plan PlanOf(const BatchApplyInput& in)
{
    Plan plan;
    plan.rxStart = MhzOrZero(in.rxStart);
    plan.rxStep = KHzTextToTenHz(in.rxStep);
    plan.txOffset = MhzOrZero(in.txOffset);
    plan.txStart = MhzOrZero(in.txStart);
    plan.txStep = KHzTextToTenHz(in.txStep);
    plan.decodeInterval = core::TextToLongDef(in.decode.interval, 0);
    plan.encodeInterval = core::TextToLongDef(in.encode.interval, 0);

    // The prefix leaves room for the start ID's digits; a start ID as long as the box takes
    // leaves none.
    plan.idDigits = int(std::min<qsizetype>(in.startID.size(), 18));
    plan.prefix = in.name;
    if (plan.idDigits >= in.startIDMaxLength)
        plan.prefix.clear();
    else if (in.startIDMaxLength - plan.idDigits < plan.prefix.size())
        plan.prefix.truncate(in.startIDMaxLength - plan.idDigits);
    for (int i = 0; i < plan.idDigits; ++i)
        plan.idModulus *= 10;
    plan.idStart = ReduceModulo(in.startID, plan.idModulus);
    plan.idStep = ReduceModulo(in.idStep, plan.idModulus);

    plan.dtmfCode = int16_t(StripToInt(in.dtmfCode, 1, QStringLiteral("M")) - 1);
    plan.twoToneCode = StripToInt(in.twoToneCode, 0, QString());
    plan.fiveToneCode = StripToInt(in.fiveToneCode, 0, QString());
    return plan;
}

// The clearing: every memory channel outside the range goes; the table closes up behind a
// deleted entry, so the same position is looked at again.
void ClearOutside(const BatchRange& range)
{
    int position = 0;
    while (position < core::UsedCHCount()) {
        const int16_t no = core::CHData[size_t(position)].CHNo;
        if ((no < range.first || no > range.last) && no <= core::MemCHCount)
            core::DeleteCH(no);
        else
            ++position;
    }
}

// Item 0: the stepped RX frequency, clamped to the band and on its raster. A missing entry is
// created; false when the table refuses it. Created and existing entries alike keep all five
// decimals of the checked frequency.
bool ApplyRx(const BatchApplyInput& in, const Plan& plan, int16_t no, int k, int& position)
{
    const core::TenHz f = Stepped(plan.rxStart, plan.rxStep, k, in.rxDown);
    const QString rx = core::CheckRxFreText(core::FormatTenHz(f, 3), 0, 0);
    if (position < 0) {
        if (!core::AddCHData(no, rx))
            return false;
        position = core::UsedCHCount() - 1;
    }
    core::CHData[size_t(position)].RxFre = core::FreTextToData(rx);
    return true;
}

// Item 1. The offset and start-frequency modes count from the stored RX frequency; an entry
// without one (empty, or damaged in a file from elsewhere) keeps its TX fields.
void ApplyTx(const BatchApplyInput& in, const Plan& plan, int k, core::CHDataType& ch)
{
    if (in.txMode == kTxSameAsRx) {
        ch.OffsetDir = 0;
        ch.TxOffset = core::FreTextToData(core::FormatTenHz(0, 3));
        return;
    }
    if (ch.RxFre.size() != core::kFreTextWidth || !core::IsDecimalDigits(ch.RxFre))
        return;
    const core::TenHz rx = ch.RxFre.toLongLong();
    core::TenHz target;
    if (in.txMode == kTxByOffset)
        target = in.offsetMinus ? rx - plan.txOffset : rx + plan.txOffset;
    else
        target = Stepped(plan.txStart, plan.txStep, k, in.txDown);
    const core::TenHz tx = MhzOrZero(core::CheckFreText(core::FormatTenHz(target, 3), 0, 0, 0));
    const core::TenHz d = tx - rx;
    const int16_t direction = d > 0 ? 2 : d < 0 ? 1 : 0;
    const core::TxOffsetResult result =
        core::GetTxFreByOffset(core::FormatTenHz(d < 0 ? -d : d, 1), core::FormatTenHz(rx, 3), direction, 0, 0);
    ch.OffsetDir = result.direction;
    ch.TxOffset = core::FreTextToData(result.offset);
}

// Items 2 and 3: the tone at the entry's position in the tone list.
void ApplyTone(const BatchToneInput& tone, int64_t interval, const QStringList& texts, int k,
               const BatchRandom& random, int16_t& type, int16_t& ctcss, int16_t& dcs, int16_t& inverted)
{
    const int count = int(texts.size());
    if (count == 0)
        return;
    int position;
    if (tone.random) {
        position = RandomListIndex(random ? random() : 0, count);
    } else {
        int64_t stepped = tone.startIndex + (tone.down ? -interval : interval) * k;
        stepped %= count;
        position = int(stepped < 0 ? stepped + count : stepped);
    }
    ParseToneText(texts.at(position), position, type, ctcss, dcs, inverted);
}

// Item 4 in numbered mode: the prefix followed by the start ID plus or minus k ID steps, wrapped
// within as many digits as the start ID has.
QString NumberedName(const BatchApplyInput& in, const Plan& plan, int k)
{
    if (plan.idDigits == 0)
        return plan.prefix;
    const auto steps = static_cast<int64_t>(static_cast<__int128>(plan.idStep) * k % plan.idModulus);
    int64_t value = (in.idDown ? plan.idStart - steps : plan.idStart + steps) % plan.idModulus;
    if (value < 0)
        value += plan.idModulus;
    return plan.prefix + QString::number(value).rightJustified(plan.idDigits, QLatin1Char('0'));
}

QString FixedWidth(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// The squelch mode as the channel dialog would offer it for the entry as it now stands: the tone
// that counts is the encode tone on a reverse channel, else the decode tone; a grey reverse
// offers carrier squelch only.
int16_t OfferedSqlMode(int mode, const core::CHDataType& ch)
{
    if (ch.Reverse == 2)
        return 0;
    const int16_t toneType = ch.Reverse == 1 ? ch.En_CTC_Type : ch.De_CTC_Type;
    const bool tonePresent = toneType == 1 || toneType == 2;
    const bool signallingPresent = ch.OptSignal >= 1 && ch.OptSignal <= 3;
    return OfferedSqlModes(tonePresent, signallingPresent).contains(mode) ? int16_t(mode) : int16_t(0);
}

// Items 1..18 on an existing entry, in the order the fields depend on each other: reverse before
// the squelch's tone, talkaround after reverse, and the squelch once reverse is settled.
void ApplyItems(const BatchApplyInput& in, const Plan& plan, int k, const BatchRandom& random, core::CHDataType& ch)
{
    if (Takes(in, kTxItem))
        ApplyTx(in, plan, k, ch);
    if (Takes(in, kDecodeItem))
        ApplyTone(in.decode, plan.decodeInterval, in.toneTexts, k, random, ch.De_CTC_Type, ch.De_CTCSS,
                  ch.De_CDCSS, ch.De_CDCSS_Inv);
    if (Takes(in, kEncodeItem)) {
        if (in.encodeSameAsDecode) {
            ch.En_CTC_Type = ch.De_CTC_Type;
            ch.En_CTCSS = ch.De_CTCSS;
            ch.En_CDCSS = ch.De_CDCSS;
            ch.En_CDCSS_Inv = ch.De_CDCSS_Inv;
        } else {
            ApplyTone(in.encode, plan.encodeInterval, in.toneTexts, k, random, ch.En_CTC_Type, ch.En_CTCSS,
                      ch.En_CDCSS, ch.En_CDCSS_Inv);
        }
    }
    if (Takes(in, kNameItem))
        ch.CHName = FixedWidth(in.numberedNames ? NumberedName(in, plan, k) : in.name, core::kCHNameWidth);
    const auto list = [&in](int item) { return int16_t(in.lists[size_t(item - kFirstListItem)]); };
    const auto box = [&in](int item) { return int16_t(in.checks[size_t(item - kFirstBoxItem)]); };
    if (Takes(in, kStepItem))
        ch.StepIndex = list(kStepItem);
    if (Takes(in, kSpacingItem))
        ch.Bandwidth = list(kSpacingItem);
    if (Takes(in, kPowerItem))
        ch.TxPower = list(kPowerItem);
    if (Takes(in, kSignallingItem)) {
        // All three codes are written whatever the kind.
        ch.OptSignal = list(kSignallingItem);
        ch.DTMFCode = plan.dtmfCode;
        ch.TwoToneCode = plan.twoToneCode;
        ch.FiveToneCode = plan.fiveToneCode;
    }
    if (Takes(in, kReverseItem)) {
        ch.Reverse = box(kReverseItem);
        if (ch.Reverse > 0 && ch.Talkaround > 0)
            ch.Talkaround = 0;
    }
    if (Takes(in, kDTMFPttItem)) {
        ch.DTMFPttID = list(kDTMFPttItem);
        if (ch.DTMFPttID > 0 && ch.FiveTonePttID > 0)
            ch.FiveTonePttID = 0;
    }
    if (Takes(in, kFivePttItem)) {
        ch.FiveTonePttID = list(kFivePttItem);
        if (ch.FiveTonePttID > 0 && ch.DTMFPttID > 0)
            ch.DTMFPttID = 0;
    }
    if (Takes(in, kScramblerItem))
        ch.Scrambler = list(kScramblerItem);
    if (Takes(in, kBusyItem))
        ch.BusyLock = list(kBusyItem);
    if (Takes(in, kTxInhibitItem))
        ch.TxInhibit = box(kTxInhibitItem);
    if (Takes(in, kCompanderItem))
        ch.Compander = box(kCompanderItem);
    if (Takes(in, kScanSkipItem))
        ch.ScanSkip = box(kScanSkipItem);
    if (Takes(in, kTalkaroundItem)) {
        ch.Talkaround = box(kTalkaroundItem);
        if (ch.Talkaround > 0 && ch.Reverse > 0)
            ch.Reverse = 0;
    }
    if (Takes(in, kSqlItem))
        ch.SqlMode = OfferedSqlMode(list(kSqlItem), ch);
}

}  // namespace

BatchRange BatchRangeOf(bool allChannels, const QString& from, const QString& to)
{
    if (allChannels)
        return {1, core::MemCHCount};
    const auto channel = [](const QString& text) { return std::clamp(core::TextToLongDef(text, 0), 0, kHighestChannel); };
    const int a = channel(from), b = channel(to);
    return {int16_t(std::min(a, b) + 1), int16_t(std::max(a, b) + 1)};
}

int RandomListIndex(uint32_t random, int count)
{
    return count <= 0 ? 0 : int((uint64_t(random) * uint64_t(count)) >> 32);
}

void ApplyBatch(const BatchApplyInput& in, const BatchRandom& random)
{
    const int first = std::max<int>(in.range.first, 1);
    const int last = std::min<int>(in.range.last, core::MemCHCount);
    const Plan plan = PlanOf(in);
    if (in.clearOutside)
        ClearOutside({int16_t(first), int16_t(last)});
    for (int no = first; no <= last; ++no) {
        const int k = no - first;
        int position = core::FindCHIndex(int16_t(no));
        if (Takes(in, kRxItem) && !ApplyRx(in, plan, int16_t(no), k, position))
            continue;
        if (position < 0)
            continue;
        ApplyItems(in, plan, k, random, core::CHData[size_t(position)]);
    }
}

void ParseToneText(const QString& text, int listIndex, int16_t& toneType, int16_t& ctcss, int16_t& dcs,
                   int16_t& inverted)
{
    if (listIndex == 0) {
        toneType = 0;
        return;
    }
    // A text that starts with "D" is no number; the DCS items skip the number parser.
    if (!text.startsWith(QLatin1Char('D')) && platform::IsNumeric(text)) {
        toneType = 1;
        ctcss = int16_t(listIndex - 1);
        return;
    }
    const QString digits = text.mid(1, 3);
    const bool octal = std::all_of(digits.begin(), digits.end(),
                                   [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('7'); });
    if (text.size() != 5 || text.at(0) != QLatin1Char('D') || !octal) {
        toneType = 0;
        return;
    }
    const QChar polarity = text.at(4);
    if (polarity != QLatin1Char('N') && polarity != QLatin1Char('I')) {
        toneType = 0;
        return;
    }
    inverted = polarity == QLatin1Char('I') ? 1 : 0;
    toneType = 2;
    dcs = int16_t(digits.toInt(nullptr, 8));
}

int16_t StripToInt(const QString& text, int16_t defaultValue, const QString& chars)
{
    if (text.isEmpty())
        return defaultValue;
    QString rest = text;
    for (const QChar c : chars)
        rest.remove(c);
    return platform::ToInt16(rest).value_or(defaultValue);
}

}  // namespace zv::ui
