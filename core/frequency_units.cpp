#include "core/frequency_units.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zv::core {

namespace {

constexpr int kFractionDigits = 5;
// More whole-MHz digits than this exceed kTenHzLimit whatever they are.
constexpr int kMaxWholeDigits = 11;
// Plain decimals up to this many characters are numbers for platform::ParseNumber too.
constexpr qsizetype kShortPlainDecimal = 40;

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool AllDigits(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(), IsAsciiDigit);
}

TenHz Held(TenHz value)
{
    return std::clamp(value, -kTenHzLimit, kTenHzLimit);
}

// "[+-]digits[.digits]" with at least one digit; the parts are views into text.
struct PlainDecimal {
    bool negative = false;
    QStringView whole;
    QStringView fraction;
};

std::optional<PlainDecimal> SplitPlainDecimal(QStringView text)
{
    PlainDecimal out;
    if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
        out.negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    out.whole = dot < 0 ? text : text.left(dot);
    out.fraction = dot < 0 ? QStringView() : text.mid(dot + 1);
    if (out.whole.isEmpty() && out.fraction.isEmpty())
        return std::nullopt;
    if (!AllDigits(out.whole) || !AllDigits(out.fraction))
        return std::nullopt;
    return out;
}

}  // namespace

TenHz DecimalDigitsToTenHz(QStringView whole, QStringView fraction)
{
    while (!whole.isEmpty() && whole.front() == QLatin1Char('0'))
        whole = whole.mid(1);
    if (whole.size() > kMaxWholeDigits)
        return kTenHzLimit;

    TenHz value = 0;
    for (QChar c : whole)
        value = value * 10 + (c.unicode() - '0');
    for (int i = 0; i < kFractionDigits; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i].unicode() - '0' : 0);

    // Half to even on the exact decimal: the digits after the fifth decide.
    if (fraction.size() > kFractionDigits) {
        const int next = fraction[kFractionDigits].unicode() - '0';
        const QStringView rest = fraction.mid(kFractionDigits + 1);
        const bool restNonZero = std::any_of(rest.begin(), rest.end(), [](QChar c) { return c != QLatin1Char('0'); });
        if (next > 5 || (next == 5 && (restNonZero || value % 2 != 0)))
            ++value;
    }
    return Held(value);
}

std::optional<TenHz> TextToTenHz(const QString& text)
{
    const QString trimmed = text.trimmed();
    const auto exact = [](const PlainDecimal& plain) {
        const TenHz size = DecimalDigitsToTenHz(plain.whole, plain.fraction);
        return plain.negative ? -size : size;
    };
    // A plain decimal of this length is always a number: no need to ask the number parser, which
    // costs far more than the digits themselves (every frequency check passes here).
    if (trimmed.size() <= kShortPlainDecimal)
        if (const auto plain = SplitPlainDecimal(trimmed))
            return exact(*plain);
    const std::optional<double> number = platform::ParseNumber(text);
    if (!number)
        return std::nullopt;
    if (const auto plain = SplitPlainDecimal(trimmed))
        return exact(*plain);
    return MhzToTenHz(*number);
}

TenHz MhzToTenHz(double mhz)
{
    if (std::isnan(mhz))
        return 0;
    const double units = platform::RoundHalfEven(mhz * double(kTenHzPerMHz));
    if (units >= double(kTenHzLimit))
        return kTenHzLimit;
    if (units <= -double(kTenHzLimit))
        return -kTenHzLimit;
    return TenHz(units);
}

double TenHzToMhz(TenHz value)
{
    return double(value) / double(kTenHzPerMHz);
}

QString FormatTenHz(TenHz value, int minWholeDigits)
{
    const TenHz size = value < 0 ? -value : value;
    QString text = QString::number(size / kTenHzPerMHz).rightJustified(minWholeDigits, QLatin1Char('0'));
    text += QLatin1Char('.');
    text += QString::number(size % kTenHzPerMHz).rightJustified(kFractionDigits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + text : text;
}

QString FormatTenHzPlain(TenHz value)
{
    QString text = FormatTenHz(value, 1);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

}  // namespace zv::core
