/*
 * Works out the texts of a channel block from the global channel table and the value lists. The
 * channel lookups read only the first CHCount entries of CHData, clamped to the table size, so a
 * negative or oversized count never indexes past the table. Tone lookups fall back to the first
 * list entry instead of failing. The two frequency cells show a stored field only when IsShowable
 * accepts it.
 */
#include "print/channel_texts.h"

#include "core/code_helpers.h"
#include "core/frequency_text.h"
#include "core/records/radio_data.h"
#include "core/value_lists.h"

#include <algorithm>

namespace zv::print {

namespace {

const QString kMHz = QStringLiteral(" MHz");

// An empty list gives the empty text; otherwise an index out of range, such as -1 or the list's
// size, reads entry 0.
QString ListEntryOrFirst(const QStringList& list, int index)
{
    if (list.isEmpty())
        return QString();
    return list[index >= 0 && index < list.size() ? index : 0];
}

// A stored frequency the conversions can show: empty, "FFFFFFFFF" or decimal digits.
bool IsShowable(const QString& data)
{
    return data.isEmpty() || data == QLatin1String(core::kEmptyFreData) || core::IsDecimalDigits(data);
}

}  // namespace

std::vector<int16_t> SortedChannelNumbers()
{
    const int count = std::clamp<int>(core::RadioData.CHCount, 0, core::kCHTableSize);
    std::vector<int16_t> numbers;
    numbers.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        numbers.push_back(core::CHData[size_t(i)].CHNo);
    // Equal numbers keep their table order and are all kept, so a duplicated channel number
    // appears twice here while FindChannel returns only its first entry.
    std::stable_sort(numbers.begin(), numbers.end());
    return numbers;
}

const core::CHDataType* FindChannel(int16_t chNo)
{
    const int count = std::clamp<int>(core::RadioData.CHCount, 0, core::kCHTableSize);
    for (int i = 0; i < count; ++i)
        if (core::CHData[size_t(i)].CHNo == chNo)
            return &core::CHData[size_t(i)];
    return nullptr;
}

QString ChannelHeadingName(int16_t chNo)
{
    switch (chNo) {
    case core::CHNoPA:
        return QStringLiteral("PA");
    case core::CHNoPB:
        return QStringLiteral("PB");
    case core::CHNoVFO:
        return QStringLiteral("VFO");
    default:
        return QString::number(int(chNo) - 1);
    }
}

QString ToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const QString& noneText)
{
    if (type == 1)
        return ListEntryOrFirst(core::CTCSSToneTexts(), ctcss);
    if (type == 2) {
        QString text = QStringLiteral("D") + ListEntryOrFirst(core::DCSCodeTexts(), dcs);
        // Replaces the last character of the prefixed code, so "D023N" becomes "D023I".
        if (inverted >= 1)
            text.back() = QLatin1Char('I');
        return text;
    }
    return noneText;
}

QString SignalText(const core::CHDataType& ch, const QString& noneText)
{
    switch (ch.OptSignal) {
    case 1:
        // DTMFCode counts from 0, so code 2 prints as "DTMF M3".
        return QStringLiteral("DTMF M%1").arg(int(ch.DTMFCode) + 1);
    case 2:
        return QStringLiteral("2tone %1").arg(ch.TwoToneCode);
    case 3:
        return QStringLiteral("5tone %1").arg(ch.FiveToneCode);
    default:
        return noneText;
    }
}

QString RxFreCell(const QString& rxFre)
{
    return IsShowable(rxFre) ? core::FreDataToText(rxFre) + kMHz : QString();
}

QString OffsetCell(const QString& directionText, const QString& txOffset)
{
    return IsShowable(txOffset) ? directionText + QLatin1Char(' ') + core::FreDataToShow(txOffset) + kMHz : QString();
}

}  // namespace zv::print
