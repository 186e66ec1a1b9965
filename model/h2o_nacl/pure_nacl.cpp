// Pure NaCl: the phase curves of T. Driesner and C. A. Heinrich (2007), The system H2O-NaCl.
// Part I: Correlation formulae for phase relations in temperature-pressure-composition space from
// 0 to 1000 °C, 0 to 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4880-4901; the
// densities of halite and liquid NaCl and the heat capacity and enthalpy of halite of T. Driesner
// (2007), The system H2O-NaCl. Part II: Correlations for molar volume, enthalpy, and isobaric heat
// capacity from 0 to 1000 °C, 1 to 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71,
// 4902-4919; and their inversions at a given molar volume.
//
// The correlations are written in °C and bar; the interface is in K and MPa.
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// Triple point of NaCl: 800.7 °C; its reciprocal is held as its own constant.
constexpr double kTriplePointReciprocal = 0.000931228756343996;   // 1/K
constexpr double kTriplePointPressureBar = 0.0005;                // bar

// Melting line dT/dP and the slopes of log10 P against 1/T of the boiling and sublimation curves.
constexpr double kMeltingSlope = 0.024726;      // K/bar
constexpr double kBoilingSlope = 9418.12;       // K
constexpr double kSublimationSlope = 11806.1;   // K

double log10Of(double value) { return std::log(value) / std::log(10.0); }

// Density of halite, kg/m3, Driesner (2007): rho = l0 + l1 t + l2 t^2 + (l3 + l4 exp(t/l5)) P.
constexpr double kL0 = 2170.4, kL1 = -0.24599, kL2 = -9.5797e-05, kL3 = 0.005727, kL4 = 0.002715, kL5 = 733.4;
// Density of liquid NaCl, kg/m3, Driesner (2007):
// rho = [m0 / (m1 + m2 t + m3 t^2)] / (1 - 0.1 ln(1 + 10 P (m4 + m5 t))).
constexpr double kM0 = 58443, kM1 = 23.772, kM2 = 0.018639, kM3 = -1.9687e-06, kM4 = -1.5259e-05,
                 kM5 = 5.5058e-08;
// Molar volume from a density: 58.443 g/mol, so V (cm3/mol) = 58443 / rho (kg/m3).
constexpr double kMolarVolumeNumerator = 58443;

// Heat capacity and enthalpy of halite, Driesner (2007), counted from the triple point:
// H = r0 dT + r1 dT^2 + r2 dT^3 + r3 P dT + r4 P^2 dT, with r3 and r4 quadratic in t (°C).
constexpr double kR0 = 1148.81, kR1 = 0.275774, kR2 = 8.8103e-05;

struct HaliteCaloricTerms {
    double dT, pBar, r3, r4;
};
HaliteCaloricTerms haliteCaloricTerms(double T, double P)
{
    const double tCelsius = T - kCelsiusZero;
    return {T - kNaClTriplePoint, 10.0 * P,
            -0.0017099 - 3.82734e-06 * tCelsius - 8.65455e-09 * tCelsius * tCelsius,
            5.29063e-08 - 9.63084e-11 * tCelsius + 6.50745e-13 * tCelsius * tCelsius};
}

// Phase curve and phase whose volume is given, per NaClCurvePhase.
struct CurvePhase {
    int curve, phase;
};
constexpr CurvePhase kCurvePhases[] = {
    {NaClCurve::Boiling, NaClPhase::Liquid},
    {NaClCurve::Sublimation, NaClPhase::Halite},
    {NaClCurve::Melting, NaClPhase::Liquid},
    {NaClCurve::Melting, NaClPhase::Halite},
};

}  // namespace

double PressureT_pureNaCl(int curve, double T)
{
    if (!(T > 0.0)) return 0.0;
    double pBar = 0.0;
    switch (curve) {
    case NaClCurve::Melting: pBar = kTriplePointPressureBar + (T - kNaClTriplePoint) / kMeltingSlope; break;
    case NaClCurve::Boiling:
        pBar = std::pow(10.0, log10Of(kTriplePointPressureBar) + kBoilingSlope * (kTriplePointReciprocal - 1.0 / T));
        break;
    case NaClCurve::Sublimation:
        pBar = std::pow(10.0,
                        log10Of(kTriplePointPressureBar) + kSublimationSlope * (kTriplePointReciprocal - 1.0 / T));
        break;
    default: break;
    }
    return pBar / 10.0;
}

