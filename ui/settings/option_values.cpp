/*
 * Ties the option dialog's lists and check boxes to words of the option record and builds the
 * lists' items. It also converts channel words, the power-on text boxes and the password field
 * between their stored and shown forms. The field tables and OptionListItems share the list index,
 * so index 2 stays empty in both and the channel list functions fill it instead.
 */
#include "ui/settings/option_values.h"

#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/language.h"
#include "core/records/channel_record.h"
#include "ui/settings/numbered_items.h"

#include <initializer_list>

namespace zv::ui {

using core::OptionDataType;

namespace {

// PA and PB are stored one below their entry numbers, as memory channels are, so entry CHNoPA
// stores as kPAValue.
constexpr int16_t kPAValue = core::CHNoPA - 1;
constexpr int16_t kPBValue = core::CHNoPB - 1;

QStringList LangTexts(std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids)
        texts.append(core::GetLangText(id));
    return texts;
}

}  // namespace

OptionWord OptionListField(int index)
{
    // A table position is the list index, not the word's number: index 4 is Opt20 and index 18 is
    // Opt5. Its 19 entries leave 19..23 to the range check below.
    static constexpr OptionWord kFields[] = {
        &OptionDataType::Opt0,  &OptionDataType::Opt1,  nullptr,                &OptionDataType::Opt3,
        &OptionDataType::Opt20, &OptionDataType::Opt4,  &OptionDataType::Opt21,  &OptionDataType::Opt6,
        &OptionDataType::Opt7,  &OptionDataType::Opt8,  &OptionDataType::Opt9,   &OptionDataType::Opt10,
        &OptionDataType::Opt11, &OptionDataType::Opt22, &OptionDataType::Opt12,  &OptionDataType::Opt14,
        &OptionDataType::Opt18, &OptionDataType::Opt19, &OptionDataType::Opt5,
    };
    return index >= 0 && index < int(std::size(kFields)) ? kFields[index] : nullptr;
}

OptionWord OptionCheckField(int index)
{
    static constexpr OptionWord kFields[kOptionCheckCount] = {
        &OptionDataType::FunctionOperation, &OptionDataType::InnerFunctionOperation, &OptionDataType::InitKeys,
        &OptionDataType::TailElimination};
    return index >= 0 && index < kOptionCheckCount ? kFields[index] : nullptr;
}

QStringList OptionListItems(int index)
{
    switch (index) {
    case 0: return LangTexts({1750, 1751, 1752});
    case 1: return LangTexts({1753, 1754});
    case 3: return DecimalItems(0, 20);
    case 4: return DecimalItems(0, 25);
    case 5: return LangTexts({1747, 1748, 1749});
    case 6: return LangTexts({1790, 1791, 1792});
    case 7: return {QStringLiteral("0s"), QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"),
                    QStringLiteral("Always")};
    case 8: return DecimalItems(1, 32);
    case 9: return {QStringLiteral("1750Hz"), QStringLiteral("2100Hz"), QStringLiteral("1000Hz"),
                    QStringLiteral("1450Hz")};
    // Item 0 is a single language text; items 1..30 each show their number followed by the unit
    // text, so item n shows n.
    case 10: {
        QStringList items = LangTexts({1755});
        const QString unit = core::GetLangText(1782);
        for (int n = 1; n <= 30; ++n)
            items.append(QString::number(n) + unit);
        return items;
    }
    case 11: return LangTexts({1755, 1768, 1769, 1770});
    case 12: return LangTexts({1761, 1762});
    case 13: return LangTexts({1755, 1756});
    case 14: return LangTexts({1794, 1795});
    case 15: return {core::GetLangText(1755), QStringLiteral("Repeater"), QStringLiteral("Busy")};
    case 16: return LangTexts({1755, 3010, 3011});
    case 17: return LangTexts({1798, 1799});
    case 18: return LangTexts({1796, 1797});
    // Index 2 also ends here, so the channel list gets no fixed items.
    default: return {};  // the channel list, and 19..23
    }
}

QStringList OptionChannelList()
{
    QStringList items;
    // Entry number entryNo shows as entryNo - 1, so entry 1 shows "0" and entry CHNoPB shows "PB";
    // the loop stops before any later entry.
    for (int16_t entryNo = 1; entryNo <= core::CHNoPB; ++entryNo) {
        if (core::IsCHUsed(entryNo))
            items.append(OptionChannelText(int16_t(entryNo - 1)));
    }
    // An empty list still offers "0", which OptionChannelValue stores as 0.
    if (items.isEmpty())
        items.append(QStringLiteral("0"));
    return items;
}

QString OptionChannelText(int16_t value)
{
    if (value == kPAValue)
        return QStringLiteral("PA");
    if (value == kPBValue)
        return QStringLiteral("PB");
    return QString::number(value);
}

int16_t OptionChannelValue(const QString& item)
{
    if (item == QLatin1String("PA"))
        return kPAValue;
    if (item == QLatin1String("PB"))
        return kPBValue;
    // Any text other than "PA" and "PB" is read as a number, with 0 as its default.
    return int16_t(core::TextToLongDef(item, 0));
}

int ShownCheckValue(int16_t word)
{
    return word >= 0 && word <= 2 ? word : 0;
}

PowerOnBoxes SplitPowerOnText(const QString& field)
{
    // Truncation is on, so the text is exactly kPowerOnTextWidth characters long: "AB" becomes
    // "AB" and five spaces, giving boxes "A", "B" and five empty ones.
    const QString text = core::TrimFixStr(field).leftJustified(core::kPowerOnTextWidth, QLatin1Char(' '), true);
    PowerOnBoxes boxes;
    for (int i = 0; i < core::kPowerOnTextWidth; ++i)
        boxes[size_t(i)] = text.at(i) == QLatin1Char(' ') ? QString() : QString(text.at(i));
    return boxes;
}

QString JoinPowerOnText(const PowerOnBoxes& boxes)
{
    QString text;
    // Only the first character of each box counts, so the result has one character per box.
    for (const QString& box : boxes)
        text += box.isEmpty() ? QStringLiteral(" ") : box.left(1);
    return text;
}

QString PowerOnPassWordField(const QString& typed)
{
    const int width = core::kPowerOnPassWordWidth;
    // Input at or over the width is cut to it. Shorter input gets the NUL and then spaces: with a
    // width of six, "123" gives "123", NUL and two spaces.
    if (typed.size() >= width)
        return typed.left(width);
    return (typed + QChar(0)).leftJustified(width, QLatin1Char(' '));
}

}  // namespace zv::ui
