// Molar volume of pure water at a temperature and pressure: inversion of the pressure of the equation
// of state of L. Haar, J. S. Gallagher and G. S. Kell (1984), NBS/NRC Steam Tables, Hemisphere,
// Washington, within brackets taken from the saturation curve of W. Wagner and A. Pruss (1993),
// J. Phys. Chem. Ref. Data 22, 783, below the critical temperature of the equation of state and from
// the Redlich-Kwong volume of J. R. Holloway (1977) above it. Brent's method searches the bracket;
// where it holds no root, the isotherm tells whether the phase has one beyond it, and a damped secant
// search and Brent's method look for it there.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/water/water.h"

namespace {

constexpr int kSecantPassLimit = 1000;
// Highest volume sought for a vapour at T and P: 8314.41 T/P cm3/mol, a thousand times the ideal-gas
// volume with the gas constant of the equation of state (8.31441 J/(mol K)).
constexpr double kThousandGasConstants = 8314.41;  // cm3 MPa/(mol K)
// The equation of state's pressure is the square of the density (g/cm3) times a sum: it has the
// full precision of a double while that square is a normal number (from 2.2e-308), up to a volume
// of 18.015 / sqrt(2.2e-308) = 1.2e155 cm3/mol. Beyond, it loses its digits (6e-3 of the pressure
// off at 1e162 cm3/mol) and from about 1e163 cm3/mol it is 0: no vapour there has a pressure of
// its own, and no volume beyond is a root.
const double kLargestResolvedVolume = MolarMassH2O / std::sqrt(std::numeric_limits<double>::min());
// From this temperature up to the critical point the isotherm's loops lie between 38 and 97
// cm3/mol, with a stable stretch between them: a root there may be that of the other phase.
constexpr double kNearCriticalLoops = 630.0;  // K
constexpr double kSlopeStep = 1e-13;  // cm3/mol, step of the isotherm's slope test
// Beyond 100 cm3/mol the near-critical isotherm falls monotonically; the grid from a thousand times
// the ideal-gas volume down to it has some 170 steps at 1e-6 MPa and 1473 K.
constexpr double kMonotonicBeyond = 100.0;
constexpr std::size_t kMonotonicGridSteps = 512;
// Closer to the critical point the vapour's spinodal, the largest volume where the isotherm turns,
// lies nearer to the critical volume (96.2 cm3/mol at 630 K, 69.8 at 646 K, 61.1 at 647.126 K; none
// from 647.13 K): from each temperature of this table up to the next, the isotherm falls monotonically,
// with a positive slope of the pressure in the density, beyond the volume beside it (the spinodal at
// the lower temperature and some 0.7 cm3/mol more). From 647 K on it does so beyond 64 cm3/mol up to
// 2000 K (followed on a fine grid of temperatures and volumes, as each row of the table).
struct MonotonicFrom {
    double T, V;  // K, cm3/mol
};
constexpr std::array<MonotonicFrom, 9> kMonotonicFrom{{
    {kNearCriticalLoops, kMonotonicBeyond}, {635.0, 89.5}, {640.0, 84.5}, {642.0, 81.0}, {644.0, 77.0},
    {645.0, 74.0}, {646.0, 70.5}, {646.5, 68.0}, {647.0, 64.0},
}};
constexpr double kMonotonicFromUpTo = 2000.0;  // K

// The volume beyond which the isotherm at T (from 630 K) falls monotonically.
double monotonicBeyond(double T)
{
    double V = kMonotonicBeyond;
    if (!(T <= kMonotonicFromUpTo)) return V;
    for (const MonotonicFrom& from : kMonotonicFrom)
        if (T >= from.T) V = from.V;
    return V;
}

// The first index in [first, last] at which `holds` is true, on a grid where it is false up to some
// index and true from there (last where it holds at none before it), by halving the range of
// indices: the index a step-by-step walk of the grid would stop at, with far fewer tests. The test
// says how it takes a residual that is no number.
template <class Holds>
std::size_t firstHolding(std::size_t first, std::size_t last, Holds holds)
{
    while (first < last) {
        const std::size_t mid = first + (last - first) / 2;
        if (holds(mid))
            last = mid;
        else
            first = mid + 1;
    }
    return first;
}

// Pressure residual r(V) = P - p(T, V) of the volume searches.
struct PressureResidual {
    double T, P;
    double operator()(double V) const { return P - Haar_Pressure(T, V); }
};

// Secant member of the volume search: a flat secant doubles the previous step (or restarts from half
// the distance of the two points), a non-positive volume is pulled back to half the volume it came
// from, a step beyond 1e300 is divergence, and the search stops when the step is below 1e-12 of the
// new volume or the residual vanishes.
struct VolumeSecant {
    double step(double halfSecant, const SecantState& s) const
    {
        if (s.r == s.rPrev && s.r != 0.0) return s.x == s.xPrev ? 2.0 * s.lastStep : (s.x - s.xPrev) / 2.0;
        return halfSecant;
    }
    double guard(double candidate, double from) const { return candidate <= 0.0 ? from / 2.0 : candidate; }
    SecantVerdict verdict(double step, double, double x, double r) const
    {
        if (std::fabs(step) > 1e300) return SecantVerdict::GiveUp;
        if (std::fabs(step / x) < 1e-12 || r == 0.0) return SecantVerdict::Converged;
        return SecantVerdict::Continue;
    }
};

// Whether the pressure of the equation of state at V is P: within 1e-6 of P and 1e-6 MPa, far
// above what a converged search leaves (a liquid's volume to 1e-12 of itself moves its pressure by
// some 1e-9 MPa).
bool reproducesPressure(double T, double P, double V)
{
    return V > 0.0 && std::fabs(Haar_Pressure(T, V) - P) <= 1e-6 * P + 1e-6;
}

// (p(V2) - p(V1)) / step > 0: the isotherm rises with volume there, so it is mechanically unstable.
bool isUnstable(double T, double V1, double V2) { return (Haar_Pressure(T, V2) - Haar_Pressure(T, V1)) / kSlopeStep > 0.0; }

// Derivative of the pressure with respect to the density at T and V: a fluid is mechanically stable
// only where it is positive (the pressure falls as the volume grows).
double pressureDensitySlope(double T, double V)
{
    return Haar_Base(HaarQuantity::PressureDensitySlope, T, V) + Haar_Residual(HaarQuantity::PressureDensitySlope, T, V);
}

// The grid on which the liquid is sought near the critical point: from 30 cm3/mol, each volume 1.01
// times the one before, up to the first that is not finite.
const std::vector<double>& nearCriticalGrid()
{
    static const std::vector<double> grid = [] {
        std::vector<double> volumes{30.0};
        while (std::isfinite(volumes.back())) volumes.push_back(volumes.back() * 1.01);
        return volumes;
    }();
    return grid;
}

// The grid on which the vapour is sought near the critical point: from 100 cm3/mol, each volume the
// one before divided by 1.01, down to the first at or below 30 cm3/mol.
const std::vector<double>& nearCriticalVapourGrid()
{
    static const std::vector<double> grid = [] {
        std::vector<double> volumes{100.0};
        while (volumes.back() > 30.0) volumes.push_back(volumes.back() / 1.01);
        return volumes;
    }();
    return grid;
}

// Step of the grids on which the isotherm is followed at volume V: 1 % of the volume up to 150
// cm3/mol, 5 % up to 6000, then 50 %, fine enough to see every loop.
double gridFactor(double V) { return V < 150.0 ? 1.01 : V < 6000.0 ? 1.05 : 1.5; }

// Below the critical temperature the isotherm of the equation of state has one or two loops between
// about 20 and 6000 cm3/mol (two van der Waals loops, with a stable stretch between them, near the
// critical point from 40 to 85 cm3/mol). At a pressure P it has up to five roots; the smallest and
// the largest are always stable (the pressure falls through P there): the liquid and the vapour
// where both exist, the single stable fluid where only one does. A root that a search returns on a
// rising stretch of the isotherm is no state of a fluid; the root of the phase asked for is then the
// smallest or the largest, found here on a grid of the isotherm fine enough to see every loop (steps
// of 1 % of the volume up to 150 cm3/mol, 5 % up to 6000, then 50 %), from a volume dense enough to
// lie above P up to a thousand times the ideal-gas volume; near the critical point on the stretch of
// the loops alone.
double outermostRoot(double T, double P, int phase)
{
    const PressureResidual residual{T, P};
    const double top = kThousandGasConstants * T / P;
    // From 630 K the loops lie between 38 and 97 cm3/mol: the liquid is sought on the grid from 30
    // cm3/mol up, the vapour beyond 100 cm3/mol, where the isotherm falls monotonically, and below it
    // on the grid down from there.
    const double rDense = T >= kNearCriticalLoops ? residual(30.0) : 0.0;  // at 30 cm3/mol, from 630 K
    if (T >= kNearCriticalLoops && rDense < 0.0 && top > 100.0) {
        if (phase == FluidPhase::Vapour) {
            if (!(residual(100.0) > 0.0)) return Haar_Volume_Brent(T, P, 100.0, top, 1)[0];
            // Down to the vapour's spinodal the pressure rises through the grid volumes: the first
            // whose pressure is not below P is found by halving the range of grid steps, the same
            // step as following the grid would take; beyond, the grid is followed step by step.
            const std::vector<double>& grid = nearCriticalVapourGrid();
            const double monotonicFrom = monotonicBeyond(T);
            std::size_t k = 0;  // the last grid volume from which the isotherm falls monotonically
            while (k + 1 < grid.size() && grid[k + 1] >= monotonicFrom) ++k;
            if (k > 0 && !(residual(grid[k]) > 0.0)) {
                const std::size_t lo =
                    firstHolding(1, k, [&](std::size_t i) { return !(residual(grid[i]) > 0.0); });
                return Haar_Volume_Brent(T, P, grid[lo], grid[lo - 1], 1)[0];
            }
            for (; grid[k] > 30.0; ++k)
                if (!(residual(grid[k + 1]) > 0.0)) return Haar_Volume_Brent(T, P, grid[k + 1], grid[k], 1)[0];
            return 0.0;
        }
        // Up to 100 cm3/mol the grid is followed step by step through the loops; beyond, where the
        // isotherm falls monotonically, the first grid volume whose pressure is not above P is
        // found by halving the range of grid steps, the same step as following the grid would take.
        const std::vector<double>& grid = nearCriticalGrid();
        std::size_t k = 0;
        for (; k + 1 < grid.size() && grid[k] < top && grid[k] < 100.0; ++k)
            if (!(residual(grid[k + 1]) < 0.0)) return Haar_Volume_Brent(T, P, grid[k], grid[k + 1], 1)[0];
        std::size_t end = k;  // past the last grid volume below top
        while (end + 1 < grid.size() && grid[end] < top) ++end;
        if (end == k || residual(grid[end]) < 0.0) return 0.0;
        // The first step whose upper volume is not above P.
        const std::size_t lo =
            firstHolding(k, end - 1, [&](std::size_t i) { return !(residual(grid[i + 1]) < 0.0); });
        return Haar_Volume_Brent(T, P, grid[lo], grid[lo + 1], 1)[0];
    }
    double V = 14.0;
    while (!(residual(V) < 0.0) && V > 1.0) V *= 0.5;  // the dense end lies above P
    double previous = V, rPrevious = residual(V);
    if (T >= kNearCriticalLoops && T <= kMonotonicFromUpTo && rDense >= 0.0 && V == 14.0 && rPrevious < 0.0) {
        // From 630 K the pressure falls monotonically from 14 to 37.5 cm3/mol, and beyond it stays
        // below the pressure at 30.3 cm3/mol (the loops' tops near the critical pressure, the
        // compressed liquid far above it). Where the pressure at 30 cm3/mol is not above P, the
        // isotherm passes P once, below the first grid volume from 30 cm3/mol: the smallest and the
        // largest root are that one, whose grid step is found by halving the range of grid steps.
        std::array<double, 128> grid{V};  // the grid volumes followed from 14 cm3/mol up to 30
        std::size_t last = 0;
        while (grid[last] < 30.0 && last + 1 < grid.size()) {
            grid[last + 1] = std::fmin(grid[last] * gridFactor(grid[last]), top);
            ++last;
        }
        if (grid[last] >= 30.0 && grid[last] < top && residual(grid[last]) >= 0.0) {
            // The first grid volume whose pressure is not above P.
            const std::size_t first =
                firstHolding(1, last, [&](std::size_t i) { return !(residual(grid[i]) < 0.0); });
            return Haar_Volume_Brent(T, P, grid[first - 1], grid[first], 1)[0];
        }
    }
    double lo = 0.0, hi = 0.0;  // the bracket of the smallest or the latest sign change
    while (previous < top) {
        const double next = std::fmin(previous * gridFactor(previous), top);
        const double rNext = residual(next);
        if ((rPrevious < 0.0) != (rNext < 0.0) || rNext == 0.0) {
            lo = previous;
            hi = next;
            if (phase == FluidPhase::Liquid) break;
        }
        previous = next;
        rPrevious = rNext;
    }
    if (!(hi > 0.0)) return 0.0;
    return Haar_Volume_Brent(T, P, lo, hi, 1)[0];
}

// Near the critical point (from 630 K) the loops of the isotherm lie between 38 and 97 cm3/mol,
// with a stable stretch between them (within 50.9 to 60.6 cm3/mol) whose root is neither the liquid
// nor the vapour, and a search can end on the root of the other phase: whether a stable root V of a
// vapour below 61 cm3/mol, or of a liquid above 50, has another root on the side of its phase, where
// the isotherm, stepped by 1 % of the volume to beyond its loops (100 and 30 cm3/mol), passes P again.
bool rootBeyond(double T, double P, double V, int phase)
{
    if (!(T >= kNearCriticalLoops)) return false;
    const PressureResidual residual{T, P};
    if (phase == FluidPhase::Vapour) {
        if (!(V < 61.0)) return false;
        // Beyond the vapour's spinodal the pressure only falls: the first grid volume there is the
        // last that can reach P.
        const double monotonicFrom = monotonicBeyond(T);
        for (double U = 1.01 * V; U < 1.01 * std::fmax(1.6 * V, 100.0); U *= 1.01) {
            if (!(residual(U) > 0.0)) return true;
            if (U >= monotonicFrom) return false;
        }
        return false;
    }
    if (!(V > 50.0)) return false;
    for (double U = V / 1.01; U > std::fmin(V / 1.6, 30.0) / 1.01; U /= 1.01)
        if (!(residual(U) < 0.0)) return true;
    return false;
}

// Derivative of the pressure with respect to the density at a volume, whose zeros are the spinodals
// of the isotherm.
struct DensitySlope {
    double T;
    double operator()(double V) const { return pressureDensitySlope(T, V); }
};

// The root at P of the stretch of the isotherm through V0 on which the pressure falls as the volume
// grows, or 0 where that stretch does not reach P. The isotherm is followed on the grid towards P
// (to larger volumes where the pressure at V0 is above P, to smaller ones where it is below) until
// the pressure passes P, where Brent's method closes the root, or until the stretch ends at a
// spinodal: Brent's method finds the extremum of the pressure between the last two grid volumes,
// and the root lies between it and the last volume if the pressure there is beyond P; otherwise
// the stretch stays on one side of P and has no root. Nothing is followed from a volume where the
// isotherm does not fall, nor beyond a thousand times the ideal-gas volume or below 1 cm3/mol.
//
// Near the critical point (from 630 K) the isotherm falls monotonically beyond 100 cm3/mol
// (outermostRoot): followed down from there, its pressure rises through the grid volumes above
// 100 cm3/mol, each on the stretch, and the first whose pressure exceeds P is found by halving
// the range of the grid steps, the same step as following the grid would take; where none is, the
// grid is followed on from the last of them. A vapour whose stretch ends before P (the vapour
// compressed past the top of the isotherm's loop) is otherwise followed through every step of the
// grid from a thousand times its ideal-gas volume down to the loop.
double rootOnStretch(double T, double P, double V0)
{
    if (!(V0 > 0.0) || !(pressureDensitySlope(T, V0) > 0.0)) return 0.0;
    const PressureResidual residual{T, P};
    const bool above = residual(V0) < 0.0;
    const double top = kThousandGasConstants * T / P;
    double V = V0;
    const double monotonicFrom = T >= kNearCriticalLoops ? monotonicBeyond(T) : 0.0;
    if (!above && T >= kNearCriticalLoops && V0 > monotonicFrom) {
        std::array<double, kMonotonicGridSteps + 1> grid{V0};  // the grid volumes followed from V0
        std::size_t last = 0;                                   // the last of them on the monotonic stretch
        while (last < kMonotonicGridSteps && grid[last] / gridFactor(grid[last]) > monotonicFrom) {
            grid[last + 1] = grid[last] / gridFactor(grid[last]);
            ++last;
        }
        if (last > 0 && residual(grid[last]) < 0.0) {
            // The first grid volume whose pressure is above P.
            const std::size_t lo = firstHolding(1, last, [&](std::size_t i) { return residual(grid[i]) < 0.0; });
            return Haar_Volume_Brent(T, P, grid[lo], grid[lo - 1], 1)[0];
        }
        V = grid[last];
    }
    while (above ? V < top : V > 1.0) {
        const double next = above ? std::fmin(V * gridFactor(V), top) : V / gridFactor(V);
        const double lo = std::fmin(V, next), hi = std::fmax(V, next);
        if (!(pressureDensitySlope(T, next) > 0.0)) {
            const RootSearchResult spinodal = Root_Brent(DensitySlope{T}, lo, hi, kBrentFine, SignChange::Required);
            if (!spinodal.found || (residual(spinodal.root) < 0.0) == above) return 0.0;
            return above ? Haar_Volume_Brent(T, P, V, spinodal.root, 1)[0] : Haar_Volume_Brent(T, P, spinodal.root, V, 1)[0];
        }
        if ((residual(next) < 0.0) != above) return Haar_Volume_Brent(T, P, lo, hi, 1)[0];
        V = next;
    }
    return 0.0;
}

// The root of the phase beyond the bracket [lo, hi] of Haar_Volume_Phase, whose ends lie on one side
// of P, closed by Brent's method; 0 where the isotherm has none there.
//  - A liquid compressed below 0.8 Vs lies below its bracket (near 640 K and 112 MPa, 23.9 cm3/mol):
//    the isotherm falls monotonically from half the lower end, where the pressure exceeds P, to
//    1.01 Vs, where it is below Ps.
//  - Above the critical temperature the isotherm falls throughout and its single root lies beyond
//    the bracket's end whose pressure is nearer to P (the upper end where the pressure at both ends
//    is above P, else the lower one); where that end gives no start (a Redlich-Kwong volume that is
//    not finite), the root is sought on the grid of the isotherm.
//  - Just below the critical temperature, where the saturated vapour has no volume, the vapour's
//    bracket spans the whole isotherm from 0, and its root is the largest.
//  - Otherwise the root lies on the stretch of the phase's end of the bracket, if that stretch
//    reaches P: the lower end for the liquid, the upper one for the vapour. A vapour compressed
//    past its spinodal, or a superheated liquid past its spinodal, has no root of its own there.
//    Near the critical point (from 630 K, where the loops of the isotherm lie between 38 and 97
//    cm3/mol and liquid and vapour merge) such a phase is the outermost root of the isotherm on its
//    side: the liquid the smallest, the vapour the largest, the single stable fluid where there is
//    one.
// The root beyond the bracket, and whether it is the outermost root of the phase's side of the
// isotherm (outermostRoot), which no later test of the root can move.
struct RootBeyond {
    double V = 0.0;
    bool outermost = false;
};

RootBeyond rootBeyondBracket(double T, double P, int phase, double lo, double hi, bool compressedLiquid)
{
    if (compressedLiquid) return {Haar_Volume_Brent(T, P, 0.5 * lo, hi, 1)[0]};
    if (T >= kHaarCriticalTemperature) {
        const double V = rootOnStretch(T, P, Haar_Pressure(T, hi) > P ? hi : lo);
        return V > 0.0 ? RootBeyond{V} : RootBeyond{outermostRoot(T, P, FluidPhase::Liquid), true};
    }
    if (!(lo > 0.0)) return {outermostRoot(T, P, FluidPhase::Vapour), true};
    const double V = rootOnStretch(T, P, phase == FluidPhase::Liquid ? lo : hi);
    if (!(V > 0.0) && T >= kNearCriticalLoops) return {outermostRoot(T, P, phase), true};
    return {V};
}

}  // namespace

