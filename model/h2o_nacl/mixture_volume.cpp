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
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/h2o_nacl/h2o_nacl.h"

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

// Liquid volume of the mixture at its scaled temperature, without corrections.
double uncorrectedLiquidVolume(double T, double P, double x)
{
    return waterVolumeOfMixture(T, Temperature_Modified(T, P, x), P, FluidPhase::Liquid);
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

}  // namespace

// Driesner (2007), Eq. 17: V = o0 + o1 t + o2 t^3 (t in °C) with o2 of his Table 4; o1 and o0 join
// the curve to the saturated liquid of water at the boiling point Tb in value and slope. The boiling
// point and the coefficients depend on the pressure alone, and the phases of one pressure ask for
// them in turn: the last few are kept per thread, by the bits of P.
double Volume_Correction17(double Tv, double P)
{
    if (P >= kHaarCriticalPressure) return 0.0;

    struct Curve {
        std::uint64_t P = 0;
        bool taken = false, joins = false;
        double Tb = 0.0, o0 = 0.0, o1 = 0.0, o2 = 0.0;
    };
    constexpr std::size_t kKept = 4;
    thread_local std::array<Curve, kKept> kept;
    thread_local std::size_t next = 0;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(P);
    const Curve* curve = nullptr;
    for (const Curve& c : kept)
        if (c.taken && c.P == bits) curve = &c;
    if (!curve) {
        Curve& c = kept[next];
        next = (next + 1) % kKept;
        c = Curve{bits, true};
        curve = &c;

        // Boiling point of the equation of state, searched within 1 % of the auxiliary equation's.
        const double auxiliaryTb = SaturationT(SaturationInput::Pressure, P)[0];
        const SaturationPoint sat = Equal_Fugacity_Th(P, 0.99 * auxiliaryTb, 1.01 * auxiliaryTb, 0);
        const bool found = sat[SaturationPointSlot::Value] > 0.0;
        const double Tb = found ? sat[SaturationPointSlot::Value] : auxiliaryTb;
        const double Vb = found ? sat[SaturationPointSlot::LiquidVolume] : SaturationV(FluidPhase::Liquid, auxiliaryTb);
        c.Tb = Tb;

        const double L = std::log(10.0 * P) / std::log(10.0);  // log10 of the pressure in bar
        const double o2 = 2.0125e-07 + 3.29977e-09 * std::exp(-4.31279 * L) - 1.17748e-07 * L + 7.58009e-08 * L * L;

        // The curve continues a liquid of water: without a liquid volume just below the boiling point
        // (the boiling point below the triple point of water, or no volume found) there is none to join.
        // Slope (dV/dT)_P of the saturated liquid at Tb from the equation of state's own derivatives,
        // V^2 (dP/dT)_V / (dP/dc)_T with c = 1/V the molar density: a difference of two searched
        // volumes over a small step would carry the searches' tolerance into the slope. Without a
        // mechanically stable liquid volume at the boiling point there is no correction.
        if (Haar_Volume_Phase(Tb - 1e-06, P, FluidPhase::Liquid) > 0.0 && Vb > 0.0) {
            const double dPdc = Haar_Base(HaarQuantity::PressureDensitySlope, Tb, Vb) +
                                Haar_Residual(HaarQuantity::PressureDensitySlope, Tb, Vb);
            if (dPdc > 0.0) {
                const double dPdT = Haar_Base(HaarQuantity::PressureTemperatureSlope, Tb, Vb) +
                                    Haar_Residual(HaarQuantity::PressureTemperatureSlope, Tb, Vb);
                const double slope = Vb * Vb * dPdT / dPdc;
                const double tb = Tb - kCelsiusZero;
                c.o2 = o2;
                c.o1 = slope - 3.0 * o2 * tb * tb;
                c.o0 = Vb - c.o1 * tb - o2 * tb * tb * tb;
                c.joins = true;
            }
        }
    }
    if (Tv <= curve->Tb || !curve->joins) return 0.0;
    const double t = Tv - kCelsiusZero;
    return curve->o0 + curve->o1 * t + curve->o2 * t * t * t;
}

// V = o3 + o4 ln(p + 1000) + o5 p (p in bar), through V1 at 1000 bar and through V2 at 390.1474 bar
// with the slope d of the uncorrected volumes there, from the equation of state's derivatives: a
// difference of two searched volumes over a small step would carry the searches' tolerance into d.
// The coefficients depend on T and x alone, and a search over pressure at one temperature asks for
// them at every trial: the last few are kept per thread, by the bits of T and x.
double Volume_Correction18(double T, double P, double x)
{
    struct Fit {
        std::uint64_t T = 0, x = 0;
        bool taken = false, valid = false;
        double o3 = 0.0, o4 = 0.0, o5 = 0.0;
    };
    constexpr std::size_t kKept = 4;
    thread_local std::array<Fit, kKept> kept;
    thread_local std::size_t next = 0;
    const std::uint64_t Tbits = std::bit_cast<std::uint64_t>(T), xbits = std::bit_cast<std::uint64_t>(x);
    const Fit* fit = nullptr;
    for (const Fit& f : kept)
        if (f.taken && f.T == Tbits && f.x == xbits) fit = &f;
    if (!fit) {
        Fit& f = kept[next];
        next = (next + 1) % kKept;
        f = Fit{Tbits, xbits, true};
        const double V1 = uncorrectedLiquidVolume(T, kEq18UpperFitPressure, x);
        const double V2 = uncorrectedLiquidVolume(T, kEq18PressureBound, x);
        const double d = V1 <= 0.0 || V2 <= 0.0 ? 0.0 : uncorrectedLiquidSlope(T, kEq18PressureBound, x, V2) / 10.0;  // per bar
        if (V1 > 0.0 && V2 > 0.0 && !std::isnan(d)) {
            const double p1 = kEq18UpperFitPressureBar;
            const double p2 = kEq18LowerFitPressureBar;
            f.o4 = (V1 - V2 - d * (p1 - p2)) / (std::log((p1 + 1000.0) / (p2 + 1000.0)) - (p1 - p2) / (p2 + 1000.0));
            f.o5 = d - f.o4 / (p2 + 1000.0);
            f.o3 = V1 - f.o4 * std::log(p1 + 1000.0) - f.o5 * p1;
            f.valid = true;
        }
        fit = &f;
    }
    if (!fit->valid) return 0.0;
    const double o3 = fit->o3, o4 = fit->o4, o5 = fit->o5;
    const double p = 10.0 * P;
    return o3 + o4 * std::log(p + 1000.0) + o5 * p;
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
