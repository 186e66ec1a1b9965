// "hom. cond." and "molar volumes invariable points" of the isochore window, and the
// classification of an inclusion by its limit volumes.
#include "tests/windows/isochore/isochore_window_test.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/one_fluid_above_th.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace HomogenizationType;

// A limit table with the given volumes in columns 0 to 8; the other rows do not classify.
LimitTable limitVolumes(std::array<double, 9> volumes)
{
    LimitTable t{};
    for (int c = 0; c < 9; ++c) t[LimitRow::Volume][c] = volumes[c];
    return t;
}

TEST(HomogenizationClassification, PlacesVAmongTheSortedLimitVolumes)
{
    // Made-up volumes in the order of a dilute composition: critical 34.5, bubble point at 1200 C
    // 35.2, lowest liquid 18, SLV vapour 170, 227 and 16000, dew points at 1200 C 47 and 21000.
    const LimitTable full = limitVolumes({0, 34.5, 35.2, 18, 170, 227, 16000, 47, 21000});
    const LimitTable empty{};
    const LimitTable holes = limitVolumes({0, 0, 0, 18, 0, 0, 500, 0, 0});
    const struct {
        const LimitTable* limits;
        double x, V;
        int column;
        std::int64_t type;
    } cases[] = {
        {&full, 0.05, 10.0, 0, LiquidusBelowZero},
        {&full, 0.0989956, 10.0, 0, LiquidusAboveZero},  // the split composition is included
        {&full, 0.05, 18.0, 0, LiquidusBelowZero},       // a V equal to a limit volume does not exceed it
        {&full, 0.05, 20.0, 3, BubblePoint},
        {&full, 0.05, 34.5, 3, BubblePoint},
        {&full, 0.05, 35.0, 1, DewPoint},
        {&full, 0.05, 36.0, 2, Above1200C},
        {&full, 0.05, 50.0, 7, Above1200C},
        {&full, 0.05, 200.0, 4, VapourusCurve},
        {&full, 0.05, 300.0, 5, DewPoint},
        {&full, 0.05, 20000.0, 6, VapourusCurve},
        {&full, 0.05, 30000.0, 8, DewPoint},
        {&empty, 0.2, 1e6, 0, LiquidusAboveZero},  // zero volumes only
        {&holes, 0.05, 100.0, 3, BubblePoint},
        {&holes, 0.05, 501.0, 6, VapourusCurve},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        const int column = HomogenizationColumn(*c.limits, c.V);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(HomogenizationTypeOfColumn(column, c.x), c.type);
    }
}

// Where the halite liquidus of x has no temperature at 600 MPa, the check takes the liquidus
// pressure of x at 273.16 K and reports that pressure.
TEST(HomogenizationClassification, ChecksTheLiquidusAtTheHighestPressure)
{
    const LiquidusPressureCheck at600 = CheckLiquidusPressure(0.2, 17.0, 14.6141);
    EXPECT_TRUE(at600.exceeded);
    EXPECT_EQ(at600.Pmax, 600.0);
    ASSERT_EQ(Halite_Liquidus_Temperature(600.0, 0.1), 0.0);
    const double Pc3 = Volume_Limits(0.1)[LimitRow::Pressure][LimitColumn::LowestLiquid];
    const LiquidusPressureCheck fallback = CheckLiquidusPressure(0.1, 18.0, Pc3);
    EXPECT_EQ(fallback.Pmax, Halite_Liquidus_Pressure(273.16, 0.1, Pc3, 500.0, 0)[0]);
    EXPECT_GT(fallback.Pmax, 0.0);
    EXPECT_FALSE(CheckLiquidusPressure(0.12, 18.0, 0.643444).exceeded);
}

