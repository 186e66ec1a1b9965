// The boundary of a bulk in a quartz host along an isotherm and down in temperature: the pressure at
// which the boundary phase has the bulk's composition, and whether the inclusion holds two phases
// there, from the coexisting phases of the boundary's assemblage and the host's volume.
#include "model/isochore/boundary_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"

namespace isochore_detail {

BoundaryPhase boundaryPhaseOf(int mode)
{
    switch (mode) {
    case ThTmMode::Dew: return {IsochoreAssemblage::LiquidVapour, 1};
    case ThTmMode::Liquidus: return {IsochoreAssemblage::LiquidHalite, 0};
    default: return {IsochoreAssemblage::LiquidVapour, 0};
    }
}

Interval isothermPressures(int mode, double T)
{
    if (mode != ThTmMode::Liquidus)
        return {kLowestVapourHalitePressure, std::min(kHighestIsochorePressure, Critical_Pressure(T))};
    if (!(T < kNaClTriplePoint)) return {};
    return {SLV_Pressure(T), kHaliteLiquidusTopPressure};
}

// The halite liquidus runs up to 600 MPa, and halite beside a liquid of x <= 1 dissolves no higher than
// at its own melting temperature at the pressure, which rises with the pressure. The dew points of a
// vapour of x lie at or below the dew-point limit curve's temperature of x, which rises with x; above
// its composition at 1473.15 K the dew points reach the model's upper temperature.
bool boundaryBelow(int mode, double x1, double x2, double T)
{
    const double xMost = std::max(x1, x2);
    switch (mode) {
    case ThTmMode::Liquidus: return T > TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure);
    case ThTmMode::Dew:
        return xMost >= kMaxCurvesMeet &&
               xMost <= Dew_MAX(MaxCurveLookup::TemperatureToComposition, kHighestIsochoreTemperature) &&
               T > Dew_MAX(MaxCurveLookup::CompositionToTemperature, xMost);
    default: return false;
    }
}

// The compositions and the temperature from which the dew-point curves fold (dewPointsMayFold), with
// a margin: the turns of the vapour's volume lie from x 0.052 to 0.072 and from 1360 K (1087 degrees C).
constexpr double kFoldingDewLowest = 0.05, kFoldingDewHighest = 0.075;
constexpr double kFoldingDewFrom = 1353.15;

bool dewPointsMayFold(double x1, double x2, double Th)
{
    return Th > kFoldingDewFrom && std::max(x1, x2) >= kFoldingDewLowest && std::min(x1, x2) <= kFoldingDewHighest;
}

namespace {

// How far below Th the bulk is seen before it homogenizes (K); the first relative step around a
// pressure within which the boundary of its composition is sought there, widened tenfold up to the
// widest; and the relative step of pressure from that boundary into the two phases.
constexpr double kHeatingProbe = 1e-2;
constexpr double kProbeFirstStep = 1e-6, kProbeWidestStep = 0.1;
constexpr double kIntoTwoPhases = 1e-6;

bool isDewCurve(const BoundaryPhase& b) { return b.sel == IsochoreAssemblage::LiquidVapour && b.index == 1; }

// The molar volume of the bulk x as the two phases of the boundary's assemblage at (T, P) make it up,
// per mole of bulk (x - x2) / (x1 - x2) of the first; none where x does not lie between them.
std::optional<double> twoPhaseVolume(int sel, double x, double T, double P)
{
    const std::array<CoexistingPhase, 2> ph = CoexistingPhases(sel, T, P);
    const double first = (x - ph[1].x) / (ph[0].x - ph[1].x);
    if (!(first > 0.0 && first < 1.0 && ph[0].V > 0.0 && ph[1].V > 0.0)) return std::nullopt;
    return first * ph[0].V + (1.0 - first) * ph[1].V;
}

// The pressure near P at which the boundary phase at T has the composition x; none where the
// boundary has no such composition within kProbeWidestStep of P.
std::optional<double> boundaryPressure(const BoundaryPhase& b, double x, double T, double P)
{
    // The dew-point curve ends at the critical pressure of T, above which the vapour's composition has
    // no meaning: it is sought below it, from just below it where P, the pressure of a warmer point,
    // lies above.
    const double top = isDewCurve(b) ? Critical_Pressure(T) : INFINITY;
    P = std::min(P, top * (1.0 - kProbeFirstStep));
    const auto offComposition = [&](double Pt) { return CoexistingCompositions(b.sel, T, Pt)[b.index] - x; };
    const double f0 = offComposition(P);
    if (!std::isfinite(f0)) return std::nullopt;
    for (double w = kProbeFirstStep; w <= kProbeWidestStep; w *= 10.0) {
        for (const double other : {P * (1.0 - w), P * (1.0 + w)}) {
            if (!(other < top)) continue;
            const double fo = offComposition(other);
            if (!std::isfinite(fo) || (fo > 0.0) == (f0 > 0.0)) continue;
            const RootSearchResult r =
                Root_Brent(offComposition, std::min(P, other), std::max(P, other), kBrentFinest, SignChange::Required);
            if (!r.found) return std::nullopt;
            return r.root;
        }
    }
    return std::nullopt;
}

// Whether the bulk (x, V), carried by the host, holds two phases at T, where its boundary phase lies
// at the pressure P: a step from P into the two phases makes up x with a volume on one side of that
// phase's, and the inclusion holds the two phases where its volume lies on the same side. None where
// neither step makes up x.
std::optional<bool> twoPhasesAt(const BoundaryPhase& b, double x, double V, double Vq_ref, double T, double P)
{
    const double Vb = CoexistingPhases(b.sel, T, P)[b.index].V;
    const double Vi = hostCarriedVolume(T, P, V, Vq_ref);
    for (const double Pt : {P * (1.0 - kIntoTwoPhases), P * (1.0 + kIntoTwoPhases)}) {
        const std::optional<double> V2 = twoPhaseVolume(b.sel, x, T, Pt);
        if (!V2 || *V2 == Vb || Vi == Vb || !(Vb > 0.0)) continue;
        return (*V2 > Vb) == (Vi > Vb);
    }
    return std::nullopt;
}

}  // namespace

