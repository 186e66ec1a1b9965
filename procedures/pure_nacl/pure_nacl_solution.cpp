// Pure NaCl on its phase curves and in its one-phase fields: the melting, boiling and sublimation
// curves of T. Driesner and C. A. Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901, and the
// molar volumes of halite and liquid NaCl and the enthalpy and heat capacity of halite of
// T. Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919, through their inversions at a given
// molar volume.
#include "procedures/pure_nacl/pure_nacl_solution.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/shown_digits.h"

#include <array>
#include <cmath>

namespace {

// Search brackets, K and MPa: the triple point of NaCl (1073.85 K), the upper ends of the curves
// and fields (1321.15 K for halite, 2000 °C for liquid NaCl: the top of the model, where its
// critical curve ends too), and 1000 MPa. The sublimation curve is searched from 0 °C, where its
// range starts; the halite field from 0.1 °C, the lowest temperature of the H2O-NaCl correlations
// (the peritectic end of the SLV curve).
constexpr double kLiquidTMax = kCriticalCurveEndTemperature;
constexpr double kMeltingTMax = 1321.15;
constexpr double kSublimationTMin = kCelsiusZero;
constexpr double kSolidTMin = kSlvLowestTemperature;
constexpr double kLiquidPMin = kNaClTriplePointPressure;
constexpr double kSolidPMin = 1e-40;
constexpr double kPMax = 1000.0;

// A strict search requires a change of sign over its bracket: a volume that no state inside the
// bracket has gives no point, rather than the bracket end or a point where the search stalled.
constexpr int kStrict = 1;

// The range texts give the volumes at the ends of each curve to five decimals. A volume typed as
// printed may lie up to half a unit of its last digit beyond the end, where the search finds no
// change of sign: it stands for the end point itself.
constexpr double kPrintedVolumeHalfUnit = 5e-6;  // cm3/mol

// Reference state of the enthalpy shown: halite at 298.15 K and 0.1 MPa, whose enthalpy of
// formation is -411120 J/mol.
constexpr double kReferenceT = 298.15;
constexpr double kReferenceP = 0.1;
constexpr double kReferenceEnthalpy = -411120.0;

// A root of a field search lies strictly inside its bracket, or the search found none (a failed
// search returns 0, below every bracket).
bool strictlyInside(double root, double lo, double hi)
{
    return root > lo && root < hi;
}

int givenParameter(const PureNaClSelection& s)
{
    return s.temperature ? 0 : s.pressure ? 1 : 2;
}

}  // namespace

PureNaClRequest MakePureNaClRequest(const PureNaClSelection& s, double input1, double input2, bool celsius)
{
    PureNaClRequest r;
    const double typedT = celsius ? decimalKelvin(input1) : input1;
    if (s.phaseCount() == 2) {
        if (s.temperature) r.T = typedT;
        if (s.pressure) r.P = input1;
        if (s.molarVolume) (s.liquid ? r.VL : r.VS) = input1;  // halite's on the sublimation curve
        const int curve = !s.solid ? 10 : !s.liquid ? 20 : 30;
        r.mode = PureNaClMode(curve + givenParameter(s));
        return r;
    }
    if (s.vapour) return r;  // the vapour field: nothing to calculate
    double& V = s.liquid ? r.VL : r.VS;
    if (s.temperature) {
        r.T = typedT;
        (s.pressure ? r.P : V) = input2;
    } else {
        r.P = input1;
        V = input2;
    }
    const int field = s.liquid ? 40 : 50;
    r.mode = PureNaClMode(field + (!s.molarVolume ? 0 : !s.pressure ? 1 : 2));
    return r;
}

