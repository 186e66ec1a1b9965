// Microthermometry of H2O-NaCl fluid inclusions: the salinity of the liquid left by melting ice
// (Bodnar 1993) or hydrohalite, the phases at the observation state after Driesner and Heinrich
// (2007) and Driesner (2007), and the bulk that homogenizes at the observed temperature
// (Th_Tm_calculationSLV), optionally in a quartz host (Hosieni, Howald and Scanlon 1985).
#include "procedures/microthermometry/th_tm_calculation.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"
#include "model/salinity/salinity.h"
#include "model/water/water.h"
#include "procedures/one_fluid_above_th.h"
#include "procedures/shown_digits.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace ThTm {
namespace {

// A liquidus search that closes within this distance of the top of the liquidus has found no bulk
// that dissolves its halite below it.
constexpr double kLiquidusTopReach = 0.01;  // MPa
// The volume fractions of the bulks whose critical temperatures bound a homogenization into the
// liquid (the vapour-richest, 0.01) and into the vapour (the liquid-richest, 0.99).
constexpr double kVapourRichFraction = 0.01;
constexpr double kLiquidRichFraction = 0.99;
// Rows of the limits table: liquid volume fractions from 0.99 down to 0.01 by 0.01.
constexpr int kFractionRows = 99;

bool afterHaliteDissolution(DissolutionMode mode)
{
    return mode == DissolutionMode::HaliteLVToLV || mode == DissolutionMode::HaliteLVToSL ||
           mode == DissolutionMode::HaliteLVToSV;
}

// Ice melts at most at 0 °C, hydrohalite at most at its peritectic; halite dissolves between the
// peritectic and its melting temperature at 600 MPa. Comparisons are written so that a value that is
// not a number is out of range.
bool dissolutionInRange(DissolutionMode mode, double Tm)
{
    if (!(Tm > 0.0 && Tm <= kHighestIsochoreTemperature)) return false;
    switch (mode) {
    case DissolutionMode::IceLVToLV: return Tm <= kCelsiusZero;
    case DissolutionMode::HydrohaliteLVToLV: return Tm <= kSlvLowestTemperature;
    default:
        return Tm >= kSlvLowestTemperature &&
               Tm <= TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure);
    }
}

// Whether the liquid and the second phase of the observation state both have a molar volume: the
// mixing rule divides by both. Ice or hydrohalite melting far below the eutectic gives the melting
// equation a salinity that is no liquid's, whose bubble pressure and volumes the model does not find.
bool mixable(const ObservationState& state, const Phase& second)
{
    return state.liquid.V > 0.0 && second.V > 0.0;
}

Outcome stop(Message message)
{
    Outcome outcome;
    outcome.message = message;
    return outcome;
}

// Density and mass percent of a bulk: M = 58.443 x + 18.015 (1 - x) g/mol, M / V and
// 100 x 58.443 / M; none unless M > 0.
void setDensity(Outcome& outcome)
{
    const double M = MeanMolarMass(outcome.x);
    if (!(M > 0.0)) return;
    outcome.hasDensity = true;
    outcome.density = M / outcome.V;
    outcome.massPercent = 100.0 * outcome.x * MolarMassNaCl / M;
}

// Whether the homogenization mode can occur at Th: into the liquid only up to the critical
// temperature of the vapour-richest bulk, into the vapour only from that of the liquid-richest one;
// after halite dissolution, into the liquid only when the liquid is at least as rich in NaCl as the
// critical fluid at Th, into the vapour only when it is at most as rich. Equality passes.
Message criticalCheck(const Observations& observed, const ObservationState& state, Outcome& outcome)
{
    const bool intoLiquid = observed.homogenization == HomogenizationMode::LVToL;
    const bool intoVapour = observed.homogenization == HomogenizationMode::LVToV;
    if (afterHaliteDissolution(observed.dissolution)) {
        outcome.xc = Critical_Composition(observed.Th);
        if (intoLiquid && state.liquid.x < outcome.xc) return Message::LiquidBelowCriticalComposition;
        if (intoVapour && state.liquid.x > outcome.xc) return Message::LiquidAboveCriticalComposition;
        return Message::None;
    }
    const auto criticalTemperature = [&state](double phi) {
        const double x = mixture(state.liquid, state.vapour, phi).x;
        return CriticalTemperatureOfComposition(x);
    };
    outcome.Tc99 = criticalTemperature(kLiquidRichFraction);
    outcome.Tc01 = criticalTemperature(kVapourRichFraction);
    if (intoLiquid && observed.Th > outcome.Tc01) return Message::AboveCriticalTemperature;
    if (intoVapour && observed.Th < outcome.Tc99) return Message::BelowCriticalTemperature;
    return Message::None;
}

