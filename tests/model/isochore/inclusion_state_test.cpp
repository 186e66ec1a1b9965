#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace inclusion_state;

constexpr double kCelsius = kCelsiusZero;

// The quartz reference of an inclusion corrected from its uncorrected homogenization point.
QuartzReferenceVolume referenceAtHomogenization(double x, double V)
{
    const HomogenizationConditions h = Homogenize(x, V, Volume_Limits(x), 0.0, kShownDigits);
    const double Th = h.point[HomogenizationSlot::Temperature], Ph = h.point[HomogenizationSlot::Pressure];
    return QuartzVolume(Th, Ph)[QuartzSlot::Volume];
}

// Two-phase rows at given pressures: the phases of the boundary there, in the share that fills the
// inclusion. The checker cannot check itself: the states, and the bulks that the phases of wrong
// pressures make up, come from a separate transcription of the same correlations kept outside this
// repository, printed to 3 or 4 digits: 5e-4 covers the bulks.
constexpr double kPrintedBulk = 5e-4;
TEST(InclusionState, TwoPhaseRowsAreStatesOnlyAtTheirPressure)
{
    const Inclusion halite1{0.564091, 28.4075};
    const Inclusion halite2{0.64329, 29.9341};
    const Inclusion corrected{0.74819, 31.9361, referenceAtHomogenization(0.74819, 31.9361)};
    const Inclusion brine{0.0080729347, 46.892737};
    struct Case {
        Kind kind;
        Inclusion inclusion;
        double t, P;  // degrees C, MPa
        bool state;
        double bulkX;  // of the phases, where no state
    };
    const std::vector<Case> cases = {
        {Kind::LiquidHalite, halite1, 630.0, 125.63026, true, 0.0},
        {Kind::LiquidHalite, halite1, 665.0, 276.26826, true, 0.0},
        {Kind::LiquidHalite, halite1, 700.0, 495.92417, true, 0.0},
        {Kind::LiquidHalite, halite1, 630.0, 519.41923, false, 0.946},
        {Kind::LiquidHalite, halite2, 690.0, 176.08280, true, 0.0},
        {Kind::LiquidHalite, halite2, 710.0, 278.43893, true, 0.0},
        {Kind::LiquidHalite, halite2, 690.0, 157.09382, false, 0.759},
        {Kind::LiquidHalite, halite2, 710.0, 277.50899, false, 0.648},
        {Kind::LiquidHalite, halite2, 670.0, 96.886232, false, 0.6503},
        // Corrected from the homogenization point; the uncorrected state is no state of it.
        {Kind::LiquidHalite, corrected, 715.0, 57.756942, true, 0.0},
        {Kind::LiquidHalite, corrected, 735.0, 141.45543, true, 0.0},
        {Kind::LiquidHalite, corrected, 745.0, 188.89672, true, 0.0},
        {Kind::LiquidHalite, corrected, 715.0, 64.171497, false, 0.7359},
        {Kind::LiquidHalite, corrected, 750.0, 215.97, false, 0.7447},
        // Liquid with a vanishing share of vapour at its bubble pressure, and 9 % below it.
        {Kind::LiquidVapour, brine, 17.0, 0.0018729217, true, 0.0},
        {Kind::LiquidVapour, brine, 1.0, 0.00058473, false, 0.038},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.inclusion.x << " at " << c.t << " C, " << c.P << " MPa");
        const IsochorePoint p = TwoPhasePointAt(c.kind, c.inclusion, c.t + kCelsius, c.P);
        const Verdict v = JudgeIsochorePoint(c.inclusion, c.t + kCelsius, p);
        EXPECT_EQ(v.isState(), c.state) << v.fault;
        if (!c.state) {
            EXPECT_NEAR(BulkOf(p).x, c.bulkX, kPrintedBulk);
        }
    }
    // Clipping a fraction to [0, 1] is no cure.
    IsochorePoint p = TwoPhasePointAt(Kind::LiquidHalite, halite1, 630.0 + kCelsius, 519.41923);
    p[IsochoreSlot::LiquidFraction] = 1.0;
    p[IsochoreSlot::HaliteFraction] = 0.0;
    EXPECT_FALSE(JudgeIsochorePoint(halite1, 630.0 + kCelsius, p).isState());
}

