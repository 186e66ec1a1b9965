// The texts of the valid input ranges of the liquid-vapour window, written from the ranges of the
// liquid limb, the dew points and the bubble points of H2O-NaCl.
#include "windows/liquid_vapour/liquid_vapour_limits.h"

#include "kit/number_text.h"
#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <vector>

namespace {

QString number(double value)
{
    return kit::formatNumber(value);
}

// A temperature limit as printed: the number of its digits on the side where the window takes it.
// A limit that a search did not find is 0: it shows as no value, not as -273.15 °C.
QString celsius(const TemperatureLimit& limit)
{
    return limit.T > 0.0 ? number(limit.shownCelsius) : kit::kNoValue;
}

// A pressure that a search did not find is 0: it shows as no value, not as 0 MPa.
QString found(double value)
{
    return value > 0.0 ? number(value) : kit::kNoValue;
}

// A mole fraction above 1, which the critical curve gives beyond its end at 2273.15 K, is no
// composition.
QString composition(double x)
{
    return exceedsPureNaCl(x) ? kit::kNoValue : number(x);
}

// The range texts of a temperature or a composition outside the model say so in place of numbers.
QString temperatureOutsideModel(double T)
{
    return T > kCriticalCurveEndTemperature ? QStringLiteral("At selected T: temperature exceeds limits of model")
                                            : QStringLiteral("At selected T: temperature is below limits of model");
}

// A liquid reaches pure NaCl; a vapour holds some water.
const QString kLiquidBeyondPureNaCl = QStringLiteral("At selected x: x(NaCl) has a maximum value of 1");
const QString kNoVapourComposition = QStringLiteral("At selected x: composition must be below 1");

// A stretch without dew points between two printed temperature limits.
QString noDewPointBetween(const TemperatureLimit& from, const TemperatureLimit& to)
{
    return QStringLiteral(" (no dew point between ") + celsius(from) + QStringLiteral(" and ") + celsius(to) +
           QStringLiteral(" \u00B0C)");
}

}  // namespace

bool standsForPrinted(double typed, double value)
{
    return kit::printsAs(typed, value);
}

