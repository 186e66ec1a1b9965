// Temperature maxima of the dew-point curves and of the halite vapourus (sublimation-side) curves
// of dilute H2O-NaCl vapour, read from this program's own tables of points on the liquid-vapour
// surface of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880, by linear
// interpolation in logarithmic coordinates. The two loci meet at x = 1.87e-5: the dew maximum at
// 785.15027 degC and 5.4545 MPa, the vapourus maximum at 785.149 degC and 5.204 MPa.
#include <array>
#include <cmath>

#include "model/h2o_nacl/dew_sublimation_maxima_table.h"
#include "model/h2o_nacl/h2o_nacl.h"

namespace {

using maxima_table::Node;

double decimalLog(double v) { return std::log(v) / std::log(10.0); }

// How a locus is read: whether its argument column rises or falls from node to node (the segment
// beginning at a node runs toward the next node, and the last segment is continued beyond the
// table), and the coordinate of its temperature column.
struct Locus {
    bool increasing;
    double (*temperatureCoordinate)(double tCelsius);
    double (*temperatureFromCoordinate)(double r);  // back to T in K
};

// Dew maxima: t is interpolated as it is.
constexpr Locus kDewLocus{
    true, [](double tCelsius) { return tCelsius; }, [](double r) { return r + kCelsiusZero; }};

// Vapourus maxima: t in log10(t + 100).
constexpr Locus kSublimationLocus{
    false, [](double tCelsius) { return decimalLog(tCelsius + 100.0); },
    [](double r) { return std::pow(10.0, r) - 100.0 + kCelsiusZero; }};

template <std::size_t N>
double readLocus(const std::array<Node, N>& nodes, const Locus& locus, int lookup, double value)
{
    const bool byComposition = lookup == MaxCurveLookup::CompositionToTemperature ||
                               lookup == MaxCurveLookup::CompositionToPressure;
    const bool byTemperature = lookup == MaxCurveLookup::TemperatureToPressure ||
                               lookup == MaxCurveLookup::TemperatureToComposition;
    if (!byComposition && !byTemperature) return 0.0;

    // Segment j from the argument compared as a plain number with its column.
    const double v = byComposition ? value : value - kCelsiusZero;
    auto argument = [byComposition](const Node& n) { return byComposition ? n.x : n.t; };
    const double first = argument(nodes.front());
    const double last = argument(nodes.back());
    std::size_t j = 0;
    if (locus.increasing ? (v >= first && v < last) : (v <= first && v > last)) {
        while (locus.increasing ? !(v < argument(nodes[j + 1])) : !(v > argument(nodes[j + 1]))) ++j;
    } else if (locus.increasing ? v >= last : v <= last) {
        j = N - 2;  // the last segment, continued beyond the last node
    } else {
        return 0.0;  // the side of the table that is not continued, or no number
    }

    // Coordinates: x and P in log10, t as the locus takes it.
    auto argumentCoordinate = [&](double a) {
        return byComposition ? decimalLog(a) : locus.temperatureCoordinate(a);
    };
    const Node& lo = nodes[j];
    const Node& hi = nodes[j + 1];
    const double aLo = argumentCoordinate(argument(lo));
    const double aHi = argumentCoordinate(argument(hi));
    const double a = argumentCoordinate(v);
    // r = r_j + (r_j+1 - r_j) (a - a_j) / (a_j+1 - a_j), evaluated from left to right.
    auto interpolate = [&](double rLo, double rHi) { return rLo + (rHi - rLo) * (a - aLo) / (aHi - aLo); };

    switch (lookup) {
    case MaxCurveLookup::CompositionToTemperature:
        return locus.temperatureFromCoordinate(interpolate(locus.temperatureCoordinate(lo.t),
                                                           locus.temperatureCoordinate(hi.t)));
    case MaxCurveLookup::CompositionToPressure:
    case MaxCurveLookup::TemperatureToPressure:
        return std::pow(10.0, interpolate(decimalLog(lo.P), decimalLog(hi.P)));
    default:  // MaxCurveLookup::TemperatureToComposition
        return std::pow(10.0, interpolate(decimalLog(lo.x), decimalLog(hi.x)));
    }
}

}  // namespace

double Dew_MAX(int lookup, double value)
{
    return readLocus(maxima_table::kDewMaxima, kDewLocus, lookup, value);
}

double Sub_MAX(int lookup, double value)
{
    // The continued segment below x = 1e-28 and 27.56303 degC takes log10 x and log10(t + 100),
    // which have no value for x <= 0 or t <= -100 degC: no maximum there.
    const bool byComposition = lookup == MaxCurveLookup::CompositionToTemperature ||
                               lookup == MaxCurveLookup::CompositionToPressure;
    if (byComposition ? value <= 0.0 : value - kCelsiusZero <= -100.0) return 0.0;
    return readLocus(maxima_table::kSublimationMaxima, kSublimationLocus, lookup, value);
}
