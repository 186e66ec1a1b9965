// Pressure of a homogeneous H2O-NaCl fluid at a given temperature, molar volume and composition: the
// inverse of the scaled-temperature molar volume of T. Driesner (2007), The system H2O-NaCl. Part II:
// Correlations for molar volume, enthalpy, and isobaric heat capacity from 0 to 1000 C, 1 to 5000
// bar, and 0 to 1 X_NaCl. Geochim. Cosmochim. Acta 71, 4902-4919, with the critical curve of
// T. Driesner and C. A. Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901, deciding whether the
// fluid is liquid-like or vapour-like.

#include <array>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// The critical curve is searched up to 2273.15 K; more saline fluids take its end point there.
constexpr double kCriticalCurveEndTemperature = 2273.15;  // K
constexpr double kCriticalCurveEndTest = 0.3325705;       // mole fraction, just above the end composition

// Critical temperature of a fluid of composition x on the critical curve, or at the curve's end for
// compositions beyond it; 0 where the curve has none.
double mixtureCriticalTemperature(double x)
{
    if (!(x < kCriticalCurveEndTest)) return kCriticalCurveEndTemperature;
    const double Tc = Critical_Temperature(CriticalCurveInput::Composition, x)[0];
    // Between the end composition of the curve, Critical_Composition(2273.15) = 0.3325704608, and the
    // test value the search has no root: those fluids lie beyond the curve's end as well.
    if (Tc <= 0.0 && x > Critical_Composition(kCriticalCurveEndTemperature)) return kCriticalCurveEndTemperature;
    return Tc;
}

}  // namespace

std::array<double, 2> Pressure_H2O_NaCl(double T, double V, double x, double P_lo, double P_hi)
{
    // Critical molar volume of the mixture: its uncorrected liquid volume at its own critical point.
    const double Tc = mixtureCriticalTemperature(x);
    const double Pc = Tc > 0.0 ? Critical_Pressure(Tc) : 0.0;
    double Vc = 0.0;
    if (Tc > 0.0 && Pc > 0.0)
        Vc = MixtureMolarVolume(Tc, Pc, x, FluidPhase::Liquid, MixtureVolumeVariant{.liquidCorrections = false}).volume;

    // Larger volumes than the critical one are vapour-like for the whole search. The liquid-like fluid
    // switches to Eq. 17 above the critical volume of the mixture rather than that of water; the
    // water volume is taken at T where the scaled temperature falls below the triple point of water.
    const int phase = V > Vc ? FluidPhase::Vapour : FluidPhase::Liquid;
    const MixtureVolumeVariant variant{.eq17Test = Eq17Test::PressureTest,
                                       .liquidCorrections = true,
                                       .eq17Threshold = Vc,
                                       .waterVolumeAtRealTBelowRange = true};
    auto residual = [&](double P) { return MixtureMolarVolume(T, P, x, phase, variant).volume - V; };

    // No sign test: callers check the pressure and retry in another interval when it is no root.
    const RootSearchResult r = Root_Brent(residual, P_lo, P_hi, 3e-7, 1e-8, SignChange::NotTested);
    return r.rootAndPasses();
}