// A solver that closes on the edge of its bracket gives the point of another inclusion; the step
// reports no point. Among them the solved types of a composition of 1, whose liquidus volumes end
// below these volumes. Brines beyond the largest liquid volume of their bubble-point curve (47.6
// cm3/mol at 1473.15 K for x 0.99) still hold liquid and vapour at 1473.15 K: above 1200 C.
TEST(HomogenizationClassification, ReportsNoPointWhereTheInclusionHasNone)
{
    const struct {
        double x, V;
        std::int64_t type;
    } cases[] = {
        {1.0, 36.0, LiquidusAboveZero},
        {1.0, 40.0, LiquidusAboveZero},
    };
    for (const auto& c : cases) {
        for (double Vq : {0.0, QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume]}) {
            SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", Vq = " << Vq);
            const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), Vq, kShownDigits);
            EXPECT_EQ(h.type, c.type);
            EXPECT_EQ(h.outcome, HomogenizationOutcome::SolverFailed);
            EXPECT_EQ(h.point, HomogenizationPoint{});
        }
    }
    for (double Vq : {0.0, QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume]}) {
        const HomogenizationConditions h = Homogenize(0.99, 48.0, Volume_Limits(0.99), Vq, kShownDigits);
        EXPECT_EQ(h.type, Above1200C);
        EXPECT_EQ(h.outcome, HomogenizationOutcome::NotCalculated);
    }
    // Nearly pure water below its critical volume homogenizes on the bubble-point curve.
    for (double x : {1e-12, 1e-10, 1e-8}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const HomogenizationConditions h = Homogenize(x, 20.0, Volume_Limits(x), 0.0, kShownDigits);
        EXPECT_EQ(h.type, BubblePoint);
        EXPECT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], 439.95435, 1e-4);
    }
}

// A vapourus search that found nothing is a failed search, not a homogenization below the lowest
// pressure of the model; only a point found at or below that pressure is.
TEST(HomogenizationClassification, TellsAFailedVapourusSearchFromAPointBelowTheLowestPressure)
{
    const struct {
        HomogenizationPoint p;
        VapourusSearchPoint read;
    } cases[] = {
        {{0.0, 0.0, 0.0}, VapourusSearchPoint::NothingFound},
        {{std::nan(""), std::nan(""), std::nan("")}, VapourusSearchPoint::NothingFound},
        {{280.0, 0.0, 0.0}, VapourusSearchPoint::NothingFound},
        {{280.0, 5e-6, 4.6e9}, VapourusSearchPoint::BelowLowestPressure},
        {{280.0, kLowestVapourusPressure, 3.8e9}, VapourusSearchPoint::BelowLowestPressure},
        {{400.0, 0.2, 16000.0}, VapourusSearchPoint::InRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.p[0] << ", P = " << c.p[1]);
        EXPECT_EQ(ReadVapourusSearchPoint(c.p), c.read);
    }
}

// Brines of x 0.95 and 0.99 lie beyond the uncorrected bubble-point volume at 1473.15 K that
// classifies them, but their liquid expands along the bubble-point curve up to about 48 cm3/mol:
// they homogenize on that curve, at the Th and Ph that a scan along it finds. At x 0.45 the liquid
// of the curve expands to a largest volume below 1473.15 K and shrinks again: a V above the volume
// at 1473.15 K (33.821814, column 2) but below that largest one (33.8995 near 1390 K) homogenizes on
// the rising limb; in quartz taken at room conditions it has expanded beyond it by then.
TEST(HomogenizationClassification, FindsTheBubblePointOfBrinesBeyondTheVolumeAt1473K)
{
    const struct {
        double x, V, Th, Ph;
        bool inQuartz;  // homogenizes on the curve in quartz taken at room conditions
    } cases[] = {{0.95, 38.0, 1148.3582, 6.971807, true},
                 {0.99, 40.0, 1235.2617, 1.605924, true},
                 {0.45, 33.873176, 1355.1255, 168.88824, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), 0.0, kShownDigits);
        EXPECT_EQ(h.type, BubblePoint);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], c.Th, 0.03);
        EXPECT_NEAR(h.point[HomogenizationSlot::Pressure], c.Ph, 1e-3);
        EXPECT_NEAR(h.point[HomogenizationSlot::Volume], c.V, 1e-9 * c.V);
        const HomogenizationConditions inQuartz =
            Homogenize(c.x, c.V, Volume_Limits(c.x), QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume], kShownDigits);
        if (!c.inQuartz) {
            EXPECT_EQ(inQuartz.type, Above1200C);
            continue;
        }
        EXPECT_EQ(inQuartz.outcome, HomogenizationOutcome::FillsInclusion);
        EXPECT_GT(inQuartz.point[HomogenizationSlot::Temperature], h.point[HomogenizationSlot::Temperature]);
    }
}

