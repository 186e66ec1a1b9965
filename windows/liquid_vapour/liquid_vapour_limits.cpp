// Valid input ranges of the liquid-vapour window: where the liquid limb, the dew points and the
// bubble points of H2O-NaCl exist after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901, bounded by the SLV curve, the critical curve, the boiling curves of water and liquid
// NaCl and the tabulated limits of dilute vapour.
#include "windows/liquid_vapour/liquid_vapour_limits.h"

#include "app/kit/number_text.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "windows/molar_volume/phase_property_text.h"

namespace {

constexpr double kCelsiusZero = 273.15;                  // K
constexpr double kNaClTriplePointPressure = 5e-05;       // MPa
constexpr double kSlvMaximumPressure = 39.014744434;     // MPa, near 867.7825 K
constexpr double kSlvMaximumTemperature = 867.7825;      // K
constexpr double kSlvLowestTemperature = 273.25;         // K, peritectic end of the SLV curve
// Below this pressure the low-temperature branch of the SLV curve lies under 273.25 K; the high
// branch is then sought in the last 2 mK below the NaCl triple point.
constexpr double kSlvLowBranchPressure = 0.000464;       // MPa
constexpr double kSlvHighBranchLowest = 1073.848;        // K
// Above this pressure no critical temperature lies below the end of the critical curve.
constexpr double kHighestCriticalSearchPressure = 230.0;  // MPa
constexpr double kBoilingNaClHighest = 1773.15;           // K, end of the boiling curve of liquid NaCl
constexpr double kSaltSaturatedLiquid = 0.0989956;        // liquid of the SLV curve at 273.25 K

// Dilute vapour: the two ends of the dew-point isopleths meet at 0.000329; the dew-curve maximum is
// tabulated from 1.87e-5 and shown from 0.000187; the SLV vapour has a local minimum and maximum in
// composition, between which three SLV temperatures exist (the SV-temperature window lies between
// the first two).
constexpr double kIsoplethEndsComposition = 0.000329;
constexpr double kDewMaximumTableStart = 1.87e-5;
constexpr double kDewMaximumShownFrom = 0.000187;
constexpr double kSlvVapourMinimum = 1.76283139307e-5;
constexpr double kSlvVapourMaximum = 2.818926860174e-4;
constexpr double kLowestIsoplethComposition = 1e-24;

QString number(double value)
{
    return kit::formatNumber(value);
}

// A temperature or pressure that a search did not find is 0: it shows as no value, not as
// -273.15 °C or 0 MPa.
QString celsius(double T)
{
    return T > 0.0 ? number(T - kCelsiusZero) : kNoValue;
}

QString found(double value)
{
    return value > 0.0 ? number(value) : kNoValue;
}

// A mole fraction above 1, which the critical curve gives beyond its end at 2273.15 K, is no
// composition.
QString composition(double x)
{
    return exceedsPureNaCl(x) ? kNoValue : number(x);
}

}  // namespace