LimitTexts temperaturePressureLimits(double T, double P)
{
    LimitTexts texts;
    const Interval bounds = liquidLimbBounds(T);
    if (!withinModelTemperatures(T)) {
        texts.first = temperatureOutsideModel(T);
    } else if (T < kHaarCriticalTemperature) {
        texts.first = QStringLiteral("At selected T: pressure cannot exceed ") + found(bounds.hi) +
                      QStringLiteral(" MPa (LV curve pure H2O), minimum pressure is ") + number(bounds.lo) +
                      QStringLiteral(" MPa (SLV curve).");
    } else if (T <= kNaClTriplePoint) {
        texts.first = QStringLiteral("At selected T: pressure cannot exceed ") + number(bounds.hi) +
                      QStringLiteral(" MPa (critical point), minimum pressure is ") + number(bounds.lo) +
                      QStringLiteral(" MPa (SLV curve). x(NaCl) critical point is ") +
                      composition(Critical_Composition(T));
    } else {
        // Near the end of the critical curve the limb gives a liquid richer than pure NaCl over a
        // stretch of its pressures: the window lists no liquid there.
        texts.first = QStringLiteral("At selected T: pressure cannot exceed ") + number(bounds.hi) +
                      QStringLiteral(" MPa (critical point), minimum pressure is ") + number(bounds.lo) +
                      QStringLiteral(" MPa (LV curve pure NaCl)");
        const std::vector<PressureGap> gaps = liquidPressureGaps(T, standsForPrinted);
        for (std::size_t i = 0; i < gaps.size(); ++i)
            texts.first += (i == 0 ? QStringLiteral(", except between ") : QStringLiteral(" and between ")) +
                           number(gaps[i].from) + QStringLiteral(" and ") + number(gaps[i].to) +
                           QStringLiteral(" MPa");
        texts.first += QStringLiteral(". Critical point x(NaCl) is ") + composition(Critical_Composition(T));
    }

    const IsobarTemperatures isobar = isobarTemperatures(P, standsForPrinted);
    texts.second = QStringLiteral("At selected P: minimum temperature is ") +
                   (isobar.minimumBeyondCriticalCurve ? QStringLiteral("> ") : QString()) + celsius(isobar.minimum) +
                   QStringLiteral(" \u00B0C");
    // Near the end of the critical curve the limb gives a liquid richer than pure NaCl over a
    // stretch of its temperatures, up to the end temperature of the model or back below pure NaCl:
    // the window lists no liquid there.
    const std::vector<TemperatureGap> gaps = liquidTemperatureGaps(P, standsForPrinted);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        texts.second += i == 0 ? QStringLiteral(", except ") : QStringLiteral(" and ");
        texts.second += gaps[i].to.T > 0.0 ? QStringLiteral("between ") + celsius(gaps[i].from) +
                                                 QStringLiteral(" and ") + celsius(gaps[i].to)
                                           : QStringLiteral("above ") + celsius(gaps[i].from);
        texts.second += QStringLiteral(" \u00B0C");
    }
    texts.second += QStringLiteral(". ");
    if (isobar.crossesSlvCurve) {
        texts.second += QStringLiteral("Intersection with SLV curve at ") + celsius(isobar.slvHigh) +
                        QStringLiteral(" \u00B0C ");
        if (isobar.slvLow.T > 0.0)
            texts.second += QStringLiteral("and ") + celsius(isobar.slvLow) + QStringLiteral(" \u00B0C. ");
    }
    if (isobar.boilsAsLiquidNaCl)
        texts.second += QStringLiteral(" Maximum temperature is ") + celsius(isobar.maximum) +
                        QStringLiteral(" \u00B0C (LV curve pure NaCl).");
    return texts;
}

LimitTexts temperatureLiquidLimits(double T, double x)
{
    LimitTexts texts;
    const Interval bounds = liquidLimbBounds(T);
    if (!withinModelTemperatures(T)) {
        texts.first = temperatureOutsideModel(T);
    } else if (T < kSlvLowestTemperature) {
        // Below the peritectic point the bubble-point range of no liquid begins: the SLV liquid alone
        // is taken, at its SLV pressure.
        texts.first = QStringLiteral("At selected T: composition liquid can only be ") +
                      number(SLV_Comp(FluidPhase::Liquid, T)) +
                      QStringLiteral(" (SLV liquid), corresponding to pressure ") + number(bounds.lo) +
                      QStringLiteral(" MPa");
    } else if (T < kHaarCriticalTemperature) {
        texts.first = QStringLiteral("At selected T: composition liquid can vary between 0 and ") +
                      number(SLV_Comp(FluidPhase::Liquid, T)) +
                      QStringLiteral(" , corresponding to pressure limits ") + number(bounds.lo) +
                      QStringLiteral(" to ") + found(bounds.hi) + QStringLiteral(" MPa");
    } else if (T <= kNaClTriplePoint) {
        texts.first = QStringLiteral("At selected T: composition liquid can vary between ") +
                      number(SLV_Comp(FluidPhase::Liquid, T)) + QStringLiteral(" and ") +
                      composition(Critical_Composition(T)) + QStringLiteral(" , corresponding to pressure limits ") +
                      number(bounds.lo) + QStringLiteral(" to ") + number(bounds.hi) + QStringLiteral(" MPa");
    } else {
        // From the critical point (x critical, Pc) to pure liquid NaCl (x = 1, its boiling pressure).
        texts.first = QStringLiteral("At selected T: composition liquid can vary between ") +
                      composition(Critical_Composition(T)) +
                      QStringLiteral(" and 1 , corresponding to pressure limits ") + number(bounds.hi) +
                      QStringLiteral(" to ") + number(bounds.lo) + QStringLiteral(" MPa");
    }

    if (exceedsPureNaCl(x)) {
        texts.second = kLiquidBeyondPureNaCl;
        return texts;
    }
    const LiquidTemperatures liquid = liquidTemperatures(x, standsForPrinted);
    if (x > kCriticalCurveEndComposition) {
        texts.second = QStringLiteral("At selected x: maximum temperature exceeds limits of model. Minimum temperature "
                                      "is defined by the liquidus (") +
                       celsius(liquid.minimum) + QStringLiteral(" \u02DAC at SLV)");
    } else {
        texts.second = QStringLiteral("At selected x: maximum temperature is ") + celsius(liquid.maximum) +
                       QStringLiteral(" \u00B0C.");
        // A liquid poorer than the peritectic liquid has its bubble points from the peritectic
        // point on, unless it prints as the SLV liquid below it.
        if (x > kSlvLowestLiquidComposition || liquid.minimum.T < kSlvLowestTemperature) {
            texts.second += QStringLiteral(" Minimum temperature is defined by the liquidus (") +
                            celsius(liquid.minimum) + QStringLiteral(" \u00B0C at SLV");
            if (liquid.hasPeritecticGap)
                texts.second += QStringLiteral("; no bubble point between ") + celsius(liquid.gapFrom) +
                                QStringLiteral(" and ") + celsius(liquid.gapTo) + QStringLiteral(" \u00B0C");
            texts.second += QStringLiteral(")");
        } else {
            texts.second += QStringLiteral(" Minimum temperature is ") + celsius(liquid.minimum) +
                            QStringLiteral(" \u00B0C (peritectic point)");
        }
    }
    return texts;
}