// An inclusion whose quartz correction starts at its first SLV intersection: the SLV row whose path
// came from uncorrected intersections holds a negative share of halite; the crossings and the
// homogenization point of the uncorrected isochore are none of the corrected inclusion's. The first
// crossing, the SLV row's halite fraction, the uncorrected crossings and `shown` are the model's
// results for this inclusion; the corrected crossings and Th are those of the transcription outside
// this repository.
TEST(InclusionState, CrossingsAndHomogenizationOfTheCorrectedInclusion)
{
    const double x = 0.00216672, V = 212.22;
    const SlvIntersectionPoint first = SlvCrossing(SlvPhasePair::LiquidVapour, x, V, 940.0, 950.0, 0.0);
    ASSERT_NEAR(first[SlvIntersectionSlot::Temperature], 947.6253, 1e-3);
    const Inclusion inclusion{x, V, QuartzVolume(first[0], first[1])[QuartzSlot::Volume]};

    const IsochorePoint slv = SLV_Isochore(405.0 + kCelsius, V, x, inclusion.Vq);
    EXPECT_NEAR(slv[IsochoreSlot::HaliteFraction], -0.00107058, 1e-8);
    EXPECT_FALSE(JudgeIsochorePoint(inclusion, 405.0 + kCelsius, slv).isState());

    struct Crossing {
        int pair;
        double uncorrected, corrected;  // K
    };
    // Crossing temperatures printed to 1e-4 K.
    for (const Crossing& c : {Crossing{SlvPhasePair::HaliteVapour, 678.9103, 682.5481},
                              Crossing{SlvPhasePair::LiquidVapour, 677.9852, 681.6221}}) {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair);
        const SlvIntersectionPoint u = SlvCrossing(c.pair, x, V, 670.0, 690.0, 0.0);
        const SlvIntersectionPoint k = SlvCrossing(c.pair, x, V, 670.0, 690.0, inclusion.Vq);
        EXPECT_NEAR(u[SlvIntersectionSlot::Temperature], c.uncorrected, 1e-4);
        EXPECT_NEAR(k[SlvIntersectionSlot::Temperature], c.corrected, 1e-4);
        EXPECT_FALSE(JudgeSlvCrossing(inclusion, c.pair, u).isState());
        EXPECT_TRUE(JudgeSlvCrossing(inclusion, c.pair, k).isState()) << JudgeSlvCrossing(inclusion, c.pair, k).fault;
    }

    const HomogenizationConditions h = Homogenize(x, V, Volume_Limits(x), inclusion.Vq, kShownDigits);
    ASSERT_EQ(h.type, HomogenizationType::DewPoint);
    EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], 1350.028, 1e-3);
    EXPECT_TRUE(JudgeHomogenization(inclusion, HomogenizationBoundary::Dew, h.point).isState());
    const HomogenizationPoint shown{1356.5508, 50.739696, 217.90066};
    EXPECT_FALSE(JudgeHomogenization(inclusion, HomogenizationBoundary::Dew, shown).isState());
    // The right volume at a temperature where the boundary has another composition.
    HomogenizationPoint shifted = h.point;
    shifted[HomogenizationSlot::Pressure] *= 1.01;
    shifted[HomogenizationSlot::Volume] = CorrectedVolume(inclusion, shifted[0], shifted[1]);
    EXPECT_FALSE(JudgeHomogenization(inclusion, HomogenizationBoundary::Dew, shifted).isState());
}

// A fluid holds no more salt than halite leaves it: liquid + vapour of a salt-rich inclusion at
// 1000 K whose liquid lies far above the halite liquidus is no state, whatever its lever rule gives.
TEST(InclusionState, LiquidAboveTheHaliteLiquidusIsNoState)
{
    const Inclusion saltRich{0.978, 44.0};
    const IsochorePoint p = TwoPhasePointAt(Kind::LiquidVapour, saltRich, 1000.0, 0.50797364);
    EXPECT_NEAR(p[IsochoreSlot::LiquidX], 0.97845, 5e-6);
    const Verdict v = JudgeIsochorePoint(saltRich, 1000.0, p);
    EXPECT_NE(v.fault.find("above halite saturation"), std::string::npos) << v.fault;
}

