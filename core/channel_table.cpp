/*
 * Keeps the working channel table CHData compact, with RadioData.CHCount as its length, always
 * clamped through UsedCHCount before a slot is indexed. Every adder ends in AppendCH, which
 * refuses a full table or a duplicate number. New entries take their common fields from
 * SetNewEntryFields, with frequencies computed in 10 Hz units and stored through FreTextToData.
 * Deletion shifts later entries down, and ResetChannelTable zeroes every slot and also the
 * clipboard.
 */
#include "core/channel_table.h"

#include "core/band.h"
#include "core/channel_clipboard.h"
#include "core/frequency.h"
#include "core/frequency_units.h"
#include "core/records/radio_data.h"
#include "platform/numbers.h"

#include <algorithm>
#include <optional>

namespace zv::core {

namespace {

constexpr int16_t kDefaultCTCSS = 20;   // 127.3 Hz
constexpr TenHz kNewEntryRaster = 10;  // new entries start on whole 100 Hz
constexpr TenHz kStoredMax = 999'999'999;

const QString kNoOffset = QStringLiteral("000000000");
const QString kEmptyPttIDCode = QStringLiteral("00000");

// value rounded half to even to a multiple of unit, for either sign.
TenHz RoundToMultiple(TenHz value, TenHz unit)
{
    TenHz q = value / unit;
    TenHz r = value % unit;
    if (r < 0) {
        r += unit;
        --q;
    }
    if (2 * r > unit || (2 * r == unit && q % 2 != 0))
        ++q;
    return q * unit;
}

// Half the sum of two frequencies, rounded to 100 Hz.
TenHz MiddleOf(TenHz low, TenHz high)
{
    // Rounding the sum to 200 Hz before halving keeps the half on the 100 Hz raster. Example: 136
    // and 173.9975 MHz give 154.9988 MHz.
    return RoundToMultiple(low + high, 2 * kNewEntryRaster) / 2;
}

// The stored form of a frequency already on the 100 Hz raster.
QString StoredFre(TenHz value)
{
    return FreTextToData(FormatTenHz(value, 3));
}

// The fields every newly added channel gets, whichever adder builds it.
void SetNewEntryFields(CHDataType& ch, int16_t CHNo, TenHz rx)
{
    ch.CHNo = CHNo;
    ch.Used = 1;
    ch.RxFre = StoredFre(rx);
    ch.TxOffset = kNoOffset;
    // The leading NUL makes TrimFixStr read the name as empty, while the field keeps its full
    // width.
    ch.CHName = QChar(0) + QString(kCHNameWidth - 1, QLatin1Char(' '));
    ch.PttIDCode = kEmptyPttIDCode;
}

bool CanAppend(int16_t CHNo)
{
    // Counts the clamped length, so a damaged count above the table size still reads as full.
    return UsedCHCount() < kCHTableSize && FindCHIndex(CHNo) < 0;
}

}  // namespace

int UsedCHCount()
{
    return std::clamp<int>(RadioData.CHCount, 0, kCHTableSize);
}

CHDataType GetEmptyCHData(int16_t CHNo)
{
    CHDataType ch;
    ch.CHNo = CHNo;
    ch.RxFre = QString::fromLatin1(kEmptyFreData);
    ch.TxOffset = kNoOffset;
    ch.CHName = QString(kCHNameWidth, QLatin1Char(' '));
    ch.PttIDCode = kEmptyPttIDCode;
    return ch;
}

bool AppendCH(const CHDataType& ch)
{
    if (!CanAppend(ch.CHNo))
        return false;
    const int count = UsedCHCount();
    CHData[count] = ch;
    RadioData.CHCount = int16_t(count + 1);
    return true;
}

bool AddCHData(int16_t CHNo, const QString& rx)
{
    const std::optional<TenHz> value = TextToTenHz(rx);
    if (!value)
        return false;
    // New entries sit on whole 100 Hz. The stored form has nine digits of 10 Hz, so anything
    // outside 0..999,999,999 is refused.
    const TenHz rounded = RoundToMultiple(*value, kNewEntryRaster);
    if (rounded < 0 || rounded > kStoredMax)
        return false;

    CHDataType ch;
    SetNewEntryFields(ch, CHNo, rounded);
    ch.ScanSkip = 1;
    ch.En_CTCSS = kDefaultCTCSS;
    ch.De_CTCSS = kDefaultCTCSS;
    return AppendCH(ch);
}

bool AddDefaultCH()
{
    // The sum is symmetric, so the swapped argument order does not change the result; only
    // RxFreHigh is rounded to whole MHz.
    const TenHz middle = MiddleOf(MhzToTenHz(platform::RoundHalfEven(RxFreHigh)), MhzToTenHz(RxFreLow));
    return AddCHData(CHNoVFO, FormatTenHz(middle, 3));
}

bool AddCHByNo(int16_t CHNo)
{
    if (!CanAppend(CHNo))
        return false;
    // This reads the slot about to be filled, not an entry in use. CanAppend has already ensured
    // that the count is below the table size.
    const CHDataType& old = CHData[UsedCHCount()];
    CHDataType ch;
    SetNewEntryFields(ch, CHNo, MiddleOf(MhzToTenHz(RxFreLow), MhzToTenHz(RxFreHigh)));
    ch.En_CDCSS_Hi = old.En_CDCSS_Hi;
    ch.De_CDCSS_Hi = old.De_CDCSS_Hi;
    ch.SigRelation = old.SigRelation;
    ch.Spare68 = old.Spare68;
    ch.Spare70 = old.Spare70;
    ch.Spare84 = old.Spare84;
    ch.Spare100 = old.Spare100;
    ch.Spare124 = old.Spare124;
    return AppendCH(ch);
}

bool AddCHWithFre(int16_t CHNo, const QString& rx)
{
    if (!AddCHByNo(CHNo))
        return false;
    // AppendCH succeeded, so the new entry is the last one in use.
    CHDataType& ch = CHData[UsedCHCount() - 1];
    ch.RxFre = FreTextToData(CheckRxFreText(rx, ch.StepIndex, 1));
    return true;
}

int16_t FindCHIndex(int16_t CHNo)
{
    const int count = UsedCHCount();
    for (int i = 0; i < count; ++i) {
        if (CHData[i].CHNo == CHNo)
            return int16_t(i);
    }
    return -1;
}

bool IsCHExist(int16_t CHNo)
{
    return FindCHIndex(CHNo) >= 0;
}

bool IsCHUsed(int16_t CHNo)
{
    const int index = FindCHIndex(CHNo);
    return index >= 0 && CHData[index].Used == 1;
}

int16_t GetValidCHNo(int16_t CHNo)
{
    int16_t last = 0;
    const int count = UsedCHCount();
    for (int i = 0; i < count; ++i) {
        const int16_t no = CHData[i].CHNo;
        // Entries outside 1..MemCHCount, such as VFO, PA and PB, are neither matched nor
        // remembered.
        if (no < 1 || no > MemCHCount)
            continue;
        if (no == CHNo)
            return CHNo;
        last = no;
    }
    return last;
}

void DeleteCH(int16_t CHNo)
{
    const int index = FindCHIndex(CHNo);
    if (index < 0)
        return;
    const int count = UsedCHCount() - 1;
    // Shifting down keeps the table compact. The old last slot is not cleared, so it still holds a
    // copy of the entry before it.
    for (int k = index; k < count; ++k)
        CHData[k] = CHData[k + 1];
    RadioData.CHCount = int16_t(count);
}

void ResetChannelTable()
{
    CHData = {};
    RadioData.CHCount = 0;
    CHClip = {};
}

}  // namespace zv::core