LimitTexts temperatureVapourLimits(double T, double x)
{
    LimitTexts texts;
    // The compositions are sought only at a temperature of the model.
    const VapourCompositions range =
        withinModelTemperatures(T) ? vapourCompositions(T, standsForPrinted, nearestShown) : VapourCompositions{};
    if (!withinModelTemperatures(T)) {
        texts.first = temperatureOutsideModel(T);
    } else if (T < kHaarCriticalTemperature) {
        texts.first = QStringLiteral("At selected T: composition vapour can vary between 0 and ") +
                      number(range.upper.shown) + QStringLiteral(" , corresponding to pressure limits ") +
                      number(range.pressures.lo) + QStringLiteral(" to ") + found(range.pressures.hi) +
                      QStringLiteral(" MPa");
    } else if (T <= kNaClTriplePoint) {
        texts.first = QStringLiteral("At selected T: composition vapour can vary between ") +
                      number(range.lower.shown) + QStringLiteral(" and ") + composition(range.upper.shown) +
                      QStringLiteral(" , corresponding to pressure limits ") + number(range.pressures.lo) +
                      QStringLiteral(" to ") + number(range.pressures.hi) + QStringLiteral(" MPa");
    } else if (range.none) {
        texts.first = QStringLiteral("At selected T: no vapour has a dew point at this temperature");
    } else {
        // Above the NaCl triple point the vapour reaches down to the dew-curve maximum.
        texts.first = QStringLiteral("At selected T: composition vapour can vary between ") +
                      number(range.lower.shown) + QStringLiteral(" and 1 ");
    }

    if (!isVapourComposition(x)) {
        texts.second = kNoVapourComposition;
        return texts;
    }
    const VapourTemperatures vapour = vapourTemperatures(x, standsForPrinted, nearestShown);
    if (vapour.beyondCriticalCurve) {
        texts.second = QStringLiteral("At selected x: maximum temperature = ") + celsius(vapour.maximum) +
                       QStringLiteral(" \u00B0C. Minimum temperature is defined by the vapourus (") +
                       celsius(vapour.minimum) + QStringLiteral(" \u00B0C at SLV)");
        return texts;
    }
    texts.second = QStringLiteral("At selected x: minimum temperature is ") +
                   (vapour.minimumBelowZeroCelsius ? QStringLiteral("below 0 \u00B0C")
                                                   : celsius(vapour.minimum) + QStringLiteral(" \u00B0C"));
    if (vapour.hasLowGap) texts.second += noDewPointBetween(vapour.lowGapFrom, vapour.lowGapTo);
    texts.second += QStringLiteral(", maximum temperature = ") + celsius(vapour.maximum) + QStringLiteral(" \u00B0C");
    if (vapour.hasHighGap) texts.second += noDewPointBetween(vapour.highGapFrom, vapour.highGapTo);
    if (vapour.hasSvWindow)
        texts.second += QStringLiteral(" . SV-temperature window between ") + celsius(vapour.svLow) +
                        QStringLiteral(" and ") + celsius(vapour.svHigh) + QStringLiteral(" \u00B0C");
    return texts;
}