LimitTexts temperaturePressureLimits(double T, double P)
{
    LimitTexts texts;
    const PressureRange bounds = liquidLimbBounds(T);
    if (T < kHaarCriticalTemperature) {
        texts.first = QStringLiteral("At selected T: pressure cannot exceed ") + found(bounds.upper) +
                      QStringLiteral(" MPa (LV curve pure H2O), minimum pressure is ") + number(bounds.lower) +
                      QStringLiteral(" MPa (SLV curve).");
    } else if (T <= kNaClTriplePointTemperature) {
        texts.first = QStringLiteral("At selected T: pressure cannot exceed ") + number(bounds.upper) +
                      QStringLiteral(" MPa (critical point), minimum pressure is ") + number(bounds.lower) +
                      QStringLiteral(" MPa (SLV curve). x(NaCl) critical point is ") +
                      composition(Critical_Composition(T));
    } else {
        texts.first = QStringLiteral("At selected T: pressure cannot exceed ") + number(bounds.upper) +
                      QStringLiteral(" MPa (critical point), minimum pressure is ") + number(bounds.lower) +
                      QStringLiteral(" MPa (LV curve pure NaCl). Critical point x(NaCl) is ") +
                      composition(Critical_Composition(T));
    }

    // The lowest temperature of the limb at P: water boiling, then the critical curve.
    if (P <= kHaarCriticalPressure) {
        texts.second = QStringLiteral("At selected P: minimum temperature is ") + celsius(waterBoilingTemperature(P)) +
                       QStringLiteral(" \u00B0C. ");
    } else if (P < kHighestCriticalSearchPressure) {
        texts.second = QStringLiteral("At selected P: minimum temperature is ") +
                       celsius(Critical_Temperature(CriticalCurveInput::Pressure, P)[0]) + QStringLiteral(" \u00B0C. ");
    } else {
        texts.second = QStringLiteral("At selected P: minimum temperature is > ") +
                       celsius(kCriticalCurveEndTemperature) + QStringLiteral(" \u00B0C. ");
    }
    // Below its maximum pressure the SLV curve crosses the isobar twice, on either side of the
    // maximum; at the lowest pressures only the branch near the NaCl triple point is reached.
    if (P < kSlvMaximumPressure) {
        double lowT = 0.0, highT = 0.0;
        if (kNaClTriplePointPressure <= P && P < kSlvLowBranchPressure) {
            highT = SLV_TemperatureP(P, kSlvHighBranchLowest, kNaClTriplePointTemperature);
        } else {
            lowT = SLV_TemperatureP(P, kSlvLowestTemperature, kSlvMaximumTemperature);
            highT = SLV_TemperatureP(P, kSlvMaximumTemperature, kNaClTriplePointTemperature);
        }
        texts.second += QStringLiteral("Intersection with SLV curve at ") + celsius(highT) + QStringLiteral(" \u00B0C ");
        if (lowT > 0.0) texts.second += QStringLiteral("and ") + celsius(lowT) + QStringLiteral(" \u00B0C. ");
    }
    if (P > kNaClTriplePointPressure && P <= PressureT_pureNaCl(NaClCurve::Boiling, kBoilingNaClHighest)) {
        texts.second += QStringLiteral(" Maximum temperature is ") +
                        celsius(TemperatureP_pureNaCl(NaClCurve::Boiling, P)) +
                        QStringLiteral(" \u00B0C (LV curve pure NaCl).");
    }
    return texts;
}

LimitTexts temperatureLiquidLimits(double T, double x)
{
    LimitTexts texts;
    const PressureRange bounds = liquidLimbBounds(T);
    if (T < kHaarCriticalTemperature) {
        texts.first = QStringLiteral("At selected T: composition liquid can vary between 0 and ") +
                      number(SLV_Comp(FluidPhase::Liquid, T)) +
                      QStringLiteral(" , corresponding to pressure limits ") + number(bounds.lower) +
                      QStringLiteral(" to ") + found(bounds.upper) + QStringLiteral(" MPa");
    } else if (T <= kNaClTriplePointTemperature) {
        texts.first = QStringLiteral("At selected T: composition liquid can vary between ") +
                      number(SLV_Comp(FluidPhase::Liquid, T)) + QStringLiteral(" and ") +
                      composition(Critical_Composition(T)) + QStringLiteral(" , corresponding to pressure limits ") +
                      number(bounds.lower) + QStringLiteral(" to ") + number(bounds.upper) + QStringLiteral(" MPa");
    } else {
        // From the critical point (x critical, Pc) to pure liquid NaCl (x = 1, its boiling pressure).
        texts.first = QStringLiteral("At selected T: composition liquid can vary between ") +
                      composition(Critical_Composition(T)) +
                      QStringLiteral(" and 1 , corresponding to pressure limits ") + number(bounds.upper) +
                      QStringLiteral(" to ") + number(bounds.lower) + QStringLiteral(" MPa");
    }

    if (x > kCriticalCurveEndComposition) {
        texts.second = QStringLiteral("At selected x: maximum temperature exceeds limits of model. Minimum temperature "
                                      "is defined by the liquidus (") +
                       celsius(SLV_TemperatureX(FluidPhase::Liquid, x)[0]) + QStringLiteral(" \u02DAC at SLV)");
    } else {
        texts.second = QStringLiteral("At selected x: maximum temperature is ") + celsius(criticalTemperatureOf(x)) +
                       QStringLiteral(" \u00B0C.");
        if (x > kSaltSaturatedLiquid)
            texts.second += QStringLiteral(" Minimum temperature is defined by the liquidus (") +
                            celsius(SLV_TemperatureX(FluidPhase::Liquid, x)[0]) + QStringLiteral(" \u00B0C at SLV)");
    }
    return texts;
}