double TemperatureP_pureNaCl(int curve, double P)
{
    if (!(P > 0.0)) return 0.0;
    switch (curve) {
    case NaClCurve::Melting: return kNaClTriplePoint + kMeltingSlope * (P - kNaClTriplePointPressure) * 10.0;
    case NaClCurve::Boiling:
        return 1.0 / (kTriplePointReciprocal - (log10Of(10.0 * P) - log10Of(kTriplePointPressureBar)) / kBoilingSlope);
    case NaClCurve::Sublimation:
        return 1.0 /
               (kTriplePointReciprocal - (log10Of(10.0 * P) - log10Of(kTriplePointPressureBar)) / kSublimationSlope);
    default: return 0.0;
    }
}

double Volume_pureNaCl(int phase, double T, double P)
{
    if (!(T > 0.0) || !(P > 0.0)) return 0.0;
    const double tCelsius = T - kCelsiusZero;
    const double pBar = 10.0 * P;
    double density = 0.0;
    switch (phase) {
    case NaClPhase::Halite:
        density = kL0 + kL1 * tCelsius + kL2 * tCelsius * tCelsius + (kL3 + kL4 * std::exp(tCelsius / kL5)) * pBar;
        break;
    case NaClPhase::Liquid:
        // Below about 277 °C, m4 + m5 t < 0, and at high pressure the logarithm loses its argument:
        // the density is then not a positive number and there is no volume.
        density = (kM0 / (kM1 + kM2 * tCelsius + kM3 * tCelsius * tCelsius)) /
                  (1.0 - 0.1 * std::log(1.0 + 10.0 * pBar * (kM4 + kM5 * tCelsius)));
        break;
    default: break;
    }
    return density > 0.0 ? kMolarVolumeNumerator / density : 0.0;
}

// The derivative of Enthalpy_pureNaCl at constant r3 and r4, as Driesner (2007) gives it.
double Cp_pureNaCl(double T, double P)
{
    if (!(T > 0.0) || !(P > 0.0)) return 0.0;
    const HaliteCaloricTerms c = haliteCaloricTerms(T, P);
    return kR0 + 2.0 * kR1 * c.dT + 3.0 * kR2 * c.dT * c.dT + c.r3 * c.pBar + c.r4 * c.pBar * c.pBar;
}

double Enthalpy_pureNaCl(double T, double P)
{
    if (!(T > 0.0) || !(P > 0.0)) return 0.0;
    const HaliteCaloricTerms c = haliteCaloricTerms(T, P);
    return kR0 * c.dT + kR1 * c.dT * c.dT + kR2 * c.dT * c.dT * c.dT + c.r3 * c.pBar * c.dT +
           c.r4 * c.pBar * c.pBar * c.dT;
}

std::array<double, 2> Temperature_pureNaCl_Field(int phase, double V, double P, double T_lo, double T_hi, int strict)
{
    const auto residual = [&](double T) { return V - Volume_pureNaCl(phase, T, P); };
    const RootSearchResult r = Root_Brent(residual, T_lo, T_hi, kBrentFine, signChangeFor(strict));
    return r.rootAndPasses();
}

std::array<double, 2> Pressure_pureNaCl_Field(int phase, double V, double T, double P_lo, double P_hi, int strict)
{
    const auto residual = [&](double P) { return V - Volume_pureNaCl(phase, T, P); };
    const RootSearchResult r = Root_Brent(residual, P_lo, P_hi, kBrentFine, signChangeFor(strict));
    return r.rootAndPasses();
}

std::array<double, 3> TemperatureV_pureNaCl(int type, double V, double T_lo, double T_hi, int strict)
{
    // Another type names no curve: there is nothing to search, and no point to report.
    if (type < NaClCurvePhase::BoilingLiquid || type > NaClCurvePhase::MeltingHalite) return {};
    const CurvePhase cp = kCurvePhases[type];
    const auto residual = [&](double T) { return V - Volume_pureNaCl(cp.phase, T, PressureT_pureNaCl(cp.curve, T)); };
    const RootSearchResult r = Root_Brent(residual, T_lo, T_hi, kBrentFine, signChangeFor(strict));
    if (!r.found) return {};
    return {r.root, PressureT_pureNaCl(cp.curve, r.root), static_cast<double>(r.passes)};
}