// A bulk that a mixture of the observation state can have: a composition and a liquid fraction
// between 0 and 1, a positive molar volume, a finite pressure.
bool isPhysical(const ThTmSolution& s)
{
    const double x = s[ThTmSlot::Composition], phi = s[ThTmSlot::LiquidFraction];
    return x >= 0.0 && x <= 1.0 && phi >= 0.0 && phi <= 1.0 && s[ThTmSlot::MolarVolume] > 0.0 &&
           std::isfinite(s[ThTmSlot::MolarVolume]) && std::isfinite(s[ThTmSlot::Pressure]);
}

// Where the halite of the bulk of liquid fraction phi dissolves (no quartz host). The liquid of the
// bulk's composition is halite-saturated at 600 MPa at its liquidus temperature TL; a bulk denser
// than that liquid keeps halite up to 600 MPa (the test of the bulk whose composition the liquidus
// has at TL and 600 MPa, which is this bulk), and the homogenization search, which has no root for
// it below 600 MPa, is not run. The other bulks dissolve their halite on their liquidus isopleth:
// the search gives the temperature where its point is a state of the bulk. The bulk holds halite at
// the observation state, so its halite dissolves on heating, above Tm: a point at or below Tm is none
// (the search returns such points where the liquidus temperature of the bulk at 600 MPa is not found,
// and for the NaCl liquid of the triple point of NaCl).
// The halite liquidus temperature of x at 600 MPa (K): the model's secant search, and where that
// finds none, the temperature at which the liquidus composition at 600 MPa, which rises with the
// temperature up to the melting of halite there, equals x. 0 where neither finds one.
double liquidusTemperatureAtMaximumPressure(double x)
{
    const double T = Halite_Liquidus_Temperature(kHaliteLiquidusTopPressure, x);
    if (T > 0.0) return T;
    const auto residual = [x](double T) { return Halite_Liquidus_CompLiq(T, kHaliteLiquidusTopPressure) - x; };
    const double meltingT = TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure);
    const RootSearchResult r =
        Root_Brent(residual, kSlvLowestTemperature, meltingT, 1e-12, 1e-9, SignChange::Required);
    return r.found ? r.root : 0.0;
}

void setHaliteDissolution(ThLimitRow& row, const ObservationState& state, const Phase& halite, double phi)
{
    const Phase bulk = mixture(state.liquid, halite, phi);
    const double TL = liquidusTemperatureAtMaximumPressure(bulk.x);
    if (TL > 0.0 && ThTm_LiquidusAbove600MPa(TL, state.liquid.V, state.liquid.x, halite.V, 0.0)) {
        row.above600MPa = true;
        return;
    }
    HomogenizationPoint h = ThTm_Homogenization(ThTmMode::Liquidus, bulk.x, bulk.V, 0.0, kShownPressureDigits);
    // Near the liquidus minimum the isopleth is nearly isothermal over a wide range of pressure, and
    // the search in temperature can close on no state: the first crossing along the isopleth.
    if (!IsHomogenization(HomogenizationBoundary::Liquidus, bulk.x, bulk.V, 0.0, h, kShownPressureDigits,
                         kThTmHomogenizationTolerance))
        h = FirstLiquidusCrossing(bulk.x, bulk.V, 0.0, h, kShownPressureDigits);
    if (h[HomogenizationSlot::Temperature] > state.T &&
        h[HomogenizationSlot::Pressure] <= kHaliteLiquidusTopPressure &&
        IsHomogenization(HomogenizationBoundary::Liquidus, bulk.x, bulk.V, 0.0, h, kShownPressureDigits,
                         kThTmHomogenizationTolerance))
        row.T = h[HomogenizationSlot::Temperature];
}

}  // namespace

