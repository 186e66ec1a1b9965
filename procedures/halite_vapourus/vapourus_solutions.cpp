// Halite vapourus points: the vapour limb of the liquid-vapour surface of Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901, below the SLV pressure, where the vapour
// coexists with halite.
#include "procedures/halite_vapourus/vapourus_solutions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "procedures/edge_search.h"
#include "procedures/shown_digits.h"

namespace {

// The least composition of an isotherm lies within a factor of 10 of the tabulated vapourus
// maximum at T (within 1.6 of it at 273.16 K, where the table is continued): the search in ln P
// covers that span on a grid of kLeastCompositionGrid steps, closed by golden-section search to
// kLeastCompositionTolerance in ln P.
constexpr double kLeastCompositionSpan = 10.0;
constexpr int kLeastCompositionGrid = 40;
constexpr double kLeastCompositionTolerance = 1e-10;

// The tabulated maximum temperature of a composition lies within this many kelvin of the model's
// (0.1 K between the nodes of the table, 0.5 K where it is continued below x = 1e-28).
constexpr double kMaximumTemperatureReach = 3.0;

// The edge of the temperatures at which the vapourus of a composition is found lies near its
// maximum temperature: some 1e-9 K above it where the digits of x make the vapour of the SLV curve
// x to them, some 5e-4 K below it where the tabulated maximum lies above the model's. It is sought
// from a relative distance of 1e-12 on, doubled up to about 0.07, and closed in on to neighbouring
// doubles.
constexpr EdgeReach kMaximumEdgeReach{.first = 1e-12,
                                      .widenings = 37,
                                      .bracket = EdgeReach::Bracket::Outward,
                                      .relative = true,
                                      .resolution = 0.0};

// Whether the vapour at T and P is x to its shown digits.
bool showsComposition(double T, double P, double x)
{
    return std::fabs(LV_VapourBrancheX(T, P) - x) <= numerics::halfUnitOfLastDigit(x, kShownCompositionDigits);
}

}  // namespace

VapourusLeastComposition vapourusLeastComposition(double T)
{
    const double tabulated = Sub_MAX(MaxCurveLookup::TemperatureToPressure, T);
    const double lo = tabulated / kLeastCompositionSpan;
    const double hi = std::fmin(tabulated * kLeastCompositionSpan, SLV_Pressure(T));
    if (!(tabulated > 0.0 && lo < hi)) return {};
    using namespace numerics;
    const auto negativeComposition = [T](double u) { return -LV_VapourBrancheX(T, std::exp(u)); };
    const double uLo = std::log(lo), uHi = std::log(hi);
    const GridMaximum node = largestGridNode(negativeComposition, uLo, uHi, kLeastCompositionGrid);
    const RefinedMaximum least = refineGridMaximum(negativeComposition, uLo, uHi, kLeastCompositionGrid, node,
                                                   {kLeastCompositionTolerance, 0.0}, KeptMaximum::Refined);
    if (!(least.value < 0.0)) return {};
    return {std::exp(least.at), -least.value};
}

double vapourusMaximumTemperature(double x)
{
    if (x > VapourusBounds::TabulatedMaximumComposition) return SLV_TemperatureX(FluidPhase::Vapour, x)[2];
    const double tabulated = Sub_MAX(MaxCurveLookup::CompositionToTemperature, x);
    if (x > kSlvVapourLocalMinimum) return tabulated;
    // The temperature at which the least composition of the isotherm is x.
    const double lo = std::fmax(tabulated - kMaximumTemperatureReach, VapourusBounds::LowestTemperature);
    const double hi = tabulated + kMaximumTemperatureReach;
    const RootSearchResult r = Root_Brent([x](double T) { return vapourusLeastComposition(T).x - x; }, lo, hi,
                                          kBrentFine, SignChange::Required);
    return r.found ? r.root : tabulated;
}

VapourusComposition vapourusComposition(double T, double P)
{
    const double x = LV_VapourBrancheX(T, P);
    if (x > 0.0 && x <= 1.0) return {.x = x};
    const double P_sublimation = PressureT_pureNaCl(NaClCurve::Sublimation, T);
    if (!(x > 1.0 && P_sublimation > 0.0)) return {};
    // The vapour at the sublimation pressure of halite is NaCl vapour: a pressure that is the
    // sublimation pressure to its shown digits holds it.
    if (std::fabs(P - P_sublimation) <= numerics::halfUnitOfLastDigit(P_sublimation, kShownPressureDigits))
        return {.x = 1.0};
    return {.sublimationPressure = P_sublimation};
}