LimitTexts temperatureVapourLimits(double T, double x)
{
    LimitTexts texts;
    if (T < kHaarCriticalTemperature) {
        const PressureRange bounds = liquidLimbBounds(T);
        texts.first = QStringLiteral("At selected T: composition vapour can vary between 0 and ") +
                      number(SLV_Comp(FluidPhase::Vapour, T)) + QStringLiteral(" , corresponding to pressure limits ") +
                      number(bounds.lower) + QStringLiteral(" to ") + found(bounds.upper) + QStringLiteral(" MPa");
    } else if (T <= kNaClTriplePointTemperature) {
        const PressureRange bounds = liquidLimbBounds(T);
        texts.first = QStringLiteral("At selected T: composition vapour can vary between ") +
                      number(SLV_Comp(FluidPhase::Vapour, T)) + QStringLiteral(" and ") +
                      composition(Critical_Composition(T)) + QStringLiteral(" , corresponding to pressure limits ") +
                      number(bounds.lower) + QStringLiteral(" to ") + number(bounds.upper) + QStringLiteral(" MPa");
    } else {
        // Above the NaCl triple point the vapour reaches down to the dew-curve maximum.
        const double xc = Critical_Composition(T);
        const double xd = Dew_MAX(MaxCurveLookup::TemperatureToComposition, T);
        texts.first = QStringLiteral("At selected T: composition vapour can vary between ") +
                      composition(xc > xd ? xd : xc) + QStringLiteral(" and 1 ");
    }

    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    if (x > kCriticalCurveEndComposition) {
        texts.second = QStringLiteral("At selected x: maximum temperature exceeds limits of model. Minimum temperature "
                                      "is defined by the vapourus (") +
                       celsius(s[2]) + QStringLiteral(" \u00B0C at SLV)");
        return texts;
    }
    const double Tc = criticalTemperatureOf(x);
    // The dew-point isopleth of x runs from its low-temperature end to its high-temperature end;
    // richer vapours start at the critical or the SLV temperature.
    double dewMaximum = 0.0;
    if (x <= kIsoplethEndsComposition) {
        dewMaximum = Dew_maximumT(x);
        const double dewMinimum = Dew_minimumT(x);
        if (dewMinimum > Tc)
            texts.second = QStringLiteral("At selected x: minimum temperature is ") + celsius(Tc) + QStringLiteral(" \u00B0C");
        else if (x >= kLowestIsoplethComposition)
            texts.second =
                QStringLiteral("At selected x: minimum temperature is ") + celsius(dewMinimum) + QStringLiteral(" \u00B0C");
        else
            texts.second = QStringLiteral("At selected x: minimum temperature is below 0 \u00B0C");
    } else {
        texts.second = QStringLiteral("At selected x: minimum temperature is ") + celsius(s[2] > Tc ? Tc : s[2]) +
                       QStringLiteral(" \u00B0C");
    }
    const double tabulatedMaximum = x >= kDewMaximumTableStart ? Dew_MAX(MaxCurveLookup::CompositionToTemperature, x) : 0.0;
    double maximum = tabulatedMaximum;
    if (x < kSlvVapourMinimum)
        maximum = s[0] > dewMaximum ? s[0] : dewMaximum;
    else if (x < kDewMaximumShownFrom)
        maximum = s[2];
    texts.second += QStringLiteral(", maximum temperature = ") + celsius(maximum) + QStringLiteral(" \u00B0C");
    if (kSlvVapourMinimum <= x && x <= kSlvVapourMaximum)
        texts.second += QStringLiteral(" . SV-temperature window between ") + celsius(s[0]) + QStringLiteral(" and ") +
                        celsius(s[1]) + QStringLiteral(" \u00B0C");
    return texts;
}

LimitTexts pressureLiquidLimits(double P, double x)
{
    LimitTexts texts;
    const double slvT = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    const QString slvP = slvT > 0.0 ? number(SLV_Pressure(slvT)) : kNoValue;
    if (x <= kCriticalCurveEndComposition) {
        const double Tc = criticalTemperatureOf(x);
        texts.first = QStringLiteral("At selected x: pressure must vary between the limits ") + slvP +
                      QStringLiteral(" and ") + (Tc > 0.0 ? number(Critical_Pressure(Tc)) : kNoValue) +
                      QStringLiteral(" MPa");
    } else {
        texts.first = QStringLiteral("At selected x: pressure must exceed ") + slvP + QStringLiteral(" MPa");
    }

    if (P > Critical_Pressure(kCriticalCurveEndTemperature)) {
        texts.second = QStringLiteral("At selected P: minimum composition x(NaCl) is exceeding 0.3325705");
    } else if (P > kHaarCriticalPressure) {
        const double Tp = Critical_Temperature(CriticalCurveInput::Pressure, P)[0];
        texts.second = QStringLiteral("At selected P: x(NaCl) must exceed ") +
                       (Tp > 0.0 ? composition(Critical_Composition(Tp)) : kNoValue);
    } else {
        texts.second = QStringLiteral("At selected P: no limitations on composition");
    }
    return texts;
}