// ---- Through the window ----

struct Homogenization {
    const char *x, *V;
    std::int64_t type;
    const char* homog;
};

const Homogenization kTypes[] = {
    {"0.05", "16", LiquidusBelowZero, "Homogenization on the liquidus (diss.) at temperatures below 0 \u00B0C"},
    {"0.05", "20", BubblePoint, "Homogenization on the bubble-point curve in the liquid phase"},
    {"0.2", "22", LiquidusAboveZero, "Homogenization on the liquidus (diss.) at temperatures exceeding 0 \u00B0C"},
    {"0.05", "40", DewPoint, "Homogenization on the dew-point curve in the vapour phase"},
    {"0.0001", "200", VapourusCurve, "Homogenization on the vapourus (subl. curve) in the vapour phase"},
    {"0.0001", "1000", DewPoint, "Homogenization on the dew-point curve in the vapour phase"},
    {"0.05", "100", Above1200C, "Homogenization conditions cannot be calculated, exceeding 1200 \u00B0C"},
    {"0.2", "17.5", AboveMaxPressure, "Homogenization exceeds 600 MPa (max. pressure) at liquidus"},
    // The liquidus of x lies below 0 °C from 31.84 MPa to beyond 600 MPa: one liquid from 0.11 °C
    // (39.87 MPa) until its pressure passes 1000 MPa.
    {"0.1", "18", LiquidusBelowZero, "Homogenization on the liquidus (diss.) at temperatures below 0 \u00B0C"},
    // No fluid of the model fills it at or below 1000 MPa from 0.11 °C up.
    {"0.101", "15.9", AboveMaxPressure, "Denser than any fluid of the model: pressure above 1000 MPa"},
};

TEST_F(IsochoreWindowTest, ClassifiesRealInclusionsAndKeepsTheirHomogenizationPoint)
{
    for (const auto& h : kTypes) {
        SCOPED_TRACE(testing::Message() << "x = " << h.x << ", V = " << h.V);
        inclusion(h.x, h.V);
        Globals::Isoc_global = 12;  // an earlier path code stays
        press("homogenization");
        EXPECT_EQ(shown("homog"), QString::fromUtf8(h.homog));
        EXPECT_EQ(Globals::Mode_global, h.type);
        EXPECT_EQ(Globals::Isoc_global, 12);
        const auto& row = Globals::Homogenizations[0];
        const bool solved = h.type >= BubblePoint && h.type <= VapourusCurve;
        if (!solved) {
            EXPECT_EQ(shown("ResultTh"), "---");
            EXPECT_EQ(shown("ResultPh"), "---");
            EXPECT_EQ(shown("ResultVh"), h.V);
            EXPECT_EQ(row, (std::array<double, 3>{}));
            continue;
        }
        const double x = kit::readNumber(QString::fromLatin1(h.x)), V = kit::readNumber(QString::fromLatin1(h.V));
        EXPECT_EQ(shown("ResultTh"), kit::formatNumber(row[0]));
        EXPECT_EQ(shown("ResultPh"), kit::formatNumber(row[1]));
        EXPECT_EQ(shown("ResultVh"), kit::formatNumber(row[2]));
        EXPECT_NEAR(row[2], V, 1e-6 * V);  // no quartz correction: the bulk volume itself
        // The one-fluid isochore leaves the homogenization point at its pressure. A bubble point is
        // closed to the last bits of its pressure, where the one fluid may lie a hair below Ph: its
        // search starts a millionth below it, and stops near 1e-8 of the value.
        EXPECT_NEAR(Isochore_Correction(0, row[0], x, V, row[1] * (1.0 - 1e-6), 0.0)[0], row[1], 1e-5 * row[1]);

        choose("Celsius");
        EXPECT_EQ(shown("ResultTh"), kit::formatNumber(row[0] - 273.15));
        press("homogenization");
        EXPECT_EQ(shown("ResultTh"), kit::formatNumber(row[0] - 273.15));
        choose("Kelvin");
    }
}

