/*
 * Turns the property values of a fluid phase or of halite into display texts. Kelvin temperatures
 * become °C, and specific enthalpy and heat capacity are divided by 1000. Cells whose value the
 * row flags as invalid stay empty or show kNoValue. massPercentText converts a NaCl mole fraction
 * into a mass percent for a label that updates while the user types.
 */
#include "windows/molar_volume/phase_property_text.h"

#include "app/kit/number_text.h"
#include "model/water/water.h"

#include <cmath>

namespace {

constexpr double kCelsiusZero = 273.15;  // K

}  // namespace

QString massPercentText(double x)
{
    // The negated range test means NaN, as well as any value below 0 or above 1, gives an empty
    // string instead of a percent.
    if (!(x >= 0.0 && x <= 1.0)) return {};
    // a is the NaCl mass per mole of mixture and M adds the water share, so x = 0 gives 0 % and x
    // = 1 gives 100 %.
    const double a = MolarMassNaCl * x;
    const double M = a + MolarMassH2O * (1.0 - x);
    const double w = 100.0 * (a / M);
    return QStringLiteral("w(NaCl) = ") + kit::formatNumber(w) + QStringLiteral(" %");
}

QString densityEquationText(int equation)
{
    switch (equation) {
    case DensityEquation::Eq17: return QStringLiteral("Eq. 17");
    case DensityEquation::Eq18: return QStringLiteral("Eq. 18");
    // Any other equation value, including unknown ones, is labelled as the range Eq. 7-16.
    default: return QStringLiteral("Eq. 7-16");
    }
}

PhasePropertyTexts phasePropertyTexts(const PhasePropertyRow& row)
{
    const auto number = [](double value) { return kit::formatNumber(value); };
    const auto enthalpyCell = [&row, &number](double value) { return row.enthalpyValid ? number(value) : kNoValue; };
    PhasePropertyTexts texts;
    texts.x = number(row.x);
    // The mass percent stays empty for a zero composition or a non-positive molar mass, so pure
    // water shows no w cell.
    if (row.x > 0.0 && row.M > 0.0) texts.w = number(row.w);
    texts.Tv = number(row.Tv - kCelsiusZero);
    if (row.volumeValid) {
        texts.V = number(row.V);
        texts.density = number(row.density);
    }
    texts.equation = densityEquationText(row.equation);
    texts.Th = number(row.Th - kCelsiusZero);
    // All four enthalpy and heat capacity cells share one validity flag. hs and cps are divided by
    // 1000 before formatting, so 2500 is shown as 2.5.
    texts.Hm = enthalpyCell(row.Hm);
    texts.hs = enthalpyCell(row.hs / 1000.0);
    texts.Cpm = enthalpyCell(row.Cpm);
    texts.cps = enthalpyCell(row.cps / 1000.0);
    return texts;
}

HalitePropertyTexts halitePropertyTexts(const HalitePropertyRow& row)
{
    HalitePropertyTexts texts;
    texts.x = kit::formatNumber(row.x);
    texts.w = kit::formatNumber(row.w);
    texts.Vs = kit::formatNumber(row.Vs);
    // Unlike the fluid row, only the density depends on a flag here; molar volume, enthalpies and
    // heat capacities are always written.
    if (row.volumeValid) texts.density = kit::formatNumber(row.density);
    texts.Hm = kit::formatNumber(row.Hm);
    texts.hs = kit::formatNumber(row.hs / 1000.0);
    texts.Cpm = kit::formatNumber(row.Cpm);
    texts.cps = kit::formatNumber(row.cps / 1000.0);
    return texts;
}
