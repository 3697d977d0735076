/*
 * Builds the items of the DTMF dialog's lists afresh on each call, and finds an item by its text.
 * The lookup-text helpers format a record value the way the numeric lists format their items, so a
 * value's item can be found by text. The reset-time list is built through ResetTimeLookupText
 * itself.
 */
#include "ui/settings/dtmf_lists.h"

#include "core/combo_lookup.h"
#include "core/language.h"
#include "ui/settings/numbered_items.h"

#include <algorithm>

namespace zv::ui {

namespace {

// The six DTMF digits after 0..9, as the separator and group code are chosen.
const QStringList& SignallingDigits()
{
    static const QStringList digits = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("D"), QStringLiteral("*"), QStringLiteral("#")};
    return digits;
}

// first, first + step, ... (count items).
QStringList Steps(int first, int step, int count)
{
    QStringList items;
    items.reserve(count);
    for (int k = 0; k < count; ++k)
        items.append(QString::number(first + k * step));
    return items;
}

// 0.0, 0.1, ... up to last ÷ 10, with one decimal.
QStringList Tenths(int last)
{
    QStringList items;
    items.reserve(last + 1);
    for (int k = 0; k <= last; ++k)
        items.append(ResetTimeLookupText(k));
    return items;
}

QString Off()
{
    return core::GetLangText(1755);
}

}  // namespace

QStringList DTMFListItems(int list)
{
    switch (list) {
    case 1: return {Off(), core::GetLangText(1756)};
    case 2: {
        const QString ms = core::GetLangText(1780);
        QStringList items;
        // Each item is the number followed directly by the language text for the unit.
        for (const char* time : {"30", "50", "100", "200", "300", "500"})
            items.append(QLatin1String(time) + ms);
        return items;
    }
    case 3: return {Off(), core::GetLangText(1765), core::GetLangText(1766), core::GetLangText(1767)};
    case 5: return SignallingDigits();
    // Off comes first, so a digit sits one index later here than in the separator list: "A" is
    // item 0 there and item 1 here.
    case 6: return QStringList{Off()} + SignallingDigits();
    case 7: return {core::GetLangText(1650), core::GetLangText(1651), core::GetLangText(1653)};
    // There are 251 items because 0 is included: item k reads k × 10, so item 250 is "2500".
    case 8: return Steps(0, 10, 251);                          // first digit delay 0..2500
    // Lists 9 and 11 fall through to the same 250 items, 10 to 2500.
    case 9:                                                    // pre-send delay 10..2500
    case 11: return Steps(10, 10, 250);                        // post-send delay 10..2500
    case 10: return Tenths(250);                               // reset time 0.0..25.0
    case 12: return QStringList{Off()} + DecimalItems(5, 75);  // pause time off, 5..75
    default: return {};
    }
}

int DTMFListIndexOfText(int list, const QString& text)
{
    const QStringList items = DTMFListItems(list);
    // indexOf gives -1 when the text FindComboText returns is not an item, and clamping turns that
    // into item 0. An empty list (0, 4 or an unknown index) also gives 0.
    return int(std::max<qsizetype>(0, items.indexOf(core::FindComboText(items, text))));
}

QString DelayLookupText(int value)
{
    return QString::number(value * 10);
}

QString ResetTimeLookupText(int value)
{
    // For example, 125 gives "12.5" and 0 gives "0.0".
    return QString::number(value / 10.0, 'f', 1);
}

QString PauseTimeLookupText(int value)
{
    return QString::number(value);
}

}  // namespace zv::ui