ObservationState observationState(DissolutionMode mode, double Tm)
{
    ObservationState state;
    if (afterHaliteDissolution(mode)) {
        state.T = Tm;
        state.P = SLV_Pressure(Tm);
        state.liquid.x = SLV_Comp(FluidPhase::Liquid, Tm);
        state.vapour.x = SLV_Comp(FluidPhase::Vapour, Tm);
        state.halite.V = Volume_pureNaCl(NaClPhase::Halite, Tm, state.P);
    } else {
        const double w = mode == DissolutionMode::IceLVToLV ? Mass_Bodnar93(Tm)
                                                            : Mass_Quellmar2012(DissolvingPhase::Hydrohalite, Tm, 1.0);
        state.liquid.x = MoleFractionNaCl(w);
        state.T = kRoomTemperature;
        // The bubble pressure of the liquid at room temperature, between the SLV pressure and the
        // vapour pressure of water found by equal fugacities.
        const double Pw = WaterBoilingPoint(kRoomTemperature)[SaturationPointSlot::Value];
        state.P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, state.liquid.x, kRoomTemperature,
                                   SLV_Pressure(kRoomTemperature), Pw, 1)[0];
        state.vapour.x = LV_VapourBrancheX(kRoomTemperature, state.P);
    }
    state.liquid.V =
        MixtureMolarVolume(state.T, state.P, state.liquid.x, FluidPhase::Liquid, Eq17Test::TemperatureTest).volume;
    state.vapour.V =
        MixtureMolarVolume(state.T, state.P, state.vapour.x, FluidPhase::Vapour, Eq17Test::TemperatureTest).volume;
    return state;
}

const Phase* secondPhase(DissolutionMode mode, const ObservationState& state)
{
    switch (mode) {
    case DissolutionMode::HaliteLVToSL: return &state.halite;
    case DissolutionMode::HaliteLVToSV: return nullptr;
    default: return &state.vapour;
    }
}

Phase mixture(const Phase& liquid, const Phase& second, double phi)
{
    const double liquidAmount = phi / liquid.V, secondAmount = (1.0 - phi) / second.V;
    const double V = 1.0 / (liquidAmount + secondAmount);
    return {V * (liquidAmount * liquid.x + secondAmount * second.x), V};
}

Message dissolutionTemperatureCheck(DissolutionMode mode, double Tm)
{
    if (!dissolutionInRange(mode, Tm)) return Message::DissolutionTemperatureOutOfRange;
    // Halite dissolving above the triple point of NaCl leaves no halite-liquid-vapour point at which
    // to observe the inclusion.
    if (afterHaliteDissolution(mode) && Tm > kNaClTriplePoint) return Message::HaliteDissolutionWithoutSlvPoint;
    return Message::None;
}

Message limitsCheck(DissolutionMode mode, double Tm)
{
    if (const Message dissolution = dissolutionTemperatureCheck(mode, Tm); dissolution != Message::None)
        return dissolution;
    const ObservationState state = observationState(mode, Tm);
    const Phase* second = secondPhase(mode, state);
    return second && !mixable(state, *second) ? Message::PhaseVolumeNotPositive : Message::None;
}

