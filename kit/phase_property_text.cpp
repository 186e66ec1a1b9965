/*
 * Turns phase property rows into the cell texts of property columns, and builds the outside-model
 * and heat-capacity warnings shown beneath them. phasePropertyTexts chooses between a number and
 * kNoValue cell by cell, using isAboveAbsoluteZero, hasPhaseVolume and lacksHeatCapacity;
 * halitePropertyTexts gates only volume and density, on volumeValid. The warnings are fixed
 * strings compared by value, so isOutsideModelWarning and withoutHeatCapacityWarning recognise
 * exactly the texts that the builders produce. The pressure warning takes precedence over the
 * scaled-temperature ones, and the heat-capacity warning is appended after a label line break and
 * can be removed again.
 */
#include "kit/phase_property_text.h"

#include "kit/number_text.h"
#include "model/h2o_nacl/h2o_nacl.h"

#include <cmath>

namespace kit {

QString massPercentText(double x)
{
    // Written as a negated range test so that a NaN composition also returns an empty text.
    if (!(x >= 0.0 && x <= 1.0)) return {};
    // The quotient scaled to percent: MassPercentNaCl scales first and can differ in the last bit.
    const double w = 100.0 * (MolarMassNaCl * x / MeanMolarMass(x));
    return QStringLiteral("w(NaCl) = ") + formatNumber(w) + QStringLiteral(" %");
}

QString densityEquationText(int equation)
{
    switch (equation) {
    case DensityEquation::Eq17: return QStringLiteral("Eq. 17");
    case DensityEquation::Eq18: return QStringLiteral("Eq. 18");
    // Any equation value other than Eq17 and Eq18 is named by the general equations.
    default: return QStringLiteral("Eq. 7-16");
    }
}

PhasePropertyTexts phasePropertyTexts(const PhasePropertyRow& row)
{
    const auto number = [](double value) { return formatNumber(value); };
    // Enthalpy and heat-capacity cells show kNoValue where the row has no enthalpy, rather than
    // the zero-based numbers.
    const auto enthalpyCell = [&row, &number](double value) { return row.enthalpyValid ? number(value) : kNoValue; };
    PhasePropertyTexts texts;
    texts.x = number(row.x);
    // Otherwise w stays empty, so no mass percent is shown for a zero or negative x or M.
    if (row.x > 0.0 && row.M > 0.0) texts.w = number(row.w);
    const auto scaledTemperatureCell = [&number](double Ts) {
        return isAboveAbsoluteZero(Ts) ? number(Ts - kCelsiusZero) : kNoValue;
    };
    texts.Tv = scaledTemperatureCell(row.Tv);
    // An unresolved pressure overrides volumeValid; where the pressure is resolved but volumeValid
    // is false, V and density stay empty rather than kNoValue.
    if (!row.pressureResolved) {
        texts.V = kNoValue;
        texts.density = kNoValue;
    } else if (row.volumeValid) {
        const bool ofThePhase = hasPhaseVolume(row);
        texts.V = ofThePhase ? number(row.V) : kNoValue;
        // No density beside a volume that shows as no number.
        texts.density = ofThePhase && texts.V != kNoValue ? number(row.density) : kNoValue;
    }
    texts.equation = densityEquationText(row.equation);
    texts.Th = scaledTemperatureCell(row.Th);
    texts.Hm = enthalpyCell(row.Hm);
    // hs is divided by 1000 to give the J/g of the cell; cps below is scaled the same way.
    texts.hs = enthalpyCell(row.hs / 1000.0);
    const bool heatCapacity = !lacksHeatCapacity(row);
    // A row lacking heat capacity still has an enthalpy, so its Hm and hs cells stay numbers while
    // both heat-capacity cells read kNoValue.
    texts.Cpm = heatCapacity ? enthalpyCell(row.Cpm) : kNoValue;
    texts.cps = heatCapacity ? enthalpyCell(row.cps / 1000.0) : kNoValue;
    return texts;
}

HalitePropertyTexts halitePropertyTexts(const HalitePropertyRow& row)
{
    HalitePropertyTexts texts;
    texts.x = formatNumber(row.x);
    texts.w = formatNumber(row.w);
    texts.Vs = row.volumeValid ? formatNumber(row.Vs) : kNoValue;
    // Without a valid volume, density stays empty while Vs reads kNoValue.
    if (row.volumeValid) texts.density = formatNumber(row.density);
    texts.Hm = formatNumber(row.Hm);
    texts.hs = formatNumber(row.hs / 1000.0);
    texts.Cpm = formatNumber(row.Cpm);
    texts.cps = formatNumber(row.cps / 1000.0);
    return texts;
}

namespace {

const QString kVolumeScaledTemperatureNone =
    QStringLiteral("Conditions outside the model: scaled temperature Tmod. (Vm) at or below 0 K");
const QString kEnthalpyScaledTemperatureNone =
    QStringLiteral("Conditions outside the model: scaled temperature Tmod. (H) at or below 0 K");
const QString kBothScaledTemperaturesNone =
    QStringLiteral("Conditions outside the model: scaled temperatures Tmod. (Vm) and Tmod. (H) at or below 0 K");
const QString kHeatCapacityNone = QStringLiteral("Conditions outside the model: no heat capacity of the phase");
// The line break of a label's text (drawn as one, kept as set).
constexpr QChar kLineBreak = u'\r';

}  // namespace

QString scaledTemperatureWarning(bool volumeScaledNone, bool enthalpyScaledNone)
{
    // Both flags are tested first, so the combined text wins over either single warning.
    if (volumeScaledNone && enthalpyScaledNone) return kBothScaledTemperaturesNone;
    if (volumeScaledNone) return kVolumeScaledTemperatureNone;
    if (enthalpyScaledNone) return kEnthalpyScaledTemperatureNone;
    return {};
}

QString scaledTemperatureWarning(std::initializer_list<const PhasePropertyRow*> shownRows)
{
    bool volumeScaledNone = false, enthalpyScaledNone = false;
    // Flags accumulate over every non-null row: one row at or below 0 K in Tv is enough for the
    // volume warning.
    for (const PhasePropertyRow* row : shownRows) {
        if (!row) continue;
        volumeScaledNone = volumeScaledNone || !isAboveAbsoluteZero(row->Tv);
        enthalpyScaledNone = enthalpyScaledNone || !isAboveAbsoluteZero(row->Th);
    }
    return scaledTemperatureWarning(volumeScaledNone, enthalpyScaledNone);
}

QString unresolvedPressureWarning()
{
    // Built from kLowestResolvedPressure on each call, so the comparison in isOutsideModelWarning
    // matches the text a window shows.
    return QStringLiteral("Conditions outside the model: pressure below ") + formatNumber(kLowestResolvedPressure) +
           QStringLiteral(" MPa");
}

QString outsideModelWarning(std::initializer_list<const PhasePropertyRow*> shownRows)
{
    // The first row with an unresolved pressure decides, and the scaled-temperature test is
    // skipped.
    for (const PhasePropertyRow* row : shownRows)
        if (row && !row->pressureResolved) return unresolvedPressureWarning();
    return scaledTemperatureWarning(shownRows);
}

bool isOutsideModelWarning(const QString& text)
{
    return text == unresolvedPressureWarning() || isScaledTemperatureWarning(text);
}

bool lacksHeatCapacity(const PhasePropertyRow& row)
{
    // The negated test also catches a NaN Cpm; a row without an enthalpy never counts, as its
    // heat-capacity cells already read kNoValue.
    return row.enthalpyValid && !(row.Cpm > 0.0);
}

QString heatCapacityWarning(std::initializer_list<const PhasePropertyRow*> shownRows)
{
    for (const PhasePropertyRow* row : shownRows)
        if (row && lacksHeatCapacity(*row)) return kHeatCapacityNone;
    return {};
}

QString withHeatCapacityWarning(const QString& message, std::initializer_list<const PhasePropertyRow*> shownRows)
{
    const QString warning = heatCapacityWarning(shownRows);
    if (warning.isEmpty()) return message;
    // Example: message "A" gives "A", "\r", then the warning; an empty message gives the warning
    // alone.
    return message.isEmpty() ? warning : message + kLineBreak + warning;
}

QString withoutHeatCapacityWarning(const QString& text)
{
    // Undoes withHeatCapacityWarning: the warning alone becomes empty, "A" plus "\r" plus the
    // warning becomes "A", and any other text is returned unchanged.
    if (text == kHeatCapacityNone) return {};
    const QString added = kLineBreak + kHeatCapacityNone;
    return text.endsWith(added) ? text.chopped(added.size()) : text;
}

bool isScaledTemperatureWarning(const QString& text)
{
    return text == kVolumeScaledTemperatureNone || text == kEnthalpyScaledTemperatureNone ||
           text == kBothScaledTemperaturesNone;
}

}  // namespace kit
