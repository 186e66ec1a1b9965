// The numbers behind the liquid-vapour window's range texts: each is a point of the curve it names.
#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The SLV temperatures are searched to about 6e-4 K: the isobar crosses the curve within 1 mK of
// each crossing found.
bool crossesWithinOneMillikelvin(double T, double P)
{
    return (SLV_Pressure(T - 1e-3) - P) * (SLV_Pressure(T + 1e-3) - P) < 0.0;
}

TEST(LiquidVapourLimits, CrossesTheSlvCurveOnEitherSideOfItsMaximum)
{
    struct Row {
        double P;  // MPa
        bool low;  // a crossing below the pressure maximum
    };
    // Between the SLV pressures at the triple point of water (0.00046400026 MPa) and at the
    // peritectic point (0.00046402633 MPa) the low crossing lies below the peritectic point.
    const Row rows[] = {{0.0003, false}, {0.00046401, true}, {0.00046402495, true},
                        {0.01, true},    {10.0, true},       {39.0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.P << " MPa");
        const IsobarTemperatures T = isobarTemperatures(row.P);
        ASSERT_TRUE(T.crossesSlvCurve);
        EXPECT_GT(T.slvHigh.T, 867.7825);
        EXPECT_TRUE(crossesWithinOneMillikelvin(T.slvHigh.T, row.P)) << T.slvHigh.T;
        EXPECT_EQ(T.slvLow.T > 0.0, row.low);
        if (row.low) {
            EXPECT_LT(T.slvLow.T, 867.7825);
            EXPECT_TRUE(crossesWithinOneMillikelvin(T.slvLow.T, row.P)) << T.slvLow.T;
            // The limb reaches P up to the low crossing and not beyond it.
            EXPECT_TRUE(limbTakes(T.slvLow.T, row.P));
            EXPECT_FALSE(limbTakes(T.slvLow.T + 0.01, row.P));
        }
    }
    EXPECT_FALSE(isobarTemperatures(39.1).crossesSlvCurve);
}

// The lowest temperature of the liquid limb at P is the edge of the check of "T and P": the limb
// reaches P there and not a micro-kelvin below, nor at any temperature of a 2 K scan further down.
// Below the triple-point pressure of water it starts at the triple point of water or at the high
// crossing of the SLV curve; from the critical point of water up to the end of the critical curve
// (459.04866 MPa) at the critical temperature of P. Above that pressure, and below the pressure
// of the triple point of NaCl, no temperature of the model's range reaches P.
TEST(LiquidVapourLimits, StatesTheLowestTemperatureAtWhichTheLimbReachesAPressure)
{
    struct Row {
        double P;        // MPa
        double lowest;   // K, 0 where no temperature up to 2273.15 K reaches P
    };
    const Row rows[] = {{4.99e-5, 0.0},      {1e-4, 1073.8498},   {0.0003, 1073.8493}, {0.000464, 1073.8488},
                        {0.000511, 273.16},  {0.0006, 273.16},    {0.1, 372.782},        {22.06, 647.13},
                        {229.99, 1320.917},  {240.219, 1356.771}, {300.0, 1575.870},   {400.0, 1989.149},
                        {459.0, 2272.899},   {459.05, 0.0},       {460.0, 0.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.P << " MPa");
        const IsobarTemperatures T = isobarTemperatures(row.P);
        const auto reaches = [&row](double t) { return limbTakes(t, row.P); };
        if (row.lowest > 0.0) {
            ASSERT_GT(T.minimum.T, 0.0);
            EXPECT_FALSE(T.minimumBeyondCriticalCurve);
            EXPECT_NEAR(T.minimum.T, row.lowest, 0.1);
            EXPECT_TRUE(reaches(T.minimum.T));
            EXPECT_FALSE(reaches(T.minimum.T - 1e-6));
            EXPECT_TRUE(reaches(decimalKelvin(T.minimum.shownCelsius)));
        } else {
            EXPECT_TRUE(T.minimum.T == 0.0 || T.minimumBeyondCriticalCurve);
        }
        const double scanTop = row.lowest > 0.0 ? T.minimum.T : kCriticalCurveEndTemperature;
        for (double t = kWaterTriplePoint; t < scanTop; t += 2.0) EXPECT_FALSE(reaches(t)) << t;
    }
}

// The window's check of a typed composition and pressure: a number stands for the limit that it
// prints as, to 8 digits.
bool printsAs(double typed, double value)
{
    return nearestShown(typed) == nearestShown(value);
}

