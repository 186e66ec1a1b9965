// Homogenization temperature of an H2O-NaCl inclusion of fixed bulk composition and molar volume
// on the bubble-point curve (into the liquid), the dew-point curve (into the vapour beside liquid)
// and the halite vapourus (into the vapour beside halite): the temperature at which the phase of
// the bulk composition on that boundary has the inclusion's molar volume. Boundary compositions of
// Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901; phase volumes of
// Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919; saturation of water by equal fugacity
// on the equation of state of Haar, Gallagher and Kell (1984).
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/closed_root.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"
#include "model/numerics/search_memo.h"
#include "model/water/water.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using homogenization::DewSearch;
using homogenization::ResidualRecord;
using isochore_detail::isothermLiquidVolume;
using isochore_detail::vapourVolume;

constexpr double kDewMaximumEnd = 654.5515803;          // K, upper end of the dew-maximum curve
// K, the first node of the table of dew-point maxima (785.15027 degrees C, 5.4545 MPa): below it the
// dew-pressure interval ends at the SLV pressure (5.32765 MPa there), from it at the Dew_MAX pressure.
constexpr double kDewMaxSwitch = 1058.30027;
constexpr double kVapourusSwitch = 1058.299;            // K, the vapourus case switch

// Vapourus-pressure interval of a VapourusBracket at T; `first` marks the evaluation of T_lo, whose
// interval reaches a tenth of the lowest vapourus pressure.
Interval vapourusInterval(int vapourusBracket, double T, bool first)
{
    constexpr double kFirstFloor = kLowestVapourusPressure / 10.0;
    switch (vapourusBracket) {
    case VapourusBracket::SubMaxToSlv:
        return {Sub_MAX(MaxCurveLookup::TemperatureToPressure, T), SLV_Pressure(T)};
    case VapourusBracket::BelowSubMax:
        return {kLowestVapourusPressure, Sub_MAX(MaxCurveLookup::TemperatureToPressure, T)};
    case VapourusBracket::BelowSlv:
        return {first ? kFirstFloor : kLowestVapourusPressure,
                T > kVapourusSwitch ? SLV_Pressure(T) : Sub_MAX(MaxCurveLookup::TemperatureToPressure, T)};
    default:
        return {};
    }
}

// Vapour pressure on the vapourus in [lo, hi]; where none is found, the lower end is lowered by
// factors 1e6, 1e24 and 1e48, since the halite-saturated vapour can be extremely dilute. The
// pressure found is closed in on to its last bits within that interval (numerics::closedRoot): the
// search of the vapour limb (kBrentCoarse below the triple point of NaCl, the top of the vapourus)
// stops up to 6e-7 of the pressure off the crossing, which puts the vapour up to some 2e-6 of x off
// it and Th up to some 4e-4 K off (x 0.00024588237058849869, V 143.5511304988147, quartz corrected
// from the SLV intersection: 844.8243751 K, where the vapourus holds x at 844.8239840 K).
double vapourusPressure(double x, double T, const Interval& p)
{
    double P = 0.0;
    for (double divisor : kPressureFloorDivisors) {
        const Interval searched{p.lo / divisor, p.hi};
        P = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, searched.lo, searched.hi, 0)[0];
        if (P > 0.0)
            return numerics::closedRoot([T](double Pt) { return LV_VapourBrancheX(T, Pt); }, x, P, searched,
                                        kBrentCoarse);
    }
    return P;
}

// The dew pressure of the vapour x at T within the interval p, closed beyond the tolerance of the
// dew-point search (3e-7 of the pressure below 1273.15 K): near the maximum of the dew-point pressure
// of x the vapour's composition at a pressure hardly changes with the temperature, and a dew pressure
// off by that tolerance puts the vapour a few 1e-9 off x, which reads as tenths of a kelvin of Th;
// a few 1e-5 MPa below the critical pressure the vapour's volume changes fast with the pressure, and
// a dew pressure off by that tolerance moves Th by up to 1e-3 K.
// The composition of the vapour limb is closed to x within a relative step kDewPolish of the
// pressure the search gives, where it changes sign there; that pressure otherwise. Where the search
// stops at that tolerance the step ends at the critical pressure, where the limb ends (the critical
// composition at it, no vapour above it); where it closes to the finest tolerance itself (above
// 1273.15 K) a step past the critical pressure shows no change of sign, and the search's pressure,
// already closed, is kept.
constexpr double kDewPolish = 1e-6;
// Every temperature search of a dew-point homogenization in a host starts on the same two
// temperatures and intervals of the bracket, whatever its trial volume: the dew pressures are kept
// on each thread by the bits of their arguments.
double dewPressure(double x, double T, const Interval& p)
{
    struct DewPressures;
    return model_detail::PerThreadSearchMemo<DewPressures, 4, double, 12>::kept({x, T, p.lo, p.hi}, [&] {
        const double P = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, p.lo, p.hi, 0)[0];
        if (!(P > 0.0) || !std::isfinite(P)) return P;
        const bool closed = LV_VapourBrancheTolerance(LvBrancheMode::PressureAtTemperature, x, T).eps <= kBrentFinest.eps;
        const auto off = [x, T](double Pt) { return LV_VapourBrancheX(T, Pt) - x; };
        const double lo = P * (1.0 - kDewPolish);
        const double hi = closed ? P * (1.0 + kDewPolish) : std::fmin(P * (1.0 + kDewPolish), Critical_Pressure(T));
        const double flo = off(lo), fhi = off(hi);
        if (!(std::isfinite(flo) && std::isfinite(fhi)) || (flo > 0.0) == (fhi > 0.0)) return P;
        const RootSearchResult r = Root_Brent(off, lo, hi, kBrentFinest, SignChange::Required);
        return r.found ? r.root : P;
    });
}

}  // namespace

