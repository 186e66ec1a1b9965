// End curves of the dew-point isopleths of dilute H2O-NaCl vapour (x up to 3.29e-4): the fitted
// low-temperature end (minimum) and high-temperature end (maximum) of each dew-point isopleth on
// the liquid-vapour surface of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880.
// At the smallest compositions the minimum lies at 0.871 degC and the maximum at the critical point
// of water of the Haar, Gallagher and Kell (1984) equation of state (373.976 degC, 22.054915 MPa);
// both rise with x until they meet near 381.40 degC and 23.67 MPa at x = 3.29e-4.
//
// Each curve is a chain of polynomials of degree up to 8 over consecutive argument ranges, in
// log10 x, in x or in t (degC) measured from the origin of each piece; three straight lines bridge
// gaps between neighbouring polynomials.
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

double decimalLog(double v) { return std::log(v) / std::log(10.0); }

enum class Axis { DecimalLog, Plain };  // y = log10 v - origin, or y = v - origin

struct Piece {
    double lower;  // first argument of the piece; it runs up to the next piece's lower end
    Axis axis;
    double origin;
    std::array<double, 9> a;  // a0 + a1 y + ... + a8 y^8
};

template <std::size_t N>
using Chain = std::array<Piece, N>;

// a0 + a1 y + a2 y^2 + ..., summed from a0 upward as the fits are written.
double powerSum(const std::array<double, 9>& a, double y)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * std::pow(y, static_cast<double>(i));
    return sum;
}

// Evaluates the piece whose range holds v: lower end included, upper end excluded, except the last
// piece, which includes the upper end of the whole chain. No value outside [first lower, upper].
template <std::size_t N>
std::optional<double> evaluateChain(const Chain<N>& chain, double upper, double v)
{
    if (!(v >= chain.front().lower && v <= upper)) return std::nullopt;
    std::size_t k = N - 1;
    while (v < chain[k].lower) --k;
    const Piece& piece = chain[k];
    const double y = (piece.axis == Axis::DecimalLog ? decimalLog(v) : v) - piece.origin;
    return powerSum(piece.a, y);
}

constexpr double kHighestComposition = 3.29e-4;

// Low-temperature end: t (degC) against log10 x.
const Chain<7> kMinimumTemperature{{
    {1e-24, Axis::DecimalLog, -24.0,
     {0.871, 9.3594, -5.4669, 2.8432, -0.90577, 0.17959, -0.02143, 0.0014113, -3.9182e-05}},
    {1e-16, Axis::DecimalLog, -16.0,
     {40.95547, 9.4213, 3.0416, -1.0642, 0.3349, -0.073752, 0.010681, -0.00084481, 2.7457e-05}},
    {1e-08, Axis::DecimalLog, -8.0,
     {210.1799, 39.58, 2.8802, 0.035706, 0.89749, -1.0636, 0.36887, -0.054468, 0.002933}},
    {0.0001, Axis::DecimalLog, -4.0,
     {368.316532, 17.762, 14.482, -49.573, -25.142}},
    {0.0002, Axis::Plain, 0.0, {359.71843633333356, 68492.55333333228}},  // straight line
    {0.000215, Axis::DecimalLog, decimalLog(0.000215),
     {374.4443353, 66.771, -409.5, 3359.9, -20133.0, 69457.0, -102710.0}},
    {0.00032, Axis::DecimalLog, decimalLog(0.00032),
     {381.104825, 27.787, -991.46, 135910.0, -8809500.0, 208410000.0}},
}};

// Low-temperature end: log10 P (MPa) against log10 x.
const Chain<7> kMinimumPressureOfComposition{{
    {1e-24, Axis::DecimalLog, -24.0,
     {-3.212574951, 0.29046, -0.17353, 0.090148, -0.028891, 0.0057577, -0.00069071, 4.5709e-05, -1.2772e-06}},
    {1e-16, Axis::DecimalLog, -16.0,
     {-2.140639507, 0.22043, 0.046271, -0.012992, 0.00091445, 0.00029541, -7.3467e-05, 6.5702e-06, -2.1819e-07}},
    {1e-08, Axis::DecimalLog, -8.0,
     {0.216595232, 0.34631, -0.0051926, 0.0083858, -0.0025657, -0.0033334, 0.0017149, -0.00029907, 1.8187e-05}},
    {0.0001, Axis::DecimalLog, -4.0,
     {1.301409837, 0.098454, 0.4419, -3.4974, 11.393, -14.026}},
    {0.000205, Axis::Plain, 0.0, {1.2407385969999984, 461.7448000000079}},  // straight line
    {0.000215, Axis::DecimalLog, decimalLog(0.000215),
     {1.340013729, 0.2956, -1.1026, -3.7813, 124.92, -796.2, 1669.5}},
    {0.00032, Axis::DecimalLog, decimalLog(0.00032),
     {1.371815683, 0.14868, 0.45759, 50.565, -24234.0, 1878800.0}},
}};