// An inclusion above 1000 MPa at 0.11 °C that comes below it on heating: the note names where its
// pressure exceeds that, in the words of the table's note, the type that of one liquid from the start;
// an inclusion below it at 0.11 °C gets no such note.
TEST_F(IsochoreWindowTest, NamesTheTemperaturesAboveTheHighestPressureOfAnInclusionWithoutAPoint)
{
    const struct {
        const char *x, *V, *note;
    } cases[] = {
        {"3.0852272837933498e-06", "14.529150089695577",
         "From 0.11 to 21.640559 \u00B0C and from 22.11 \u00B0C the pressure exceeds 1000 MPa, the upper limit of the "
         "model."},
        {"3.08522728379335e-06", "14.55215603143394",
         "From 0.11 to 13.581014 \u00B0C and from 30.649703 \u00B0C the pressure exceeds 1000 MPa, the upper limit of "
         "the model."},
        {"0.05", "16", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        inclusion(c.x, c.V);
        press("homogenization");
        EXPECT_EQ(shown("homog"), "Homogenization on the liquidus (diss.) at temperatures below 0 \u00B0C");
        EXPECT_EQ(shown("ResultTh"), "---");
        EXPECT_EQ(shown("warning"), QString::fromUtf8(c.note));
    }
}

// Brine homogenized less than a heating stage's tolerance below a step of the model's boundaries holds
// liquid + vapour again from the step: from the jump of the boiling pressure of water at 365 °C, from
// the join of the critical curve at 600 °C. Its Th stands, with the note that names the step; one
// homogenized farther below gets none. A dew-point search that closes on the join itself gives way
// to the states' Th below it.
TEST_F(IsochoreWindowTest, NotesTheSecondPhaseThatComesBackAtAStepOfTheModel)
{
    const struct {
        const char *x, *V, *Th;
        const char* note;
    } cases[] = {
        {"1.1400063901929926e-06", "36.224090213357314", "364.95972", kTwoPhasesAgainAtSaturationBreakNote},
        {"1.1400063901929926e-06", "36.2", "364.91296", ""},
        {"0.0031326494310602512", "71.559750428201824", "599.99996", kTwoPhasesAgainAtCriticalCurveJoinNote},
        {"0.012722028635059902", "52.69972040331767", "599.99456", ""},
    };
    choose("Celsius");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        inclusion(c.x, c.V);
        press("homogenization");
        EXPECT_EQ(shown("ResultTh"), c.Th);
        EXPECT_EQ(shown("warning"), QString::fromUtf8(c.note));
    }
}

