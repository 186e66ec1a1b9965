// Bubble points and dew points on the liquid-vapour surface of H2O-NaCl, Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901.
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <cstddef>

namespace {

// The saturation searches of water run between these fractions of the auxiliary saturation value:
// narrow enough that the fugacity difference changes sign once, wide enough for the small offset
// between the equation of state and the auxiliary equations.
constexpr double kSaturationBracketLow = 0.99;
constexpr double kSaturationBracketHigh = 1.01;

// The interval slots of Dew_Pressures that each DewRegion fills, in slot order; -1 ends a list.
// Each filled slot brackets one dew pressure, shown as one solution.
constexpr std::array<std::array<int, 3>, 10> kRegionSlots{{
    {-1, -1, -1},  // 0: no region
    {0, 1, -1},    // 1: boiling curve of liquid NaCl to the dew-curve maximum, and on to Pc
    {0, -1, -1},   // 2: boiling curve of liquid NaCl to the dew-curve maximum
    {1, -1, -1},   // 3
    {1, -1, -1},   // 4
    {1, -1, -1},   // 5: SLV pressure to Pc
    {1, 2, 3},     // 6: SLV, both ends of the dew-point isopleth, Pc
    {3, -1, -1},   // 7
    {1, 2, -1},    // 8
    {2, -1, -1},   // 9
}};

}  // namespace

double waterBoilingPressure(double T)
{
    const double Ps = SaturationP(T);
    return Equal_Fugacity_Ph(T, kSaturationBracketLow * Ps, kSaturationBracketHigh * Ps, 0)[SaturationPointSlot::Value];
}

// Where the bracket reaches below the triple point or across the switch to the auxiliary equations
// the fugacity difference has no sign change in it, and the search ends on a bracket end that is no
// saturation temperature: the auxiliary one stands for it.
double waterBoilingTemperature(double P)
{
    const double Ts = SaturationT(SaturationInput::Pressure, P)[0];
    const double lo = kSaturationBracketLow * Ts, hi = kSaturationBracketHigh * Ts;
    const double T = Equal_Fugacity_Th(P, lo, hi, 0)[SaturationPointSlot::Value];
    if (!(T > 0.0) || T == lo || T == hi) return Ts;
    return T;
}

double criticalTemperatureOf(double x)
{
    if (x > kCriticalCurveEndComposition) return kCriticalCurveEndTemperature;
    const double Tc = CriticalTemperatureOfComposition(x);
    // Between the end composition of the curve and 0.3325705 the search finds no temperature.
    if (!(Tc > 0.0) && x > Critical_Composition(kCriticalCurveEndTemperature)) return kCriticalCurveEndTemperature;
    return Tc;
}

PressureRange liquidLimbBounds(double T)
{
    if (T < kHaarCriticalTemperature) return {SLV_Pressure(T), waterBoilingPressure(T)};
    if (T <= kNaClTriplePoint) return {SLV_Pressure(T), Critical_Pressure(T)};
    return {PressureT_pureNaCl(NaClCurve::Boiling, T), Critical_Pressure(T)};
}

BubbleSolution liquidCompositionAt(double T, double P)
{
    const PressureRange bounds = liquidLimbBounds(T);
    if (!(bounds.lower <= P && P <= bounds.upper)) return {};
    const double x = LV_LiquidBrancheX(T, P);
    return {true, exceedsPureNaCl(x) ? 0.0 : x};
}

TemperatureRange bubbleTemperatureRange(double x)
{
    if (exceedsPureNaCl(x)) return {};
    return {SLV_TemperatureX(FluidPhase::Liquid, x)[0], criticalTemperatureOf(x)};
}

PressureRange bubblePressureRange(double x)
{
    if (exceedsPureNaCl(x)) return {};
    const TemperatureRange T = bubbleTemperatureRange(x);
    return {SLV_Pressure(T.lower), Critical_Pressure(T.upper)};
}

// At the ends of its range the bubble point of a liquid is the SLV point of the salt-saturated liquid
// and the critical point. There the search may find no change of sign in its bracket, since the
// end temperature is itself the result of a search.
BubbleSolution bubblePressure(double T, double x)
{
    const TemperatureRange range = bubbleTemperatureRange(x);
    if (!(range.lower <= T && T <= range.upper)) return {};
    const PressureRange bounds = liquidLimbBounds(T);
    double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, bounds.lower, bounds.upper, 1)[0];
    if (!(P > 0.0) && T == range.lower && x > kSlvLowestLiquidComposition) P = bounds.lower;
    if (!(P > 0.0) && T == range.upper) P = bounds.upper;
    return {true, P};
}

BubbleSolution bubbleTemperature(double P, double x)
{
    const PressureRange range = bubblePressureRange(x);
    if (!(range.lower <= P && P <= range.upper)) return {};
    const TemperatureRange bounds = bubbleTemperatureRange(x);
    double T = LV_LiquidBranche(LvBrancheMode::TemperatureAtPressure, x, P, bounds.lower, bounds.upper, 1)[0];
    if (!(T > 0.0) && P == range.lower && x > kSlvLowestLiquidComposition) T = bounds.lower;
    if (!(T > 0.0) && P == range.upper) T = bounds.upper;
    return {true, T};
}

bool DewSolutions::secondNotConverged() const
{
    return (region == 1 || region == 8) && !(pressures[1] > 0.0);
}

bool DewSolutions::found() const
{
    for (double P : pressures)
        if (P > 0.0) return true;
    return false;
}

DewSolutions dewPointAtRangeEnd(double P)
{
    return {DewSolutions::kRangeEnd, {P, 0.0, 0.0}};
}

DewSolutions dewPoints(double T, double x)
{
    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    DewSolutions dew;
    dew.region = Dew_Region(T, x, criticalTemperatureOf(x), s[0], s[1], s[2]);
    if (dew.region <= DewRegion::NoRegion) return dew;
    const DewPressures bySlot = Dew_Pressures(T, x, dew.region);
    const std::array<int, 3>& slots = kRegionSlots[static_cast<std::size_t>(dew.region)];
    for (std::size_t row = 0; row < slots.size() && slots[row] >= 0; ++row)
        dew.pressures[row] = bySlot[static_cast<std::size_t>(slots[row])];
    return dew;
}

CoexistingPhases coexistingPhases(double T, double P, double x, int givenPhase)
{
    const bool liquidGiven = givenPhase == FluidPhase::Liquid;
    const double other = liquidGiven ? LV_VapourBrancheX(T, P) : LV_LiquidBrancheX(T, P);
    const double xL = liquidGiven ? x : other;
    const double xV = liquidGiven ? other : x;
    CoexistingPhases phases;
    phases.liquid = PhaseProperties(T, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest, LiquidCorrections::On);
    phases.vapour = PhaseProperties(T, P, xV, FluidPhase::Vapour, Eq17Test::PressureTest);
    phases.otherComposition = other >= 0.0;
    phases.otherExists = other != 0.0 && !exceedsPureNaCl(other);
    if (!phases.otherComposition) {
        // Without a mass fraction the specific values are turned into molar ones with the molar
        // mass of water.
        PhasePropertyRow& row = liquidGiven ? phases.vapour : phases.liquid;
        row.Hm = row.hs * MolarMassH2O / 1000.0;
        row.Cpm = row.cps * MolarMassH2O / 1000.0;
    }
    return phases;
}
