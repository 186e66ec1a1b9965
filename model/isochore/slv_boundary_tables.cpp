// Tabulated boundary curves of H2O-NaCl inclusions over their bulk composition x, which bracket
// the searches for the intersections of an isochore with the halite-liquid-vapour (SLV) curve:
// the lower and upper boundaries of the SLV loop of a composition, which meet at x = 0.15245,
// 694.025 K, 82.2363721 cm3/mol, and the vapour-halite boundary. Each table holds nodes
// (x, temperature, molar volume); between two nodes a transform of the stored value is linear in x,
// chosen per curve and quantity so that the curve's strong bends become nearly straight.
#include <array>
#include <cmath>
#include <cstddef>

#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"

namespace {

struct BoundaryNode {
    double x;
    double temperature;  // K, or degrees Celsius in the upper SLV table
    double volume;       // cm3/mol
};

// Lower SLV boundary, temperatures in K.
constexpr std::array<BoundaryNode, 27> kSlvBottom{{
    {0.09899561, 298.50275, 11076.680047},
    {0.1, 324.0214, 4973.725135},
    {0.1025, 363.6361, 1848.2286573},
    {0.105, 392.58095, 1036.9998897},
    {0.1075, 416.67455, 679.81779288},
    {0.11, 438.05095, 486.6985735},
    {0.1125, 457.65255, 370.14523357},
    {0.115, 475.9291, 294.62137015},
    {0.1175, 493.1054, 243.07918306},
    {0.12, 509.30125, 206.4343322},
    {0.1225, 524.59215, 179.48376917},
    {0.125, 539.04235, 159.08517416},
    {0.1275, 552.72125, 143.26089212},
    {0.13, 565.711, 130.7236667},
    {0.1325, 578.1085, 120.61136244},
    {0.135, 590.0262, 112.332059},
    {0.1375, 601.59555, 105.470468},
    {0.14, 612.97265, 99.72986783},
    {0.1425, 624.3598, 94.89541656},
    {0.145, 636.05045, 90.81097803},
    {0.1475, 648.5662, 87.36559424},
    {0.15, 663.1565, 84.49015117},
    {0.151, 670.449, 83.49519349},
    {0.1515, 674.8642, 83.033234843},
    {0.152, 680.4591, 82.59809901},
    {0.1523, 685.40215, 82.352746948},
    {0.15245, 694.025, 82.2363721},
}};

// Upper SLV boundary, temperatures in degrees Celsius.
constexpr std::array<BoundaryNode, 29> kSlvTop{{
    {0, 535.385, 136.97},
    {0.00028189269, 535.33, 136.883685},
    {0.001, 535.185, 136.666358},
    {0.01, 533.24, 133.93057},
    {0.02, 530.925, 130.862714},
    {0.04, 525.745, 124.623905},
    {0.06, 519.59, 118.215317},
    {0.08, 512.075, 111.580492},
    {0.1, 502.471, 104.62617},
    {0.11, 496.46, 100.980037},
    {0.12, 489.21, 97.175888},
    {0.13, 480.005, 93.152322},
    {0.14, 467.146, 88.790267},
    {0.1425, 462.855, 87.619181},
    {0.145, 457.79, 86.401035},
    {0.1465, 454.21, 85.641788},
    {0.148, 450.005, 84.855578},
    {0.1485, 448.41, 84.586308},
    {0.149, 446.67, 84.312837},
    {0.15, 442.745, 83.75122},
    {0.151, 437.7, 83.164775},
    {0.1515, 434.385, 82.8588825},
    {0.152, 429.85, 82.540742},
    {0.15215, 428.025, 82.4419594},
    {0.1523, 425.59, 82.340934},
    {0.15235, 424.51, 82.306599},
    {0.15238, 423.67, 82.2857897},
    {0.1524, 423.145, 82.2718126},
    {0.15245, 420.875, 82.2363721},
}};

// Vapour-halite boundary, temperatures in K. Slot 0 is a zero anchor: the volume runs linearly
// from 0 at x = 0 to the first node, while the temperature starts at the first node.
constexpr std::array<BoundaryNode, 22> kSvMid{{
    {0, 0, 0},
    {0.000281893, 808.5156, 136.88615552},
    {0.1, 808.4283, 126.124787065},
    {0.132, 808.396, 122.6714041},
    {0.135, 808.3928, 122.347649145},
    {0.14, 808.3875, 121.808057444},
    {0.15, 808.3768, 120.728873595},
    {0.2, 808.3188, 115.332944596},
    {0.3, 808.1782, 104.541026737},
    {0.4, 807.9909, 93.748995895},
    {0.5, 807.729, 82.956784504},
    {0.6, 807.3368, 72.164257713},
    {0.65, 807.057, 66.767791961},
    {0.7, 806.6847, 61.371101871},
    {0.75, 806.1647, 55.974053752},
    {0.8, 805.3873, 50.576381372},
    {0.85, 804.0991, 45.1774676767},
    {0.88, 802.8204, 41.936887629},
    {0.9, 801.5512, 39.7754836513},
    {0.91, 800.7106, 38.694277184},
    {0.92, 799.6661, 37.61257018},
    {0.93, 798.3334, 36.530153969},
}};

// A stored value is interpolated as f(value), linear in x; the result is the inverse of f. The
// inverse exponents are the given constants, not recomputed reciprocals.
struct Transform {
    double (*forward)(double);
    double (*inverse)(double);
};

constexpr Transform kBottomTemperature{
    [](double T) { return std::pow(T - kCelsiusZero, 1.8); },
    [](double F) { return std::pow(F, 0.5555555555555556) + kCelsiusZero; }};
constexpr Transform kBottomVolume{
    [](double V) { return std::pow(V, -0.8); },
    [](double F) { return std::pow(F, -1.25); }};
// Beyond the last node the continued line takes the cube to negative values (t below 400 C); the
// sign-preserving cube root continues the temperature smoothly and monotonically there, so callers
// keep an ascending temperature bracket above 273.16 K.
constexpr Transform kTopTemperature{
    [](double t) { return std::pow(t - 400.0, 3); },
    [](double F) {
        const double root = F < 0.0 ? -std::pow(-F, 0.3333333333333333) : std::pow(F, 0.3333333333333333);
        return root + 400.0 + kCelsiusZero;
    }};
constexpr Transform kMidTemperature{
    [](double T) { return std::pow(809.0 - T, -0.7); },
    [](double F) { return 809.0 - std::pow(F, -1.4285714285714286); }};
constexpr Transform kLinear{[](double v) { return v; }, [](double F) { return F; }};

// Linear interpolation of f between nodes lo and hi, with the intercept taken at `anchor`.
double interpolate(const BoundaryNode& lo, const BoundaryNode& hi, const BoundaryNode& anchor,
                   double BoundaryNode::*column, const Transform& f, double x)
{
    const double fLo = f.forward(lo.*column);
    const double fHi = f.forward(hi.*column);
    const double slope = (fHi - fLo) / (hi.x - lo.x);
    const double fAnchor = &anchor == &lo ? fLo : fHi;
    return f.inverse(slope * x + (fAnchor - anchor.x * slope));
}

// Value on the segment first..last-1 of a table that holds x (x_i <= x < x_(i+1)); 0 outside the
// table, including a NaN x.
template <std::size_t N>
double tableValue(const std::array<BoundaryNode, N>& table, std::size_t firstSegment, double BoundaryNode::*column,
                  const Transform& f, double x)
{
    if (!(x >= table.front().x && x < table.back().x)) return 0.0;
    for (std::size_t i = firstSegment; i + 1 < N; ++i)
        if (table[i].x <= x && x < table[i + 1].x) return interpolate(table[i], table[i + 1], table[i], column, f, x);
    return 0.0;
}

}  // namespace