LimitTexts pressureLiquidLimits(double P, double x)
{
    LimitTexts texts;
    // The bubble pressure at the lowest temperature of the liquid: its SLV pressure, or above it for
    // a liquid poorer than the SLV liquid at the peritectic point.
    const double slvT = bubbleTemperatureRange(x).lo;
    // The pressures are sought only for a liquid up to pure NaCl.
    const LiquidPressures pressures = exceedsPureNaCl(x) ? LiquidPressures{} : liquidPressures(x, standsForPrinted);
    const QString slvP = slvT > 0.0 ? number(pressures.lower) : kit::kNoValue;
    if (exceedsPureNaCl(x)) {
        texts.first = kLiquidBeyondPureNaCl;
    } else if (x <= kCriticalCurveEndComposition) {
        const QString criticalP = criticalTemperatureOf(x) > 0.0 ? number(pressures.upper) : kit::kNoValue;
        texts.first = QStringLiteral("At selected x: pressure must vary between the limits ") + slvP +
                      QStringLiteral(" and ") + criticalP + QStringLiteral(" MPa");
    } else if (slvT > 0.0) {
        // The bubble-point curve ends at the end temperature of the model; a liquid close to pure
        // NaCl leaves it and comes back, with no bubble point at the pressures in between.
        texts.first = QStringLiteral("At selected x: pressure must vary between the limits ") + slvP +
                      QStringLiteral(" and ");
        if (pressures.gapTo > 0.0)
            texts.first += number(pressures.gapFrom) + QStringLiteral(" MPa or ") + number(pressures.gapTo) +
                           QStringLiteral(" and ");
        texts.first += number(pressures.upper) + QStringLiteral(" MPa");
    } else {
        texts.first = QStringLiteral("At selected x: pressure must exceed ") + slvP + QStringLiteral(" MPa");
    }

    // The compositions with a bubble point at P: one stretch from no NaCl to pure NaCl is no
    // limitation, one up to pure NaCl a least composition; otherwise the stretches are named.
    const std::vector<CompositionStretch> stretches = isobarCompositions(P, standsForPrinted);
    if (stretches.empty()) {
        texts.second = QStringLiteral("At selected P: no liquid has a bubble point at this pressure");
    } else if (stretches.size() == 1 && stretches[0].to == 1.0) {
        texts.second = stretches[0].from > 0.0
                           ? QStringLiteral("At selected P: x(NaCl) must exceed ") + number(stretches[0].from)
                           : QStringLiteral("At selected P: no limitations on composition");
    } else {
        texts.second = QStringLiteral("At selected P: x(NaCl) must vary between the limits ");
        for (std::size_t i = 0; i < stretches.size(); ++i)
            texts.second += (i > 0 ? QStringLiteral(" or ") : QString()) + number(stretches[i].from) +
                            QStringLiteral(" and ") + number(stretches[i].to);
    }
    return texts;
}