// Halite melts above its melting temperature at the pressure: liquid + halite of x 0.6295, V 30.065
// at 1400 C, 831.7629 MPa, whose liquid the fit of the halite liquidus gives (x 0.1307) and whose
// phases make up the bulk, lies some 390 K above the melting point of halite there and is no state,
// by the checker and by the model's verdict; the same pair at 900 C, 700 MPa, 74 K below the
// melting point, is one by both (of the bulk it makes up).
TEST(InclusionState, HaliteAboveItsMeltingTemperatureIsNoState)
{
    const auto liquidHalite = [](const Inclusion& inclusion, double T, double P) {
        const double xL = Halite_Liquidus_CompLiq(T, P);
        const double VL = isochore_detail::isothermLiquidVolume(T, P, xL);
        const double VH = Volume_pureNaCl(NaClPhase::Halite, T, P);
        const double liquid = VL * (VH - inclusion.V) / (inclusion.V * (VH - VL));
        IsochorePoint p{};
        p[IsochoreSlot::Pressure] = P;
        p[IsochoreSlot::LiquidX] = xL, p[IsochoreSlot::LiquidVolume] = VL, p[IsochoreSlot::LiquidFraction] = liquid;
        p[IsochoreSlot::HaliteVolume] = VH, p[IsochoreSlot::HaliteFraction] = 1.0 - liquid;
        return p;
    };
    const Inclusion molten{0.6294679970318218, 30.06547090973757};
    const double hot = 1400.0 + kCelsius;
    const IsochorePoint above = liquidHalite(molten, hot, 831.7628979);
    EXPECT_NEAR(above[IsochoreSlot::LiquidX], 0.130667, 5e-6);
    EXPECT_NEAR(BulkOf(above).x, molten.x, 1e-8);
    const Verdict v = JudgeIsochorePoint(molten, hot, above);
    EXPECT_NE(v.fault.find("above its melting temperature"), std::string::npos) << v.fault;
    EXPECT_FALSE(IsInclusionState(above, hot, molten.x, molten.V, 0.0, kShownDigits));

    const double T = 900.0 + kCelsius, P = 700.0;
    ASSERT_LT(T, TemperatureP_pureNaCl(NaClCurve::Melting, P));
    // The inclusion that the two phases fill in equal amounts by volume.
    const IsochorePoint phases = liquidHalite({0.5, 1.0}, T, P);
    const double V = 2.0 / (1.0 / phases[IsochoreSlot::LiquidVolume] + 1.0 / phases[IsochoreSlot::HaliteVolume]);
    const IsochorePoint below = liquidHalite({0.5, V}, T, P);
    const Inclusion solid{BulkOf(below).x, V};
    EXPECT_EQ(JudgeIsochorePoint(solid, T, below).fault, "");
    EXPECT_TRUE(IsInclusionState(below, T, solid.x, solid.V, 0.0, kShownDigits));
}

// The independent searches of the state scans: the lowest crossing of an isochore with the SLV
// curve, where the liquid of a salt-rich inclusion vanishes from its SLV state; the first halite
// dissolution on heating of a bulk in a quartz host whose halite comes back at the host's
// alpha-beta transition; and a state of a row between the pressures of its neighbours. The crossing
// (printed to 1e-4 K) and the dissolution (to 0.01 K) are those of the transcription outside this
// repository.
TEST(InclusionState, IndependentSearchesFindCrossingsDissolutionsAndStates)
{
    EXPECT_NEAR(FirstSlvCrossingTemperature({0.00216672, 212.22}), 677.9852, 2e-4);

    const Inclusion saltRich{0.978, 44.0};
    const double T = FirstSlvCrossingTemperature(saltRich);
    ASSERT_GT(T, 0.0);
    EXPECT_GT(SLV_Isochore(T - 1.0, saltRich.V, saltRich.x, 0.0)[IsochoreSlot::LiquidFraction], 0.0);
    EXPECT_LT(SLV_Isochore(T + 1.0, saltRich.V, saltRich.x, 0.0)[IsochoreSlot::LiquidFraction], 0.0);

    // The bulk of liquid fraction 79.417 % after halite dissolution beside liquid and vapour at
    // 578.09 C, its quartz host at that state the reference.
    const double Tm = 578.09 + kCelsius;
    const Inclusion bulk{0.544566757, 28.3256071, QuartzVolume(Tm, SLV_Pressure(Tm))[QuartzSlot::Volume]};
    EXPECT_NEAR(FirstHaliteDissolution(bulk, Tm, 1000.0, 600.0), 663.57 + kCelsius, 5e-3);

    const Inclusion brine{0.0989956, 40.0};
    const StateSearch search = StateBetween(Kind::LiquidVapour, true, brine, 564.0 + kCelsius, 50.0, 90.0);
    EXPECT_TRUE(search.hasPhases);
    EXPECT_TRUE(JudgeIsochorePoint(brine, 564.0 + kCelsius, search.point).isState());
}