namespace {

// The checks of the typed values before any model search, in the order the window reports them: a
// dissolution temperature out of range first; then the homogenization mode and temperature, or the
// volume fraction; then a dissolution without an SLV point. None where every check passes.
std::optional<Outcome> typedValuesRefusal(const Observations& observed, bool fromTemperature)
{
    // A dissolution temperature out of range is reported first, one without an SLV point after the
    // checks of the second parameter.
    const Message dissolution = dissolutionTemperatureCheck(observed.dissolution, observed.Tm);
    if (dissolution == Message::DissolutionTemperatureOutOfRange) return stop(dissolution);
    if (fromTemperature) {
        // A missing homogenization mode is reported in place of a temperature out of range.
        if (observed.homogenization == HomogenizationMode::None) return stop(Message::NoHomogenizationMode);
        if (observed.Th <= observed.Tm) return stop(Message::HomogenizationNotAboveDissolution);
        if (!(observed.Th > observed.Tm && observed.Th <= kHighestIsochoreTemperature))
            return stop(Message::HomogenizationTemperatureOutOfRange);
    } else if (!(observed.volumePercent > 0.0 && observed.volumePercent < 100.0)) {
        return stop(Message::VolumeFractionOutOfRange);
    }
    if (dissolution != Message::None) return stop(dissolution);
    return std::nullopt;
}

// The bulk of the typed liquid volume fraction of the observed liquid and second phase.
Outcome fromVolumeFraction(Outcome outcome, const Observations& observed, const ObservationState& state,
                           const Phase& second)
{
    outcome.phi = observed.volumePercent / 100.0;
    const Phase bulk = mixture(state.liquid, second, outcome.phi);
    outcome.hasResults = true;
    outcome.x = bulk.x;
    outcome.V = bulk.V;
    if (outcome.x > 0.0 && outcome.V >= 0.0) setDensity(outcome);
    return outcome;
}

// The homogenization path (ThTmMode) of the typed modes; none where liquid and vapour are to
// homogenize beside halite, which they do not.
std::optional<int> homogenizationPath(const Observations& observed)
{
    if (observed.dissolution == DissolutionMode::HaliteLVToSL) return ThTmMode::Liquidus;
    if (observed.homogenization == HomogenizationMode::LVToL) return ThTmMode::Bubble;
    if (observed.homogenization == HomogenizationMode::LVToV) return ThTmMode::Dew;
    return std::nullopt;
}

// The bulk of the observed liquid and second phase that homogenizes at the typed Th along the path,
// or why there is none.
Outcome fromHomogenizationTemperature(Outcome outcome, const Observations& observed, const ObservationState& state,
                                      const Phase& second, int path)
{
    // The quartz host's molar volume at the observation state, where the fluid fills it.
    const double Vq = observed.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
    // The dissolution temperature is the reference of the all-liquid end in every mode.
    const ThTmSearch found = ThTm_Search(path, observed.Th, observed.Tm, state.liquid.V, state.liquid.x, second.V,
                                         second.x, Vq, kShownPressureDigits);
    const ThTmSolution& s = found.solution;
    // No bulk that dissolves its halite at Th below 600 MPa: the message names the pressure where
    // the bulk would need more. Otherwise no solution, and why the bulk found on its boundary at Th in
    // the host is not the homogenization there.
    const auto noSolution = [&] {
        if (path == ThTmMode::Liquidus &&
            ThTm_LiquidusAbove600MPa(observed.Th, state.liquid.V, state.liquid.x, second.V, Vq))
            return stop(Message::PressureAbove600MPa);
        Outcome none = stop(Message::NoSolution);
        none.fold = found.fold;
        none.ThReached = found.firstHomogenization;
        return none;
    };
    if (!isPhysical(s)) return noSolution();
    // The point on which the homogenization search of the bulk closed: its homogenization at Th where
    // the bulk homogenizes there; else a point of it elsewhere, or the point on which a search that
    // found none closed all the same. At the 600 MPa end of the liquidus that is the bound of the
    // liquidus searches' brackets, whether or not the bulk has a point there: the bulk is then judged
    // by its own homogenization.
    const bool closedAtLiquidusTop = path == ThTmMode::Liquidus && found.closedAt &&
                                     (*found.closedAt)[HomogenizationSlot::Pressure] >
                                         kHaliteLiquidusTopPressure - kLiquidusTopReach;
    // A search that ends at the 600 MPa end of the liquidus has found no bulk that homogenizes at Th
    // below that pressure where the bulk there does dissolve its halite at 600 MPa: at Th, or, as the
    // homogenization of the bulk gives it, above 600 MPa or at 600 MPa no higher than Th. A bulk there
    // that the homogenization finds no such point of is no such finding.
    if (closedAtLiquidusTop) {
        const double x = s[ThTmSlot::Composition], V = s[ThTmSlot::MolarVolume];
        const HomogenizationConditions own =
            HomogenizationOnHeating(x, V, Volume_Limits(x), Vq, kShownPressureDigits);
        const HomogenizationPoint& h = own.point;
        const bool dissolvesAtTop =
            own.outcome == HomogenizationOutcome::AboveMaxPressure ||
            (own.outcome == HomogenizationOutcome::Homogenizes &&
             h[HomogenizationSlot::Pressure] > kHaliteLiquidusTopPressure - kLiquidusTopReach &&
             h[HomogenizationSlot::Temperature] <= observed.Th + kThTmHomogenizationTolerance);
        return found.homogenizesAtTh || dissolvesAtTop ? stop(Message::PressureAbove600MPa) : noSolution();
    }
    // Where its bracket holds no root the search ends on a fraction all the same: the bulk is a
    // solution only if it does homogenize at Th, and its homogenization point is a state of it.
    if (!found.homogenizesAtTh) return noSolution();

    outcome.hasResults = true;
    outcome.x = s[ThTmSlot::Composition];
    outcome.V = s[ThTmSlot::MolarVolume];
    outcome.phi = s[ThTmSlot::LiquidFraction];
    outcome.P = s[ThTmSlot::Pressure];
    outcome.hasPressure = true;
    outcome.reach = found.reach;
    outcome.ThReached = found.homogenization[HomogenizationSlot::Temperature];
    outcome.noOneFluidAboveTh = NoOneFluidAboveTh(outcome.x, outcome.V, Vq, observed.Th);
    // A note of the bulk nearest Th says where the model is discontinuous already.
    if (outcome.reach == ThTmReach::Closed)
        outcome.twoPhasesAgainAtStep = TwoPhasesAgainAtBoundaryStep(outcome.x, outcome.V, Vq, outcome.ThReached);
    if (outcome.V > 0.0 && outcome.x >= 0.0) setDensity(outcome);
    return outcome;
}

// Whether the calculation is one into the liquid below room temperature, above the triple point of
// water, after ice or hydrohalite melting: no mixture of the liquid and vapour at room temperature
// homogenizes there, the inclusion being one liquid at room temperature.
bool intoLiquidBelowRoomTemperature(const Observations& observed)
{
    return !afterHaliteDissolution(observed.dissolution) && observed.homogenization == HomogenizationMode::LVToL &&
           observed.Th > kWaterTriplePoint && observed.Th < kRoomTemperature;
}

// Whether the calculation is one into the liquid just above room temperature after ice or hydrohalite
// melting, where the search of the liquid fraction cannot close on the bulks of fraction next to 1: the
// liquid at its bubble point at room temperature is the bulk of fraction 1, and those of Th up to a few
// 1e-5 K above it lie closer to 1 than the search resolves.
bool intoLiquidBesideRoomTemperature(const Observations& observed)
{
    return !afterHaliteDissolution(observed.dissolution) && observed.homogenization == HomogenizationMode::LVToL &&
           observed.Th >= kRoomTemperature && observed.Th < kRoomTemperature + kThTmHomogenizationTolerance;
}

// The liquid of composition x at its bubble point at T (K), in the host of reference volume Vq, with its
// first homogenization on heating sought up to T_hi (ThTm_BubbleLiquidAtTh).
struct BubbleLiquid {
    double T = 0.0;
    ThTmLiquidAtTh liquid;
    // Its first homogenization (K), 0 where none was found or the walk could not close on it.
    double first() const { return liquid.hasLiquid && !liquid.undecided ? liquid.firstHomogenization : 0.0; }
    // How far that lies from Th (K), infinite where there is none.
    double off(double Th) const { return first() > 0.0 ? std::fabs(first() - Th) : INFINITY; }
    // Whether it first homogenizes where it is at its bubble point, to the shown digits of T.
    bool own(int digits) const
    {
        return first() > 0.0 && std::fabs(first() - T) <= ThTm_ShownTemperatureResolution(T, digits);
    }
};

// Beside Th the bubble liquids of x are scanned in steps of kNeighbourStep up to
// kThTmHomogenizationTolerance away; where they change between liquids that first homogenize at
// their own bubble point and liquids that turn one fluid first elsewhere (an earlier stretch of one
// fluid appears or vanishes as the volume changes by some 1e-6 cm3/mol), the edge is closed by halving
// to kEdgeResolution, and the liquid taken lies kEdgeMargin inside the side that homogenizes at its
// own bubble point, so that a closer look at its states does not find it past the edge. The stretch
// of liquid + vapour before an earlier passage is sought down to kEarlierStretch below it.
constexpr double kNeighbourStep = 0.5 * kThTmHomogenizationTolerance;  // K
constexpr double kEdgeResolution = 1e-3;                               // K
constexpr double kEdgeMargin = 1e-3;                                   // K
constexpr double kEarlierStretch = 2.0;                                // K

// The volumes of liquids of x at their bubble points that turn one fluid first where `elsewhere`, a
// liquid that first turns one fluid below its bubble point, does, or just below: from its volume times
// its least fill in the stretch of liquid + vapour before that passage (ThTm_LeastBubbleFill) up to its
// volume. Such a liquid fills the curve less than `elsewhere` by its volume's ratio, holds liquid +
// vapour within that stretch and is one fluid again by its end, however narrow its own stretch is
// (the walk of its first homogenization, in steps of hundredths of a kelvin, can step over it). Empty
// where `elsewhere` turns one fluid first at or above its bubble point, or its stretch is not found.
Interval earlierPassageVolumes(const BubbleLiquid& elsewhere, double x, double Vq)
{
    const double first = elsewhere.first();
    if (!(first > 0.0 && first < elsewhere.T - kThTmHomogenizationTolerance)) return {};
    const std::optional<double> least = ThTm_LeastBubbleFill(
        x, elsewhere.liquid.V, Vq, std::max(first - kEarlierStretch, kWaterTriplePoint), first);
    if (!(least && *least < 1.0)) return {};
    return {*least * elsewhere.liquid.V, elsewhere.liquid.V};
}

// Of the bubble liquids of x within kThTmHomogenizationTolerance of Th (K), the one whose first
// homogenization on heating lies nearest Th: `atTh`, the liquid at Th, where it first homogenizes at
// Th to the shown digits; else the nearest of the scanned liquids and of those beside the edges
// between them (see kNeighbourStep), and among liquids that first homogenize equally near Th, the
// one with fewer scanned neighbours that first homogenize elsewhere, then the one nearer Th. A liquid
// whose volume lies among those that pass into one fluid where a scanned liquid first does
// (earlierPassageVolumes) is not taken as homogenizing at its own bubble point. The walks of the
// neighbours are sought only up to the tolerance above Th.
BubbleLiquid nearestBubbleLiquid(double Th, double x, double Vq, int digits, const BubbleLiquid& atTh)
{
    if (atTh.off(Th) <= ThTm_ShownTemperatureResolution(Th, digits)) return atTh;
    const auto liquidAt = [&](double T) {
        return BubbleLiquid{T, ThTm_BubbleLiquidAtTh(T, x, Vq, Th + kThTmHomogenizationTolerance, digits)};
    };
    std::vector<BubbleLiquid> scanned;
    for (const double k : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
        const double T = Th + k * kNeighbourStep;
        if (k == 0.0)
            scanned.push_back(atTh);
        else if (T > kWaterTriplePoint)
            scanned.push_back(liquidAt(T));
    }
    // The volumes of earlier passages, where any scanned liquid is to be judged by them: of the liquids
    // that first turn one fluid at the same earlier passage, the largest spans the others' volumes.
    std::vector<Interval> earlier;
    if (std::any_of(scanned.begin(), scanned.end(), [&](const BubbleLiquid& b) { return b.own(digits); })) {
        for (const BubbleLiquid& b : scanned) {
            const bool spanned = std::any_of(scanned.begin(), scanned.end(), [&](const BubbleLiquid& c) {
                return c.liquid.V > b.liquid.V && std::fabs(c.first() - b.first()) <= kThTmHomogenizationTolerance;
            });
            if (!spanned) earlier.push_back(earlierPassageVolumes(b, x, Vq));
        }
    }
    const auto own = [&](const BubbleLiquid& b) {
        return b.own(digits) && std::none_of(earlier.begin(), earlier.end(), [&](const Interval& v) {
                   return b.liquid.V > v.lo && b.liquid.V <= v.hi;
               });
    };
    // A liquid taken for its own bubble point that holds liquid + vapour in an earlier stretch is none.
    const auto off = [&](const BubbleLiquid& b) { return b.own(digits) && !own(b) ? INFINITY : b.off(Th); };
    const double same = ThTm_ShownTemperatureResolution(Th, digits);
    const auto elsewhereBeside = [&](std::size_t i) {
        int n = 0;
        for (const std::size_t j : {i - 1, i + 1})
            if (j < scanned.size() && !(std::fabs(off(scanned[j]) - off(scanned[i])) <= same)) ++n;
        return n;
    };
    std::size_t bestAt = 0;
    for (std::size_t i = 1; i < scanned.size(); ++i) {
        const double d = off(scanned[i]) - off(scanned[bestAt]);
        if (d < -same) {
            bestAt = i;
        } else if (d <= same) {
            const int here = elsewhereBeside(i), there = elsewhereBeside(bestAt);
            if (here < there || (here == there && std::fabs(scanned[i].T - Th) < std::fabs(scanned[bestAt].T - Th)))
                bestAt = i;
        }
    }
    BubbleLiquid best = scanned[bestAt];
    // The edges nearer Th than the scanned liquid that first homogenizes at its own bubble point beside
    // them, nearest Th first.
    std::vector<std::pair<BubbleLiquid, BubbleLiquid>> edges;  // own, elsewhere
    for (std::size_t i = 0; i + 1 < scanned.size(); ++i) {
        const BubbleLiquid &a = scanned[i], &b = scanned[i + 1];
        if (own(a) == own(b)) continue;
        const BubbleLiquid &ownOne = own(a) ? a : b, &elsewhere = own(a) ? b : a;
        if (std::fabs(elsewhere.T - Th) < std::fabs(ownOne.T - Th)) edges.emplace_back(ownOne, elsewhere);
    }
    std::sort(edges.begin(), edges.end(), [Th](const auto& p, const auto& q) {
        return std::fabs(p.second.T - Th) < std::fabs(q.second.T - Th);
    });
    for (auto [ownOne, elsewhere] : edges) {
        if (!(std::fabs(elsewhere.T - Th) < off(best))) continue;  // nothing nearer beside this edge
        while (std::fabs(ownOne.T - elsewhere.T) > kEdgeResolution) {
            const BubbleLiquid mid = liquidAt(0.5 * (ownOne.T + elsewhere.T));
            (own(mid) ? ownOne : elsewhere) = mid;
        }
        const BubbleLiquid inside = liquidAt(ownOne.T + std::copysign(kEdgeMargin, ownOne.T - elsewhere.T));
        if (own(inside) && inside.off(Th) < off(best)) best = inside;
    }
    return best;
}

// The inclusion that is the liquid of the melt's salinity at its bubble point at or beside Th (in a
// quartz host, with the host referenced at the observation state, the liquid's volume there) whose
// first homogenization on heating from the triple point of water lies nearest Th, within
// kThTmHomogenizationTolerance (nearestBubbleLiquid): its bubble pressure at that homogenization is Ph
// and its liquid volume
// fraction at room temperature what it holds there; the note of the nearest homogenization where it
// does not lie at Th to the shown digits. Otherwise no solution, and why the liquid at Th is none.
Outcome fromBubbleLiquidAtTh(Outcome outcome, const Observations& observed, const ObservationState& state)
{
    const double Vq = observed.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
    const BubbleLiquid atTh{observed.Th, ThTm_BubbleLiquidAtTh(observed.Th, state.liquid.x, Vq, kBubbleLiquidCeiling,
                                                               kShownPressureDigits)};
    if (!atTh.liquid.hasLiquid) return stop(Message::NoSolution);
    const BubbleLiquid nearest = nearestBubbleLiquid(observed.Th, state.liquid.x, Vq, kShownPressureDigits, atTh);
    if (!(nearest.off(observed.Th) <= kThTmHomogenizationTolerance)) {
        Outcome none = stop(Message::NoSolution);
        if (atTh.liquid.undecided) return none;
        const double first = atTh.liquid.firstHomogenization;
        none.ThReached = first;
        none.liquidAtTh = atTh.liquid.oneLiquidBelow ? LiquidAtTh::OneLiquidAtAndBelowTh
                          : first > 0.0              ? LiquidAtTh::FirstHomogenizesElsewhere
                                                     : LiquidAtTh::NoHomogenizationAbove;
        return none;
    }
    const ThTmLiquidAtTh& liquid = nearest.liquid;
    outcome.hasResults = true;
    outcome.x = state.liquid.x;
    outcome.V = liquid.V;
    // At room temperature, where the host has its reference volume, the inclusion is one liquid where
    // its volume lies at or below that of the liquid at its bubble point there, else the liquid and
    // vapour there in the fraction that makes up its volume. The liquid at its bubble point at room
    // temperature itself is one liquid there: its bubble pressure is closed further than that of the
    // observation state, whose liquid volume differs from it by that closing's noise.
    outcome.phi = nearest.T == state.T || liquid.V <= state.liquid.V
                      ? 1.0
                      : (state.liquid.V / liquid.V) * (state.vapour.V - liquid.V) / (state.vapour.V - state.liquid.V);
    // Ph is the pressure at which the inclusion turns one fluid: the bubble pressure at Th where the
    // liquid first homogenizes at its own bubble point, else at the first homogenization it has instead
    // (the liquid at its bubble point at 5.75 °C, Tm -5.1 °C in quartz, first turns one fluid at
    // 5.6797 °C, by a step of its fill onto the bubble-point curve).
    outcome.P = nearest.own(kShownPressureDigits) ? liquid.P : liquid.firstHomogenizationP;
    outcome.hasPressure = true;
    outcome.ThReached = nearest.first();
    if (nearest.off(observed.Th) > ThTm_ShownTemperatureResolution(observed.Th, kShownPressureDigits))
        outcome.reach = ThTmReach::NoneNearer;
    setDensity(outcome);
    return outcome;
}

}  // namespace