// The compositions of a vapour at T printed for "T and vapour x" are the edges of its check: the
// printed numbers are taken and the numbers a unit of their last digit beyond are not, nor any
// composition up to 10 % beyond. Near the critical point of water the check takes the vapour at
// the printed critical pressure, 4 % poorer than the critical one (374.118159 °C).
TEST(LiquidVapourLimits, PrintsTheEdgesOfTheCompositionsThatHaveADewPoint)
{
    for (const double T : {450.0, 647.268159, 964.38761, 1100.0, 1673.15}) {
        SCOPED_TRACE(testing::Message() << T << " K");
        const VapourCompositions c = vapourCompositions(T, printsAs, nearestShown);
        const auto holds = [T](double x) { return holdsDewPoint(T, x, printsAs, nearestShown); };
        ASSERT_FALSE(c.none);
        EXPECT_EQ(c.lower.x > 0.0, T >= kHaarCriticalTemperature);
        EXPECT_EQ(c.upper.x > 0.0, T <= kNaClTriplePoint);
        for (const auto& [end, outward] : {std::pair{c.lower, SolvingSide::Below}, std::pair{c.upper, SolvingSide::Above}}) {
            if (!(end.x > 0.0)) continue;
            EXPECT_TRUE(holds(end.shown)) << end.shown;
            EXPECT_FALSE(holds(nextShown(end.shown, outward))) << end.shown;
            const double sign = outward == SolvingSide::Above ? 1.0 : -1.0;
            for (int i = 1; i <= 100; ++i) EXPECT_FALSE(holds(end.shown * (1.0 + sign * 1e-3 * i))) << i;
        }
    }
    // Just above the critical point of water the poorest vapour is that of the limb's turn some 2e-8 MPa
    // below the critical pressure, poorer than the critical vapour (1.1121061e-5).
    EXPECT_EQ(vapourCompositions(647.268159, printsAs, nearestShown).lower.shown, 1.0773091e-5);
    // Above the top of the vapour limb no vapour has a dew point.
    for (const double T : {1759.8, 1768.15}) {
        SCOPED_TRACE(testing::Message() << T << " K");
        EXPECT_TRUE(vapourCompositions(T).none);
        for (const double x : {1e-300, 1e-5, 0.1, 0.5, 0.99, 0.99999999}) EXPECT_FALSE(holdsDewPoint(T, x)) << x;
    }
}

// Each end of a vapour's composition range is the vapour of the liquid-vapour surface at the end's
// pressure: pure water boiling, the SLV vapour at the SLV pressure, the critical point, or the
// richest vapour of the limb between them; no vapour of the limb at T lies outside the range
// (a fine scan of the limb over its pressures).
TEST(LiquidVapourLimits, GivesTheDewPointOfEachEndOfAVapourRange)
{
    for (double T : {273.65, 278.65, 400.0, 473.65, 600.0, 638.65, 650.0, 773.15, 900.0, 1050.0}) {
        SCOPED_TRACE(testing::Message() << T << " K");
        const VapourCompositionRange range = vapourCompositionRange(T);
        const Interval bounds = liquidLimbBounds(T);
        EXPECT_EQ(range.pressures.lo, bounds.lo);
        EXPECT_EQ(range.pressures.hi, bounds.hi);
        if (T < kHaarCriticalTemperature) {
            EXPECT_EQ(range.upper.x, LV_VapourBrancheX(T, range.upper.P));
            EXPECT_EQ(range.lower.x, 0.0);
            EXPECT_NEAR(range.lower.P, SaturationP(T), 1e-3 * range.lower.P);
            EXPECT_GE(range.upper.x, SLV_Comp(FluidPhase::Vapour, T));
        } else {
            EXPECT_EQ(range.lower.P, SLV_Pressure(T));
            EXPECT_EQ(range.lower.x, LV_VapourBrancheX(T, range.lower.P));
            EXPECT_EQ(range.upper.P, Critical_Pressure(T));
            EXPECT_NEAR(LV_VapourBrancheX(T, range.upper.P), range.upper.x, 1e-9);
        }
        for (int i = 0; i <= 5000; ++i) {
            const double P = bounds.lo + (bounds.hi - bounds.lo) * i / 5000.0;
            const double x = LV_VapourBrancheX(T, P);
            EXPECT_LE(x, range.upper.x * (1.0 + 1e-9)) << P;
            EXPECT_GE(x, range.lower.x * (1.0 - 1e-9)) << P;
        }
    }
    const VapourCompositionRange beyond = vapourCompositionRange(1100.0);
    EXPECT_EQ(beyond.lower.P, 0.0);
    EXPECT_EQ(beyond.upper.P, 0.0);
}