double SLV_bottom(int q, double x)
{
    if (q == SlvCurveQuantity::Temperature) return tableValue(kSlvBottom, 0, &BoundaryNode::temperature, kBottomTemperature, x);
    if (q == SlvCurveQuantity::MolarVolume) return tableValue(kSlvBottom, 0, &BoundaryNode::volume, kBottomVolume, x);
    return 0.0;
}

double SLV_top(int q, double x)
{
    if (q != SlvCurveQuantity::Temperature && q != SlvCurveQuantity::MolarVolume) return 0.0;
    const auto column = q == SlvCurveQuantity::Temperature ? &BoundaryNode::temperature : &BoundaryNode::volume;
    const Transform& f = q == SlvCurveQuantity::Temperature ? kTopTemperature : kLinear;
    // At and beyond the closing point of the loop the last segment is continued, anchored there.
    const std::size_t last = kSlvTop.size() - 1;
    if (x >= kSlvTop[last].x) return interpolate(kSlvTop[last - 1], kSlvTop[last], kSlvTop[last], column, f, x);
    return tableValue(kSlvTop, 0, column, f, x);
}

double SV_midvalues(int q, double x)
{
    // The temperature has no value below the first node, so its search skips the zero anchor.
    if (q == SlvCurveQuantity::Temperature) return tableValue(kSvMid, 1, &BoundaryNode::temperature, kMidTemperature, x);
    if (q == SlvCurveQuantity::MolarVolume) return tableValue(kSvMid, 0, &BoundaryNode::volume, kLinear, x);
    return 0.0;
}