Outcome calculate(const Observations& observed)
{
    const bool fromTemperature = observed.parameter == ParameterMode::HomogenizationTemperatureInput;
    if (const std::optional<Outcome> refused = typedValuesRefusal(observed, fromTemperature)) return *refused;

    const ObservationState state = observationState(observed.dissolution, observed.Tm);
    const Phase* second = secondPhase(observed.dissolution, state);
    // The mixing rule divides by both molar volumes.
    if (second && !mixable(state, *second)) return stop(Message::PhaseVolumeNotPositive);

    Outcome outcome;
    outcome.belowEutectic = !afterHaliteDissolution(observed.dissolution) && observed.Tm < kEutecticTemperature;
    if (fromTemperature) {
        outcome.message = criticalCheck(observed, state, outcome);
        if (outcome.message != Message::None) return outcome;
    }
    // No homogenization path leads from halite and vapour into the vapour.
    if (!second) return stop(Message::NoCalculationForHaliteSV);
    if (!fromTemperature) return fromVolumeFraction(outcome, observed, state, *second);
    if (intoLiquidBelowRoomTemperature(observed)) return fromBubbleLiquidAtTh(outcome, observed, state);
    const std::optional<int> path = homogenizationPath(observed);
    if (!path) return outcome;  // liquid and vapour do not homogenize beside halite: nothing to show
    const Outcome searched = fromHomogenizationTemperature(outcome, observed, state, *second, *path);
    if (!intoLiquidBesideRoomTemperature(observed) || (searched.hasResults && searched.reach == ThTmReach::Closed))
        return searched;
    // Where the search of the fraction gives no bulk at Th to its shown digits, the liquid at its bubble
    // point at Th, a bulk of fraction 1 or next to it, is shown where it homogenizes nearer.
    const Outcome liquid = fromBubbleLiquidAtTh(outcome, observed, state);
    const auto off = [&](const Outcome& o) { return std::fabs(o.ThReached - observed.Th); };
    return liquid.hasResults && (!searched.hasResults || off(liquid) < off(searched)) ? liquid : searched;
}