// A state anywhere at one temperature (the judge of rows without a point) follows the rules of a
// single fluid: a liquid lies above the SLV pressure, outside the liquid-vapour field, and no larger
// than the critical volume of the bulk (a larger fluid is vapour-like). Without them a liquid at
// 0.0101 MPa, one inside the field at 106.99 MPa, one at 0.00115 MPa and one of 56.43 cm3/mol at
// 21.9275 MPa (whose vapour-like volume there is 70.7) would be taken. The states are the rows of the
// isochore table.
TEST(InclusionState, AStateAtOneTemperatureFollowsTheRulesOfASingleFluid)
{
    struct Case {
        Inclusion inclusion;
        double T;  // degrees C
        Kind kind;
        double P;  // MPa
    };
    const Case cases[] = {
        {{0.0182219294, 83.1170259}, 500.0, Kind::LiquidVapour, 43.098688},
        {{0.104313421, 37.8819664}, 719.0, Kind::LiquidVapour, 123.236997},
        {{2.10459298e-07, 724.681651}, 362.0, Kind::VapourHalite, 6.4262124},
        {{1.47179822e-09, 56.4304918}, 373.5, Kind::None, 0.0},
    };
    for (const Case& c : cases) {
        const IsochorePoint state = StateAt(c.inclusion, c.T + kCelsius);
        EXPECT_EQ(KindOf(state), c.kind) << c.inclusion.x << " at " << c.T << " C: " << state[IsochoreSlot::Pressure];
        EXPECT_NEAR(state[IsochoreSlot::Pressure], c.P, 1e-7 * c.P) << c.inclusion.x << " at " << c.T << " C";
    }
}