VapourusPressureSolutions vapourusPressures(double T, double x)
{
    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    const VapourusBrackets brackets = Vapourus_Brackets(T, x, s[0], s[1], s[2]);
    VapourusPressureSolutions pressures;
    pressures.count = brackets.count;
    // The highest pressure of the vapourus is the SLV pressure at T. A bracket that ends at the SLV
    // pressure of an SLV temperature of x ends short of it by the tolerance of that temperature;
    // where the digits of x place its root just above it, the vapour of the SLV curve is x to those
    // digits.
    const double Ps = SLV_Pressure(T);
    const auto slvVapour = [T, x, Ps] { return showsComposition(T, Ps, x) ? Ps : 0.0; };
    if (brackets.count == 1) {
        pressures.first = Pressure_Floor_Retry(T, x, brackets.lastUpper, kShownPressureDigits);
        if (!(pressures.first > 0.0)) pressures.first = Vapourus_Pressure(T, x, brackets.lastUpper, Ps, kShownPressureDigits);
        if (!(pressures.first > 0.0)) {
            pressures.first = slvVapour();
        } else if (Ps - pressures.first > numerics::halfUnitOfLastDigit(Ps, kShownPressureDigits)) {
            // At an SLV temperature of x the vapour of the SLV curve is the other pressure; where the
            // vapour of the SLV curve is richer than x, the isotherm rises back through x between its
            // least composition and the SLV pressure.
            pressures.second = slvVapour();
            if (!(pressures.second > 0.0) && LV_VapourBrancheX(T, Ps) > x) {
                const VapourusLeastComposition least = vapourusLeastComposition(T);
                if (least.x > 0.0 && least.x < x && least.P > pressures.first)
                    pressures.second = Vapourus_Pressure(T, x, least.P, Ps, kShownPressureDigits);
            }
            if (pressures.second > 0.0) pressures.count = 2;
        }
    } else if (brackets.count == 2) {
        pressures.first = Vapourus_LowerPressure(T, x, brackets.firstUpper, kShownPressureDigits);
        pressures.second = Vapourus_Pressure(T, x, brackets.firstUpper, brackets.lastUpper, kShownPressureDigits);
        if (pressures.first > 0.0 && pressures.second > 0.0) return pressures;
        // Both pressures lie on one side of the tabulated maximum: the isotherm's least composition
        // parts them.
        const VapourusLeastComposition least = vapourusLeastComposition(T);
        if (!(least.x > 0.0)) return pressures;
        // At the maximum temperature of x the two pressures meet where the least composition is x
        // to its shown digits.
        if (least.x > x) {
            if (!(pressures.first > 0.0) && !(pressures.second > 0.0) && showsComposition(T, least.P, x)) {
                pressures.count = 1;
                pressures.first = least.P;
            }
            return pressures;
        }
        if (!(pressures.first > 0.0)) pressures.first = Vapourus_LowerPressure(T, x, least.P, kShownPressureDigits);
        if (!(pressures.second > 0.0))
            pressures.second = Vapourus_Pressure(T, x, least.P, brackets.lastUpper, kShownPressureDigits);
        if (!(pressures.second > 0.0)) pressures.second = slvVapour();
    }
    return pressures;
}

TemperatureLimit vapourusShownMaximum(double x)
{
    const double highest = vapourusMaximumTemperature(x);
    if (!(highest > 0.0)) return {};
    const auto found = [x](double T) {
        if (!(T >= VapourusBounds::LowestTemperature && T <= VapourusBounds::HighestTemperature)) return false;
        const VapourusPressureSolutions pressures = vapourusPressures(T, x);
        return pressures.first > 0.0 || (pressures.count == 2 && pressures.second > 0.0);
    };
    // The maximum itself where no temperature tried changes the search's answer.
    const double edge = edgeNear(found, highest, SolvingSide::Below, kMaximumEdgeReach).value_or(highest);
    return shownTemperatureLimit(edge, SolvingSide::Below, [&found, edge](double T) { return T <= edge && found(T); });
}