// Above the triple point of NaCl the poorest vapour with a dew point is the turn of the vapour limb
// between the boiling pressure of liquid NaCl and the critical pressure.
TEST(LiquidVapourLimits, GivesThePoorestVapourAboveTheTriplePointOfNaCl)
{
    for (double T : {1100.0, 1200.0, 1300.0}) {
        SCOPED_TRACE(testing::Message() << T << " K");
        const double lowest = lowestVapourComposition(T);
        const Interval bounds = liquidLimbBounds(T);
        double scanned = INFINITY;
        for (int i = 0; i <= 20000; ++i) {
            const double P = bounds.lo + (bounds.hi - bounds.lo) * i / 20000.0;
            scanned = std::min(scanned, LV_VapourBrancheX(T, P));
        }
        EXPECT_NEAR(lowest, scanned, 1e-6 * scanned);
        EXPECT_LE(lowest, scanned * (1.0 + 1e-12));
    }
}

}  // namespace

namespace {

// The stated lowest and highest temperatures of a dilute vapour are where the vapour limb starts and
// stops holding a dew point of it: one there, none a micro-kelvin below the lowest. The highest lies
// near the top of the vapour limb, where the limb holds dew points of x on and off in stretches of
// about 1e-5 K: none at a printed number (its last digit 1e-4 K there) above it up to the top.
TEST(LiquidVapourLimits, StatesTheTemperaturesWhereADiluteVapourHasDewPoints)
{
    // The check of the limits, with no typed composition standing for another: near the top of the
    // limb the dew points beside the critical pressure count.
    const auto holds = [](double T, double x) { return holdsDewPoint(T, x); };
    struct Case {
        double x;
        bool maximumToo;  // the highest temperature is where the limb stops holding one
    };
    // In the SV band (from 1.76283139307e-5) the dew points reach past the highest SLV temperature.
    for (const Case c : {Case{7.6689944e-5, true}, Case{3.223717e-5, true}, Case{8.4440653e-5, true},
                         Case{1.8e-5, true}, Case{1.5e-4, true}, Case{1e-5, true}, Case{1e-6, true},
                         Case{1e-10, true}, Case{1e-20, false}}) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        const VapourTemperatures T = vapourTemperatures(c.x);
        EXPECT_TRUE(holds(T.minimum.T, c.x));
        EXPECT_FALSE(holds(T.minimum.T - 1e-6, c.x));
        if (!c.maximumToo) continue;
        EXPECT_TRUE(holds(T.maximum.T, c.x));
        EXPECT_LE(T.maximum.T, vapourLimbTop());
        for (double shown = nextShown(T.maximum.shownCelsius, SolvingSide::Above);
             decimalKelvin(shown) <= vapourLimbTop(); shown = nextShown(shown, SolvingSide::Above))
            EXPECT_FALSE(holds(decimalKelvin(shown), c.x)) << shown;
    }
    EXPECT_LE(vapourTemperatures(7.6689944e-5).minimum.T, 638.65);  // that vapour has a dew point at 638.65 K
    // Near 0 degrees C: from the triple point of water, with or without a stretch that has none.
    for (const double x : {6.4e-26, 1e-25, 1e-24}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const VapourTemperatures T = vapourTemperatures(x);
        EXPECT_EQ(T.minimum.T, 273.16);
        EXPECT_TRUE(holds(273.16, x));
        EXPECT_TRUE(holds(273.2, x));
        EXPECT_EQ(T.hasLowGap, x == 1e-24);
        if (!T.hasLowGap) continue;
        EXPECT_TRUE(holds(T.lowGapFrom.T, x));
        EXPECT_FALSE(holds(T.lowGapFrom.T + 1e-6, x));
        EXPECT_FALSE(holds(0.5 * (T.lowGapFrom.T + T.lowGapTo.T), x));
        EXPECT_FALSE(holds(T.lowGapTo.T - 1e-6, x));
        EXPECT_TRUE(holds(T.lowGapTo.T, x));
    }
}

}  // namespace

