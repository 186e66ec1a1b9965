// Dissolution temperature of ice or hydrohalite in a liquid of given salinity, the inverse of the
// salinity equations in melting_equations.cpp:
//   Potter R.W. II, Clynne M.A. and Brown D.L. (1978), Economic Geology 73, 284-285: freezing-point
//     depression as a cubic in the salinity;
//   Hall D.L., Sterner S.M. and Bodnar R.J. (1988), Economic Geology 83, 197-202: depression
//     theta = b W + c W^3 in the total salinity W of NaCl-KCl-H2O;
//   Bodnar R.J. (1993), Geochim. Cosmochim. Acta 57, 683-684: W = 1.78 theta - 0.0442 theta^2
//     + 0.000557 theta^3, solved for theta as a cubic;
// and Brent searches on the equations of Sterner et al. (1988), Oakes et al. (1990), Naden (1996),
// Steele-MacInnes et al. (2011) and Quellmar (2012) over fixed temperature brackets.
#include <cmath>

#include "model/salinity/largest_real_root.h"
#include "model/salinity/salinity.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

// Bracket ends, K: 273.15 - 50 and 273.15 - 25 as the doubles that subtraction gives (each one unit
// in the last place below the literal 223.15 or 248.15), and 278.15 and 323.15.
constexpr double kFiftyBelow = 223.14999999999998;
constexpr double kTwentyFiveBelow = 248.14999999999998;
constexpr double kFiveAbove = 278.15;
constexpr double kFiftyAbove = 323.15;
static_assert(kFiftyBelow == kCelsiusZero - 50.0 && kFiftyBelow < 223.15);
static_assert(kTwentyFiveBelow == kCelsiusZero - 25.0 && kTwentyFiveBelow < 248.15);

// Relative and absolute tolerance of the search: it stops once the bracket around the root is at most
// 2 (6e-05 |T| + 5e-07) K wide.
constexpr double kSearchEps = 3e-05;
constexpr double kSearchTol = 1e-06;

// Potter et al. (1978): ice, H2O-NaCl.
double potterForm(double W1)
{
    if (!(W1 > 0.0)) return 0.0;
    return kCelsiusZero - (0.581855 * W1 + 0.00348896 * std::pow(W1, 2) + 0.0004314 * std::pow(W1, 3));
}

// Hall, Sterner and Bodnar (1988): ice, NaCl-KCl-H2O, total salinity W with NaCl fraction f.
double hallForm(double W, double f)
{
    if (!(W > 0.0)) return 0.0;
    return kCelsiusZero - ((0.4597 + 0.144 * f) * W
                        + (0.0002227 + 0.0001999 * f + 4.633e-05 * std::pow(f, 2) + 0.0001123 * std::pow(f, 3))
                              * std::pow(W, 3));
}

// Bodnar (1993): ice, H2O-NaCl. W1 = 1.78 theta - 0.0442 theta^2 + 0.000557 theta^3 divided by 0.000557;
// the two coefficients are the double quotients 0.0442/0.000557 and 1.78/0.000557.
double bodnarCubic(double W1)
{
    if (!(W1 > 0.0)) return 0.0;
    const double theta = largestRealRoot(Cubic_Equation(-79.35368043087972, 3195.6912028725314, -W1 / 0.000557));
    return kCelsiusZero - theta;
}

// Whether the residual salinity(T) - W1 meets the search's tolerance at T: it is 0 there, or it changes
// sign within the convergence tolerance 2 EPS |T| + TOL/2 on either side of T, as it does around the
// point of a search that converged on a bracketed root.
template <class Salinity>
bool rootWithinTolerance(Salinity&& salinity, double W1, double T)
{
    const double tol1 = 2.0 * kSearchEps * std::fabs(T) + 0.5 * kSearchTol;
    const double below = salinity(T - tol1) - W1;
    const double above = salinity(T + tol1) - W1;
    return salinity(T) - W1 == 0.0 || (below <= 0.0 && above >= 0.0) || (below >= 0.0 && above <= 0.0);
}

// Temperature in (lo, hi) at which salinity(T) = W1, or 0.
template <class Salinity>
double searchTemperature(Salinity&& salinity, double W1, double lo, double hi, int strict)
{
    double atLo = 0.0, atHi = 0.0;
    int evaluations = 0;
    auto residual = [&](double T) {
        const double r = salinity(T) - W1;
        if (evaluations == 0) atLo = r;  // the search evaluates lo first, then hi
        if (evaluations == 1) atHi = r;
        ++evaluations;
        return r;
    };
    const RootSearchResult result = Root_Brent(residual, lo, hi, kSearchEps, kSearchTol, signChangeFor(strict));
    if (!result.found) return 0.0;
    const double T = result.root;
    if (!(lo < T && T < hi)) return 0.0;  // a root on a bracket end or beyond it does not count
    // Where the bracket ends give the same sign, the search may settle on an extremum of the salinity
    // curve, far from any root (the hydrohalite line of Quellmar peaks near 27.81 % at +30.6 degrees
    // Celsius, inside its bracket); its point then counts only where it is a root to the search's tolerance.
    const bool endsAgree = (atLo > 0.0 && atHi > 0.0) || (atLo < 0.0 && atHi < 0.0);
    if (endsAgree && !rootWithinTolerance(salinity, W1, T)) return 0.0;
    return T;
}

}  // namespace

double Freezing_Point_Depression(int eq, int phase, double W1, double W2, int strict)
{
    using namespace FreezingEquation;
    const bool ice = phase == DissolvingPhase::Ice;
    const bool hydrohalite = phase == DissolvingPhase::Hydrohalite;
    if (!ice && !hydrohalite) return 0.0;

    const double W = W1 + W2;  // total salinity
    const double f = W1 / W;   // NaCl fraction of the salts

    if (ice) {
        switch (eq) {
        case Potter78: return potterForm(W1);
        case Hall87:
        case Sterner88:
        case Quellmar2012: return hallForm(W, f);
        case Bodnar93: return bodnarCubic(W1);
        default: break;
        }
    } else if (eq == Potter78 || eq == Hall87 || eq == Oakes90 || eq == Bodnar93) {
        return 0.0;  // these equations have no hydrohalite form
    }

    if (std::isnan(f)) return 0.0;  // no salt at all: no NaCl fraction to search with
    switch (eq) {
    case Sterner88:  // hydrohalite
        return searchTemperature([&](double T) { return Mass_Sterner88(phase, T, f); }, W1, kFiftyBelow,
                                 kFiftyAbove, strict);
    case Oakes90:  // ice
        return searchTemperature([&](double T) { return Mass_Oakes90(T, f); }, W1, kTwentyFiveBelow, kFiveAbove,
                                 strict);
    case Naden96:
        return searchTemperature([&](double T) { return Mass_Naden96(phase, T, f); }, W1, kFiftyBelow,
                                 kFiftyAbove, strict);
    case Steele2011:
        return searchTemperature([&](double T) { return Mass_Steele2011(phase, T, f); }, W1, kFiftyBelow,
                                 ice ? kCelsiusZero : kFiveAbove, strict);
    case Quellmar2012:  // hydrohalite
        return searchTemperature([&](double T) { return Mass_Quellmar2012(phase, T, f); }, W1, kFiftyBelow,
                                 kFiftyAbove, strict);
    default: return 0.0;
    }
}