// Above about 1207 C the vapour limb of the liquid-vapour surface turns away from the critical
// composition below the critical pressure, and a vapour-like inclusion meets a liquid + vapour there
// whose volume grows with the pressure (x 0.0362, V 45.94 at 1265 C: 289.905 MPa, the liquid filling
// 0.023; x 0.0294, V 48.74 in quartz at 1449.14 C: 336.54 MPa): no stable state, whether judged as a
// point or sought by the state at one temperature. The model's vapour-like one fluid of x that fills
// the inclusion, whose volume falls with the pressure, is a state; the state at one temperature is
// that one fluid, or a liquid + vapour a few kPa below the critical pressure whose volume falls with
// the pressure there (1265 C: 290.0396 MPa, 2.6 kPa below it, beside the falling volume of the last
// 0.03 MPa; 1449.14 C: 337.328 MPa, its vapour nearly water). The pressures of the liquid + vapour
// and of the one fluid are the model's, closed by Brent's method inside the brackets given.
TEST(InclusionState, ALiquidAndVapourWhoseVolumeGrowsWithThePressureIsNoState)
{
    struct Case {
        Inclusion inclusion;
        double T;                         // degrees C
        double twoPhasesLo, twoPhasesHi;  // MPa, a bracket of the liquid + vapour
        double fluidLo, fluidHi;          // MPa, a bracket of the one fluid
        Kind state;                       // the state at one temperature
    };
    const Case cases[] = {
        {{0.03621186489207543, 45.937512714951154}, 1265.0, 289.0, 290.0, 280.0, 289.0, Kind::LiquidVapour},
        {{0.029389237318805383, 48.73880794904786, 23.653847673777992}, 1449.14, 336.0, 337.0, 310.0, 330.0, Kind::LiquidVapour},
        {{0.029389237318805383, 48.73880794904786, 23.653847673777992}, 1476.45, 343.0, 343.9, 320.0, 336.0, Kind::OneFluid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inclusion.x << " at " << c.T << " C");
        const double T = c.T + kCelsius;
        // The liquid and the vapour of the liquid-vapour surface that fill the inclusion and make up x.
        const auto leverMisfit = [&](double P) {
            return BulkOf(TwoPhasePointAt(Kind::LiquidVapour, c.inclusion, T, P)).x - c.inclusion.x;
        };
        const RootSearchResult twoPhases =
            Root_Brent(leverMisfit, c.twoPhasesLo, c.twoPhasesHi, kBrentFinest, SignChange::Required);
        ASSERT_TRUE(twoPhases.found);
        const IsochorePoint point = TwoPhasePointAt(Kind::LiquidVapour, c.inclusion, T, twoPhases.root);
        EXPECT_GT(point[IsochoreSlot::LiquidFraction], 0.0);
        EXPECT_LT(point[IsochoreSlot::LiquidFraction], 1.0);
        const Verdict verdict = JudgeIsochorePoint(c.inclusion, T, point);
        EXPECT_NE(verdict.fault.find("grows with the pressure"), std::string::npos)
            << twoPhases.root << " MPa: " << verdict.fault;
        // The vapour-like fluid of x whose volume is the inclusion's there.
        const auto volumeMisfit = [&](double P) {
            return MixtureMolarVolume(T, P, c.inclusion.x, FluidPhase::Vapour, Eq17Test::PressureTest).volume -
                   CorrectedVolume(c.inclusion, T, P);
        };
        const RootSearchResult fluid = Root_Brent(volumeMisfit, c.fluidLo, c.fluidHi, kBrentFinest, SignChange::Required);
        ASSERT_TRUE(fluid.found);
        IsochorePoint one{};
        one[IsochoreSlot::Pressure] = fluid.root;
        one[IsochoreSlot::VapourX] = c.inclusion.x;
        one[IsochoreSlot::VapourVolume] = CorrectedVolume(c.inclusion, T, fluid.root);
        one[IsochoreSlot::VapourFraction] = 1.0;
        EXPECT_TRUE(JudgeIsochorePoint(c.inclusion, T, one).isState()) << JudgeIsochorePoint(c.inclusion, T, one).fault;
        const IsochorePoint state = StateAt(c.inclusion, T);
        EXPECT_EQ(KindOf(state), c.state) << state[IsochoreSlot::Pressure];
        if (c.state == Kind::OneFluid) {
            EXPECT_EQ(state[IsochoreSlot::LiquidFraction], 0.0);
            EXPECT_NEAR(state[IsochoreSlot::Pressure], fluid.root, 5e-9 * fluid.root);
        } else {
            EXPECT_GT(state[IsochoreSlot::Pressure], twoPhases.root);
            EXPECT_LT(state[IsochoreSlot::Pressure], Critical_Pressure(T));
        }
    }
}

}  // namespace

// Near the critical point of water a state of liquid + vapour gives back the bulk x: at the end of
// the liquid limb (the boiling pressure of water) the composition of its phases jumps, and a slope
// across that jump implies a zero beside it that is not there. These phases make up x 2.58e-4 for
// 1.139e-4, 1.17e-3 and 9.94e-4 for 1.0147e-3.
TEST(InclusionState, LiquidAndVapourNearTheCriticalPointOfWaterGiveBackTheBulk)
{
    struct Case {
        double x, V, T;  // -, cm3/mol, degrees C
    };
    const Case cases[] = {{1.139e-4, 62.0, 372.95}, {1.0147e-3, 53.5, 373.5}, {1.0147e-3, 41.5, 375.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << " at " << c.T << " C");
        const IsochorePoint p = StateAt({c.x, c.V, 0.0}, c.T + kCelsius);
        if (KindOf(p) != Kind::None) {
            EXPECT_NEAR(BulkOf(p).x, c.x, 1e-5 * c.x);
        }
    }
}