namespace homogenization {

Interval dewInterval(int dewBracket, double T, const Interval& previous)
{
    Interval p = previous;
    const bool inMaximumWindow = T >= kHaarCriticalTemperature && T <= kDewMaximumEnd;
    const auto belowDewMax = [T] {
        return T < kDewMaxSwitch ? SLV_Pressure(T) : Dew_MAX(MaxCurveLookup::TemperatureToPressure, T);
    };
    const auto dewMinimumOrCritical = [T] {
        return T <= kDewMaximumEnd ? Dew_minimumP(DewEndArgument::Temperature, T) : Critical_Pressure(T);
    };
    switch (dewBracket) {
    case DewBracket::CriticalToIsoplethMaximum:
        if (inMaximumWindow) p.lo = Dew_maximumP(DewEndArgument::Temperature, T);
        p.hi = Critical_Pressure(T);
        break;
    case DewBracket::IsoplethMinimumToMaximum:
        if (T <= kDewMaximumEnd) p.lo = Dew_minimumP(DewEndArgument::Temperature, T);
        if (T < kHaarCriticalTemperature)
            p.hi = SaturationP(T);
        else if (inMaximumWindow)
            p.hi = Dew_maximumP(DewEndArgument::Temperature, T);
        break;
    case DewBracket::IsoplethMinimumToSlv:
        p.lo = SLV_Pressure(T);
        p.hi = dewMinimumOrCritical();
        break;
    case DewBracket::IsoplethMinimumToDewMax:
        p.lo = belowDewMax();
        p.hi = dewMinimumOrCritical();
        break;
    case DewBracket::CriticalToDewMax:
    case DewBracket::SlvToDewMax:
    case DewBracket::CriticalToUpperDewAt1473:
        p.lo = belowDewMax();
        p.hi = Critical_Pressure(T);
        break;
    case DewBracket::SlvToDewMaxBelow:
    case DewBracket::LowerDewAt1473ToSlv:
        p.lo = PressureT_pureNaCl(NaClCurve::Boiling, T);
        p.hi = Dew_MAX(MaxCurveLookup::TemperatureToPressure, T);
        break;
    default:
        break;
    }
    return p;
}

ThSearchResult searchResult(const RootSearchResult& r, double pressure, const ResidualRecord& record)
{
    if (!r.found) return {};
    const std::optional<ResidualRecord::Evaluation> atRoot = record.at(r.root);
    const double residual = atRoot ? atRoot->f : std::numeric_limits<double>::quiet_NaN();
    return {r.root, pressure, residual, static_cast<double>(r.passes)};
}

ThSearchResult searchResultAtRoot(const RootSearchResult& r, const ResidualRecord& record)
{
    if (!r.found) return {};
    const std::optional<ResidualRecord::Evaluation> atRoot = record.at(r.root);
    if (!atRoot) return {};
    return {r.root, atRoot->P, atRoot->f, static_cast<double>(r.passes)};
}

RichestVapour richestVapourAt(double T)
{
    constexpr int kGrid = 16;
    constexpr double kResolution = 1e-9;  // relative to the pressure
    const double lo = SLV_Pressure(T), hi = SaturationP(T);
    if (!(lo > 0.0 && hi > lo)) return {};
    const auto vapourX = [T](double P) {
        const double xV = LV_VapourBrancheX(T, P);
        return std::isfinite(xV) ? xV : -std::numeric_limits<double>::infinity();
    };
    const numerics::GridMaximum node = numerics::largestGridNode(vapourX, lo, hi, kGrid);
    const numerics::RefinedMaximum richest = numerics::refineGridMaximum(vapourX, lo, hi, kGrid, node, {0.0, kResolution},
                                                                         numerics::KeptMaximum::Refined);
    return {richest.at, richest.value};
}

std::optional<double> dewIsoplethLowEnd(double x, double from)
{
    constexpr double kFirstStep = 1e-3, kFarthest = 10.0, kResolution = 1e-9;  // K
    const auto holdsX = [x](double T) { return richestVapourAt(T).x >= x; };
    // Down from `from` where its richest vapour holds x, up from it where it does not.
    const bool holdsAtFrom = holdsX(from);
    const double direction = holdsAtFrom ? -1.0 : 1.0;
    auto steps = [from, direction, step = kFirstStep]() mutable -> std::optional<double> {
        if (step > kFarthest) return std::nullopt;
        const double T = from + direction * step;
        step *= 2.0;
        return T;
    };
    const auto changes = [&holdsX, holdsAtFrom](double T) { return holdsX(T) != holdsAtFrom; };
    const std::optional<numerics::Crossing> crossing = numerics::firstCrossing(changes, steps, from);
    if (!crossing) return std::nullopt;
    const double inside = holdsAtFrom ? crossing->before : crossing->at;
    const double outside = holdsAtFrom ? crossing->at : crossing->before;
    return numerics::closeOnEdge(holdsX, inside, outside, {kResolution});
}

double dewPressureBesideRichestVapour(double x, double T, int dewBracket)
{
    const auto off = [x, T](double P) { return LV_VapourBrancheX(T, P) - x; };
    const bool upper = dewBracket == DewBracket::IsoplethMinimumToMaximum;
    // The limb's far end: the SLV pressure below, the boiling pressure of water above; its vapour
    // holds x already at the SLV point of the vapour.
    const double far = upper ? SaturationP(T) : SLV_Pressure(T);
    if (!(off(far) < 0.0)) return far;
    const double richest = richestVapourAt(T).P;
    if (!(off(richest) > 0.0)) return richest;
    const RootSearchResult r = Root_Brent(off, far, richest, kBrentFinest, SignChange::Required);
    return r.found ? r.root : richest;
}

ThSearchOutcome vapourThBelowIsoplethEnd(double x, double V, double T_lo, double T_hi, int dewBracket)
{
    ResidualRecord record;
    const auto residual = [&](double T) {
        const double P = dewPressureBesideRichestVapour(x, T, dewBracket);
        const double f = V - vapourVolume(T, P, x);
        record.add(T, f, P);
        return f;
    };
    const RootSearchResult r = Root_Brent(residual, T_lo, T_hi, kBrentFine, SignChange::Required);
    return outcomeOfSearch(searchResultAtRoot(r, record), V);
}

double bubbleLiquidVolume(double x, double T)
{
    const Interval interval = bubblePressureInterval(T);
    const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 0)[0];
    return isothermLiquidVolume(T, P, x);
}

}  // namespace homogenization

