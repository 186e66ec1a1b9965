// "SLV intersection*" of the isochore window: the three composition branches followed with made-up
// crossings, real inclusions through the window, and the phase-change strip.
#include "tests/windows/isochore/isochore_window_test.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "windows/isochore/phase_change_strip.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace HomogenizationType;

// ---- The branches with made-up crossings ----

// A search made by a branch, and the row its result went into (-1: not stored).
struct Search {
    int pair;
    double lo, hi;
    bool operator==(const Search&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Search& s)
{
    return out << "(" << s.pair << ", " << s.lo << ", " << s.hi << ")";
}

// Records the searches; each finds a crossing in the middle of its bracket, at 10 MPa with volume
// fraction 0.5, except for the pairs told to fail and those told to land at a given temperature.
class FakeSearches {
public:
    std::vector<Search> made;
    std::vector<int> failing;
    double fixedTemperature = 0.0;

    SlvSearch search()
    {
        return [this](int pair, double lo, double hi) {
            made.push_back({pair, lo, hi});
            for (int f : failing)
                if (f == pair) return SlvIntersectionPoint{};
            const double T = fixedTemperature > 0.0 ? fixedTemperature : 0.5 * (lo + hi);
            return SlvIntersectionPoint{T, 10.0, 0.5};
        };
    }
};

double mid(double a, double b)
{
    return 0.5 * (a + b);
}

// High salinity: the SLV loop boundaries of a composition inside it (made-up, in their order).
SlvIntersectionInput highSalinity(double V, std::int64_t type)
{
    SlvIntersectionInput in;
    in.x = 0.12;
    in.V = V;
    in.type = type;
    in.T4 = 450.0;
    in.Vc3 = 20.0;
    in.Vc1 = 35.0;
    in.Tc6 = 1073.0;
    in.Tsv = 808.0;
    in.Vsv = 124.0;
    in.Ttop = 762.0;
    in.Vtop = 97.0;
    in.Tbot = 509.0;
    in.Vbot = 206.0;
    return in;
}

struct BranchCase {
    const char* name;
    SlvIntersectionInput in;
    std::vector<int> failing;
    double fixedTemperature;
    std::vector<Search> searches;
    std::vector<int> rowsWritten;  // rows whose temperature is set
    const char* message;           // nullptr: the message shown stays
    std::int64_t code;
};

void PrintTo(const BranchCase& c, std::ostream* out)
{
    *out << c.name;
}

class SlvBranches : public testing::TestWithParam<BranchCase> {};

TEST_P(SlvBranches, SearchTheirBracketsAndSetMessageAndPathCode)
{
    const BranchCase& c = GetParam();
    FakeSearches fake;
    fake.failing = c.failing;
    fake.fixedTemperature = c.fixedTemperature;
    const SlvIntersectionResult r = SlvIntersections(c.in, fake.search());
    EXPECT_EQ(fake.made, c.searches);
    for (int k = 0; k < 5; ++k) {
        const bool written = std::find(c.rowsWritten.begin(), c.rowsWritten.end(), k) != c.rowsWritten.end();
        EXPECT_EQ(r.rows[k][0] > 0.0, written) << "row " << k;
    }
    if (c.message) {
        ASSERT_NE(r.message, nullptr);
        EXPECT_STREQ(r.message, c.message);
    } else {
        EXPECT_EQ(r.message, nullptr);
    }
    EXPECT_EQ(r.code, c.code);
}

constexpr double Tt = 273.16;
const char* const kSL = "Partial homogenization in to SL field";
const char* const kLV = "Partial homogenization in to LV field";
const char* const kMultiple2 = "Multiple (2) intersections with SLV curve";
const char* const kMultiple3 = "Multiple (3) intersections with SLV curve";
const char* const kMultiple4 = "Multiple (4) intersections with SLV curve";
const char* const kMultiple5 = "Multiple (5) intersections with SLV curve";

SlvIntersectionInput with(SlvIntersectionInput in, std::function<void(SlvIntersectionInput&)> change)
{
    change(in);
    return in;
}

// First crossing of the LV side in the middle of its bracket; the vapour + halite ones below it.
const double kRow0AboveTsv = mid(808.0, 1073.0);

INSTANTIATE_TEST_SUITE_P(
    HighSalinity, SlvBranches,
    testing::Values(
        BranchCase{"SlSideType2", highSalinity(19.0, LiquidusAboveZero), {}, 0, {{0, Tt, 450.0}}, {0}, kSL, 6},
        BranchCase{"SlSideType1", highSalinity(19.0, BubblePoint), {}, 0, {{0, Tt, 450.0}}, {0}, kSL, 5},
        BranchCase{"SlSideNoCrossingType2", highSalinity(19.0, LiquidusAboveZero), {0}, 0, {{0, Tt, 450.0}}, {}, kSL, 2},
        BranchCase{"SlSideCrossingAt27316", highSalinity(19.0, Above1200C), {}, Tt, {{0, Tt, 450.0}}, {},
                   "At room temperature: fluid in SL field at high pressures", 0},
        // Halite that dissolves below 0 °C leaves one liquid at room temperature.
        BranchCase{"SlSideCrossingAt27316BelowZero", highSalinity(19.0, LiquidusBelowZero), {}, Tt, {{0, Tt, 450.0}},
                   {}, "At room temperature: fluid in L field at high pressures", 0},
        // V equal to the lowest liquid volume takes the LV side; below the upper loop boundary the
        // first crossing lies between T4 and the lower boundary.
        BranchCase{"LvSideAtVc3", highSalinity(20.0, BubblePoint), {}, 0, {{1, 450.0, 509.0}}, {0}, kLV, 10},
        BranchCase{"LvSideLiquidDominated", highSalinity(30.0, DewPoint), {}, 0, {{1, 450.0, 509.0}}, {0}, kLV, 9},
        BranchCase{"LvSideAboveCriticalVolume", highSalinity(40.0, DewPoint), {}, 0, {{1, 450.0, 509.0}}, {0}, kLV, 8},
        BranchCase{"LvSideAboveCriticalVolumeType1", highSalinity(40.0, BubblePoint), {}, 0, {{1, 450.0, 509.0}},
                   {0}, kLV, 7},
        BranchCase{"C", highSalinity(110.0, Above1200C), {}, 0,
                   {{1, 762.0, 1073.0}, {1, 509.0, 762.0}, {1, 450.0, 509.0}}, {0, 1, 2}, kMultiple3, 20},
        BranchCase{"AAndD", highSalinity(150.0, Above1200C), {}, 0,
                   {{1, 808.0, 1073.0}, {2, 808.0, kRow0AboveTsv}, {2, Tt, 808.0}, {2, 808.0, kRow0AboveTsv},
                    {2, 509.0, 808.0}, {1, 509.0, 762.0}, {1, 450.0, 509.0}},
                   {0, 1, 2, 3, 4}, kMultiple5, 13},
        BranchCase{"AAndB", highSalinity(300.0, Above1200C), {}, 0,
                   {{1, 808.0, 1073.0}, {2, 808.0, kRow0AboveTsv}, {2, Tt, 808.0}, {2, 808.0, kRow0AboveTsv},
                    {2, 450.0, 808.0}},
                   {0, 1, 2}, kMultiple3, 19},
        // At the lower loop boundary with V above the vapour-halite one: A alone.
        BranchCase{"VAtVbot", with(highSalinity(206.0, Above1200C), [](auto& in) { in.Vsv = 150.0; }), {}, 0,
                   {{1, 808.0, 1073.0}, {2, 808.0, kRow0AboveTsv}, {2, Tt, 808.0}}, {0, 1, 2}, kMultiple3, 19},
        // At the peritectic composition the loop boundaries are not used.
        BranchCase{"PeritecticComposition", with(highSalinity(150.0, Above1200C), [](auto& in) { in.x = 0.0989956; }),
                   {}, 0, {{1, 808.0, 1073.0}, {2, 808.0, kRow0AboveTsv}, {2, Tt, 808.0}}, {0, 1, 2}, kMultiple3, 19},
        BranchCase{"NoCriticalPoint", with(highSalinity(40.0, BubblePoint), [](auto& in) { in.Vc1 = 0.0; }), {}, 0,
                   {{1, 450.0, 509.0}}, {0}, kLV, 10},
        BranchCase{"NoLowestLiquidVolume", with(highSalinity(40.0, BubblePoint), [](auto& in) { in.Vc3 = 0.0; }), {},
                   0, {}, {}, nullptr, 1},
        // Brackets with an end at 0 K are not searched.
        BranchCase{"LowerBoundaryAbsent",
                   with(highSalinity(50.0, BubblePoint), [](auto& in) { in.x = 0.09899560001; in.Vbot = in.Tbot = 0.0; }),
                   {}, 0, {}, {}, kLV, 7},
        // Without a table of the vapour-halite boundary (x from 0.93) the first crossing is sought
        // from the triple point of water; a volume below the boundary's (34.36 at x 0.95) has no
        // vapour + halite crossings.
        BranchCase{"NoVapourHaliteBoundary",
                   with(highSalinity(30.0, BubblePoint),
                        [](auto& in) { in.x = 0.95; in.Vsv = in.Tsv = 0.0; }),
                   {}, 0, {{1, Tt, 1073.0}}, {0}, kLV, 10},
        BranchCase{"FailedFirstCrossing", highSalinity(300.0, Above1200C), {1}, 0,
                   {{1, 808.0, 1073.0}, {2, Tt, 808.0}, {2, 450.0, 808.0}}, {2}, kMultiple3, 19}),
    [](const testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// Intermediate salinity: made-up boundaries with the vapour-halite volume above the upper SLV one.
SlvIntersectionInput intermediate(double V, std::int64_t type)
{
    SlvIntersectionInput in;
    in.x = 0.01;
    in.V = V;
    in.type = type;
    in.Tc6 = 1073.0;
    in.Tsv = 808.0;
    in.Vsv = 136.0;
    in.Ttop = 806.0;
    in.Vtop = 134.0;
    return in;
}

const double kRow0Intermediate = mid(808.0, 1073.0);

INSTANTIATE_TEST_SUITE_P(
    IntermediateSalinity, SlvBranches,
    testing::Values(
        BranchCase{"NoneLiquid", intermediate(20.0, LiquidusBelowZero), {}, 0, {}, {},
                   "Within the liquid field at room temperature", 0},
        BranchCase{"NoneType3", intermediate(20.0, DewPoint), {}, 0, {}, {}, "Within the LV field at room temperature", 3},
        BranchCase{"AtVtop", intermediate(134.0, BubblePoint), {}, 0, {}, {}, "Within the LV field at room temperature", 1},
        BranchCase{"Two", intermediate(135.0, VapourusCurve), {}, 0, {{1, 808.0, 1073.0}, {1, Tt, 806.0}}, {0, 1},
                   kMultiple2, 21},
        BranchCase{"TwoDew", intermediate(135.0, DewPoint), {}, 0, {{1, 808.0, 1073.0}, {1, Tt, 806.0}}, {0, 1},
                   kMultiple2, 22},
        BranchCase{"FourAtVsv", intermediate(136.0, LiquidusBelowZero), {}, 0,
                   {{1, 808.0, 1073.0}, {2, 808.0, kRow0Intermediate}, {2, Tt, 808.0}, {1, Tt, 806.0}},
                   {0, 1, 2, 3}, kMultiple4, 12},
        BranchCase{"FourDew", intermediate(150.0, DewPoint), {}, 0,
                   {{1, 808.0, 1073.0}, {2, 808.0, kRow0Intermediate}, {2, Tt, 808.0}, {1, Tt, 806.0}},
                   {0, 1, 2, 3}, kMultiple4, 15},
        // Below the first node of the vapour-halite table its temperature is 0.
        BranchCase{"NoVapourHaliteTemperature", with(intermediate(150.0, Above1200C), [](auto& in) { in.Tsv = 0.0; }),
                   {}, 0, {{1, Tt, 806.0}}, {3}, kMultiple4, 12},
        BranchCase{"HighCompositionWithoutT4", with(intermediate(150.0, Above1200C), [](auto& in) { in.x = 0.5; }), {},
                   0, {{1, 808.0, 1073.0}, {2, 808.0, kRow0Intermediate}, {2, Tt, 808.0}, {1, Tt, 806.0}},
                   {0, 1, 2, 3}, kMultiple4, 12},
        BranchCase{"LowestComposition",
                   with(intermediate(20.0, BubblePoint), [](auto& in) { in.x = kSlvVapourThreePointsTop; }), {}, 0, {},
                   {}, "Within the LV field at room temperature", 1}),
    [](const testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// Low salinity: made-up SLV vapour points in rising temperature and volume.
SlvIntersectionInput lowSalinity(double x, double V, std::int64_t type)
{
    SlvIntersectionInput in;
    in.x = x;
    in.V = V;
    in.type = type;
    in.Tc4 = 711.0;
    in.Vc4 = 173.0;
    in.Tc5 = 956.0;
    in.Vc5 = 227.0;
    in.Tc6 = 1072.0;
    in.Vc6 = 16000.0;
    return in;
}

const double kUpper = 0.0001, kLower = 1.87e-5;
const double kRow3 = mid(Tt, 711.0);

INSTANTIATE_TEST_SUITE_P(
    LowSalinity, SlvBranches,
    testing::Values(
        BranchCase{"U1", lowSalinity(kUpper, 100.0, DewPoint), {}, 0, {}, {}, "", 3},
        BranchCase{"U2AtVc4", lowSalinity(kUpper, 173.0, VapourusCurve), {}, 0, {{1, Tt, 711.0}, {2, Tt, 711.0}},
                   {0, 1}, kMultiple2, 23},
        BranchCase{"U2AtVc5", lowSalinity(kUpper, 227.0, DewPoint), {}, 0, {{1, Tt, 711.0}, {2, Tt, 711.0}}, {0, 1},
                   kMultiple2, 23},
        BranchCase{"U3", lowSalinity(kUpper, 1000.0, VapourusCurve), {}, 0,
                   {{1, Tt, 711.0}, {2, kRow3, 711.0}, {2, 956.0, 1072.0}, {1, 956.0, 1072.0}}, {0, 1, 2, 3},
                   kMultiple4, 12},
        BranchCase{"U3Dew", lowSalinity(kUpper, 1000.0, DewPoint), {}, 0,
                   {{1, Tt, 711.0}, {2, kRow3, 711.0}, {2, 956.0, 1072.0}, {1, 956.0, 1072.0}}, {0, 1, 2, 3},
                   kMultiple4, 15},
        BranchCase{"AtVc6", lowSalinity(kUpper, 16000.0, DewPoint), {}, 0, {}, {}, nullptr, 3},
        BranchCase{"U4", lowSalinity(kUpper, 20000.0, VapourusCurve), {}, 0, {}, {}, "", 4},
        BranchCase{"UpperBandNoPoints",
                   with(lowSalinity(kUpper, 500.0, DewPoint), [](auto& in) { in.Vc4 = in.Vc5 = 0.0; }), {}, 0, {}, {},
                   nullptr, 3},
        BranchCase{"L1", lowSalinity(kLower, 100.0, DewPoint), {}, 0, {}, {}, "", 3},
        BranchCase{"L2AtVc4", lowSalinity(kLower, 173.0, Above1200C), {}, 0, {{1, Tt, 711.0}, {2, Tt, 711.0}}, {0, 1},
                   kMultiple2, 14},
        // Without an SLV vapour point the two crossings have no bracket.
        BranchCase{"L2WithoutVapourPoint",
                   with(lowSalinity(kLower, 173.0, DewPoint), [](auto& in) { in.Vc4 = in.Tc4 = 0.0; }), {}, 0, {}, {},
                   kMultiple2, 14}),
    [](const testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// Brent's volume fraction outside [0, 1] calls the secant search, whose crossing stands; where
// neither finds one (x 0.05 and V 10 make up no liquid + halite mixture), there is none.
TEST(SlvIntersectionSearch, FallsBackToTheSecantSearchOutsideTheFractionRange)
{
    const SlvIntersectionPoint brent = SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, 0.05, 10.0, 273.16, 274.15, 0, 0);
    ASSERT_GT(brent[2], 1.0);
    EXPECT_EQ(SlvIntersectionSearch(SlvPhasePair::LiquidHalite, 0.05, 10.0, 273.16, 274.15, 0.0),
              SLV_Intersection_Sectant(SlvPhasePair::LiquidHalite, 0.05, 10.0, 273.16, 274.15, 0.0));
    EXPECT_EQ(SlvIntersectionSearch(SlvPhasePair::LiquidHalite, 0.05, 10.0, 273.16, 274.15, 0.0),
              SlvIntersectionPoint{});
    const double T4 = Volume_Limits(0.55)[LimitRow::Temperature][LimitColumn::LowestLiquid];
    const SlvIntersectionPoint pole = SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, 0.55, 24.0, 273.16, T4, 0, 0);
    ASSERT_TRUE(pole[2] > 1.0 || pole[2] < 0.0) << pole[2];
    const SlvIntersectionPoint secant = SLV_Intersection_Sectant(SlvPhasePair::LiquidHalite, 0.55, 24.0, 273.16, T4, 0.0);
    ASSERT_GT(secant[0], 273.16);
    EXPECT_EQ(SlvIntersectionSearch(SlvPhasePair::LiquidHalite, 0.55, 24.0, 273.16, T4, 0.0), secant);
    const SlvIntersectionPoint inside = SLV_Intersection_Brent(SlvPhasePair::LiquidVapour, 0.2, 30.0, 651.676, 1073.85, 0, 0);
    ASSERT_GE(inside[2], 0.0);
    ASSERT_LE(inside[2], 1.0);
    EXPECT_EQ(SlvIntersectionSearch(SlvPhasePair::LiquidVapour, 0.2, 30.0, 651.676, 1073.85, 0.0), inside);
}

// A known intersection 1 (the reference of a quartz correction) stands in row 0 without a search;
// the other rows are searched, the crossing below it up to its temperature.
TEST(SlvBranchesWithKnownFirstIntersection, TakeRowZeroWithoutSearching)
{
    FakeSearches fake;
    SlvIntersectionInput in = highSalinity(200.0, BubblePoint);
    in.first = {900.0, 30.0, 0.25};
    const SlvIntersectionResult r = SlvIntersections(in, fake.search());
    EXPECT_EQ(r.rows[0], (std::array<double, 3>{900.0, 30.0, 0.25}));
    ASSERT_FALSE(fake.made.empty());
    EXPECT_EQ(fake.made.front(), (Search{SlvPhasePair::HaliteVapour, in.Tsv, 900.0}));
    EXPECT_EQ(std::count(fake.made.begin(), fake.made.end(), Search{SlvPhasePair::LiquidVapour, in.Tsv, in.Tc6}), 0);
}

// ---- Through the window ----

class SlvIntersectionStep : public IsochoreWindowTest {
public:
    void classify(const char* x, const char* V)
    {
        inclusion(x, V);
        press("homogenization");
        press("SLV_Inter");
    }
    std::vector<std::string> visibleStrip() const
    {
        std::vector<std::string> shownCanvases;
        for (const char* name : {"Canvas1", "Canvas4", "Canvas2", "Canvas5", "Canvas3", "Canvas6", "Canvas7"})
            if (!canvas(name).isHidden()) shownCanvases.push_back(name);
        return shownCanvases;
    }
};

// Real inclusions of each branch, classified as a user does. Every crossing found lies on the SLV
// curve: its pressure is the SLV pressure of its temperature, to the tolerance of the searches.
TEST_F(SlvIntersectionStep, StoresCrossingsOnTheSlvCurveForRealInclusions)
{
    const struct {
        const char *x, *V;
        std::int64_t code;
        const char* message;
        int crossings;
    } inclusions[] = {
        {"0.2", "22", 6, "Partial homogenization in to SL field", 1},
        {"0.2", "30", 10, "Partial homogenization in to LV field", 1},
        {"0.2", "200", 19, "Multiple (3) intersections with SLV curve", 3},
        {"0.12", "110", 20, "Multiple (3) intersections with SLV curve", 3},
        {"0.12", "150", 13, "Multiple (5) intersections with SLV curve", 5},
        {"0.01", "135", 21, "Multiple (2) intersections with SLV curve", 2},
        {"0.01", "150", 12, "Multiple (4) intersections with SLV curve", 4},
        {"0.05", "20", 1, "Within the LV field at room temperature", 0},
        {"0.0001", "200", 23, "Multiple (2) intersections with SLV curve", 2},
        {"0.0001", "1000", 15, "Multiple (4) intersections with SLV curve", 4},
        {"1e-5", "400", 14, "Multiple (2) intersections with SLV curve", 2},
    };
    for (const auto& inc : inclusions) {
        SCOPED_TRACE(testing::Message() << "x = " << inc.x << ", V = " << inc.V);
        classify(inc.x, inc.V);
        EXPECT_EQ(Globals::Isoc_global, inc.code);
        EXPECT_EQ(shown("sLV_warning"), inc.message);
        int crossings = 0;
        for (const auto& row : Globals::Intersections) {
            if (row[0] <= 0.0) continue;
            ++crossings;
            EXPECT_GT(row[0], 273.16);
            EXPECT_LT(row[0], 1073.85);
            EXPECT_NEAR(row[1], SLV_Pressure(row[0]), 1e-6 * row[1]);
        }
        EXPECT_EQ(crossings, inc.crossings);
        const char* const labels[] = {"ResultThSLV1", "ResultThSLV2", "ResultThSLV3"};
        for (int k = 0; k < 3; ++k) {
            const double T = Globals::Intersections[k][0];
            EXPECT_EQ(shown(labels[k]), T > 0.0 ? kit::formatNumber(T) : QStringLiteral("---"));
        }
        const double T4 = Globals::Temp_global4;
        EXPECT_EQ(shown("ResultT4"), T4 > 0.0 ? kit::formatNumber(T4) : QStringLiteral("---"));
    }
}

// On the liquid + halite side Brent's search alone stops at 593.00759 K (x 0.55) and 604.20712 K
// (x 0.6), where the liquid + halite mixture of volume V does not have the composition x; the
// crossing lies higher (745.14466 K, 28.3608 MPa for x 0.55, from an independent evaluation).
TEST_F(SlvIntersectionStep, StoresTheCrossingOfTheLiquidHaliteSideThatMakesUpTheInclusion)
{
    const struct {
        const char *x, *V;
        double T, P;  // the crossing, K and MPa; 0 where no check value is published
        const char* brentAlone;
    } inclusions[] = {{"0.55", "26.878415", 745.14466, 28.3608, "593.00759"}, {"0.6", "27.562", 0.0, 0.0, "604.20712"}};
    for (const auto& inc : inclusions) {
        SCOPED_TRACE(testing::Message() << "x = " << inc.x << ", V = " << inc.V);
        classify(inc.x, inc.V);
        EXPECT_EQ(Globals::Isoc_global, 5);
        EXPECT_EQ(shown("sLV_warning"), "Partial homogenization in to SL field");
        const auto& row = Globals::Intersections[0];
        EXPECT_NE(shown("ResultThSLV1"), inc.brentAlone);
        EXPECT_EQ(shown("ResultThSLV1"), kit::formatNumber(row[0]));
        const SlvIntersectionPoint s = SlvCrossing(SlvPhasePair::LiquidHalite, std::stod(inc.x), std::stod(inc.V),
                                                   273.16, Globals::Temp_global4, 0.0);
        EXPECT_EQ(row, (std::array<double, 3>{s[0], s[1], s[2]}));
        if (inc.T > 0.0) {  // printed digits
            EXPECT_EQ(shown("ResultThSLV1"), "745.14466");
            EXPECT_NEAR(row[1], inc.P, 5e-5);
        }
    }
}

// The correction from the SLV intersection starts at a crossing of the isochore. x 0.05 and V 25 has
// none: "hom. cond." says so with the message of the isochore calculation and gives the
// homogenization point of the uncorrected inclusion, which "calculate isochore" then refuses.
TEST_F(SlvIntersectionStep, HasNoSlvReferenceWithoutACrossing)
{
    inclusion("0.05", "25");
    press("homogenization");
    const QString sentence = shown("homog");
    const QStringList point = {shown("ResultTh"), shown("ResultPh"), shown("ResultVh")};
    const auto kept = Globals::Homogenizations;
    ASSERT_EQ(sentence, "Homogenization on the bubble-point curve in the liquid phase");

    choose("RadioButtonYesSLV");
    press("homogenization");
    EXPECT_EQ(shown("homog"), " Error: define SLV conditions first.");
    EXPECT_EQ(QStringList({shown("ResultTh"), shown("ResultPh"), shown("ResultVh")}), point);
    EXPECT_EQ(Globals::Homogenizations, kept);
    EXPECT_EQ(Globals::Mode_global, BubblePoint);

    press("SLV_Inter");
    EXPECT_EQ(shown("ResultThSLV1"), "---");
    type("lowerT", "300");
    type("upperT", "400");
    type("interval", "50");
    press("calculate");
    EXPECT_EQ(shown("warning"), " Error: define SLV conditions first.");

    // An inclusion whose isochore has a crossing takes its reference there: its homogenization
    // point moves.
    inclusion("0.2", "30");
    press("homogenization");
    EXPECT_EQ(shown("homog"), sentence);
    EXPECT_NE(shown("ResultVh"), "30");
}

TEST_F(SlvIntersectionStep, ChecksItsInputAndStopsWithItsMessage)
{
    const struct {
        const char* name;
        const char *x, *V;
        std::int64_t type;
        const char* message;
    } cases[] = {
        {"empty fields", "", "", 0, "put a valid number for composition and molar volume"},
        {"no type", "0", "20", NotDetermined, "calculate homogenization conditions first"},
        // The notice of a low composition is the last message where V is missing.
        {"low composition without V", "0.05", "", 1, "isochore intersect SLV curve (ice or HH) below 0.1 \u00B0C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        classify("0.2", "200");  // a success first
        ASSERT_EQ(Globals::Isoc_global, 19);
        const double T4 = Globals::Temp_global4;
        ASSERT_GT(T4, 0.0);
        inclusion(c.x, c.V);
        Globals::Mode_global = c.type;
        Globals::Intersections[0][0] = 500.0;
        press("SLV_Inter");
        EXPECT_EQ(shown("sLV_warning"), c.message);
        for (const char* label : {"ResultT4", "ResultThSLV1", "ResultThSLV2", "ResultThSLV3"})
            EXPECT_EQ(shown(label), "") << label;
        EXPECT_EQ(Globals::Intersections, (std::array<std::array<double, 3>, 6>{}));
        EXPECT_EQ(Globals::Isoc_global, -10);
        EXPECT_EQ(Globals::Temp_global4, T4);  // kept for the unit switch
        EXPECT_TRUE(visibleStrip().empty());
    }
}

TEST_F(SlvIntersectionStep, RunsTheIntermediateBranchBelowThePeritecticComposition)
{
    classify("0.05", "20");
    EXPECT_EQ(shown("ResultT4"), "---");
    EXPECT_EQ(Globals::Temp_global4, 0.0);
    EXPECT_EQ(shown("sLV_warning"), "Within the LV field at room temperature");
}

// With the correction from the SLV intersection every press takes its quartz reference at
// intersection 1 of the isochore: the other crossings, the homogenization point and the isochore
// table are those of the isochore corrected from it, and every row of a table across intersections 3
// and 4 is a state of the inclusion: its phases give the bulk x and the corrected V by the lever rule.
TEST_F(SlvIntersectionStep, CorrectsEveryPressFromIntersectionOne)
{
    const struct {
        const char *x, *V;
        double T3, T4;      // intersections 3 and 4, K
        double Th, Ph, Vh;  // K, MPa, cm3/mol
        const char *lowerT, *upperT;
    } cases[] = {
        {"0.00216672", "212.22", 682.5481, 681.6221, 1350.028, 51.7936, 212.2106, "400", "412"},
        {"0.00319254", "178.798", 709.8170, 708.2841, 1374.0216, 62.459438, 178.7756, "430", "440"},
        {"0.000703229", "756.381", 563.8369, 563.5665, 1325.2668, 14.439743, 756.4544, "285", "295"},
    };
    choose("RadioButtonYesSLV");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        classify(c.x, c.V);
        ASSERT_EQ(Globals::Isoc_global, 15);
        EXPECT_NEAR(kit::readNumber(shown("ResultThSLV3")), c.T3, 1e-4);
        EXPECT_NEAR(Globals::Intersections[3][0], c.T4, 1e-4);
        EXPECT_NEAR(kit::readNumber(shown("ResultTh")), c.Th, 1e-3);
        EXPECT_NEAR(kit::readNumber(shown("ResultPh")), c.Ph, 1e-5 * c.Ph);
        EXPECT_NEAR(kit::readNumber(shown("ResultVh")), c.Vh, 1e-4);

        type("lowerT", c.lowerT);
        type("upperT", c.upperT);
        type("interval", "1");
        press("calculate");
        const double x = kit::readNumber(QString::fromLatin1(c.x)), V = kit::readNumber(QString::fromLatin1(c.V));
        const double Vq = QuartzVolume(Globals::Intersections[0][0], Globals::Intersections[0][1])[QuartzSlot::Volume];
        ASSERT_FALSE(Globals::Exports.empty());
        for (const IsochoreTableRow& row : Globals::Exports) {
            SCOPED_TRACE(row[0]);
            const double T = row[0] + 273.15, P = row[1];
            ASSERT_GT(P, 0.0);
            // Liquid, vapour and halite: composition, molar volume, volume fraction.
            const double phases[3][3] = {{row[2], row[3], row[4]}, {row[5], row[6], row[7]}, {1.0, row[8], row[9]}};
            double moles = 0.0, salt = 0.0;
            for (const auto& [xi, Vi, fraction] : phases) {
                EXPECT_GE(fraction, 0.0);
                EXPECT_LE(fraction, 1.0);
                if (fraction > 0.0) {
                    moles += fraction / Vi;
                    salt += fraction * xi / Vi;
                }
            }
            EXPECT_NEAR(salt / moles, x, 1e-7);
            const double corrected = V * QuartzVolume(T, P)[QuartzSlot::Volume] / Vq;
            EXPECT_NEAR(1.0 / moles, corrected, 1e-6 * corrected);
        }
    }
}

// With the correction from the homogenization point the step takes that point as shown.
TEST_F(SlvIntersectionStep, TakesTheQuartzReferenceFromTheShownHomogenization)
{
    inclusion("0.2", "30");
    press("homogenization");
    choose("Celsius");
    choose("RadioButtonYesHom");  // empties the shown homogenization
    press("SLV_Inter");
    EXPECT_EQ(shown("sLV_warning"), "calculate homogenization conditions first");

    window->setText("ResultTh", QStringLiteral("---"));
    press("SLV_Inter");
    EXPECT_EQ(shown("sLV_warning"), "Error: select a different isochore correction");

    // A shown temperature at or below 0 (degrees Celsius here) is no homogenization point.
    window->setText("ResultTh", QStringLiteral("-5"));
    window->setText("ResultPh", QStringLiteral("10"));
    press("SLV_Inter");
    EXPECT_EQ(shown("sLV_warning"), "calculate homogenization conditions first");
    EXPECT_EQ(Globals::Isoc_global, -10);

    const double T4 = Volume_Limits(0.2)[LimitRow::Temperature][LimitColumn::LowestLiquid];
    const double Tc6 = Volume_Limits(0.2)[LimitRow::Temperature][LimitColumn::SlvVapour2];
    const struct {
        const char *Th, *Ph;
        double T, P;  // the quartz reference state, K and MPa
    } shownPoints[] = {{"25", "10", 298.15, 10.0}, {"500", "---", 298.15, 0.1}};
    for (const auto& p : shownPoints) {
        SCOPED_TRACE(p.Th);
        window->setText("ResultTh", QString::fromLatin1(p.Th));
        window->setText("ResultPh", QString::fromLatin1(p.Ph));
        press("SLV_Inter");
        const double Vq = QuartzVolume(p.T, p.P)[QuartzSlot::Volume];
        const SlvIntersectionPoint s = SlvIntersectionSearch(SlvPhasePair::LiquidVapour, 0.2, 30.0, T4, Tc6, Vq);
        EXPECT_EQ(Globals::Intersections[0], (std::array<double, 3>{s[0], s[1], s[2]}));
        EXPECT_EQ(shown("ResultThSLV1"), kit::formatNumber(s[0] - 273.15));
        EXPECT_EQ(Globals::Isoc_global, 10);
    }
}

// ---- The strip ----

TEST(PhaseChangeStrip, ShowsThePhaseAssemblagesOfEachPathCode)
{
    const struct {
        std::int64_t code;
        std::vector<std::string> pictures;
    } strips[] = {
        {1, {"LV0a", "L0a"}},
        {2, {"SL0a", "L0a"}},
        {3, {"LV1a", "V1a"}},
        {4, {"SV1a", "V1a"}},
        {5, {"SLV0a", "SL0a"}},
        {6, {"SLV0a", "SL0a", "L0a"}},
        {7, {"SLV1a", "LV1a"}},
        {8, {"SLV1a", "LV1a", "V1a"}},
        {9, {"SLV0a", "LV0a"}},
        {10, {"SLV0a", "LV0a", "L0a"}},
        {12, {"LV1a", "SV1a", "LV1a"}},
        {13, {"SLV1a", "LV1a", "SV1a", "LV1a"}},
        {14, {"LV1a", "SV1a", "V1a"}},
        {15, {"LV1a", "SV1a", "LV1a", "V1a"}},
        {19, {"SLV1a", "SV1a", "SLV1a", "LV1a"}},
        {20, {"SLV1a", "LV1a", "SLV1a", "LV1a"}},
        {21, {"LV1a", "SLV1a", "LV1a"}},
        {22, {"LV1a", "SLV1a", "LV1a", "V1a"}},
        {23, {"LV1a", "SLV1a", "SV1a", "V1a"}},
        {0, {}},
        {11, {}},
        {-10, {}},
    };
    for (const auto& s : strips) {
        SCOPED_TRACE(s.code);
        std::vector<std::string> names;
        for (const StripPicture& p : PhaseChangeStrip(s.code)) {
            names.push_back(p.name);
            EXPECT_EQ(p.picture().cacheKey(), Pictures::picture(QString::fromLatin1(p.name)).cacheKey());
        }
        EXPECT_EQ(names, s.pictures);
    }
}

// Pictures of their own, so that each canvas shows which picture it holds.
class StripPictures : public SlvIntersectionStep {
public:
    StripPictures()
    {
        EXPECT_TRUE(folder.isValid());
        int shade = 0;
        for (const char* name : {"L0a", "LV0a", "LV1a", "SL0a", "SLV0a", "SLV1a", "SV1a", "V1a", "arrow0"}) {
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(QColor(20 * shade++, 0, 0));
            EXPECT_TRUE(image.save(QDir(folder.path()).filePath(QString::fromLatin1(name) + ".jpg"), "JPG"));
        }
        Pictures::setFolder(folder.path());
        window = std::make_unique<IsochoreWindow>();
    }
    ~StripPictures() override { Pictures::setFolder(QString()); }
    qint64 backdrop(const char* name) const { return canvas(name).backdrop().cacheKey(); }

    QTemporaryDir folder;
};

TEST_F(StripPictures, ShowsOnlyThePicturesOfTheLastPath)
{
    classify("0.12", "150");  // path code 13: four pictures
    ASSERT_EQ(Globals::Isoc_global, 13);
    EXPECT_EQ(visibleStrip(), (std::vector<std::string>{"Canvas1", "Canvas4", "Canvas2", "Canvas5", "Canvas3",
                                                        "Canvas6", "Canvas7"}));
    EXPECT_EQ(backdrop("Canvas1"), Pictures::SLV1a().cacheKey());
    EXPECT_EQ(backdrop("Canvas7"), Pictures::LV1a().cacheKey());
    EXPECT_EQ(backdrop("Canvas5"), Pictures::picture(u"arrow0").cacheKey());

    classify("0.05", "20");  // path code 1: two pictures
    ASSERT_EQ(Globals::Isoc_global, 1);
    EXPECT_EQ(visibleStrip(), (std::vector<std::string>{"Canvas1", "Canvas4", "Canvas2"}));
    EXPECT_EQ(backdrop("Canvas1"), Pictures::LV0a().cacheKey());
    EXPECT_EQ(backdrop("Canvas2"), Pictures::L0a().cacheKey());

    classify("0.2", "22");  // path code 6: three pictures
    EXPECT_EQ(visibleStrip(), (std::vector<std::string>{"Canvas1", "Canvas4", "Canvas2", "Canvas5", "Canvas3"}));
    EXPECT_EQ(backdrop("Canvas3"), Pictures::L0a().cacheKey());

    classify("0.05", "15");  // homogenization below 0 degrees C, no crossing: path code 0
    ASSERT_EQ(Globals::Isoc_global, 0);
    EXPECT_TRUE(visibleStrip().empty());

    classify("0.2", "22");
    inclusion("", "");  // a stopped press shows nothing
    press("SLV_Inter");
    EXPECT_TRUE(visibleStrip().empty());
}

}  // namespace
