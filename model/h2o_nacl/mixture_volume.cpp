// Molar volume of H2O-NaCl liquids and vapours: T. Driesner (2007), The system H2O-NaCl. Part II:
// Correlations for molar volume, enthalpy, and isobaric heat capacity from 0 to 1000 °C, 1 to
// 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4902-4919, on the equation of state of
// water of L. Haar, J. S. Gallagher and G. S. Kell (1984), NBS/NRC Steam Tables.
//
// The volume is that of pure water at the scaled temperature Tv ("Eq. 7-16"); where Tv falls below
// the triple point of water, whose equation of state has no liquid-vapour curve there to bracket a
// volume, it is that of water at the temperature T itself. Two corrections replace it for the
// liquid: Eq. 17, the cubic extrapolation of Driesner (2007) above the boiling point of water at low
// pressure, joined to the saturated liquid of water; and Eq. 18, a fit in ln(p + 1000) and p joined
// to the uncorrected volumes of the same mixture at 100 MPa and, in value and slope, at 39.01474
// MPa, for the strong deviation of the scaled temperature at high temperature and low pressure.
#include <array>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/search_memo.h"

namespace {

// Switching bounds of the corrections.
constexpr double kEq17PressureBound = 1.5;       // MPa, PressureTest
constexpr double kEq17TemperatureBound = 573.15;  // K, TemperatureTest
constexpr double kEq18TemperatureBound = 873.15;  // K
constexpr double kEq18PressureBound = 39.01474;   // MPa, the lower fit pressure of Eq. 18

// Eq. 18 fit pressures: MPa, and the same in bar.
constexpr double kEq18UpperFitPressure = 100.0;
constexpr double kEq18UpperFitPressureBar = 1000.0;
constexpr double kEq18LowerFitPressureBar = 390.1474;

// Half the pressure step (MPa) of the central difference of the scaled temperature: Tv is a closed
// form in P, so the quotient carries no search tolerance; over +-1e-3 MPa its truncation and
// rounding errors stay below 1e-9 K/MPa, for slopes of up to a few K/MPa.
constexpr double kScaledTemperatureStep = 1e-3;

// Temperature of the water that stands for the mixture: its scaled temperature Tv, or T where water
// has no volume at Tv (below the triple point of water, or Tv without a value), the mixture then
// being taken as water at its own temperature.
double waterTemperatureOfMixture(double T, double Tv)
{
    return ScaledTemperatureHasWaterVolume(Tv) ? Tv : T;
}

// Molar volume of water on the phase's branch at the water temperature of the mixture.
double waterVolumeOfMixture(double T, double Tv, double P, int phase)
{
    return Haar_Volume_Phase(waterTemperatureOfMixture(T, Tv), P, phase);
}

// Slope dV/dP (cm3/mol per MPa) at constant T and x of the uncorrected liquid volume V of the
// mixture at P: the water volume at Tw (the water temperature of the mixture) changes with P at
// constant Tw, and with Tw where it is the scaled temperature Tv, which moves with P. From the
// equation of state's derivatives, with c = 1/V the molar density:
//   (dV/dP)_T = -V^2 / (dP/dc)_T,   (dV/dT)_P = V^2 (dP/dT)_V / (dP/dc)_T.
// NaN where the isotherm is not mechanically stable at V, and for a composition outside the model
// (a scaled temperature without a value), whose volume has no slope in Tv.
double uncorrectedLiquidSlope(double T, double P, double x, double V)
{
    const double Tv = Temperature_Modified(T, P, x);
    if (std::isnan(Tv)) return std::nan("");
    const bool scaled = ScaledTemperatureHasWaterVolume(Tv);
    const double Tw = waterTemperatureOfMixture(T, Tv);
    const double dPdc = Haar_Base(HaarQuantity::PressureDensitySlope, Tw, V) +
                        Haar_Residual(HaarQuantity::PressureDensitySlope, Tw, V);
    if (!(dPdc > 0.0)) return std::nan("");
    const double dPdT = Haar_Base(HaarQuantity::PressureTemperatureSlope, Tw, V) +
                        Haar_Residual(HaarQuantity::PressureTemperatureSlope, Tw, V);
    const double h = kScaledTemperatureStep;
    const double dTwdP =
        scaled ? (Temperature_Modified(T, P + h, x) - Temperature_Modified(T, P - h, x)) / (2.0 * h) : 0.0;
    return V * V * (dPdT * dTwdP - 1.0) / dPdc;
}

// The Eq. 17 curve of one pressure: the boiling point Tb of water there and, where the curve joins
// a liquid of water at Tb, its coefficients.
struct Eq17Curve {
    double Tb = 0.0;
    bool joins = false;
    double o0 = 0.0, o1 = 0.0, o2 = 0.0;
};

Eq17Curve eq17Curve(double P)
{
    Eq17Curve curve;
    // Boiling point of the equation of state, searched within 1 % of the auxiliary equation's.
    const double auxiliaryTb = SaturationT(SaturationInput::Pressure, P)[0];
    const SaturationPoint sat = Equal_Fugacity_Th(P, 0.99 * auxiliaryTb, 1.01 * auxiliaryTb, 0);
    const bool found = sat[SaturationPointSlot::Value] > 0.0;
    const double Tb = found ? sat[SaturationPointSlot::Value] : auxiliaryTb;
    const double Vb = found ? sat[SaturationPointSlot::LiquidVolume] : SaturationV(FluidPhase::Liquid, auxiliaryTb);
    curve.Tb = Tb;

    const double L = std::log(10.0 * P) / std::log(10.0);  // log10 of the pressure in bar
    const double o2 = 2.0125e-07 + 3.29977e-09 * std::exp(-4.31279 * L) - 1.17748e-07 * L + 7.58009e-08 * L * L;

    // The curve continues a liquid of water: without a liquid volume just below the boiling point
    // (the boiling point below the triple point of water, or no volume found) there is none to join.
    if (Haar_Volume_Phase(Tb - 1e-06, P, FluidPhase::Liquid) <= 0.0) return curve;

    // Slope (dV/dT)_P of the saturated liquid at Tb from the equation of state's own derivatives,
    // V^2 (dP/dT)_V / (dP/dc)_T with c = 1/V the molar density: a difference of two searched
    // volumes over a small step would carry the searches' tolerance into the slope. Without a
    // mechanically stable liquid volume at the boiling point there is no correction.
    if (!(Vb > 0.0)) return curve;
    const double dPdc = Haar_Base(HaarQuantity::PressureDensitySlope, Tb, Vb) +
                        Haar_Residual(HaarQuantity::PressureDensitySlope, Tb, Vb);
    if (!(dPdc > 0.0)) return curve;
    const double dPdT = Haar_Base(HaarQuantity::PressureTemperatureSlope, Tb, Vb) +
                        Haar_Residual(HaarQuantity::PressureTemperatureSlope, Tb, Vb);
    const double slope = Vb * Vb * dPdT / dPdc;

    const double tb = Tb - kCelsiusZero;
    curve.o2 = o2;
    curve.o1 = slope - 3.0 * o2 * tb * tb;
    curve.o0 = Vb - curve.o1 * tb - o2 * tb * tb * tb;
    curve.joins = true;
    return curve;
}

// The Eq. 18 fit of one temperature and composition (valid false where it has none).
struct Eq18Fit {
    bool valid = false;
    double o3 = 0.0, o4 = 0.0, o5 = 0.0;
};

Eq18Fit eq18Fit(double T, double x)
{
    Eq18Fit fit;
    const double V1 = UncorrectedLiquidVolume(T, kEq18UpperFitPressure, x);
    const double V2 = UncorrectedLiquidVolume(T, kEq18PressureBound, x);
    if (V1 <= 0.0 || V2 <= 0.0) return fit;
    const double d = uncorrectedLiquidSlope(T, kEq18PressureBound, x, V2) / 10.0;  // per bar
    if (std::isnan(d)) return fit;

    const double p1 = kEq18UpperFitPressureBar;
    const double p2 = kEq18LowerFitPressureBar;
    fit.o4 = (V1 - V2 - d * (p1 - p2)) / (std::log((p1 + 1000.0) / (p2 + 1000.0)) - (p1 - p2) / (p2 + 1000.0));
    fit.o5 = d - fit.o4 / (p2 + 1000.0);
    fit.o3 = V1 - fit.o4 * std::log(p1 + 1000.0) - fit.o5 * p1;
    fit.valid = true;
    return fit;
}

}  // namespace

