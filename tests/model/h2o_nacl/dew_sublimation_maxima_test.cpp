// Tabulated temperature maxima of the dew curves (Dew_MAX) and of the halite vapourus curves
// (Sub_MAX), read by interpolation in logarithmic coordinates.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/dew_sublimation_maxima_table.h"
#include "model/h2o_nacl/h2o_nacl.h"

namespace {

constexpr double kCelsius = 273.15;
using namespace MaxCurveLookup;

// Nodes of the two tables (x, t in degC, P in MPa): both first nodes, where the loci meet at
// x = 1.87e-5, an inner node and the last node, which is reached through the continued segment.
struct Node { double x, t, P; };
constexpr Node kDewNodes[] = {{1.87e-05, 785.15027, 5.4545}, {0.0001, 892.365015, 7.9852},
                              {0.001, 1086.224, 15.41},       {0.2, 1482.90557, 158.0}};
constexpr Node kSublimationNodes[] = {{1.87e-05, 785.149, 5.204}, {1e-06, 660.548, 3.139},
                                      {1e-10, 405.497, 0.5503},    {1e-28, 27.56303, 7.44e-05}};

// At a node the interpolation returns the node's value up to the rounding of log10 and 10^r, and
// of t = T - 273.15 (a node temperature can land a hair below itself and be read from the segment
// that ends there, which passes through the same node).
constexpr double kNodeRelative = 1e-12;

void expectNode(double (*lookup)(int, double), const Node& n)
{
    SCOPED_TRACE(testing::Message() << "x = " << n.x);
    const double T = n.t + kCelsius;
    EXPECT_NEAR(lookup(CompositionToTemperature, n.x), T, kNodeRelative * T);
    EXPECT_NEAR(lookup(CompositionToPressure, n.x), n.P, kNodeRelative * n.P);
    EXPECT_NEAR(lookup(TemperatureToPressure, T), n.P, kNodeRelative * n.P);
    EXPECT_NEAR(lookup(TemperatureToComposition, T), n.x, kNodeRelative * n.x);
}

}  // namespace

TEST(DewMaximumTable, ReturnsItsNodesWithEverySelector)
{
    for (const auto& n : kDewNodes) expectNode(&Dew_MAX, n);
}

TEST(SublimationMaximumTable, ReturnsItsNodesWithEverySelector)
{
    for (const auto& n : kSublimationNodes) expectNode(&Sub_MAX, n);
}

// The tables as published: node counts, columns strictly monotonic (rising for the dew maxima,
// falling for the vapourus maxima) and the sums of each column from node 0 on, which a mistyped
// node would change by far more than the rounding of 28 or 32 additions.
TEST(MaximumTables, HoldTheirNodesInOrder)
{
    struct Column { const char* name; double sum; };
    const auto check = [](const auto& nodes, bool rising, const std::array<Column, 3>& sums) {
        std::array<double, 3> total{};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            total[0] += nodes[i].x;
            total[1] += nodes[i].t;
            total[2] += nodes[i].P;
            if (i == 0) continue;
            SCOPED_TRACE(testing::Message() << "node " << i);
            const auto& a = rising ? nodes[i - 1] : nodes[i];
            const auto& b = rising ? nodes[i] : nodes[i - 1];
            EXPECT_LT(a.x, b.x);
            EXPECT_LT(a.t, b.t);
            EXPECT_LT(a.P, b.P);
        }
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(total[c], sums[c].sum, 1e-13 * sums[c].sum) << sums[c].name;
    };
    EXPECT_EQ(maxima_table::kDewMaxima.size(), 32u);
    check(maxima_table::kDewMaxima, true, {{{"x", 0.42197270000000003}, {"t", 33100.4062508}, {"P", 834.234}}});
    EXPECT_EQ(maxima_table::kSublimationMaxima.size(), 28u);
    check(maxima_table::kSublimationMaxima, false,
          {{{"x", 0.00010266611111010101}, {"t", 13629.059799999997}, {"P", 59.01862289999999}}});
}