namespace {

// The compositions with a bubble point at P, in stretches: each printed end is taken by the check of
// "P and liquid x" and the number one unit of its last digit beyond it is not; inside each stretch
// every composition has one, between two stretches none. Below the boiling pressure of liquid NaCl
// at its triple point and above the end of the critical curve no liquid has one.
TEST(LiquidVapourLimits, NamesTheStretchesOfCompositionsWithABubblePointAtAPressure)
{
    const auto holds = [](double P, double x) { return listedBubbleTemperature(P, x).found(); };
    struct Isobar {
        double P;  // MPa
        std::size_t stretches;
        bool fromNoSalt;  // the first stretch reaches down to the most dilute liquid
    };
    const Isobar isobars[] = {{1e-5, 0, false}, {0.0005, 2, false}, {0.1, 2, true},   {10.0, 2, true},
                              {22.08293, 2, false}, {100.0, 1, false}, {459.0, 1, false}, {460.0, 0, false}};
    for (const Isobar& isobar : isobars) {
        SCOPED_TRACE(testing::Message() << "P = " << isobar.P);
        const std::vector<CompositionStretch> stretches = isobarCompositions(isobar.P);
        ASSERT_EQ(stretches.size(), isobar.stretches);
        if (stretches.empty()) {
            for (double x : {1e-300, 1e-6, 0.1, 0.3325705, 0.5, 0.99, 1.0}) EXPECT_FALSE(holds(isobar.P, x)) << x;
            continue;
        }
        EXPECT_EQ(stretches.front().from == 0.0, isobar.fromNoSalt);
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            const CompositionStretch& s = stretches[i];
            SCOPED_TRACE(testing::Message() << "from " << s.from << " to " << s.to);
            EXPECT_TRUE(holds(isobar.P, s.from > 0.0 ? s.from : 1e-300));
            if (s.from > 0.0) {
                EXPECT_FALSE(holds(isobar.P, nextShown(s.from, SolvingSide::Below)));
            }
            EXPECT_TRUE(holds(isobar.P, s.to));
            EXPECT_FALSE(holds(isobar.P, nextShown(s.to, SolvingSide::Above)));
            EXPECT_TRUE(holds(isobar.P, std::sqrt(std::max(s.from, 1e-300) * s.to)));
            if (i > 0) {
                EXPECT_FALSE(holds(isobar.P, 0.5 * (stretches[i - 1].to + s.from)));
            }
        }
    }
}

// The pressures of a liquid's range: each printed end taken by the check, the next number beyond it
// refused, and the pressures without a bubble point of a liquid near pure NaCl likewise.
TEST(LiquidVapourLimits, PrintsThePressuresOfALiquidOnTheSidesWithABubblePoint)
{
    for (double x : {1e-10, 0.05, 0.1019591, 0.2, 0.5, 0.9243116, 0.999, 1.0}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const auto holds = [x](double P) { return listedBubbleTemperature(P, x).found(); };
        const LiquidPressures P = liquidPressures(x);
        EXPECT_TRUE(holds(P.lower));
        EXPECT_FALSE(holds(nextShown(P.lower, SolvingSide::Below)));
        EXPECT_TRUE(holds(P.upper));
        EXPECT_FALSE(holds(nextShown(P.upper, SolvingSide::Above)));
        EXPECT_EQ(P.gapTo > 0.0, x == 0.999);
        if (!(P.gapTo > 0.0)) continue;
        EXPECT_TRUE(holds(P.gapFrom));
        EXPECT_FALSE(holds(nextShown(P.gapFrom, SolvingSide::Above)));
        EXPECT_TRUE(holds(P.gapTo));
        EXPECT_FALSE(holds(nextShown(P.gapTo, SolvingSide::Below)));
        EXPECT_FALSE(holds(0.5 * (P.gapFrom + P.gapTo)));
    }
}

