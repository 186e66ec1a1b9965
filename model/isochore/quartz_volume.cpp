// Molar volume of the quartz host of fluid inclusions: the equation of state of alpha and beta
// quartz of K. R. Hosieni, R. A. Howald and M. W. Scanlon (1985), Thermodynamics of the lambda
// transition and the equation of state of quartz, American Mineralogist 70, 782-793.
//
// Each volume is V = C(1,1) (1 + S), S a double polynomial in P (MPa) and t = T - 1000 (K) whose
// coefficient C(i, j) multiplies P^(i-1) t^(j-1); C(1,1) is the reference volume and no term of S.
// Two beta coefficients carry the published corrections C(2,5) = -7.14101e-17 and
// C(3,2) = -8.06657e-12.
#include <array>
#include <cmath>

#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"

namespace {

template <std::size_t Rows>
using QuartzCoefficients = std::array<std::array<double, 5>, Rows>;

// Alpha quartz, rows by rising power of P, columns by rising power of t.
constexpr QuartzCoefficients<7> kAlpha{{
    {{24.340296, 0.0003238095, 7.85545e-7, 1.018418e-9, 5.083011e-13}},
    {{-0.0001218243, -5.371956e-7, -1.357596e-9, -1.73248e-12, -8.66629e-16}},
    {{1.170823e-7, 5.474543e-10, 1.376992e-12, 1.886086e-15, 9.986443e-19}},
    {{-7.9976e-11, -3.38035e-13, -8.22533e-16, -1.14072e-18, -6.00664e-22}},
    {{3.031544e-14, 1.203374e-16, 2.743039e-19, 3.586603e-22, 1.754802e-25}},
    {{-5.78773e-18, -2.23346e-20, -4.71042e-23, -5.49837e-26, -2.30557e-29}},
    {{4.329322e-22, 1.658714e-24, 3.241953e-27, 3.236415e-30, 1.010065e-33}},
}};

// Beta quartz, same layout.
constexpr QuartzCoefficients<5> kBeta{{
    {{23.701266, -1.058728e-6, 8.54633e-9, -1.88601e-11, 1.440728e-14}},
    {{-1.520712e-5, 2.042034e-8, -5.19449e-11, 9.74922e-14, -7.14101e-17}},
    {{2.441776e-9, -8.06657e-12, 1.837775e-14, -4.90703e-17, 4.9283e-20}},
    {{-1.1629e-12, 3.979281e-15, -3.68804e-18, 9.17195e-21, -1.27623e-23}},
    {{2.140223e-16, -8.0183e-19, 5.96339e-22, -7.01148e-25, 1.175194e-27}},
}};

// V = C(1,1) (1 + S): inner sums over rising powers of t, outer sum over rising powers of P.
template <std::size_t Rows>
double quartzVolume(const QuartzCoefficients<Rows>& c, double P, double t)
{
    std::array<double, 5> tPower{};
    tPower[0] = 1.0;
    for (std::size_t j = 1; j < tPower.size(); ++j) tPower[j] = tPower[j - 1] * t;

    double S = 0.0;
    double pPower = 1.0;
    for (std::size_t i = 0; i < Rows; ++i) {
        double inner = 0.0;
        for (std::size_t j = (i == 0 ? 1 : 0); j < 5; ++j) inner += c[i][j] * tPower[j];
        S += pPower * inner;
        pPower *= P;
    }
    return c[0][0] * (1.0 + S);
}

}  // namespace

QuartzState QuartzVolume(double T, double P)
{
    const double alphaBeta = QuartzAlphaBetaTemperature(P);
    const double t = T - 1000.0;
    const double alpha = quartzVolume(kAlpha, P, t);
    const double beta = quartzVolume(kBeta, P, t);

    // In the bend zone below the transition the volume approaches the beta volume as a square root of
    // the distance d to the transition, scaled by the pressure slope of the transition line.
    const double d = alphaBeta - T;
    const double g = 0.00351508 * d - 1.58514e-5 * d * d + 7.3366e-8 * d * d * d - 1.16609e-10 * d * d * d * d;
    const double slope = (0.265 - 2.260458e-5 * P - 7.3897674e-9 * P * P) / 0.265;

    if (T <= alphaBeta - kQuartzBendZone) return {alpha, static_cast<double>(QuartzPhase::Alpha)};
    if (T <= alphaBeta) return {beta - slope * std::sqrt(g), static_cast<double>(QuartzPhase::Alpha)};
    return {beta, static_cast<double>(QuartzPhase::Beta)};
}

double QuartzTransitionPressure(double T, double lo, double hi)
{
    if (!(lo < hi)) return lo;  // no interval (or not a number): nothing to halve
    // An end that is not finite is refused by the halving: lo stands, as for no interval.
    const double phaseAtLo = QuartzVolume(T, lo)[QuartzSlot::Phase];
    const auto phaseOfLo = [&](double P) { return QuartzVolume(T, P)[QuartzSlot::Phase] == phaseAtLo; };
    return numerics::closeOnEdge(phaseOfLo, lo, hi).value_or(lo);
}