// Whether the bulk (x, V), carried by the host and meeting its boundary at (Th, P), holds two phases
// just below Th (at Th - kHeatingProbe). Where the host's expansion folds the path, the boundary can
// meet the inclusion at Th in the other sense: on heating the second phase comes back there.
bool twoPhasesBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th, double P)
{
    const double T = Th - kHeatingProbe;
    const std::optional<double> Pb = boundaryPressure(b, x, T, P);
    return Pb && twoPhasesAt(b, x, V, Vq_ref, T, *Pb).value_or(false);
}

// Steps of temperature (K) down the boundary of the bulk from Th.
constexpr double kFirstHomogenizationStep = 1.0;

BoundaryPoint firstHomogenizationDownTo(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th,
                                        double P, double T_lo, double resolution)
{
    const auto pointAt = [&](double T, double Pb) { return BoundaryPoint{T, Pb, CoexistingPhases(b.sel, T, Pb)[b.index].V}; };
    // The lowest step found that holds two phases right below a step of one fluid, and that step.
    std::optional<BoundaryPoint> twoPhases, oneFluid;
    BoundaryPoint above{Th, P};
    bool oneFluidAbove = true;
    for (double T = Th - kFirstHomogenizationStep; T > T_lo; T -= kFirstHomogenizationStep) {
        const std::optional<double> Pb = boundaryPressure(b, x, T, above.P);
        // Below the pressure of liquid + vapour + halite the boundary of the vapour is no state: the
        // inclusion holds vapour and halite there, and the walk ends.
        if (!Pb || (isDewCurve(b) && T < kNaClTriplePoint && *Pb < SLV_Pressure(T))) break;
        const bool two = twoPhasesAt(b, x, V, Vq_ref, T, *Pb).value_or(true);
        if (two && oneFluidAbove && above.T < Th) twoPhases = BoundaryPoint{T, *Pb}, oneFluid = above;
        oneFluidAbove = !two;
        above = {T, *Pb};
    }
    if (!twoPhases) return pointAt(Th, P);
    // Bisection along the boundary, each midpoint's pressure sought from the two-phase end's.
    while (oneFluid->T - twoPhases->T > resolution) {
        const double T = 0.5 * (twoPhases->T + oneFluid->T);
        const std::optional<double> Pb = boundaryPressure(b, x, T, twoPhases->P);
        if (!Pb) break;
        (twoPhasesAt(b, x, V, Vq_ref, T, *Pb).value_or(true) ? twoPhases : oneFluid) = BoundaryPoint{T, *Pb};
    }
    return pointAt(oneFluid->T, oneFluid->P);
}

}  // namespace isochore_detail