namespace {

// Halite's enthalpy and heat capacity at the solution's temperature and pressure.
void takeHaliteCaloric(PureNaClSolution& s)
{
    s.H = Enthalpy_pureNaCl(s.T, s.P);
    s.Cp = Cp_pureNaCl(s.T, s.P);
}

// Halite's molar volume, enthalpy and heat capacity at the solution's temperature and pressure.
void takeHalite(PureNaClSolution& s)
{
    s.VS = Volume_pureNaCl(NaClPhase::Halite, s.T, s.P);
    takeHaliteCaloric(s);
}

// A point on a curve from the molar volume of one of its phases, and the curve's pressure there; a
// volume within the printed digits of the curve's volume at an end of the bracket is that end.
void takeCurvePoint(PureNaClSolution& s, int type, int curve, int phase, double V, double T_lo, double T_hi)
{
    const std::array<double, 3> r = TemperatureV_pureNaCl(type, V, T_lo, T_hi, kStrict);
    s.T = r[0];
    s.P = r[1];
    for (const double end : {T_lo, T_hi}) {
        if (s.T > 0.0) break;
        const double P = PressureT_pureNaCl(curve, end);
        if (std::fabs(V - Volume_pureNaCl(phase, end, P)) <= kPrintedVolumeHalfUnit) {
            s.T = end;
            s.P = P;
        }
    }
    s.solved = s.T > 0.0;
}

// The pressure of a one-phase field from its temperature and molar volume.
void takeFieldPressure(PureNaClSolution& s, int phase, double V, double P_lo)
{
    s.P = Pressure_pureNaCl_Field(phase, V, s.T, P_lo, kPMax, kStrict)[0];
    s.solved = strictlyInside(s.P, P_lo, kPMax);
    if (!s.solved) s.P = 0.0;
}

// The temperature of a one-phase field from its pressure and molar volume.
void takeFieldTemperature(PureNaClSolution& s, int phase, double V, double T_lo, double T_hi)
{
    s.T = Temperature_pureNaCl_Field(phase, V, s.P, T_lo, T_hi, kStrict)[0];
    s.solved = strictlyInside(s.T, T_lo, T_hi);
    if (!s.solved) s.T = 0.0;
}

// Liquid and vapour: the liquid's molar volume, or the point of a given one.
void solveOnBoilingCurve(PureNaClMode mode, PureNaClSolution& s)
{
    if (mode == PureNaClMode::BoilingFromV) {
        takeCurvePoint(s, NaClCurvePhase::BoilingLiquid, NaClCurve::Boiling, NaClPhase::Liquid, s.VL, kNaClTriplePoint,
                       kLiquidTMax);
        return;
    }
    if (mode == PureNaClMode::BoilingFromT)
        s.P = PressureT_pureNaCl(NaClCurve::Boiling, s.T);
    else
        s.T = TemperatureP_pureNaCl(NaClCurve::Boiling, s.P);
    s.VL = Volume_pureNaCl(NaClPhase::Liquid, s.T, s.P);
}

// Halite and vapour: halite's molar volume, enthalpy and heat capacity.
void solveOnSublimationCurve(PureNaClMode mode, PureNaClSolution& s)
{
    if (mode == PureNaClMode::SublimationFromV) {
        takeCurvePoint(s, NaClCurvePhase::SublimationHalite, NaClCurve::Sublimation, NaClPhase::Halite, s.VS,
                       kSublimationTMin, kNaClTriplePoint);
        takeHaliteCaloric(s);
        return;
    }
    if (mode == PureNaClMode::SublimationFromT)
        s.P = PressureT_pureNaCl(NaClCurve::Sublimation, s.T);
    else
        s.T = TemperatureP_pureNaCl(NaClCurve::Sublimation, s.P);
    takeHalite(s);
}

// Halite and liquid: both molar volumes and halite's enthalpy and heat capacity; a given molar
// volume is the liquid's.
void solveOnMeltingCurve(PureNaClMode mode, PureNaClSolution& s)
{
    if (mode == PureNaClMode::MeltingFromV) {
        takeCurvePoint(s, NaClCurvePhase::MeltingLiquid, NaClCurve::Melting, NaClPhase::Liquid, s.VL, kNaClTriplePoint,
                       kMeltingTMax);
        takeHalite(s);
        return;
    }
    if (mode == PureNaClMode::MeltingFromT)
        s.P = PressureT_pureNaCl(NaClCurve::Melting, s.T);
    else
        s.T = TemperatureP_pureNaCl(NaClCurve::Melting, s.P);
    takeHalite(s);
    s.VL = Volume_pureNaCl(NaClPhase::Liquid, s.T, s.P);
}

// Liquid NaCl: its molar volume, or the pressure or temperature of a given one.
void solveInLiquidField(PureNaClMode mode, PureNaClSolution& s)
{
    if (mode == PureNaClMode::LiquidFromTP)
        s.VL = Volume_pureNaCl(NaClPhase::Liquid, s.T, s.P);
    else if (mode == PureNaClMode::LiquidFromTV)
        takeFieldPressure(s, NaClPhase::Liquid, s.VL, kLiquidPMin);
    else
        takeFieldTemperature(s, NaClPhase::Liquid, s.VL, kNaClTriplePoint, kLiquidTMax);
}

// Halite: its molar volume, enthalpy and heat capacity, or from a given molar volume the pressure or
// temperature and, where found, the enthalpy and heat capacity.
void solveInSolidField(PureNaClMode mode, PureNaClSolution& s)
{
    if (mode == PureNaClMode::SolidFromTP) {
        takeHalite(s);
        return;
    }
    if (mode == PureNaClMode::SolidFromTV)
        takeFieldPressure(s, NaClPhase::Halite, s.VS, kSolidPMin);
    else
        takeFieldTemperature(s, NaClPhase::Halite, s.VS, kSolidTMin, kMeltingTMax);
    if (s.solved) takeHaliteCaloric(s);
}

}  // namespace

PureNaClSolution SolvePureNaCl(const PureNaClRequest& request)
{
    PureNaClSolution s{request.T, request.P, request.VL, request.VS};
    switch (request.mode) {
    case PureNaClMode::BoilingFromT:
    case PureNaClMode::BoilingFromP:
    case PureNaClMode::BoilingFromV: solveOnBoilingCurve(request.mode, s); break;
    case PureNaClMode::SublimationFromT:
    case PureNaClMode::SublimationFromP:
    case PureNaClMode::SublimationFromV: solveOnSublimationCurve(request.mode, s); break;
    case PureNaClMode::MeltingFromT:
    case PureNaClMode::MeltingFromP:
    case PureNaClMode::MeltingFromV: solveOnMeltingCurve(request.mode, s); break;
    case PureNaClMode::LiquidFromTP:
    case PureNaClMode::LiquidFromTV:
    case PureNaClMode::LiquidFromPV: solveInLiquidField(request.mode, s); break;
    case PureNaClMode::SolidFromTP:
    case PureNaClMode::SolidFromTV:
    case PureNaClMode::SolidFromPV: solveInSolidField(request.mode, s); break;
    case PureNaClMode::VapourField: s = {}; break;
    }
    return s;
}

double HaliteMolarEnthalpy(double H)
{
    const double reference = Enthalpy_pureNaCl(kReferenceT, kReferenceP);
    return ((H - reference) * MolarMassNaCl) / 1000.0 + kReferenceEnthalpy;
}

double HaliteMolarHeatCapacity(double Cp)
{
    return (MolarMassNaCl * Cp) / 1000.0;
}