ThSearchResult Th_liquid_Brent(double x, double V, double T_lo, double T_hi, int strict)
{
    struct BubbleTemperatureSearches;
    return model_detail::PerThreadSearchMemo<BubbleTemperatureSearches, 5, ThSearchResult>::kept(
        {x, V, T_lo, T_hi, double(strict)},
                [&] { return homogenization::liquidThSearch(x, V, T_lo, T_hi, strict, isothermLiquidVolume); });
}

ThSearchResult Th_vapour_Brent(double x, double V, double T_lo, double T_hi, int dewBracket, int strict)
{
    struct DewTemperatureSearches;
    return model_detail::PerThreadSearchMemo<DewTemperatureSearches, 6, ThSearchResult>::kept(
        {x, V, T_lo, T_hi, double(dewBracket), double(strict)}, [&] {
        DewSearch search;
        const auto residual = homogenization::dewResidual(
            x, V, dewBracket, search, [x](double T, const Interval& p) { return dewPressure(x, T, p); });
        const auto r = Root_Brent(residual, T_lo, T_hi, kBrentFine, signChangeFor(strict));
        return homogenization::searchResultAtRoot(r, search.record);
    });
}

ThSearchResult Th_vapourus_Brent(double x, double V, double T_lo, double T_hi, int vapourusBracket, int strict)
{
    bool first = true;
    ResidualRecord record;
    const auto residual = [&](double T) {
        const double P = vapourusPressure(x, T, vapourusInterval(vapourusBracket, T, first));
        first = false;
        const double f = V - vapourVolume(T, P, x);
        record.add(T, f, P);
        return f;
    };
    const auto r = Root_Brent(residual, T_lo, T_hi, kBrentFine, signChangeFor(strict));
    return homogenization::searchResultAtRoot(r, record);
}