// One value inside a segment per selector, from r = r_j + (r_j+1 - r_j)(a - a_j)/(a_j+1 - a_j) in the
// coordinates of each table, computed apart from this program: only rounding separates them.
TEST(MaximumTables, InterpolateInsideASegment)
{
    struct Case { const char* what; double (*lookup)(int, double); int selector; double value, expected; };
    const Case kCases[] = {
        {"Dew_MAX, nodes 23-24", &Dew_MAX, CompositionToTemperature, 1.5e-3, 1400.9522524475897},
        {"Dew_MAX, nodes 5-6", &Dew_MAX, CompositionToPressure, 4.5e-5, 6.622412502944737},
        {"Dew_MAX, nodes 22-23", &Dew_MAX, TemperatureToPressure, 1100.0 + kCelsius, 16.16640619020681},
        {"Dew_MAX, nodes 26-27", &Dew_MAX, TemperatureToComposition, 1400.0 + kCelsius, 0.017506050515103778},
        {"Sub_MAX, nodes 15-16", &Sub_MAX, CompositionToTemperature, 3e-9, 755.9499572821719},
        {"Sub_MAX, nodes 3-4", &Sub_MAX, CompositionToPressure, 1.5e-5, 5.0045433526167065},
        {"Sub_MAX, nodes 11-12", &Sub_MAX, TemperatureToPressure, 600.0 + kCelsius, 2.331213093571683},
        {"Sub_MAX, nodes 19-20", &Sub_MAX, TemperatureToComposition, 300.0 + kCelsius, 2.2951806207856633e-13},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.lookup(c.selector, c.value), c.expected, 1e-12 * c.expected);
    }
}

// The four selectors read one broken line: selector 3 inverts selector 0, and selector 1 equals
// selector 2 at the temperature of selector 0, inside the tables and on the continued segments.
TEST(MaximumTables, ReadOneCurveWithAllFourSelectors)
{
    struct Locus { const char* name; double (*lookup)(int, double); double fromLog10x, toLog10x; };
    const Locus kLoci[] = {{"Dew_MAX", &Dew_MAX, std::log10(1.87e-5), std::log10(0.5)},
                           {"Sub_MAX", &Sub_MAX, std::log10(1e-31), std::log10(1.87e-5)}};
    for (const auto& locus : kLoci) {
        for (double lg = locus.fromLog10x + 0.005; lg <= locus.toLog10x; lg += 0.01) {
            const double x = std::pow(10.0, lg);
            SCOPED_TRACE(testing::Message() << locus.name << " x = " << x);
            const double T = locus.lookup(CompositionToTemperature, x);
            ASSERT_GT(T, 0.0);
            EXPECT_NEAR(locus.lookup(TemperatureToComposition, T), x, 1e-10 * x);  // rounding only
            EXPECT_NEAR(locus.lookup(CompositionToPressure, x), locus.lookup(TemperatureToPressure, T),
                        1e-10 * locus.lookup(CompositionToPressure, x));
        }
    }
}