// Near the end of the critical curve the liquid limb gives a liquid richer than pure NaCl over a
// stretch of its pressures, from about 1685.4 °C on, widening to 42.7-453.3 MPa at 2273.15 K. Each
// gap's ends list a liquid and every pressure of the limb lists one exactly outside the gaps,
// including a gap narrower than the spacing of the pressures first tried (1685.45 °C: about 0.9 MPa
// wide near 318 MPa, where the pressures tried lie some 11 MPa apart).
TEST(LiquidVapourLimits, NamesTheStretchesOfPressureWithoutALiquidNearTheEndOfTheCriticalCurve)
{
    struct Row {
        double celsius;
        std::size_t gaps;
    };
    const Row rows[] = {{1200.0, 0}, {1685.4, 0}, {1685.45, 1}, {1700.0, 1}, {1918.6675, 1}, {2000.0, 1}};
    constexpr int kPressures = 2000;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.celsius << " degC");
        const double T = row.celsius + 273.15;
        const std::vector<PressureGap> gaps = liquidPressureGaps(T);
        ASSERT_EQ(gaps.size(), row.gaps);
        for (const PressureGap& gap : gaps) {
            EXPECT_LT(gap.from, gap.to);
            EXPECT_TRUE(listedLiquidComposition(T, gap.from).found()) << gap.from;
            EXPECT_TRUE(listedLiquidComposition(T, gap.to).found()) << gap.to;
        }
        const Interval bounds = liquidLimbBounds(T);
        int contradicted = 0;
        for (int i = 0; i <= kPressures; ++i) {
            const double P = bounds.lo * std::pow(bounds.hi / bounds.lo, (i + 0.37) / (kPressures + 1));
            const bool inGap = std::any_of(gaps.begin(), gaps.end(),
                                           [P](const PressureGap& g) { return g.from < P && P < g.to; });
            if (listedLiquidComposition(T, P).found() == inGap) ++contradicted;
        }
        EXPECT_EQ(contradicted, 0);
    }
    // The printed ends of the gap at the end temperature of the model.
    const std::vector<PressureGap> top = liquidPressureGaps(2273.15);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_NEAR(top[0].from, 42.721002, 1e-6);
    EXPECT_NEAR(top[0].to, 453.33722, 1e-5);
    // Beyond the end temperature of the model the limb lists nothing.
    EXPECT_FALSE(listedLiquidComposition(2273.16, 10.0).inRange);
    EXPECT_TRUE(liquidPressureGaps(2273.16).empty());
}

// Along an isobar the same stretch without a liquid begins at about 1685.45 °C near 318 MPa and
// later above and below it, and runs to the end temperature of the model between 42.721002 and
// 453.33722 MPa (the ends of the stretch of pressures there). Each stretch's printed lower end lists
// a liquid and the number a unit of its last digit above it none; every temperature of the limb
// lists one exactly outside the stretches, including those just below the end temperature of the
// model at a pressure just inside that stretch of pressures.
TEST(LiquidVapourLimits, NamesTheStretchesOfTemperatureWithoutALiquidNearTheEndOfTheCriticalCurve)
{
    struct Row {
        double P;
        std::size_t gaps;
        double from;  // the printed lower end of the first stretch, degrees Celsius
    };
    const Row rows[] = {{39.0, 0, 0.0},          {42.721002, 0, 0.0},       {42.721003, 1, 1999.9999},
                        {42.8, 1, 1999.903},     {100.0, 1, 1927.7253},     {300.0, 1, 1689.8164},
                        {318.5, 1, 1685.4475},   {400.0, 1, 1801.9142},     {453.33721, 1, 1999.9999},
                        {453.33722, 0, 0.0},     {460.0, 0, 0.0}};
    constexpr int kTemperatures = 2000;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.P << " MPa");
        const std::vector<TemperatureGap> gaps = liquidTemperatureGaps(row.P);
        ASSERT_EQ(gaps.size(), row.gaps);
        for (const TemperatureGap& gap : gaps) {
            EXPECT_EQ(gap.to.T, 0.0);  // up to the end temperature of the model
            EXPECT_EQ(gap.from.shownCelsius, row.from);
            EXPECT_TRUE(listedLiquidComposition(decimalKelvin(gap.from.shownCelsius), row.P).found());
            EXPECT_FALSE(listedLiquidComposition(decimalKelvin(nextShown(gap.from.shownCelsius, SolvingSide::Above)),
                                                 row.P)
                             .found());
        }
        int contradicted = 0;
        constexpr int kHalf = kTemperatures / 2;
        for (int i = 0; i <= kTemperatures; ++i) {
            // Evenly over the top 700 K of the model, and from 1 K to 1e-8 K below its end temperature.
            const double T = i < kHalf ? 2273.15 - 700.0 * (i + 0.37) / kHalf
                                       : 2273.15 - std::pow(10.0, -8.0 * (i - kHalf) / kHalf);
            if (!limbTakes(T, row.P)) continue;
            const bool inGap = std::any_of(gaps.begin(), gaps.end(), [T](const TemperatureGap& g) {
                return g.from.T < T && (g.to.T == 0.0 || T < g.to.T);
            });
            if (listedLiquidComposition(T, row.P).found() == inGap) ++contradicted;
        }
        EXPECT_EQ(contradicted, 0);
    }
}

}  // namespace