double UncorrectedLiquidVolume(double T, double P, double x)
{
    return waterVolumeOfMixture(T, Temperature_Modified(T, P, x), P, FluidPhase::Liquid);
}

// Driesner (2007), Eq. 17: V = o0 + o1 t + o2 t^3 (t in °C) with o2 of his Table 4; o1 and o0 join
// the curve to the saturated liquid of water at the boiling point Tb in value and slope. The curve
// depends on the pressure alone, and its boiling point is a search: the curves are kept per thread.
// The state searches of every temperature of an isochore table take the mixture volume on one grid
// of pressures, and their halvings towards the edges of a fluid's volumes meet the same pressures
// again, so that the curves of a few thousand pressures are kept.
double Volume_Correction17(double Tv, double P)
{
    if (P >= kHaarCriticalPressure) return 0.0;
    struct Eq17Curves;
    const Eq17Curve curve =
        model_detail::PerThreadSearchMemo<Eq17Curves, 1, Eq17Curve, 12>::kept({P}, [&] { return eq17Curve(P); });
    if (Tv <= curve.Tb || !curve.joins) return 0.0;
    const double t = Tv - kCelsiusZero;
    return curve.o0 + curve.o1 * t + curve.o2 * t * t * t;
}

// V = o3 + o4 ln(p + 1000) + o5 p (p in bar), through V1 at 1000 bar and through V2 at 390.1474 bar
// with the slope d of the uncorrected volumes there, from the equation of state's derivatives: a
// difference of two searched volumes over a small step would carry the searches' tolerance into d.
// The fit depends on T and x alone: the fits are kept per thread.
double Volume_Correction18(double T, double P, double x)
{
    struct Eq18Fits;
    const Eq18Fit fit =
        model_detail::PerThreadSearchMemo<Eq18Fits, 2, Eq18Fit, 8>::kept({T, x}, [&] { return eq18Fit(T, x); });
    if (!fit.valid) return 0.0;
    const double p = 10.0 * P;
    return fit.o3 + fit.o4 * std::log(p + 1000.0) + fit.o5 * p;
}