LimitCell limitCell(DissolutionMode mode, const ThLimitRow& row)
{
    if (!row.hasBulk) return LimitCell::NoValue;
    if (mode == DissolutionMode::HaliteLVToSL) {
        if (row.above600MPa) return LimitCell::Above600MPa;
        return row.T > 0.0 ? LimitCell::Temperature : LimitCell::NoValue;
    }
    if (row.T > kCelsiusZero && row.T <= kHighestIsochoreTemperature) return LimitCell::Temperature;
    if (row.T > kHighestIsochoreTemperature) return LimitCell::LiquidOnly;
    if (row.T <= kCelsiusZero) return LimitCell::NoCriticalTemperature;
    return LimitCell::Undefined;
}

std::vector<ThLimitRow> homogenizationLimits(DissolutionMode mode, double Tm)
{
    std::vector<ThLimitRow> rows;
    if (mode == DissolutionMode::HaliteLVToSV) return rows;
    const ObservationState state = observationState(mode, Tm);
    const Phase& second = *secondPhase(mode, state);
    const bool bulks = mixable(state, second);
    rows.reserve(kFractionRows);
    double phi = 1.0;
    for (int row = 0; row < kFractionRows; ++row) {
        phi -= 0.01;  // the running value: the last row carries 1 - 99 x 0.01 as subtraction gives it
        ThLimitRow limit{phi};
        const double x = bulks ? mixture(state.liquid, second, phi).x : 0.0;
        // Beyond the range of the dissolution the observed phases have compositions that no phase
        // has, and their mixture is no bulk.
        if (bulks && x >= 0.0 && x <= 1.0) {
            limit.hasBulk = true;
            limit.x = x;
            if (mode == DissolutionMode::HaliteLVToSL)
                setHaliteDissolution(limit, state, second, phi);
            else
                limit.T = CriticalTemperatureOfComposition(limit.x);
        }
        rows.push_back(limit);
    }
    return rows;
}

}  // namespace ThTm