// A solver that finds no point is reported, not shown as a point; the type stays known, so that
// the SLV intersection step can still run.
TEST_F(IsochoreWindowTest, KeepsTheTypeWhenItsSolverFindsNoPoint)
{
    // The liquidus solver finds no point of pure NaCl of this volume, which its liquidus volumes end
    // below (HomogenizationClassification.ReportsNoPointWhereTheInclusionHasNone).
    const double V = 36.0;
    ASSERT_EQ(HomogenizationStep(1.0, V, Volume_Limits(1.0), 0.0).outcome, HomogenizationOutcome::SolverFailed);
    choose("RadioButtonNo");
    inclusion("1", "36");
    press("homogenization");
    EXPECT_EQ(shown("homog"), "Error in homogenization calculation");
    EXPECT_EQ(shown("ResultTh"), "---");
    EXPECT_EQ(shown("ResultPh"), "---");
    EXPECT_EQ(shown("ResultVh"), kit::formatNumber(V));
    EXPECT_EQ(Globals::Homogenizations[0], (std::array<double, 3>{}));
    EXPECT_EQ(Globals::Mode_global, LiquidusAboveZero);
    press("SLV_Inter");
    EXPECT_NE(shown("sLV_warning"), "calculate homogenization conditions first");
    EXPECT_NE(Globals::Isoc_global, -10);  // the step ran and set a path code
}

// A brine that still holds liquid and vapour at 1200 degrees C homogenizes above it: the window says
// so, and its isochore has its rows, all below Th, where the path needs no Th; from the
// homogenization point there is no reference, and the window says why.
TEST_F(IsochoreWindowTest, SaysAbove1200CAndGivesTheRowsBelowIt)
{
    for (const char* correction : {"RadioButtonNo", "RadioButtonYesSLV", "RadioButtonYesHom"}) {
        SCOPED_TRACE(correction);
        window = std::make_unique<IsochoreWindow>();
        choose(correction);
        inclusion("0.946758868", "282.901998");
        type("lowerT", "20");
        type("upperT", "1000");
        type("interval", "245");
        press("homogenization");
        EXPECT_EQ(shown("homog"), "Homogenization conditions cannot be calculated, exceeding 1200 \u00B0C");
        EXPECT_EQ(shown("ResultTh"), "---");
        EXPECT_EQ(Globals::Mode_global, Above1200C);
        press("SLV_Inter");
        press("calculate");
        auto& rows = window->control<kit::ListBox>("ListBox1");
        if (std::string(correction) == "RadioButtonYesHom") {
            EXPECT_EQ(shown("sLV_warning"), "Error: select a different isochore correction");
            EXPECT_EQ(rows.rowCount(), 0);
            continue;
        }
        EXPECT_EQ(shown("warning"), "");
        ASSERT_EQ(rows.rowCount(), 5);
        for (int r = 0; r < rows.rowCount(); ++r) EXPECT_NE(rows.cell(r, 1), "no conv.") << rows.cell(r, 0).toStdString();
    }
}

// A mole fraction above 1 is no composition; 1 itself is.
TEST_F(IsochoreWindowTest, RefusesAnInclusionWithoutCompositionOrVolume)
{
    for (const auto& [x, V] : {std::pair{"0.05", ""}, std::pair{"0", "20"}, std::pair{"abc", "20"},
                               std::pair{"1.0000001", "36"}, std::pair{"2", "30"}, std::pair{"50", "20"}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << V);
        window->setText("ResultTh", QStringLiteral("300"));
        inclusion(x, V);
        window->setText("ResultTh", QStringLiteral("300"));
        Globals::Homogenizations[0] = {300.0, 1.0, 20.0};
        press("homogenization");
        EXPECT_EQ(shown("homog"), " put a valid number for composition and molar volume");
        EXPECT_EQ(shown("ResultTh"), "");
        EXPECT_EQ(Globals::Mode_global, NotDetermined);
        EXPECT_EQ(Globals::Homogenizations[0], (std::array<double, 3>{}));
    }
}

// The correction from the homogenization point starts where this step ends, so the step itself runs
// without it; the correction from the SLV intersection (here the liquid + vapour crossing) changes
// the volume at homogenization.
TEST_F(IsochoreWindowTest, CorrectsTheHomogenizationForQuartzFromTheSlvIntersectionOnly)
{
    inclusion("0.2", "30");
    press("homogenization");
    const auto plain = Globals::Homogenizations[0];
    choose("RadioButtonYesHom");
    press("homogenization");
    EXPECT_EQ(Globals::Homogenizations[0], plain);
    choose("RadioButtonYesSLV");
    press("homogenization");
    EXPECT_GT(Globals::Homogenizations[0][0], 0.0);
    EXPECT_NE(Globals::Homogenizations[0][2], plain[2]);
    EXPECT_EQ(shown("homog"), "Homogenization on the bubble-point curve in the liquid phase");
}