// Low-temperature end: log10 P (MPa) against t (degC) of the end point. Its pieces start at the end
// temperatures of the composition pieces above; a0 are the matching log10 P.
const Chain<7> kMinimumPressureOfTemperature{{
    {0.871, Axis::Plain, 0.871,
     {-3.212574951, 0.031454, -0.00021258, 2.2226e-05, -2.4546e-06, 1.4405e-07, -4.6562e-09, 7.8435e-11, -5.3655e-13}},
    {40.95547, Axis::Plain, 40.95547,
     {-2.1406395065, 0.022762, -8.3388e-05, 4.5401e-07, -9.2088e-09, 1.6361e-10, -1.558e-12, 7.3747e-15, -1.3649e-17}},
    {210.1799, Axis::Plain, 210.1799,
     {0.216595232, 0.0075255, 8.0595e-05, -3.1931e-06, 5.7753e-08, -6.0288e-10, 3.6774e-12, -1.2196e-14, 1.7036e-17}},
    {368.316532, Axis::Plain, 368.316532,
     {1.30140983718, 0.0061552, 0.00023087, -0.00011415, 1.6122e-05}},
    {373.416947, Axis::Plain, 0.0, {-0.642411272032287, 0.0052943116392247915}},  // straight line
    {374.4443353, Axis::Plain, 374.4443353,
     {1.340013729, 0.0038369, 0.0012096, -0.00068391, 0.00017794, -2.1628e-05, 1.0076e-06}},
    {381.104825, Axis::Plain, 381.104825,
     {1.371815683, 0.0054231, 0.0070194, -0.021914, -0.028546, 0.21173}},
}};
constexpr double kMinimumEndTemperatureMax = 381.4006189;  // degC

// High-temperature end: t (degC) against x, one polynomial from the critical point of water.
constexpr std::array<double, 9> kMaximumTemperature{
    373.976, 12569.0, 59439000.0, -842390000000.0, 1.0143e+16, -5.7736e+19, 1.7231e+23, -2.6895e+26,
    1.7674e+29};

// High-temperature end: P (MPa) against x. The fourth-degree coefficient of the last piece,
// -7.904189e18, ends that piece on the temperature form below at x = 3.29e-4 (23.66981 MPa at
// Dew_maximumT(3.29e-4)) and keeps it within 2e-4 MPa of it over the whole piece; with the other
// four coefficients alone the piece would end about 2e-3 MPa above the end curve.
const Chain<3> kMaximumPressureOfComposition{{
    {0.0, Axis::Plain, 0.0,
     {22.054915, 3020.3, 9714200.0, -86086000000.0, 878390000000000.0, -2.6011e+18, -4.4871e+21, 3.379e+25, -4.3994e+28}},
    {0.00028, Axis::Plain, 0.00028,
     {23.429703, 5858.2, -36277000.0, 1119300000000.0, -1.4938e+16}},
    {0.000325, Axis::Plain, 0.000325,
     {23.6606, 3297.5, -12083000.0, -27500000000000.0, -7.904189e18}},
}};

// High-temperature end: P (MPa) against t (degC) of the end point; the pieces join within 1e-5 MPa.
const Chain<3> kMaximumPressureOfTemperature{{
    {373.976, Axis::Plain, 373.976,
     {22.054915, 0.23601, -0.0012976, 0.00040802, -0.00020876, 2.4136e-05, 3.2172e-06, -9.1829e-07, 5.2752e-08}},
    {380.06497, Axis::Plain, 380.06497,
     {23.429703, 0.21712, -0.046992, 0.052468, -0.026933}},
    {381.28741, Axis::Plain, 381.28741,
     {23.6606, 0.11558, 0.022274, -1.8502, -8.9647}},
}};
constexpr double kMaximumEndTemperatureMax = 381.4015803;  // degC

}  // namespace

double Dew_minimumT(double x)
{
    const auto t = evaluateChain(kMinimumTemperature, kHighestComposition, x);
    return t ? *t + kCelsiusZero : 0.0;
}

double Dew_maximumT(double x)
{
    if (!(x >= 0.0 && x <= kHighestComposition)) return 0.0;
    return powerSum(kMaximumTemperature, x) + kCelsiusZero;
}

double Dew_minimumP(int argument, double value)
{
    std::optional<double> logP;
    if (argument == DewEndArgument::Composition)
        logP = evaluateChain(kMinimumPressureOfComposition, kHighestComposition, value);
    else if (argument == DewEndArgument::Temperature)
        logP = evaluateChain(kMinimumPressureOfTemperature, kMinimumEndTemperatureMax,
                             value - kCelsiusZero);
    return logP ? std::pow(10.0, *logP) : 0.0;
}

double Dew_maximumP(int argument, double value)
{
    std::optional<double> P;
    if (argument == DewEndArgument::Composition)
        P = evaluateChain(kMaximumPressureOfComposition, kHighestComposition, value);
    else if (argument == DewEndArgument::Temperature)
        P = evaluateChain(kMaximumPressureOfTemperature, kMaximumEndTemperatureMax,
                          value - kCelsiusZero);
    return P.value_or(0.0);
}
