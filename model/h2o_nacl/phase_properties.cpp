// Property columns of H2O-NaCl phases: T. Driesner (2007), The system H2O-NaCl. Part II:
// Correlations for molar volume, enthalpy, and isobaric heat capacity from 0 to 1000 °C, 1 to
// 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4902-4919. A mixture phase has the
// molar volume of pure water at the scaled temperature Tv and the specific enthalpy of pure water
// at the scaled temperature Th, both from the equation of state of Haar, Gallagher and Kell (1984).
#include "model/h2o_nacl/phase_properties.h"

bool isAboveAbsoluteZero(double Ts)
{
    return Ts > 0.0;
}

bool hasPhaseVolume(const PhasePropertyRow& row)
{
    return row.volumeValid && (row.equation == DensityEquation::Eq18 || isAboveAbsoluteZero(row.Tv));
}

PhasePropertyRow PhaseProperties(double T, double P, double x, FluidPhase::Selector phase,
                                 Eq17Test::Selector eq17Test, LiquidCorrections corrections)
{
    PhasePropertyRow row;
    row.x = x;

    row.M = MeanMolarMass(x);
    if (x > 0.0 && row.M > 0.0) row.w = MassPercentNaCl(x);

    row.Tv = Temperature_Modified(T, P, x);
    const std::array<double, 2> scaled = Temperature_Enthalpy(T, P, x);
    row.Th = scaled[ScaledEnthalpySlot::Temperature];
    row.q = scaled[ScaledEnthalpySlot::Derivative];
    row.pressureResolved = !(P < kLowestResolvedPressure);
    if (!row.pressureResolved) return row;

    const MixtureVolume volume = MixtureMolarVolume(
        T, P, x, phase,
        MixtureVolumeVariant{.eq17Test = eq17Test, .liquidCorrections = corrections == LiquidCorrections::On});
    row.V = volume.volume;
    row.equation = volume.equation;
    row.volumeValid = row.V > 0.0;
    if (row.volumeValid) row.density = row.M / row.V;

    // The water of the same phase at Th, never corrected: the enthalpy scaling maps the mixture
    // onto pure water, whose volume there fixes its enthalpy and heat capacity.
    row.Vh = Haar_Volume_Phase(row.Th, P, phase);
    row.enthalpyValid = isAboveAbsoluteZero(row.Th) && row.Vh > 0.0;
    if (row.enthalpyValid) {
        row.H = Haar_Enthalpy(row.Th, row.Vh);
        // The heat capacity of water at Th times the slope dTh/dT, divided by 1 + x.
        row.cp = Haar_Cp(row.Th, row.Vh) * row.q / (1.0 + x);
    }

    // Referred to liquid water at its triple point and taken per kilogram of water; the phase has
    // the specific enthalpy of water at Th.
    row.hs = 1000.0 * (row.H - kEnthalpyReferenceOffset) / MolarMassH2O;
    row.Hm = row.hs * row.M / 1000.0;
    row.cps = 1000.0 * row.cp / MolarMassH2O;
    row.Cpm = row.cps * row.M / 1000.0;
    return row;
}

HalitePropertyRow HaliteProperties(double T, double P)
{
    HalitePropertyRow row;
    row.Vs = Volume_pureNaCl(NaClPhase::Halite, T, P);
    row.volumeValid = row.Vs > 0.0;
    if (row.volumeValid) row.density = MolarMassNaCl / row.Vs;
    row.cps = Cp_pureNaCl(T, P);
    row.Cpm = MolarMassNaCl * row.cps / 1000.0;
    row.hs = Enthalpy_pureNaCl(T, P);
    row.Hm = MolarMassNaCl * row.hs / 1000.0;
    return row;
}