TEST_F(IsochoreWindowTest, HomogenizationEmptiesTheSlvResultsAndHidesTheStrip)
{
    for (const char* label : {"ResultT4", "ResultThSLV1", "sLV_warning", "warning"})
        window->setText(label, QStringLiteral("shown"));
    canvas("Canvas1").show();
    inclusion("0.05", "20");
    window->setText("sLV_warning", QStringLiteral("shown"));
    canvas("Canvas1").show();
    press("homogenization");
    for (const char* label : {"ResultT4", "ResultThSLV1", "sLV_warning", "warning"}) EXPECT_EQ(shown(label), "") << label;
    EXPECT_TRUE(canvas("Canvas1").isHidden());
}

// ---- Invariant points ----

struct Panel {
    const char *x, *V;
    std::vector<std::pair<const char*, const char*>> texts;  // exact texts
    std::vector<const char*> volumes;                         // labels that show a positive number
};

const char* const kThreeTemperatures = "three temperatures";  // checked against SLV_TemperatureX below

const Panel kPanels[] = {
    // Pure water: the critical volume of the equation of state of Haar, Gallagher and Kell.
    {"0", "20",
     {{"correspondVcrit", "critical point"}, {"ResultVc", "55.966945"}, {"correspondVliq", "bubble point at 1 \u00B0C"},
      {"ResultV1", ""}, {"ResultDew1", ""}, {"warningVc", ""}, {"warning1200", ""}},
     {"ResultV4"}},
    {"0.0001", "20",
     {{"warningVslv", kThreeTemperatures}, {"ResultDew1", "----"}, {"ResultDew2", "----"},
      {"warning1200", "Homogenization conditions in vapour phase are always below 1200 \u00B0C"}},
     {"ResultV1", "ResultV2", "ResultV3", "ResultVc", "ResultV4"}},
    {"0.05", "20",
     {{"ResultV1", "----"}, {"ResultV2", "----"}, {"warningVslv", ""}, {"warningVc", ""},
      {"warning1200", "Homogenization conditions in vapour phase cannot be calculated between these two values, "
                      "because it exceeds 1200 \u00B0C"}},
     {"ResultV3", "ResultDew1", "ResultDew2", "ResultVc"}},
    {"0.0989956", "20", {{"correspondVliq", "bubble point at 1 \u00B0C"}}, {"ResultV4"}},
    {"0.099", "20", {{"correspondVliq", "SLV (liquid)"}}, {"ResultV4"}},
    {"0.1345", "20", {{"warningVc", ""}, {"correspondVcrit", "critical point"}}, {"ResultVc"}},
    {"0.1346", "20",
     {{"warningVc", "Critical point extrapolation above 1000 \u00B0C, cannot be calculated at x(NaCl) > 0.3326 "
                    "(exceeding 2000 \u00B0C and 459 MPa)."}},
     {"ResultVc"}},
    {"0.3325705", "20",
     {{"correspondVcrit", "bubble point at 1200 \u00B0C"}, {"ResultDew1", "----"},
      {"warning1200", "Homogenization conditions of vapour phase can only be calculated at low pressures above 1200 "
                      "\u00B0C"}},
     {"ResultVc", "ResultDew2"}},
    // No SLV liquid point and no bubble point at 1200 C for pure NaCl.
    {"1", "20",
     {{"ResultV4", "----"}, {"ResultVc", "----"}, {"warningVc", "error in  liquid phase calculation"}},
     {"ResultDew2"}},
    // Nearly pure water: the critical point just above that of water.
    {"1e-10", "20", {{"correspondVcrit", "critical point"}, {"warningVc", ""}}, {"ResultVc"}},
    {"-0.1", "20", {{"warningVc", "put valid numbers for x(NaCl) and molar volume"}, {"ResultV4", ""}}, {}},
    {"1.5", "20", {{"warningVc", "put valid numbers for x(NaCl) and molar volume"}, {"ResultV4", ""}}, {}},
    {"0.05", "", {{"warningVc", "put valid numbers for x(NaCl) and molar volume"}, {"ResultVc", ""}}, {}},
    {"", "20", {{"warningVc", "put valid numbers for x(NaCl) and molar volume"}, {"ResultVc", ""}}, {}},
    {"1,5", "20", {{"warningVc", "put valid numbers for x(NaCl) and molar volume"}, {"ResultVc", ""}}, {}},
};

