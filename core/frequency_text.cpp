/*
 * Converts channel frequencies between the nine-digit stored form, in 10 Hz units, and the MHz
 * texts the user edits and sees. FreTextToData parses through TextToTenHz and pads the result to
 * nine digits. FreDataToText and FreDataToShow read the stored digits back through StoredToTenHz
 * and format them with three or one whole digits. A damaged field makes either reader show the
 * not-numeric message.
 */
#include "core/frequency_text.h"

#include "core/band.h"
#include "core/frequency_units.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "platform/msgbox.h"

#include <algorithm>
#include <optional>

namespace zv::core {

namespace {

// Nine digits of 10 Hz units: 999999999 is 9999.99999 MHz, the largest value a field can hold.
constexpr int kStoredWidth = 9;
constexpr TenHz kStoredMax = 999'999'999;
constexpr int kStoredWholeDigits = 4;

bool IsEmptyData(const QString& data)
{
    // The empty-RX marker counts as empty, just like the empty text.
    return data.isEmpty() || data == QLatin1String(kEmptyFreData);
}

// A stored field holds digits only: the first four are the whole MHz, the rest the fraction.
// A sign, blanks or an exponent mean the field is damaged.
std::optional<TenHz> StoredToTenHz(const QString& data)
{
    const bool digitsOnly = std::all_of(data.begin(), data.end(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (data.isEmpty() || !digitsOnly)
        return std::nullopt;
    const QStringView view(data);
    // For "014500625" this splits into whole "0145" and fraction "00625", giving 14500625; a short
    // field such as "12" gives whole "12" and an empty fraction.
    return DecimalDigitsToTenHz(view.left(kStoredWholeDigits), view.mid(std::min<qsizetype>(kStoredWholeDigits, data.size())));
}

void ShowNotNumeric()
{
    platform::MsgBox(MsgNotNumeric[LangIndex], platform::vbOKOnly);
}

}  // namespace

QString FreTextToData(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // A text that is not a number counts as 0, and the clamp keeps the value in range: "-5" gives
    // "000000000" and "12345" (1234500000) gives "999999999".
    const TenHz value = std::clamp<TenHz>(TextToTenHz(text).value_or(0), 0, kStoredMax);
    return QString::number(value).rightJustified(kStoredWidth, QLatin1Char('0'));
}

QString FreDataToText(const QString& data)
{
    if (IsEmptyData(data))
        return QString();
    if (const auto value = StoredToTenHz(data))
        return FormatTenHz(*value, 3);
    ShowNotNumeric();
    return FormatTenHzPlain(MhzToTenHz(RxFreLow));
}

QString FreDataToShow(const QString& data)
{
    // An empty offset shows as zero rather than blank, unlike an empty frequency in FreDataToText.
    if (IsEmptyData(data))
        return FormatTenHz(0, 1);
    if (const auto value = StoredToTenHz(data))
        return FormatTenHz(*value, 1);
    ShowNotNumeric();
    return FormatTenHz(0, 1);
}

}  // namespace zv::core
