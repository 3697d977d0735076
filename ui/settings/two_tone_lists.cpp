/*
 * Builds the display texts of the 2-tone dialog's value lists: times as tenths of a second with
 * one decimal, gaps in steps of 100 ms, and decode pair names in table order.
 */
#include "ui/settings/two_tone_lists.h"

#include "platform/numbers.h"
#include "ui/settings/two_tone_tones.h"

namespace zv::ui {

namespace {

// Tenths of a second from first to last, with one decimal.
QStringList TenthsOfSeconds(int first, int last)
{
    QStringList items;
    items.reserve(last - first + 1);
    for (int tenths = first; tenths <= last; ++tenths)
        items.append(platform::FormatFixed(tenths / 10.0, 1));
    return items;
}

}  // namespace

QStringList ToneTimeItems()
{
    // Tenths 5..100 give 96 items, so index 0 shows "0.5" and index 95 shows "10.0".
    return TenthsOfSeconds(5, 100);
}

QStringList ToneGapItems()
{
    QStringList items;
    for (int k = 0; k <= 20; ++k)
        items.append(QString::number(100 * k));
    return items;
}

QStringList ResetTimeItems()
{
    return TenthsOfSeconds(0, 250);
}

QStringList DecodePairItems()
{
    QStringList items;
    for (const DecodePair& pair : kDecodePairs)
        items.append(QLatin1String(pair.text));
    return items;
}

}  // namespace zv::ui