MixtureVolume MixtureMolarVolume(double T, double P, double x, int phase, const MixtureVolumeVariant& variant)
{
    // Eq. 18 replaces the liquid volume outright (Eq. 17 as well where both apply): neither the volume
    // at the scaled temperature nor Eq. 17 is evaluated there.
    const bool corrected = phase == FluidPhase::Liquid && variant.liquidCorrections;
    if (corrected && T > kEq18TemperatureBound && P < kEq18PressureBound)
        return {Volume_Correction18(T, P, x), DensityEquation::Eq18};

    const double Tv = Temperature_Modified(T, P, x);
    MixtureVolume result{waterVolumeOfMixture(T, Tv, P, phase), DensityEquation::Eq7to16};
    if (!corrected) return result;
    const bool eq17TestHolds = (variant.eq17Test == Eq17Test::PressureTest && P < kEq17PressureBound) ||
                               (variant.eq17Test == Eq17Test::TemperatureTest && T < kEq17TemperatureBound);
    if (result.volume > variant.eq17Threshold && eq17TestHolds) {
        result = {Volume_Correction17(Tv, P), DensityEquation::Eq17};
    }
    return result;
}

MixtureVolume MixtureMolarVolume(double T, double P, double x, int phase, int test)
{
    return MixtureMolarVolume(T, P, x, phase, MixtureVolumeVariant{.eq17Test = test});
}

double CriticalVolumeAt(double Tc, double x)
{
    const double Pc = Tc > 0.0 ? Critical_Pressure(Tc) : 0.0;
    if (!(Tc > 0.0 && Pc > 0.0)) return 0.0;
    return UncorrectedLiquidVolume(Tc, Pc, x);
}