// The two loci meet at x = 1.87e-5 and each answers only on its own side of it.
TEST(MaximumTables, MeetAtTheFirstNodeAndAnswerOnlyOnTheirOwnSide)
{
    EXPECT_NEAR(Dew_MAX(CompositionToTemperature, 1.87e-5), 785.15027 + kCelsius, 1e-9);
    EXPECT_NEAR(Dew_MAX(CompositionToPressure, 1.87e-5), 5.4545, 1e-12);
    EXPECT_NEAR(Sub_MAX(CompositionToTemperature, 1.87e-5), 785.149 + kCelsius, 1e-9);
    EXPECT_NEAR(Sub_MAX(CompositionToPressure, 1.87e-5), 5.204, 1e-12);
    EXPECT_NEAR(Dew_MAX(TemperatureToPressure, 1058.30027), 5.4545, 1e-12);
    EXPECT_NEAR(Sub_MAX(TemperatureToPressure, 1058.299), 5.204, 1e-12);

    const double belowFirst = std::nextafter(1.87e-5, 0.0);
    const double aboveFirst = std::nextafter(1.87e-5, 1.0);
    EXPECT_EQ(Dew_MAX(CompositionToTemperature, belowFirst), 0.0);
    EXPECT_EQ(Dew_MAX(CompositionToPressure, 0.0), 0.0);
    EXPECT_EQ(Dew_MAX(CompositionToPressure, -1.0), 0.0);
    EXPECT_EQ(Dew_MAX(TemperatureToPressure, 1058.3), 0.0);
    EXPECT_EQ(Sub_MAX(CompositionToTemperature, aboveFirst), 0.0);
    EXPECT_EQ(Sub_MAX(TemperatureToComposition, 1058.3), 0.0);
    // Strictly between the two first-node temperatures neither table answers.
    EXPECT_EQ(Dew_MAX(TemperatureToPressure, 1058.2995), 0.0);
    EXPECT_EQ(Sub_MAX(TemperatureToPressure, 1058.2995), 0.0);
    EXPECT_EQ(Dew_MAX(TemperatureToComposition, 1058.2995), 0.0);
    EXPECT_EQ(Sub_MAX(TemperatureToComposition, 1058.2995), 0.0);
}

// Beyond x = 0.2 the dew locus continues the line through its last two nodes in (log10 x, t):
// at x = 0.3 that is 1482.90557 + 6.452885 log10(1.5) / log10(2) = 1486.680266 degC.
TEST(DewMaximumTable, ContinuesItsLastSegmentBeyondTheLastNode)
{
    EXPECT_NEAR(Dew_MAX(CompositionToTemperature, 0.2), 1482.90557 + kCelsius, 1e-9);
    EXPECT_NEAR(Dew_MAX(CompositionToPressure, 0.2), 158.0, 1e-10);
    EXPECT_NEAR(Dew_MAX(CompositionToTemperature, 0.3), 1486.680266 + kCelsius, 1e-6);
    // 1200 degC lies between nodes 24 and 25 and comes back through selector 0.
    EXPECT_NEAR(Dew_MAX(CompositionToTemperature, Dew_MAX(TemperatureToComposition, 1473.15)), 1473.15, 1e-9);
}

// Below x = 1e-28 the vapourus locus continues the line through its last two nodes in
// (log10 x, log10(t + 100)): x = 1e-30 gives 10^(2.1112 - 0.1568...) - 100 = 10.4 degC and
// 273.15 K a pressure of 1.4e-5 MPa (the printed digits of those values).
TEST(SublimationMaximumTable, ContinuesItsLastSegmentBelowTheLastNode)
{
    EXPECT_NEAR(Sub_MAX(CompositionToTemperature, 1e-30), 10.4 + kCelsius, 0.05);
    EXPECT_NEAR(Sub_MAX(TemperatureToPressure, 273.15), 1.4e-5, 0.05e-5);
}

// Outside the domain of its logarithms (x <= 0, t <= -100 degC) the vapourus locus has no value.
TEST(MaximumTables, GiveZeroForOtherSelectorsAndInvalidValues)
{
    EXPECT_EQ(Sub_MAX(CompositionToTemperature, 0.0), 0.0);
    EXPECT_EQ(Sub_MAX(CompositionToPressure, -1e-30), 0.0);
    EXPECT_EQ(Sub_MAX(TemperatureToPressure, 173.0), 0.0);
    EXPECT_EQ(Sub_MAX(TemperatureToComposition, 100.0), 0.0);
    EXPECT_GT(Sub_MAX(TemperatureToPressure, 173.16), 0.0);
    for (int lookup : {-1, 4, 64}) {
        SCOPED_TRACE(testing::Message() << "selector " << lookup);
        EXPECT_EQ(Dew_MAX(lookup, 1e-3), 0.0);
        EXPECT_EQ(Sub_MAX(lookup, 1e-6), 0.0);
    }
    EXPECT_EQ(Dew_MAX(CompositionToTemperature, std::nan("")), 0.0);
    EXPECT_EQ(Sub_MAX(TemperatureToPressure, std::nan("")), 0.0);
}