// Nearly pure water that the searches carry to the end of the saturation curve of water (647.096 K)
// homogenizes there only with a volume between those of the last saturated liquid and vapour: a
// vapour-like volume is no bubble point, a liquid-like one no dew point.
TEST(InclusionState, NearlyPureWaterAtTheEndOfTheSaturationCurveHasItsCriticalVolume)
{
    struct Case {
        int boundary;
        double V;
        bool homogenization;
    };
    using namespace HomogenizationBoundary;
    const Case cases[] = {{Bubble, 56.0, true}, {Dew, 56.0, true}, {Bubble, 70.0, false}, {Dew, 45.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boundary " << c.boundary << ", V " << c.V);
        const HomogenizationPoint point{647.096, 22.0469, c.V};
        const Verdict verdict = JudgeHomogenization({1e-8, c.V, 0.0}, c.boundary, point);
        EXPECT_EQ(verdict.isState(), c.homogenization) << verdict.fault;
    }
}

namespace {

using namespace inclusion_state;

// The state at one temperature is the state of the inclusion, however little of a phase it holds,
// and a single fluid that passes beside it is none:
// - x 0.0573, V 42750 at 77 C holds liquid + vapour + halite on the SLV curve, not one vapour at
//   0.0696 MPa (above the boiling pressure of water, 0.0419 MPa); x 0.0061911, V 380.06 at 238 C
//   holds liquid + vapour, not one vapour at 5.80 MPa (boiling pressure 3.24 MPa); x 0.91171,
//   V 243.11 at 778 C holds vapour + halite, not one vapour of that salt content at 13.92 MPa (the
//   dew-point composition there is 2.85e-5);
// - below its first dew point on heating (1025.3238 C) x 0.064, V 42.3855 holds liquid + vapour with
//   a liquid fraction down to 1e-5, just below the end of the two phases at the critical pressure
//   (223.50 MPa at 1025.25 C), where the lever rule of their last pressures loses its sign to the
//   roundoff;
// - below its first dew point (1084.610386 C) x 0.0695, V 41.70025 holds liquid + vapour with a
//   liquid fraction below 1e-6, beside one vapour that lies inside the liquid-vapour field within
//   the pressure resolution of the boundary (237.141503 MPa at 1084.575 C);
// - x 2.69190891e-4, V 68.2803803 at 377.79 C holds liquid + vapour at 22.851 MPa, between the end
//   of the two phases at the critical pressure (22.944 MPa) and a gap in the volume of the liquid
//   (22.863 MPa), into which a plain bisection of the lever rule falls.
// The pressures and fractions are those of the rows of the isochore table, the liquid + vapour +
// halite state that of the SLV curve.
TEST(InclusionState, AStateAtOneTemperatureHoldsEveryPhasePresent)
{
    struct Case {
        Inclusion inclusion;
        double T;  // degrees C
        Kind kind;
        double P;  // MPa
        double fraction;  // of the liquid; of the vapour beside halite
    };
    const Inclusion brine{0.064, 42.3855}, foldingDew{0.0695, 41.70025};
    const Case cases[] = {
        {{0.0573, 42750.0}, 77.0, Kind::LiquidVapourHalite, 0.031586443, 2.345e-4},
        {{0.006191122947, 380.0607009}, 238.0, Kind::LiquidVapour, 3.17762596, 0.03898},
        {{0.9117096832, 243.1059989}, 778.0, Kind::VapourHalite, 3.556513867, 0.8859},
        {brine, 1024.8, Kind::LiquidVapour, 215.793228, 1.04e-4},
        {brine, 1025.25, Kind::LiquidVapour, 215.933428, 1.46e-5},
        {brine, 1025.27, Kind::LiquidVapour, 215.93966, 1.06e-5},
        {foldingDew, 1084.56, Kind::LiquidVapour, 237.136472, 9.52e-7},
        {foldingDew, 1084.575, Kind::LiquidVapour, 237.141566, 6.67e-7},
        {foldingDew, 1084.59, Kind::LiquidVapour, 237.146659, 3.83e-7},
        {{2.69190891e-4, 68.2803803}, 377.79, Kind::LiquidVapour, 22.85117258, 7.95e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.inclusion.x << ", V " << c.inclusion.V << " at " << c.T << " C");
        const double T = c.T + kCelsius;
        const IsochorePoint state = StateAt(c.inclusion, T);
        EXPECT_EQ(KindOf(state), c.kind) << KindName(KindOf(state)) << " at " << state[IsochoreSlot::Pressure] << " MPa";
        EXPECT_NEAR(state[IsochoreSlot::Pressure], c.P, 1e-8 * c.P);
        const int slot = c.kind == Kind::VapourHalite ? IsochoreSlot::VapourFraction : IsochoreSlot::LiquidFraction;
        EXPECT_NEAR(state[slot], c.fraction, 0.01 * c.fraction);
        EXPECT_FALSE(HoldsOneFluidOnly(c.inclusion, T));
    }
}

// A vapour lies on the vapour side of the liquid-vapour surface: the single vapours of the inclusions
// above, which fill them at the pressures given, are none of their states.
TEST(InclusionState, AVapourHoldsNoMoreSaltThanTheDewPointVapour)
{
    struct Case {
        Inclusion inclusion;
        double T;  // degrees C
        double P;  // MPa
        const char* fault;
    };
    const Case cases[] = {
        {{0.0573, 42750.0}, 77.0, 0.0695870966, "above the boiling pressure of water"},
        {{0.006191122947, 380.0607009}, 238.0, 5.797141952, "above the boiling pressure of water"},
        {{0.9117096832, 243.1059989}, 778.0, 13.91627883, "above the dew-point composition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.inclusion.x << ", V " << c.inclusion.V << " at " << c.T << " C");
        IsochorePoint vapour{};
        vapour[IsochoreSlot::Pressure] = c.P;
        vapour[IsochoreSlot::VapourX] = c.inclusion.x;
        vapour[IsochoreSlot::VapourVolume] = c.inclusion.V;
        vapour[IsochoreSlot::VapourFraction] = 1.0;
        const Verdict verdict = JudgeIsochorePoint(c.inclusion, c.T + kCelsius, vapour);
        EXPECT_NE(verdict.fault.find(c.fault), std::string::npos) << verdict.fault;
    }
}

}  // namespace

// The heating path of dense brines near halite saturation, whose halite liquidus folds between 0
// and some 80 °C at hundreds of MPa: one liquid at 0.11 °C that takes up halite on heating and
// dissolves it higher, liquid + halite that dissolves into one liquid, halite that appears above
// 600 MPa and stays until the pressure passes 1000 MPa, and one liquid up to 1000 MPa. The changes
// are those of the states by 0.1 K, closed to 1e-4 K, printed to the digits given (within a unit of
// the last).
TEST(InclusionState, HeatingPathOfDenseBrinesNearHaliteSaturation)
{
    struct Stretch {
        Kind kind;
        double T_to, printed;  // degrees C, the last of the assemblage, and its printed resolution (K)
        double P_to;           // MPa, within a unit; 0 where not printed
    };
    struct Case {
        Inclusion inclusion;
        double T_hi;  // degrees C
        std::vector<Stretch> path;
    };
    const Kind liquid = Kind::OneFluid, withHalite = Kind::LiquidHalite;
    const Case cases[] = {
        {{0.10455593637585317, 16.873702082257086},
         33.0,
         {{liquid, 1.126, 1e-3, 0.0}, {withHalite, 32.445, 1e-3, 535.0}, {liquid, 0.0, 0.0, 0.0}}},
        {{0.1044, 16.86}, 28.0, {{liquid, 9.127, 1e-3, 0.0}, {withHalite, 27.436, 1e-3, 522.0}, {liquid, 0.0, 0.0, 0.0}}},
        {{0.10462001080289783, 16.89942011645341},
         25.0,
         {{liquid, 1.956, 1e-3, 0.0}, {withHalite, 24.164, 1e-3, 489.0}, {liquid, 0.0, 0.0, 0.0}}},
        {{0.1036, 17.875}, 34.0, {{withHalite, 33.006, 1e-3, 140.0}, {liquid, 0.0, 0.0, 0.0}}},
        {{0.10203323242409815, 17.788659948212942}, 6.0, {{withHalite, 5.734, 1e-3, 0.0}, {liquid, 0.0, 0.0, 0.0}}},
        {{0.10185456532621735, 16.538696519747564},
         80.0,
         {{liquid, 0.612, 1e-3, 601.0}, {withHalite, 72.8, 0.1, 1000.0}, {Kind::None, 0.0, 0.0, 0.0}}},
        {{0.102, 16.58}, 80.0, {{liquid, 7.286, 1e-3, 602.0}, {withHalite, 78.5, 0.1, 1000.0}, {Kind::None, 0.0, 0.0, 0.0}}},
        {{0.100295, 16.5682}, 80.0, {{liquid, 43.46, 0.01, 773.0}, {withHalite, 0.0, 0.0, 1000.0}, {Kind::None, 0.0, 0.0, 0.0}}},
        {{0.10450070884727389, 16.905765023885554}, 130.0, {{liquid, 125.5, 0.1, 1000.0}, {Kind::None, 0.0, 0.0, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.inclusion.x << ", V " << c.inclusion.V);
        const HeatingPath path = StatesOnHeating(c.inclusion, kLowestIsochoreTemperature, c.T_hi + kCelsius);
        ASSERT_EQ(path.size(), c.path.size());
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Stretch& expected = c.path[i];
            EXPECT_EQ(path[i].kind, expected.kind) << i;
            if (i + 1 < path.size()) {
                EXPECT_NEAR(path[i + 1].T_from - path[i].T_to, 0.0, kHeatingPathResolution) << i;
            }
            if (expected.printed > 0.0) {
                const double change = 0.5 * (path[i].T_to + path[i + 1].T_from) - kCelsius;
                EXPECT_NEAR(change, expected.T_to, expected.printed) << i;
            }
            if (expected.P_to > 0.0) {
                EXPECT_NEAR(path[i].P_to, expected.P_to, 1.0) << i;
            }
        }
    }
}

// Where the liquidus isopleth of x is flat, the liquid of x on the liquidus fills the inclusion
// within the verdict's volume agreement over a kelvin of Th: the points shown where halite appears
// on heating, or off its dissolution, fill it as well as the dissolution does. The states beside Th
// tell them apart: liquid + halite a heating stage's resolution below it, one fluid above.
TEST(InclusionState, ALiquidusHomogenizationIsAPassageFromHaliteIntoOneLiquid)
{
    struct Case {
        double x, V;
        double Th, Ph;  // degrees C, MPa, as shown
    };
    const Case refused[] = {
        {0.10455593637585317, 16.873702082257086, 1.1252246, 422.26635},
        {0.1044, 16.86, 9.1273713, 455.763589},
        {0.1036, 17.875, 33.7390302, 137.903432},
        {0.10203323242409815, 17.788659948212942, 6.6279018, 106.290951},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", Th " << c.Th);
        const HomogenizationPoint shown{c.Th + kCelsius, c.Ph, c.V};
        EXPECT_FALSE(JudgeHomogenization({c.x, c.V}, HomogenizationBoundary::Liquidus, shown).isState());
    }
    // The dissolution itself, between the last liquid + halite and the first one liquid (degrees C),
    // on the limb of the liquidus between P_lo and P_hi (MPa): where the liquid of x on the liquidus
    // has the volume of the inclusion. Below it the inclusion holds liquid + halite, also where its
    // isochore runs within 1.5 % of the slope of the isopleth (a microthermometric bulk in quartz,
    // Halite-LV to SL, Tm 622.1 °C, Th 738 °C): the single liquid that passes there within the
    // tolerance of halite saturation, 0.067 K below Th, is no state beside liquid + halite.
    struct Dissolution {
        Inclusion inclusion;
        double T_lo, T_hi, P_lo, P_hi;
    };
    const Dissolution dissolutions[] = {
        {{0.10455593637585317, 16.873702082257086}, 30.0, 35.0, 450.0, 600.0},
        {{0.1044, 16.86}, 26.0, 29.0, 450.0, 600.0},
        {{0.59916579128303893, 29.337924958348605, 23.690413782453597}, 737.9, 738.1, 580.0, 600.0},
    };
    // The zero of f between a and b, where it changes sign, by halving.
    const auto zero = [](const auto& f, double a, double b) {
        const bool negativeAtA = f(a) < 0.0;
        for (int i = 0; i < 100; ++i) {
            const double middle = 0.5 * (a + b);
            if ((f(middle) < 0.0) == negativeAtA)
                a = middle;
            else
                b = middle;
        }
        return 0.5 * (a + b);
    };
    for (const Dissolution& d : dissolutions) {
        const Inclusion& inclusion = d.inclusion;
        SCOPED_TRACE(testing::Message() << "x " << inclusion.x << ", V " << inclusion.V);
        const auto liquidusPressure = [&](double T) {
            return zero([&](double P) { return Halite_Liquidus_CompLiq(T, P) - inclusion.x; }, d.P_lo, d.P_hi);
        };
        const auto overfill = [&](double T) {
            const double P = liquidusPressure(T);
            return isochore_detail::isothermLiquidVolume(T, P, inclusion.x) - CorrectedVolume(inclusion, T, P);
        };
        const double Th = zero(overfill, d.T_lo + kCelsius, d.T_hi + kCelsius), Ph = liquidusPressure(Th);
        const Verdict verdict =
            JudgeHomogenization(inclusion, HomogenizationBoundary::Liquidus, {Th, Ph, CorrectedVolume(inclusion, Th, Ph)});
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
        EXPECT_EQ(KindOf(StateAt(inclusion, Th - kHeatingStageResolution)), Kind::LiquidHalite);
    }
}