TEST_F(IsochoreWindowTest, ShowsTheMolarVolumesOfTheInvariantPoints)
{
    choose("Kelvin");
    for (const auto& p : kPanels) {
        SCOPED_TRACE(testing::Message() << "x = \"" << p.x << "\", V = \"" << p.V << '"');
        inclusion(p.x, p.V);
        press("limitations");
        for (const auto& [label, text] : p.texts) {
            if (text == kThreeTemperatures) {
                // In degrees Celsius whatever the window's unit.
                const auto T = SLV_TemperatureX(FluidPhase::Vapour, kit::readNumber(QString::fromLatin1(p.x)));
                const auto celsius = [](double t) { return kit::formatNumber(t - 273.15); };
                EXPECT_EQ(shown(label), "Multiple intersections of selected composition and the SLV curve at " +
                                            celsius(T[0]) + ", " + celsius(T[1]) + " and " + celsius(T[2]) +
                                            " \u00B0C");
                continue;
            }
            EXPECT_EQ(shown(label), QString::fromUtf8(text)) << label;
        }
        for (const char* label : p.volumes) EXPECT_GT(kit::readNumber(shown(label)), 0.0) << label;
    }
}

TEST_F(IsochoreWindowTest, InvariantPointsDependOnTheCompositionAlone)
{
    inclusion("0.0001", "");
    press("limitations");
    EXPECT_EQ(shown("warningVc"), "put valid numbers for x(NaCl) and molar volume");
    type("dataEntryV", "30");  // keeps the panel, message included
    EXPECT_EQ(shown("warningVc"), "put valid numbers for x(NaCl) and molar volume");
    press("limitations");
    EXPECT_EQ(shown("warningVc"), "");  // no message of an earlier press stands beside new volumes
    QStringList first;
    for (const char* label : {"ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultVc", "warningVslv"})
        first << shown(label);
    type("dataEntryV", "3000");
    press("limitations");
    QStringList second;
    for (const char* label : {"ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultVc", "warningVslv"})
        second << shown(label);
    EXPECT_EQ(first, second);
    // The bubble point at 1 C of pure water: liquid water at 1 degree C has 0.99990 g/cm3 (IAPWS-95),
    // 18.0168 cm3/mol of 18.015 g/mol; 1e-4 of it covers the other equation of state.
    inclusion("0", "30");
    press("limitations");
    EXPECT_NEAR(kit::readNumber(shown("ResultV4")), 18.0168, 2e-3);
}

}  // namespace

// Above 1000 °C a brine rich in salt holds liquid + vapour up to Th and no state of the model above
// it (x 0.95, V 45: Th 1400.4477 K): the window shows Th with a note that says so; a press that
// finds one fluid above Th empties it.
TEST_F(IsochoreWindowTest, SaysWhereNoOneFluidFollowsTh)
{
    inclusion("0.95", "45");
    press("homogenization");
    EXPECT_EQ(shown("ResultTh"), "1400.4477");
    EXPECT_EQ(shown("warning"), "No one fluid follows above Th in the model");
    window_user::expectTextsFit(*window);
    inclusion("0.1", "22");
    press("homogenization");
    EXPECT_EQ(shown("warning"), "");
}
