// Roots of a monic cubic by the trigonometric and hyperbolic forms of its depressed equation
// (W. H. Press et al., Numerical Recipes, 2nd ed., 1992, section 5.6; M. Abramowitz and I. A. Stegun,
// Handbook of Mathematical Functions, 1964, 3.8.2), and the molar volume of water from the modified
// Redlich-Kwong equation of J. R. Holloway (1977), Fugacity and activity of molecular species in
// supercritical fluids, in D. G. Fraser (ed.), Thermodynamics in Geology, Reidel, 161-181.
#include <array>
#include <cmath>
#include <numbers>

#include "model/water/water.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt3 = std::numbers::sqrt3;

constexpr double kR = 8.31441;  // MPa cm3/(mol K)
constexpr double kb = 14.6;     // co-volume, cm3/mol

// Roots of the depressed cubic t^3 + p t + q = 0 when p q = 0, in the layout of Cubic_Equation
// (shift not yet applied). With q = 0 the roots are 0 and +-sqrt(-p); with p = 0 they are the cube
// roots of -q.
CubicRoots degenerateRoots(double p, double q)
{
    CubicRoots roots{};
    if (q == 0.0) {
        const double r = std::sqrt(std::fabs(p));
        if (p <= 0.0) {  // three real roots: middle 0, smallest -r, largest r
            roots[0] = {0.0, -r, r};
        } else {  // one real root 0 and the pair +-i r
            roots[1] = {0.0, -r, r};
        }
    } else {  // p = 0: t^3 = -q, real root cbrt(-q) and the pair cbrt(-q) (-1/2 -+ i sqrt(3)/2)
        const double r = std::cbrt(-q);
        const double m = std::fabs(r) * kSqrt3 / 2.0;
        roots[0] = {r, -r / 2.0, -r / 2.0};
        roots[1] = {0.0, -m, m};
    }
    return roots;
}

}  // namespace

CubicRoots Cubic_Equation(double a2, double a1, double a0)
{
    CubicRoots roots{};
    // x = t - a2/3 turns the cubic into t^3 + p t + q = 0.
    const double p = (3.0 * a1 - a2 * a2) / 3.0;
    const double q = (2.0 * a2 * a2 * a2 - 9.0 * a2 * a1 + 27.0 * a0) / 27.0;
    const double pq = p * q;
    if (std::isnan(pq)) return roots;

    if (pq == 0.0) {
        // A depressed cubic without its linear or its constant term still has its roots; the forms
        // below divide by p or q.
        roots = degenerateRoots(p, q);
    } else if (p > 0.0) {
        // One real root, hyperbolic form.
        const double A = 2.0 * std::sqrt(p / 3.0);
        const double B = 3.0 * q / (p * A);
        const double s = B + std::sqrt(B * B + 1.0);
        const double u = std::pow(s, 1.0 / 3.0);
        const double w = std::pow(s, -1.0 / 3.0);
        const double h = -(u - w) / 4.0;
        const double m = (u + w) * kSqrt3 / 4.0;
        roots[0] = {2.0 * h * A, -h * A, -h * A};
        roots[1] = {0.0, -m * A, m * A};
    } else {
        const double A = 2.0 * std::sqrt(-p / 3.0);
        const double B = 3.0 * q / (2.0 * p * std::sqrt(-p / 3.0));
        if (B >= -1.0 && B <= 1.0) {
            // Three real roots, trigonometric form: middle, smallest, largest.
            double theta;
            if (B == 1.0)
                theta = 0.0;
            else if (B == -1.0)
                theta = kPi;
            else
                theta = kPi / 2.0 - std::atan(B / std::sqrt(1.0 - B * B));  // arccos B
            roots[0] = {A * std::cos((theta + 4.0 * kPi) / 3.0), A * std::cos((theta + 2.0 * kPi) / 3.0),
                        A * std::cos(theta / 3.0)};
        } else {
            // One real root; column 2 holds one of the complex pair, column 1 its conjugate.
            double re, im;
            if (B > 1.0) {
                const double s = B + std::sqrt(B * B - 1.0);
                const double v = std::pow(s, 1.0 / 3.0), vInv = std::pow(s, -1.0 / 3.0);
                re = -(v + vInv) / 4.0 * A;
                im = (v - vInv) * kSqrt3 / 4.0 * A;
            } else {
                const double s = std::sqrt(B * B - 1.0) - B;
                const double v = std::pow(s, 1.0 / 3.0), vInv = std::pow(s, -1.0 / 3.0);
                re = (v + vInv) / 4.0 * A;
                im = -(v - vInv) * kSqrt3 / 4.0 * A;
            }
            roots[0] = {-2.0 * re, re, re};
            roots[1] = {0.0, -im, im};
        }
    }
    for (double& re : roots[0]) re -= a2 / 3.0;
    return roots;
}

double Holloway_MolarVolume(int phase, double T, double P)
{
    if (!(T > 0.0 && P != 0.0)) return 0.0;
    // Temperature-dependent attraction term a(T), MPa cm6 K^0.5 / mol^2.
    const double a = 1000000.0 * (9.4654 - 2024.6 / T + 1492800.0 / (T * T) + 757000000.0 / (T * T * T));
    const double aRoot = a / (P * std::sqrt(T));
    // P = RT/(V - b) - a/(sqrt(T) V (V + b)) as V^3 + a2 V^2 + a1 V + a0 = 0 (213.16 = b^2).
    const double a2 = -kR * T / P;
    const double a1 = -213.16 - kR * T * kb / P + aRoot;
    const double a0 = -kb * a / (P * std::sqrt(T));
    const CubicRoots roots = Cubic_Equation(a2, a1, a0);

    int realCount = 0;
    double x0 = 0.0, largest = 0.0, smallest = 0.0;
    bool any = false;
    for (int column = 0; column < 2; ++column) {
        if (roots[1][column] != 0.0) continue;
        ++realCount;
        const double root = roots[0][column];
        if (column == 0) x0 = root;
        if (!any || root > largest) largest = root;
        if (!any || root < smallest) smallest = root;
        any = true;
    }
    if (roots[1][2] == 0.0) {
        ++realCount;
        if (roots[0][2] > largest) largest = roots[0][2];
    }

    if (realCount == 1) return x0;
    if (realCount == 3) {
        if (phase == FluidPhase::Vapour) return largest;
        if (phase == FluidPhase::Liquid) return smallest;
    }
    return 0.0;
}
