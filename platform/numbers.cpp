/*
 * Reads and writes numbers in the C locale, so "." is the decimal separator on every machine. Val
 * scans loosely for a leading number, while ParseNumber accepts only a text that is one number as
 * a whole. ToInt16 builds on ParseNumber and RoundHalfEven.
 */
#include "platform/numbers.h"

#include <QLocale>
#include <cmath>

namespace zv::platform {

namespace {
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
}  // namespace

double Val(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && IsBlank(text.at(i)))
        ++i;
    // "&H" needs two characters; hex digits are read up to the first non-hex character, and "&H"
    // with no digits gives 0.
    if (i + 1 < n && text.at(i) == QLatin1Char('&') && text.at(i + 1).toUpper() == QLatin1Char('H')) {
        qint64 v = 0;
        bool any = false;
        for (i += 2; i < n; ++i) {
            const int d = QString(text.at(i)).toInt(&any, 16);
            if (!any)
                break;
            v = v * 16 + d;
        }
        return double(v);
    }
    QString number;
    // Collects digits and skips blanks among them, so "1 2" reads as 12; returns whether any digit
    // was seen.
    auto digitsAt = [&](int& at) {
        bool any = false;
        while (at < n && (text.at(at).isDigit() || IsBlank(text.at(at)))) {
            if (text.at(at).isDigit()) {
                number += text.at(at);
                any = true;
            }
            ++at;
        }
        return any;
    };
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    bool any = digitsAt(i);
    if (i < n && text.at(i) == QLatin1Char('.')) {
        number += QLatin1Char('.');
        ++i;
        // Digits on either side of the point count, so "-.5" and "5." both read as numbers while
        // "." alone gives 0.
        any = digitsAt(i) || any;
    }
    if (!any)
        return 0.0;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+')))
            exponent += text.at(j++);
        const int before = exponent.size();
        while (j < n && text.at(j).isDigit())
            exponent += text.at(j++);
        // The exponent is kept only when it has at least one digit: "1.5e3x" gives 1500, "2e"
        // gives 2.
        if (exponent.size() > before)
            number += exponent;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    // A text the C locale still rejects, or an infinite result, reads as 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

std::optional<double> ParseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // QLocale::c() rejects group separators only with this option; "1,5" must never read as 15.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double v = c.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool IsNumeric(const QString& text)
{
    return ParseNumber(text).has_value();
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value);  // the default floating-point rounding mode is to nearest, ties to even
}

std::optional<int16_t> ToInt16(const QString& text)
{
    const auto v = ParseNumber(text);
    if (!v)
        return std::nullopt;
    const double r = RoundHalfEven(*v);
    // The range check comes after rounding: "32767.4" gives 32767, but "32767.5" rounds to 32768
    // and gives no value.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return int16_t(r);
}

QString FormatFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

}  // namespace zv::platform
