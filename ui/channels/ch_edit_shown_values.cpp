/*
 * Turns stored channel values into what the channel dialog shows, and maps the signalling kinds
 * both ways. Each function is plain, with no window state. Frequencies are worked in whole 10 Hz
 * units, and the code item lists are read fresh from RadioData on each call.
 */
#include "ui/channels/ch_edit_shown_values.h"

#include "core/code_helpers.h"
#include "core/frequency_units.h"
#include "core/records/radio_data.h"

namespace zv::ui {

QList<int> OfferedSqlModes(bool tonePresent, bool signallingPresent)
{
    if (tonePresent && signallingPresent)
        return {0, 1, 2, 3, 4};
    if (tonePresent)
        return {0, 1};
    if (signallingPresent)
        return {0, 2};
    return {0};
}

QString TxFreTextOf(const QString& rx, const QString& offset, int direction)
{
    // The sum is done in whole 10 Hz units, so no decimal rounding creeps in: RX "145.00000",
    // offset "0.60000" and direction 1 give "144.40000".
    const auto rxValue = core::TextToTenHz(rx);
    if (!rxValue)
        return QString();
    const auto offsetValue = core::TextToTenHz(offset);
    core::TenHz tx = *rxValue;
    if (offsetValue && direction == 1)
        tx -= *offsetValue;
    else if (offsetValue && direction == 2)
        tx += *offsetValue;
    return core::FormatTenHz(tx, 1);
}

std::array<QString, core::kCHNameWidth> NameBoxTexts(const QString& storedName)
{
    const QString name = core::TrimFixStr(storedName);
    std::array<QString, core::kCHNameWidth> boxes;
    // A name longer than the boxes is cut at kCHNameWidth characters.
    for (int i = 0; i < core::kCHNameWidth && i < name.size(); ++i)
        boxes[size_t(i)] = name.mid(i, 1);
    return boxes;
}

int ExtraDisplayItem(int16_t storedValue)
{
    if (storedValue <= 2)
        return storedValue;
    // Stored 4 gives item 3 and 5 gives item 4; a stored 3 falls back to item 0.
    return storedValue == 3 ? 0 : storedValue - 1;
}

int ListIndexOrFirst(int storedValue, int itemCount)
{
    return storedValue >= 0 && storedValue < itemCount ? storedValue : 0;
}

int CheckBoxValueOf(int16_t storedValue)
{
    return storedValue >= 0 && storedValue <= 2 ? storedValue : 0;
}

QString OptSignalKindText(int16_t optSignal)
{
    return optSignal >= 1 && optSignal <= 3 ? QLatin1String(kOptSignalKinds[optSignal - 1]) : QString();
}

int16_t OptSignalOfKindText(const QString& text)
{
    // The text must match a kind text exactly; any difference in case or spacing gives 0.
    for (int16_t kind = 1; kind <= 3; ++kind)
        if (text == QLatin1String(kOptSignalKinds[kind - 1]))
            return kind;
    return 0;
}

namespace {
template <typename Items>
QStringList NumbersInUse(const Items& items)
{
    QStringList numbers;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].EmptyFlag == 0)
            numbers.append(QString::number(k));
    return numbers;
}
}  // namespace

QStringList TwoToneItemsInUse()
{
    return NumbersInUse(core::RadioData.FunData.TwoTone.Items);
}

QStringList FiveToneItemsInUse()
{
    return NumbersInUse(core::RadioData.FunData.FiveTone.Items);
}

QStringList DTMFCodeMemoryTexts()
{
    QStringList texts;
    // Always sixteen entries, in use or not, unlike DTMFCodeMemoriesInUse.
    for (int m = 1; m <= 16; ++m)
        texts.append(QStringLiteral("M%1").arg(m));
    return texts;
}

}  // namespace zv::ui
