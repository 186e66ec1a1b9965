#include "kit/number_text.h"

#include "model/water/water.h"
#include "procedures/shown_digits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kit {

QString formatNumber(double value)
{
    // A result that is not a finite number (an overflowing correlation, 0/0) is no value.
    if (!std::isfinite(value)) return kNoValue;
    if (value == 0.0) return QStringLiteral("0");  // also -0.0
    // %.8g: the shown digits, trailing zeros dropped, exponent outside [1e-4, 1e8).
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kShownDigits).ptr;
    std::string text(buffer, end);
    // The exponent without its leading zeros: "e-05" -> "e-5".
    if (const auto e = text.find('e'); e != std::string::npos) {
        std::size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool printsAs(double value, double limit, Printed printed)
{
    if (!std::isfinite(value) || !std::isfinite(limit)) return false;
    switch (printed) {
    case Printed::Number: return formatNumber(value) == formatNumber(limit);
    case Printed::Celsius: return formatNumber(value - kCelsiusZero) == formatNumber(limit - kCelsiusZero);
    case Printed::CelsiusHundredths:
        return formatHundredths(value - kCelsiusZero) == formatHundredths(limit - kCelsiusZero);
    }
    return false;
}

QString formatHundredths(double value)
{
    if (!std::isfinite(value)) return kNoValue;
    QString text = QString::number(value, 'f', 2);  // "C" formatting: "." whatever the locale
    if (text == QLatin1String("-0.00")) text.remove(0, 1);
    return text;
}

namespace {

// Reads the number at the start of `text` (after blanks) and tells where it ends. A blank is white
// space of any kind (QChar::isSpace): text pasted from a spreadsheet cell ends in a line end, text
// copied from a web page may hold no-break spaces. NaN where the text does not begin with a number
// or the number lies beyond the range of a double (a subnormal number such as 1e-320 is within it).
double readNumberAt(QStringView text, qsizetype& i)
{
    const qsizetype n = text.size();
    i = 0;
    while (i < n && text[i].isSpace()) ++i;

    std::string number;
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    auto takeDigits = [&] {
        qsizetype taken = 0;
        for (; isDigit(i); ++i, ++taken) number.push_back(char(text[i].unicode()));
        return taken;
    };
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') number.push_back('-');
        ++i;
    }
    qsizetype mantissaDigits = takeDigits();
    if (i < n && text[i] == u'.') {
        number.push_back('.');
        ++i;
        mantissaDigits += takeDigits();
    }
    constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    if (mantissaDigits == 0) return kNoNumber;
    // An exponent counts only when at least one digit follows "e", "e+" or "e-".
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        if (k < n && (text[k] == u'+' || text[k] == u'-')) ++k;
        if (isDigit(k)) {
            number.push_back('e');
            if (text[i + 1] == u'-') number.push_back('-');
            i = k;
            takeDigits();
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return kNoNumber;
    return value;
}

}  // namespace

double readNumber(QStringView text)
{
    qsizetype end = 0;
    const double value = readNumberAt(text, end);
    while (end < text.size() && text[end].isSpace()) ++end;
    return end == text.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

double readLeadingNumber(QStringView text)
{
    qsizetype end = 0;
    return readNumberAt(text, end);
}

}  // namespace kit