std::array<double, 2> Haar_Volume_Brent(double T, double P, double V_lo, double V_hi, int strict)
{
    const RootSearchResult result = Root_Brent(PressureResidual{T, P}, V_lo, V_hi, kBrentFine, signChangeFor(strict));
    return result.rootAndPasses();
}

std::array<double, 2> Haar_Volume_Sectant(double T, double P, double V1, double V2)
{
    const PressureResidual residual{T, P};
    const SecantResult result =
        Root_Sectant(residual, secantStartFromEnds(residual, V1, V2), kSecantPassLimit, VolumeSecant{});
    switch (result.outcome) {
    case SecantResult::Outcome::Converged: return {result.root, static_cast<double>(result.passes)};
    case SecantResult::Outcome::GaveUp: return {0.0, kSecantPassLimit + 2.0};
    case SecantResult::Outcome::LimitReached: break;
    }
    return {0.0, kSecantPassLimit + 1.0};
}

namespace {

// The volume search of Haar_Volume_Phase, whatever the volume it ends on.
double searchPhaseVolume(double T, double P, int phase)
{
    // No volume at a non-positive pressure: the vapour bracket would be infinite.
    if (!(P > 0.0)) return 0.0;
    // The critical point itself; at any other pressure the critical isotherm is searched like a
    // supercritical one.
    if (T == kHaarCriticalTemperature && P == kHaarCriticalPressure) return kHaarCriticalVolume;

    double lo = 0.0, hi = 0.0;
    bool compressedLiquid = false;
    bool redlichKwongBracket = true;
    if (T >= kHaarCriticalTemperature) {
        const double liquidLike = Holloway_MolarVolume(FluidPhase::Liquid, T, P);
        const double vapourLike = Holloway_MolarVolume(FluidPhase::Vapour, T, P);
        lo = liquidLike - 5.0 < 13.0 ? 13.0 : liquidLike - 5.0;
        hi = 100.0 * vapourLike;
        // Below about 1e-149 MPa the Redlich-Kwong cubic gives no volumes (0, not a number or
        // infinity) and there is no bracket: from 13 cm3/mol down to 0 the pressure of the equation
        // of state changes sign at the pole of its hard-sphere term (near 2.7 cm3/mol), where
        // Brent's method would close on no root. The fluid is sought beyond the bracket instead.
        redlichKwongBracket = hi > lo;
    } else {
        const double Ps = SaturationP(T);
        const double Vs = SaturationV(phase, T);
        if (phase == FluidPhase::Liquid) {
            if (P < Ps) {  // superheated liquid: narrow the top where the isotherm turns unstable
                lo = 0.99 * Vs;
                hi = isUnstable(T, 1.1 * Vs - kSlopeStep, 1.1 * Vs) ? 1.05 * Vs : 1.1 * Vs;
            } else if (T <= 646.62) {
                lo = 0.8 * Vs;
                hi = 1.01 * Vs;
                compressedLiquid = true;
            } else {
                lo = 52.9669452297369;
                hi = 55.9669452297369;
            }
        } else if (phase == FluidPhase::Vapour) {
            if (P > Ps) {  // subcooled vapour: widen the bottom unless the isotherm is unstable there
                lo = isUnstable(T, 1.01 * Vs, 1.01 * Vs + kSlopeStep) ? 0.93 * Vs : 0.85 * Vs;
                hi = 1.01 * Vs;
            } else {
                lo = Vs;
                hi = kThousandGasConstants * T / P;  // a thousand times the ideal-gas volume
            }
        }
    }

    // An empty bracket (below the triple point of water, where the saturation curve has no volume,
    // for a phase other than liquid or vapour, and between the ends of the saturation curve and of
    // the equation of state for the liquid below and the vapour above the saturation pressure) has
    // nothing to search from.
    if (lo == 0.0 && hi == 0.0) return 0.0;

    double V = redlichKwongBracket ? Haar_Volume_Brent(T, P, lo, hi, 1)[0] : 0.0;
    const bool beyondBracket = !(V > 0.0);
    if (beyondBracket) {
        // The pressure at both ends of the bracket lies on one side of P. Where the isotherm has a
        // root of the phase beyond the bracket, the secant search from the bracket's ends looks for
        // it, and Brent's method closes it where the secant search ends without it. Where that root
        // is the outermost of the isotherm on the phase's side (near the critical point), Brent's
        // method alone closes it: no test below moves the outermost root, and the secant search
        // and those tests would each follow the isotherm again. Below 630 K a superheated liquid
        // past its spinodal is left to the secant search's reach: beyond the bracket it finds the
        // fluid at P there, the vapour where that is the single stable fluid, or nothing. Where the
        // isotherm has no root of the phase (below 630 K a vapour compressed past its spinodal)
        // there is no volume, and nothing is searched.
        const RootBeyond beyond = rootBeyondBracket(T, P, phase, lo, hi, compressedLiquid);
        if (beyond.outermost && beyond.V > 0.0) return beyond.V;
        const double closed = beyond.V;
        const bool pastSpinodalLiquid = !(closed > 0.0) && phase == FluidPhase::Liquid && T < kHaarCriticalTemperature;
        if (!(closed > 0.0) && !pastSpinodalLiquid) return 0.0;
        V = Haar_Volume_Sectant(T, P, lo, hi)[0];
        // From the ends of the compressed liquid's bracket the secant search can stop on a volume
        // whose pressure is not P (near 640 K and 112 MPa, 16.7 instead of 23.9 cm3/mol).
        if (!(V > 0.0) || (compressedLiquid && !reproducesPressure(T, P, V))) V = closed;
    }
    // Never a root on a rising stretch of the isotherm, nor between its loops, nor a volume whose
    // pressure is not P: the stable root of the phase asked for, or the single stable root at P. A
    // root that is already that one is kept as the search found it. Where the searches find no volume
    // there is none (the saturation searches stop where a phase has none). Brent's method in a
    // bracket of the saturation curve below 550 K lies on a stable branch, far from the loops of the
    // isotherm.
    const bool nearLoops = beyondBracket || T >= 550.0;
    if (V > 0.0 && T < kHaarCriticalTemperature && nearLoops &&
        (!(pressureDensitySlope(T, V) > 0.0) || rootBeyond(T, P, V, phase) ||
         (beyondBracket && !reproducesPressure(T, P, V)))) {
        const double outermost = outermostRoot(T, P, phase);
        if (!(std::fabs(outermost - V) <= 1e-9 * V)) V = outermost;
    }
    return V;
}

}  // namespace

double Haar_Volume_Phase(double T, double P, int phase)
{
    const double V = searchPhaseVolume(T, P, phase);
    return V <= kLargestResolvedVolume ? V : 0.0;
}
