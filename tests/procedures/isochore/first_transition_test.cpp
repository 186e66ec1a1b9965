// Homogenization as the first transition on heating in the isochore window and in microthermometry,
// homogenization above 1200 degrees C said as such, and the SLV crossing found in every quartz mode:
// inclusions whose first transition, crossing or answer is hard to find, each checked on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/numerics/thread_shares.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using Quartz = QuartzCorrection;

// The homogenization step and the SLV intersection step of the isochore window for one inclusion.
struct Presses {
    HomogenizationConditions h;
    SlvIntersectionResult slv;
    QuartzReference tableReference;
    IsochorePathBounds bounds;
};
Presses press(double x, double V, Quartz quartz)
{
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, quartz);
    return {presses.h, presses.slv, presses.table.reference, presses.bounds};
}

// What is wrong with a value, empty where it lies within tolerance of the expected one.
std::string near(const char* what, double value, double expected, double tolerance)
{
    if (std::fabs(value - expected) <= tolerance) return {};
    std::ostringstream out;
    out.precision(12);
    out << what << " " << value << ", expected " << expected << "; ";
    return out.str();
}

std::string homogenizesAt(const Presses& run, std::int64_t type, double Th, double Ph)
{
    if (run.h.type != type || run.h.outcome != HomogenizationOutcome::Homogenizes)
        return "type " + std::to_string(run.h.type) + ", outcome " + std::to_string(run.h.outcome);
    return near("Th", run.h.point[HomogenizationSlot::Temperature], Th, 1e-3) +
           near("Ph", run.h.point[HomogenizationSlot::Pressure], Ph, 1e-3);
}

// Above 1200 degrees C: the type's message and no point; with the correction from the SLV
// intersection or none the table has its rows, each with a point; with the correction from the
// homogenization point it has no reference.
std::string above1200C(double x, double V)
{
    std::string fault;
    for (Quartz quartz : {Quartz::None, Quartz::FromHomogenization, Quartz::FromSlvIntersection}) {
        const Presses run = press(x, V, quartz);
        if (run.h.type != HomogenizationType::Above1200C || run.h.outcome != HomogenizationOutcome::NotCalculated)
            fault += "type " + std::to_string(run.h.type) + "; ";
        if (quartz == Quartz::FromHomogenization) {
            if (run.tableReference.defined) fault += "a reference from no homogenization point; ";
            continue;
        }
        if (!run.tableReference.defined || IsochoreChainNeedsHomogenization(run.slv.code)) {
            fault += "no table for path " + std::to_string(run.slv.code) + "; ";
            continue;
        }
        for (const IsochoreTableRow& row :
             IsochoreTable(run.slv.code, x, V, 293.15, 1273.15, 245.0, run.tableReference.Vq, run.bounds, 8))
            if (!(row[1 + IsochoreSlot::Pressure] > 0.0)) fault += "no point at " + std::to_string(row[0]) + " C; ";
    }
    return fault;
}

// The lowest crossing of the corrected isochore with the SLV curve, by the checker's own scan of the
// curve, is among the rows of the SLV intersection step, in each quartz mode that has a reference.
std::string firstCrossingFound(double x, double V)
{
    std::string fault;
    for (Quartz quartz : {Quartz::None, Quartz::FromHomogenization, Quartz::FromSlvIntersection}) {
        const Presses run = press(x, V, quartz);
        if (!run.tableReference.defined) continue;
        const double T = inclusion_state::FirstSlvCrossingTemperature({x, V, run.tableReference.Vq});
        bool found = false;
        for (const auto& row : run.slv.rows) found = found || std::fabs(row[0] - T) <= 0.1;
        if (!found) fault += "crossing at " + std::to_string(T - kCelsiusZero) + " C not found; ";
    }
    return fault;
}

// A dew point on the dew-point curve of x within the rounding of its eight shown digits (1e-5 K),
// without correction and in quartz from Th.
std::string dewPointOnItsCurve(double x, double V, double Th, double Ph)
{
    std::string fault;
    for (Quartz quartz : {Quartz::None, Quartz::FromHomogenization}) {
        const Presses run = press(x, V, quartz);
        const std::string off = homogenizesAt(run, HomogenizationType::DewPoint, Th, Ph) +
                                inclusion_state::JudgeHomogenization({x, V, run.tableReference.Vq},
                                                                     HomogenizationBoundary::Dew, run.h.point, 1e-5)
                                    .fault;
        if (!off.empty()) fault += off + "; ";
    }
    return fault;
}

// A microthermometry outcome and what the checker finds wrong with its bulk, taken as an inclusion
// whose reference state is the observation state at Tm (in quartz, the host's volume there): at Tm
// the observed phases in the fraction phi make it up, and at Th it homogenizes on the boundary of
// the observed homogenization at the outcome's pressure.
struct Microthermometry {
    ThTm::Outcome o;
    std::string judged;
};
Microthermometry microthermometry(ThTm::DissolutionMode dissolution, ThTm::HomogenizationMode homogenization,
                                  double TmC, double ThC, bool quartz)
{
    using namespace IsochoreSlot;
    ThTm::Observations observed;
    observed.dissolution = dissolution;
    observed.homogenization = homogenization;
    observed.Tm = TmC + kCelsiusZero;
    observed.Th = ThC + kCelsiusZero;
    observed.quartz = quartz;
    const ThTm::Outcome o = ThTm::calculate(observed);
    const ThTm::ObservationState state = ThTm::observationState(dissolution, observed.Tm);
    const ThTm::Phase& second = *ThTm::secondPhase(dissolution, state);
    const double Vq = quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
    const inclusion_state::Inclusion inclusion{o.x, o.V, Vq};
    IsochorePoint atTm{};
    atTm[Pressure] = state.P;
    atTm[LiquidX] = state.liquid.x;
    atTm[LiquidVolume] = state.liquid.V;
    atTm[LiquidFraction] = o.phi;
    const bool halite = &second == &state.halite;
    atTm[halite ? HaliteVolume : VapourVolume] = second.V;
    atTm[halite ? HaliteFraction : VapourFraction] = 1.0 - o.phi;
    if (!halite) atTm[VapourX] = second.x;
    const int boundary = homogenization == ThTm::HomogenizationMode::LVToL   ? HomogenizationBoundary::Bubble
                         : homogenization == ThTm::HomogenizationMode::LVToV ? HomogenizationBoundary::Dew
                         : homogenization == ThTm::HomogenizationMode::SLToL ? HomogenizationBoundary::Liquidus
                                                                             : HomogenizationBoundary::Vapourus;
    const HomogenizationPoint atTh{observed.Th, o.P, inclusion_state::CorrectedVolume(inclusion, observed.Th, o.P)};
    return {o, inclusion_state::JudgeIsochorePoint(inclusion, observed.Tm, atTm).fault +
                   inclusion_state::JudgeHomogenization(inclusion, boundary, atTh).fault};
}

// The limits row of liquid fraction phi after halite dissolution at TmC, its temperature expected at
// ThC (0: "> 600 MPa"), judged by the checker on its bulk, the observed liquid and halite mixed: the
// bulk first dissolves its halite on heating at that temperature, where its liquid fills it on the
// halite liquidus, and still holds halite a heating stage's resolution below; a bulk shown "> 600 MPa" keeps
// its halite at 600 MPa or below up to 1473.15 K.
std::string limitsRow(double TmC, double phi, double ThC)
{
    using ThTm::DissolutionMode;
    const double Tm = TmC + kCelsiusZero;
    ThTm::ThLimitRow row;
    for (const ThTm::ThLimitRow& r : ThTm::homogenizationLimits(DissolutionMode::HaliteLVToSL, Tm))
        if (std::fabs(r.phi - phi) < 1e-9) row = r;
    const ThTm::ObservationState state = ThTm::observationState(DissolutionMode::HaliteLVToSL, Tm);
    const ThTm::Phase bulk = ThTm::mixture(state.liquid, state.halite, phi);
    const inclusion_state::Inclusion inclusion{bulk.x, bulk.V};
    const ThTm::LimitCell cell = ThTm::limitCell(DissolutionMode::HaliteLVToSL, row);
    if (ThC == 0.0) {
        const double T = inclusion_state::FirstHaliteDissolution(inclusion, Tm, kHighestIsochoreTemperature,
                                                                 kHaliteLiquidusTopPressure);
        return (cell == ThTm::LimitCell::Above600MPa ? "" : "cell " + std::to_string(static_cast<int>(cell)) + "; ") +
               (T > 0.0 ? "halite dissolves at " + std::to_string(T) + " K" : "");
    }
    const IsochorePoint liquid = inclusion_state::StateBetween(inclusion_state::Kind::OneFluid, true, inclusion, row.T,
                                                               SLV_Pressure(row.T), kHaliteLiquidusTopPressure)
                                     .point;
    const HomogenizationPoint h{row.T, liquid[IsochoreSlot::Pressure], bulk.V};
    return near("T", row.T - kCelsiusZero, ThC, 1e-4) +
           inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Liquidus, h).fault +
           (inclusion_state::HoldsOneFluidOnly(inclusion, row.T - inclusion_state::kHeatingStageResolution) ? "no halite below T" : "");
}

// A case named by what it shows, and what is wrong with its result (empty: nothing).
struct FaultCase {
    const char* what;
    std::function<std::string()> fault;
};
void expectNoFaults(std::span<const FaultCase> cases)
{
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.fault(), "");
    }
}

TEST(FirstTransition, FindsTheFirstHaliteDissolutionInQuartz)
{
    using namespace HomogenizationType;
    using ThTm::DissolutionMode;
    using ThTm::HomogenizationMode;
    const FaultCase cases[] = {
        // In quartz from the SLV intersection the halite dissolves first at 938.9854 K, below a later
        // dissolution a search can close on. Microthermometry of that observation gives the inclusion
        // back.
        {"x 0.55, V 28.58665, first dissolution",
         [] { return homogenizesAt(press(0.55, 28.58665, Quartz::FromSlvIntersection), LiquidusAboveZero, 938.98543, 262.43503); }},
        {"x 0.55, V 28.58665 from microthermometry",
         [] {
             const auto [o, judged] =
                 microthermometry(DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 591.0435, 665.8354, true);
             return near("x", o.x, 0.55, 1e-6) + near("V", o.V, 28.58665, 1e-4) + near("P", o.P, 262.435, 1e-2) +
                    judged;
         }},
    };
    expectNoFaults(cases);
}

TEST(FirstTransition, HomogenizesAbove1200CWhereLiquidAndVapourReachIt)
{
    using namespace HomogenizationType;
    const FaultCase cases[] = {
        // Liquid and vapour at 1200 degrees C: homogenization above it.
        {"x 0.946758868, V 282.901998, above 1200 C", [] { return above1200C(0.946758868, 282.901998); }},
        {"x 0.95, V 100, above 1200 C", [] { return above1200C(0.95, 100.0); }},
        // In quartz from the SLV intersection a dew-point search can end at 1477.48 K; the inclusion
        // still holds liquid and vapour at 1473.15 K. Without correction it homogenizes at 1002.95 C.
        {"x 0.104313421, V 37.8819664, above 1200 C in quartz",
         [] {
             const Presses run = press(0.104313421, 37.8819664, Quartz::FromSlvIntersection);
             return run.h.type == Above1200C ? homogenizesAt(press(0.104313421, 37.8819664, Quartz::None), DewPoint,
                                                             1276.0974, 217.00216)
                                             : "type " + std::to_string(run.h.type);
         }},
        // In quartz from the SLV intersection the inclusion holds liquid and vapour from the crossing
        // (523.58 K) up to 1473.15 K, where the liquid fills 0.785 of it at 272.5276 MPa, just below the
        // dew pressure of x (272.5567 MPa). Without correction it homogenizes at 1371.09926 K.
        {"x 0.137547271, V 36.7364855, above 1200 C in quartz",
         [] {
             const double x = 0.13754727130456207, V = 36.736485468396573;
             const Presses run = press(x, V, Quartz::FromSlvIntersection);
             const IsochorePoint top = Isochore_Correction(IsochoreAssemblage::LiquidVapour, 1473.15, x, V,
                                                           StepSlvPressure(1473.15), run.tableReference.Vq);
             return (run.h.type == Above1200C ? "" : "type " + std::to_string(run.h.type) + "; ") +
                    inclusion_state::JudgeIsochorePoint({x, V, run.tableReference.Vq}, 1473.15, top).fault +
                    homogenizesAt(press(x, V, Quartz::None), DewPoint, 1371.09926, 244.27181);
         }},
        // In quartz from the SLV intersection the dew-point search finds no point, and the liquid +
        // vapour search at 1473.15 K gives back x only to 2e-4 of it (its pressure closed to 3e-7):
        // the states hold liquid and vapour from 400 K up to 1473.15 K. The press holds type 5, whose
        // path ends in liquid + vapour (code 7, not 8 of a dew point).
        {"x 0.1, V 38.3194140, above 1200 C in quartz",
         [] {
             const double x = 0.1, V = 38.319413980920714;
             const Presses run = press(x, V, Quartz::FromSlvIntersection);
             const inclusion_state::Inclusion inclusion{x, V, run.tableReference.Vq};
             std::string fault = run.h.type == Above1200C && run.h.outcome == HomogenizationOutcome::NotCalculated
                                     ? ""
                                     : "type " + std::to_string(run.h.type) + "; ";
             if (run.slv.code != IsochorePathCode::SlvToVapourDominatedLiquidVapour)
                 fault += "path " + std::to_string(run.slv.code) + "; ";
             for (const double T : {400.0, 900.0, kHighestIsochoreTemperature})
                 if (inclusion_state::KindOf(inclusion_state::StateAt(inclusion, T)) !=
                     inclusion_state::Kind::LiquidVapour)
                     fault += "no liquid + vapour at " + std::to_string(T) + " K; ";
             return fault;
         }},
    };
    expectNoFaults(cases);
}

TEST(FirstTransition, FindsTheDewPointOnItsCurve)
{
    using namespace HomogenizationType;
    const FaultCase cases[] = {
        // The dew-point search closes 0.09 K above the dew point on no state of the inclusion: it
        // first turns one fluid, the vapour, where its liquid vanishes (641.37797 K), on the dew-point
        // curve within the rounding of its shown digits; the end of its liquid + vapour state by
        // bisection lies 1e-4 K below that curve.
        {"x 0.0001, V 120.547, dew point where the search closes on no state",
         [] { return dewPointOnItsCurve(0.0001, 120.547, 641.37797, 19.890338); }},
        // Near the critical curve a dew-point search can close on the critical pressure of Th, where the
        // liquid-vapour surface has no vapour composition; the two phases end 4e-6 K below it.
        {"x 0.0147321201, V 38.9530854, end of the two phases near the critical curve",
         [] {
             const double x = 0.0147321201, V = 38.9530854;
             const Presses run = press(x, V, Quartz::None);
             return homogenizesAt(run, DewPoint, 693.0314469, 33.1223398) +
                    inclusion_state::JudgeHomogenization({x, V}, HomogenizationBoundary::Dew, run.h.point).fault;
         }},
        // Nearly pure water far below the critical point of water: a dew-point search that takes the dew
        // pressure to its own tolerance closes 1.2e-3 K off the dew-point curve of x (shown
        // 332.75392 C); on the low-pressure branch, where the isotherm holds only the vapour, 5.8e-3 K
        // off (shown 352.53693 C).
        {"x 2.3387425e-6, V 426.497463, dew point on its curve",
         [] { return dewPointOnItsCurve(2.3387425004498678e-06, 426.49746274559789, 605.90381852, 9.1151275757); }},
        {"x 5.623413252e-6, V 337.404795, dew point on its curve, low-pressure branch",
         [] { return dewPointOnItsCurve(5.623413252e-06, 337.4047951, 625.68686239, 11.443145434); }},
        // A vapour just below the composition at which the dew-point and sublimation limit curves
        // meet: no dew bracket holds between its SLV points. It holds liquid and
        // vapour above its SLV crossing (1045.83 K) up to the dew point.
        {"x 1.802025e-5, V 914.758384, dew point between the SLV points of its vapour",
         [] {
             const double x = 1.8020250166726524e-05, V = 914.75838385287057;
             std::string fault;
             for (Quartz quartz : {Quartz::None, Quartz::FromSlvIntersection}) {
                 const Presses run = press(x, V, quartz);
                 const bool dewPoint =
                     run.h.type == DewPoint && run.h.outcome == HomogenizationOutcome::Homogenizes;
                 const std::string off =
                     (dewPoint ? "" : "no dew point, ") +
                     inclusion_state::JudgeHomogenization({x, V, run.tableReference.Vq}, HomogenizationBoundary::Dew,
                                                          run.h.point)
                         .fault;
                 if (!off.empty()) fault += off + "; ";
             }
             return fault + homogenizesAt(press(x, V, Quartz::None), DewPoint, 1046.07211, 9.32349);
         }},
        // The isopleth of x on the model's vapour limb ends a few hundredths of a kelvin below its
        // fitted end (x 2.2968540310225153e-08: 497.952 against 498.01 K), whose dew pressures the
        // dew-point searches take: a vapour beside the end's volume homogenizes between the two, on
        // the lower limb of the isopleth (larger than the fitted end's vapour) or on the upper one.
        {"x 2.29685403e-8, V 1702.45, dew point below the fitted end of the isopleth",
         [] {
             const double x = 2.2968540310225153e-08, V = 1702.45, Th = 497.9888245;
             std::string fault = dewPointOnItsCurve(x, V, Th, 2.1703188);
             for (const auto& [T, kind] : {std::pair{Th - 0.01, inclusion_state::Kind::LiquidVapour},
                                           std::pair{Th + 0.01, inclusion_state::Kind::OneFluid}})
                 if (inclusion_state::KindOf(inclusion_state::StateAt({x, V}, T)) != kind)
                     fault += "not " + std::string(inclusion_state::KindName(kind)) + " at " + std::to_string(T) + "; ";
             return fault;
         }},
        {"x 2.15e-8, V 1702.45, on the upper limb",
         [] { return dewPointOnItsCurve(2.15e-8, 1702.45, 496.7844899, 2.1628928); }},
        {"x 2.45e-8, V 1650", [] { return dewPointOnItsCurve(2.45e-8, 1650.0, 499.1276744, 2.2376573); }},
        // The model's isopleth ends above its fitted end (475.872 against 475.727 K); and a vapour
        // larger than the one of the fitted end, but smaller than the one of the model's end, on the
        // upper limb.
        {"x 6.39671813e-9, V 2550.19675, the isopleth ends above its fit",
         [] { return dewPointOnItsCurve(6.39671813e-9, 2550.19675, 475.8846874, 1.4233924); }},
        {"x 9.28888072e-9, V 2271.28279, on the upper limb",
         [] { return dewPointOnItsCurve(9.28888072e-9, 2271.28279, 482.0790645, 1.6074538); }},
    };
    expectNoFaults(cases);
}

// Nearly pure water at 365 degrees C, where the boiling pressure of water turns to its auxiliary
// equation and jumps (19.7841 to 19.7971 MPa for x 9.74e-6), and with it the vapour of the dew-point
// curve (109.552 to 109.027 cm3/mol): an inclusion whose volume lies in that jump holds liquid + vapour
// up to the break and one vapour above it, off the dew-point curve, and homogenizes there, at the
// pressure of its vapour (x 9.741633e-6, V 109.197494: 19.792925 MPa; it had "Error in
// homogenization calculation" and no table). A grid of compositions up to 1e-5 across the jump of
// each: every one homogenizes at the break, judged by the checker on its boundary or, where the
// boundary's composition jumps across the break, by its states: one fluid at Th, that fluid a state
// of it, and two phases a heating stage's resolution below. `shownPh` takes the pressure found.
std::string homogenizesAtTheBreak(double x, double V, double* shownPh = nullptr)
{
    const Presses run = press(x, V, Quartz::None);
    if (shownPh) *shownPh = run.h.point[HomogenizationSlot::Pressure];
    const double Th = run.h.point[HomogenizationSlot::Temperature], Ph = run.h.point[HomogenizationSlot::Pressure];
    std::string fault = near("Th", Th, kAuxiliarySaturationTemperature, 1e-6);
    if (run.h.type != HomogenizationType::DewPoint || run.h.outcome != HomogenizationOutcome::Homogenizes)
        return fault + "type " + std::to_string(run.h.type) + ", outcome " + std::to_string(run.h.outcome);
    const inclusion_state::Inclusion inc{x, V, 0.0};
    const std::string onBoundary =
        inclusion_state::JudgeHomogenization(inc, HomogenizationBoundary::Dew, run.h.point).fault;
    if (onBoundary.empty()) return fault;
    IsochorePoint vapour{};
    vapour[IsochoreSlot::Pressure] = Ph;
    vapour[IsochoreSlot::VapourX] = x;
    vapour[IsochoreSlot::VapourVolume] = run.h.point[HomogenizationSlot::Volume];
    vapour[IsochoreSlot::VapourFraction] = 1.0;
    const std::string state = inclusion_state::JudgeIsochorePoint(inc, Th, vapour).fault;
    if (!state.empty()) fault += "no state at Th: " + state + "; ";
    if (!inclusion_state::HoldsOneFluidOnly(inc, Th)) fault += "not one fluid at Th; ";
    if (inclusion_state::HoldsOneFluidOnly(inc, Th - inclusion_state::kHeatingStageResolution))
        fault += "one fluid below Th; ";
    return fault;
}

TEST(FirstTransition, NearlyPureWaterHomogenizesAtTheBreakOfTheBoilingPressureOfWater)
{
    const double x = 9.741633053540297e-06, V = 109.19749378208714;
    EXPECT_EQ(homogenizesAtTheBreak(x, V), "");
    const Presses run = press(x, V, Quartz::None);
    EXPECT_NEAR(run.h.point[HomogenizationSlot::Pressure], 19.792925, 5e-7);
    const bool table = run.tableReference.defined && run.bounds.Th > 0.0;
    EXPECT_TRUE(table);
    // The table from there: liquid + vapour up to the break, the vapour above it, each row a state.
    const inclusion_state::Inclusion inc{x, V, 0.0};
    for (const IsochoreTableRow& row : table ? IsochoreTable(run.slv.code, x, V, 364.9 + kCelsiusZero,
                                                             365.1 + kCelsiusZero, 0.05, 0.0, run.bounds, 8)
                                             : std::vector<IsochoreTableRow>{}) {
        SCOPED_TRACE(row[0]);
        IsochorePoint p{};
        std::copy(row.begin() + 1, row.end(), p.begin());
        EXPECT_EQ(inclusion_state::JudgeIsochorePoint(inc, row[0] + kCelsiusZero, p).fault, "");
        EXPECT_EQ(inclusion_state::KindOf(p), row[0] <= 365.0 ? inclusion_state::Kind::LiquidVapour
                                                              : inclusion_state::Kind::OneFluid);
    }

    // The grid: the vapour of the dew-point curve of x on either side of the break, and volumes at
    // tenths of the jump between them.
    const double below = kAuxiliarySaturationTemperature, above = std::nextafter(below, INFINITY);
    const auto dewPressure = [](double x1, double T) {
        return LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x1, T, 0.9 * SaturationP(T), SaturationP(T),
                                0)[0];
    };
    const auto dewVapour = [&](double x1, double T) {
        return isochore_detail::vapourVolume(T, dewPressure(x1, T), x1);
    };
    // Each homogenizes at the pressure of its vapour at the break: within the jump of the dew-point
    // pressure of x (to the tolerance of the pressure search, 3e-7 of it), falling as the volume rises.
    constexpr double kPressureTolerance = 3e-7;
    for (const double x1 : {1e-12, 1e-9, 1e-7, 1e-6, 2e-6, 4e-6, 6e-6, 8e-6, 9.741633053540297e-06, 1e-5}) {
        const double Va = dewVapour(x1, below), Vb = dewVapour(x1, above);
        ASSERT_GT(Va, Vb) << x1;
        const double Pa = dewPressure(x1, below), Pb = dewPressure(x1, above);
        ASSERT_LT(Pa, Pb) << x1;
        const double tolerance = kPressureTolerance * Pb;
        double previous = Pb;
        for (int k = 1; k < 10; ++k) {
            const double V1 = Vb + (Va - Vb) * (k - 0.5) / 9.0;
            SCOPED_TRACE(testing::Message() << "x " << x1 << ", V " << V1);
            double Ph = 0.0;
            EXPECT_EQ(homogenizesAtTheBreak(x1, V1, &Ph), "");
            EXPECT_GE(Ph, Pa - tolerance);
            EXPECT_LE(Ph, previous + tolerance);
            previous = Ph;
        }
    }
}

TEST(FirstTransition, HomogenizesIntoTheVapourOnTheOtherSideOfTheCriticalPointInQuartz)
{
    using namespace HomogenizationType;
    const FaultCase cases[] = {
        // Denser than the critical fluid of x at the reference state, less dense where it
        // homogenizes: into the vapour at the Th of microthermometry, on the path that ends there.
        {"x 0.10723012, V 33.189027, into the vapour in quartz",
         [] {
             const Presses run = press(0.107230119997, 33.1890266539, Quartz::FromSlvIntersection);
             return homogenizesAt(run, DewPoint, 1023.15, 140.1851) +
                    (run.slv.code == 8 ? "" : "path " + std::to_string(run.slv.code));
         }},
        // In quartz from the SLV intersection the inclusion is less dense than the critical fluid of x
        // and still holds liquid and vapour above its critical temperature (1047.77 C): its liquid +
        // vapour state ends on the dew-point curve. Without correction it homogenizes at 974.869 C.
        {"x 0.136924676, V 35.6353147, into the vapour in quartz",
         [] {
             const double x = 0.136924676, V = 35.6353147;
             const Presses run = press(x, V, Quartz::FromSlvIntersection);
             return homogenizesAt(run, DewPoint, 1377.69135, 246.129637) +
                    inclusion_state::JudgeHomogenization({x, V, run.tableReference.Vq}, HomogenizationBoundary::Dew,
                                                         run.h.point)
                        .fault +
                    (run.slv.code == 8 ? "" : "path " + std::to_string(run.slv.code));
         }},
    };
    expectNoFaults(cases);
}

// Dilute brine near the critical point of water, where the model's vapour of the dew-point
// curve is no vapour from about 646.05 K and its one fluid reaches into the liquid + vapour
// field: the first change to one fluid, judged with no one fluid only a heating stage's
// resolution below Th. x 4.73e-5: no state from 645.9 to 646.766 K, one fluid above it, also at
// its bubble point of 647.447 K. x 5.1e-5: a dew-point search can close on the critical point
// of x (647.758 K). x 1.5e-5, V 60: the searches find no point. x 1.29e-5: the one fluid begins
// at 646.629 K, below the gap in it at 647.12-647.14 K, where the scaled temperature of the
// liquid has no volume of water.
TEST(FirstTransition, DiluteBrineNearTheCriticalPointOfWaterFirstChangeToOneFluid)
{
    using namespace HomogenizationType;
    struct Case {
        double x, V;
        std::int64_t type;
        double Th, Ph;
    };
    const Case cases[] = {
        {4.7254855451588573e-05, 50.502412160458647, BubblePoint, 646.7655518, 21.9417275},
        {5.1045090851467818e-05, 56.150524538482749, DewPoint, 647.1139212, 22.0310253},
        {1.5e-5, 60.0, DewPoint, 647.1497187, 22.0543136},
        {1.2937277145561617e-05, 53.243096297330702, BubblePoint, 646.6290520, 21.9179959},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const Presses run = press(c.x, c.V, Quartz::None);
        const int boundary = c.type == BubblePoint ? HomogenizationBoundary::Bubble : HomogenizationBoundary::Dew;
        const double Th = run.h.point[HomogenizationSlot::Temperature];
        EXPECT_EQ(homogenizesAt(run, c.type, c.Th, c.Ph) +
                      inclusion_state::JudgeHomogenization({c.x, c.V}, boundary, run.h.point).fault,
                  "");
        EXPECT_FALSE(inclusion_state::HoldsOneFluidOnly({c.x, c.V}, Th - inclusion_state::kHeatingStageResolution))
            << "one fluid already below Th " << Th;
    }
}

TEST(FirstTransition, FindsTheFirstSlvCrossing)
{
    using namespace HomogenizationType;
    const FaultCase cases[] = {
        // The crossing of the isochore corrected from the homogenization point lies 0.06 K below
        // the temperature at which the SLV liquid and halite have equal molar volumes.
        {"x 0.590344298, V 29.4008098, crossing in quartz from Th",
         [] {
             const double x = 0.590344298, V = 29.4008098;
             const Presses run = press(x, V, Quartz::FromHomogenization);
             const SlvIntersectionPoint p{run.slv.rows[0][0], run.slv.rows[0][1], run.slv.rows[0][2]};
             const inclusion_state::Verdict v = inclusion_state::JudgeSlvCrossing(
                 {x, V, run.tableReference.Vq}, SlvPhasePair::LiquidHalite, p);
             return (run.slv.code == 6 ? "" : "path " + std::to_string(run.slv.code) + "; ") +
                    near("T1", p[0], 627.178479 + kCelsiusZero, 1e-4) + v.fault;
         }},
        // Salt-rich inclusions leave the SLV curve into vapour + halite where its state would need a
        // negative amount of liquid (288.21 C for x 0.978, V 44) and come back onto it below the
        // liquid + vapour crossing; at the lowest liquid composition liquid + vapour comes onto the
        // SLV curve (280.65 C) below the vapour + halite of the three crossings shown.
        {"x 0.978, V 44, first SLV crossing", [] { return firstCrossingFound(0.978, 44.0); }},
        {"x 0.965722869, V 49.7333975, first SLV crossing", [] { return firstCrossingFound(0.965722869, 49.7333975); }},
        {"x 0.961253751, V 882.516001, first SLV crossing", [] { return firstCrossingFound(0.961253751, 882.516001); }},
        {"x 0.0989956, V 300, first SLV crossing", [] { return firstCrossingFound(0.0989956, 300.0); }},
        // In quartz from the SLV intersection the host, in the steep part of its alpha-beta
        // transition, takes the isochore off the SLV curve at 574.871 C, back onto it at the
        // reference crossing (582.178 C) and off again at 585.894 C.
        {"x 0.5707, V 28.45, first SLV crossing below the alpha-beta transition",
         [] { return firstCrossingFound(0.5707, 28.45); }},
    };
    expectNoFaults(cases);
}

TEST(FirstTransition, MicrothermometryGivesBackABulkThatExists)
{
    using namespace HomogenizationType;
    using ThTm::DissolutionMode;
    using ThTm::HomogenizationMode;
    const FaultCase cases[] = {
        // Microthermometry: the bulk exists, denser than the critical references of the bracket; the
        // checker judges it at Tm and Th.
        {"halite-LV to LV, LV to L, Tm 800 C, Th 825 C",
         [] {
             std::string fault;
             for (bool quartz : {false, true}) {
                 const auto [o, judged] =
                     microthermometry(DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 800.0, 825.0, quartz);
                 fault += near("phi", o.phi, 0.99250796, 1e-7) + near("x", o.x, 0.9975521541, 1e-9) +
                          near("P", o.P, 0.300157, 1e-5) + judged;
             }
             return fault;
         }},
        {"halite-LV to LV, LV to L, Tm 800.1 C, Th 926.85 C",
         [] {
             const auto [o, judged] =
                 microthermometry(DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 800.1, 926.85, false);
             return near("phi", o.phi, 0.95533387, 1e-7) + near("P", o.P, 0.32243912, 1e-7) + judged;
         }},
        {"halite-LV to LV, LV to L, Tm 800 C, Th 1000 C",
         [] {
             const auto [o, judged] =
                 microthermometry(DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 800.0, 1000.0, false);
             return near("phi", o.phi, 0.92074361, 1e-7) + near("V", o.V, 40.84157286, 1e-6) + judged;
         }},
    };
    expectNoFaults(cases);
}

TEST(FirstTransition, LimitsRowOfHaliteDissolution)
{
    using namespace HomogenizationType;
    const FaultCase cases[] = {
        // The limits table: a bulk near the liquidus minimum, and bulks whose liquidus temperature at
        // 600 MPa the secant search misses.
        {"limits Th, Tm 110.85 C, row 0.91", [] { return limitsRow(110.85, 0.91, 316.52788); }},
        {"limits Th, Tm 582.802615 C, row 0.01", [] { return limitsRow(582.802615, 0.01, 0.0); }},
        {"limits Th, Tm 561.45 C, row 0.1", [] { return limitsRow(561.45, 0.1, 0.0); }},
        {"limits Th, Tm 367.74 C, row 0.03", [] { return limitsRow(367.74, 0.03, 0.0); }},
    };
    expectNoFaults(cases);
}


// Homogenize gives a candidate, the point on which its search closed where that fills the
// inclusion, and the window's step judges it on every boundary: on the halite liquidus and the
// vapourus, and for nearly pure water, the point that fills the inclusion is its homogenization; an
// ordinary bubble point of brine is its first transition on heating. No candidate reaches the window
// unjudged.
TEST(FirstTransition, TheStepJudgesTheCandidateOfEveryBoundary)
{
    struct Case {
        double x, V;
        std::int64_t type;
    };
    using namespace HomogenizationType;
    const Case cases[] = {
        {0.3, 25.0, LiquidusAboveZero},
        {1e-6, 1000.0, VapourusCurve},
        {1e-8, 60.0, DewPoint},
        {0.1, 22.0, BubblePoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const LimitTable limits = Volume_Limits(c.x);
        const HomogenizationConditions candidate = Homogenize(c.x, c.V, limits, 0.0, kShownPressureDigits);
        ASSERT_EQ(candidate.type, c.type);
        ASSERT_EQ(candidate.outcome, HomogenizationOutcome::FillsInclusion);
        const HomogenizationConditions shown = HomogenizationStep(c.x, c.V, limits, 0.0);
        EXPECT_EQ(shown.type, c.type);
        EXPECT_EQ(shown.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(shown.point, candidate.point);
    }
}

// Where the first-transition search gives no point it says why and gives no conditions, so that the
// caller, not the search, decides what stands: nearly pure water is not sought; an inclusion that
// holds liquid and vapour up to the model's upper temperature has no edge to one fluid; an ordinary
// bubble point is found, and the window's step shows it.
TEST(FirstTransition, GivesNoPointOfItsOwnWhereItFindsNone)
{
    struct Case {
        double x, V;
        std::int64_t type;
        int outcome;
        bool sought, found;
    };
    using namespace HomogenizationType;
    const Case cases[] = {
        {1e-8, 60.0, DewPoint, HomogenizationOutcome::FillsInclusion, false, false},
        {0.05, 100.0, DewPoint, HomogenizationOutcome::SolverFailed, true, false},
        {0.1, 22.0, BubblePoint, HomogenizationOutcome::FillsInclusion, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        // A failed search is given as such; the others are the searches' own.
        HomogenizationConditions h{c.type, c.outcome, {}, 0.0};
        if (c.outcome != HomogenizationOutcome::SolverFailed) {
            h = Homogenize(c.x, c.V, Volume_Limits(c.x), 0.0, kShownPressureDigits);
            ASSERT_EQ(h.type, c.type);
            ASSERT_EQ(h.outcome, c.outcome);
        }
        const FirstTransition first = FirstTransitionOnHeating(h, c.x, c.V, 0.0, kShownPressureDigits);
        EXPECT_EQ(FirstTransitionSought(h, c.x), c.sought);
        EXPECT_EQ(first.conditions.has_value(), c.found);
        if (first.conditions) {
            EXPECT_EQ(first.conditions->outcome, HomogenizationOutcome::Homogenizes);
        }
    }
}

// The evidence of the states at a homogenization temperature of dilute brine near the critical point
// of water: x 4.73e-5, V 50.5 has no state from 645.9 K to its first transition (646.7655518 K), one
// fluid above; just above its first transition the state search finds one fluid and none a probe
// below, 0.2 K lower neither, and at 647.5 K one fluid at both.
TEST(FirstTransition, FindsTheEvidenceOfTurningOneFluidInTheDiluteBand)
{
    const double x = 4.7254855451588573e-05, V = 50.502412160458647;
    const struct {
        double Th;
        bool oneFluidAtTh, noOneFluidBelow;
    } cases[] = {{646.766, true, true}, {646.566, false, true}, {647.5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Th " << c.Th);
        const TurnsOneFluidEvidence found = TurnsOneFluidEvidenceAt(c.Th, x, V, 0.0, kShownPressureDigits);
        EXPECT_EQ(found.oneFluidAtTh, c.oneFluidAtTh);
        EXPECT_EQ(found.noOneFluidBelow, c.noOneFluidBelow);
    }
}

// Dilute brine near the critical point of water that is one fluid below a pocket of liquid + vapour
// under its bubble point (648.2175 K, 375.07 C): one fluid from 373.7 to 374.8 C, liquid + vapour at
// 374.9-375.0 C. It first turns one fluid at 373.645 C, and the isochore table by 0.1 C from 370 C
// shows one fluid from 373.7 C, none below Th.
TEST(FirstTransition, OneFluidBelowAPocketOfTwoPhases)
{
    const double x = 0.000110952604, V = 52.7891153;
    const Presses run = press(x, V, Quartz::None);
    const double Th = run.h.point[HomogenizationSlot::Temperature];
    EXPECT_EQ(homogenizesAt(run, HomogenizationType::BubblePoint, 646.7952726, 21.9231171) +
                  inclusion_state::JudgeHomogenization({x, V}, HomogenizationBoundary::Bubble, run.h.point).fault,
              "");
    ASSERT_FALSE(IsochoreChainNeedsHomogenization(run.slv.code) && !(Th > 0.0));
    double firstOneFluid = 0.0;
    for (const IsochoreTableRow& row :
         IsochoreTableStep(run.slv.code, x, V, 643.15, 653.15, 0.1, run.tableReference.Vq, run.bounds)) {
        IsochorePoint point{};
        std::copy(row.begin() + 1, row.end(), point.begin());
        if (inclusion_state::KindOf(point) != inclusion_state::Kind::OneFluid) continue;
        EXPECT_GE(row[0] + kCelsiusZero, Th) << "one fluid at " << row[0] << " C";
        if (firstOneFluid == 0.0) firstOneFluid = row[0];
    }
    EXPECT_NEAR(firstOneFluid, 373.7, 1e-9);
}

// Dilute brine near the critical point of water whose one fluid has its zero 3e-8 MPa below a jump of
// its volume (from 63.28 to 55.82 cm3/mol), where the state is the other end of a root the verdict
// refuses: the first-transition search judges that end as a row of the table does, and the inclusion
// first turns one fluid at 374.07671 C, the isochore table by 0.001 C showing one fluid from
// 374.077 C, none below Th.
TEST(FirstTransition, OneFluidAtTheOtherEndOfARefusedRootAsTheRowsShowIt)
{
    const double x = 0.00013641970923811909, V = 63.276297410952651;
    const Presses run = press(x, V, Quartz::None);
    const double Th = run.h.point[HomogenizationSlot::Temperature];
    EXPECT_EQ(homogenizesAt(run, HomogenizationType::DewPoint, 647.2267112, 22.0268725), "");
    double firstOneFluid = 0.0;
    for (const IsochoreTableRow& row : IsochoreTableStep(run.slv.code, x, V, 374.07 + kCelsiusZero,
                                                         374.085 + kCelsiusZero, 0.001, 0.0, run.bounds)) {
        IsochorePoint point{};
        std::copy(row.begin() + 1, row.end(), point.begin());
        if (inclusion_state::KindOf(point) != inclusion_state::Kind::OneFluid) continue;
        EXPECT_GE(row[0] + kCelsiusZero, Th) << "one fluid at " << row[0] << " C";
        if (firstOneFluid == 0.0) firstOneFluid = row[0];
    }
    EXPECT_NEAR(firstOneFluid, 374.077, 1e-9);
}

// Dilute brine near the critical point of water, scanned below its searched Th for a first one
// fluid under a pocket of two phases: the scan crosses one temperature without a state, stops at the
// band's lowest temperature just below where such brine first turns one fluid, and is made only below
// the band's highest temperature and up to its highest x. Each row lies just inside or just outside
// one of these bounds, with the first transition (K) it gives: the searched Th where no scan is made
// (x above the band: the checker's passage into the liquid, to 1.2e-9 K).
TEST(FirstTransition, ScanBelowThStaysWithinTheDiluteBand)
{
    const struct {
        const char* what;
        double x, V, Th;
    } cases[] = {
        {"one temperature without a state crossed", 3.5898194979024518e-05, 48.375618576829176, 646.6603437463},
        {"one fluid just above the lowest temperature", 5.8353251914395419e-05, 44.185174215449578, 645.9884715811},
        {"one fluid just above the lowest temperature, denser", 7.277441326251559e-05, 45.130574912434959,
         645.9883723051},
        {"searched Th just below the highest temperature", 0.000125437714895988, 60.057814917876179, 647.3170671447},
        {"searched Th above the highest temperature", 0.00027873679580628819, 60.271785811287479, 651.5729662141},
        {"x within the band", 0.00014928670335958341, 53.682993536567871, 646.8195856517},
        {"x above the band", 0.00032916423840866814, 49.436747361059602, 649.5223926644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), 0.0, kShownPressureDigits);
        const FirstTransition first = FirstTransitionOnHeating(h, c.x, c.V, 0.0, kShownPressureDigits);
        ASSERT_TRUE(first.conditions);
        // Within a few 1e-5 K of the transition near the critical point of water, the state judged
        // turns with the last bits of exp and log, which the maths library computes with different
        // routines on different processors; the bisection may then take the other half there (by
        // 1.6e-5 K with its baseline routines). The rows' Th stand 1e-4 K and more apart.
        EXPECT_NEAR(first.conditions->point[HomogenizationSlot::Temperature], c.Th, 3e-5);
        const int boundary = first.conditions->type == HomogenizationType::BubblePoint ? HomogenizationBoundary::Bubble
                                                                                       : HomogenizationBoundary::Dew;
        EXPECT_EQ(inclusion_state::JudgeHomogenization({c.x, c.V}, boundary, first.conditions->point).fault, "");
    }
}

// The first-transition search judges several temperatures at once, the bisection's midpoints ahead of
// need among them: its homogenization is bit for bit that of one judgement at a time.
TEST(FirstTransition, SameHomogenizationWhateverTheJudgementsAtOnce)
{
    const struct {
        double x, V;
        Quartz quartz;
    } cases[] = {
        {4.7254855451588573e-05, 50.502412160458647, Quartz::None},
        {1.5e-5, 60.0, Quartz::None},
        {0.000110952604, 52.7891153, Quartz::FromHomogenization},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const LimitTable limits = Volume_Limits(c.x);
        const double Vq =
            CorrectionQuartzReference(c.quartz, HomogenizationStepQuartzReferenceStates(c.quartz, c.x, c.V, limits)).Vq;
        const HomogenizationConditions h = Homogenize(c.x, c.V, limits, Vq, kShownPressureDigits);
        const FirstTransition one = FirstTransitionOnHeating(h, c.x, c.V, Vq, kShownPressureDigits, 1);
        ASSERT_TRUE(one.conditions);
        for (const std::size_t judgements : {3, 8}) {
            const FirstTransition first = FirstTransitionOnHeating(h, c.x, c.V, Vq, kShownPressureDigits, judgements);
            ASSERT_TRUE(first.conditions) << judgements << " at once";
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(first.conditions->point[k]),
                          std::bit_cast<std::uint64_t>(one.conditions->point[k]))
                    << "slot " << k << " with " << judgements << " at once";
        }
    }
}

// Near the critical point of water each judgement of the scans and the bisection is needed only
// where the one before gives no answer: "hom. cond." judges them one after another on its own
// thread, without handing any to a worker, however many cores are idle (x 8.12466e-05, V 53.882
// asks for no states at and below Th, the one pair of temperatures always judged together).
TEST(FirstTransition, JudgesOneTemperatureAfterAnotherOnTheCallingThread)
{
    if (UsableCores() < 2) GTEST_SKIP() << "one core: no worker is started";
    EndShareWorkers();
    ASSERT_EQ(ShareWorkers(), 0u);
    const double x = 8.12466e-05, V = 53.882;
    const HomogenizationConditions h = HomogenizationStep(x, V, Volume_Limits(x), 0.0);
    EXPECT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
    EXPECT_EQ(ShareWorkers(), 0u) << "a judgement was handed to a worker";
}

}  // namespace

namespace {

// Where the dew-point curve of x 0.052 to 0.072 folds above about 1087 degrees C, a bulk that meets
// it near the critical pressure at 1200 degrees C turns one fluid lower down and regains its liquid
// before 1200 degrees C: its homogenization is the first on heating (by the state scan of the
// inclusion: liquid + vapour up to 1047.0, one fluid from 1047.5 degrees C), where its vapour fills
// it on the dew-point curve. The vapour-rich bulk of the same composition first homogenizes at 1200
// degrees C (0.377 MPa). Each row of the table from 1000 to 1200 degrees C is a state or "no conv.".
TEST(FirstTransition, GivesTheFirstDewPointWhereTheDewPointCurveFolds)
{
    struct Case {
        const char* what;
        double x, V;
        double lo, hi;  // degrees C, where the homogenization lies
    };
    const Case cases[] = {
        {"dense bulk, one fluid below Th", 0.063641843, 42.58012, 1047.0, 1047.5},
        {"vapour-rich bulk", 0.06245186, 26529.867, 1199.9999, 1200.0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Presses run = press(c.x, c.V, Quartz::None);
        ASSERT_EQ(run.h.type, HomogenizationType::DewPoint);
        ASSERT_EQ(run.h.outcome, HomogenizationOutcome::Homogenizes);
        const double ThC = run.h.point[HomogenizationSlot::Temperature] - kCelsiusZero;
        EXPECT_GE(ThC, c.lo);
        EXPECT_LE(ThC, c.hi);
        EXPECT_EQ(inclusion_state::JudgeHomogenization({c.x, c.V}, HomogenizationBoundary::Dew, run.h.point).fault, "");
        for (const IsochoreTableRow& row :
             IsochoreTable(run.slv.code, c.x, c.V, 1273.15, 1473.15, 5.0, 0.0, run.bounds, 8)) {
            IsochorePoint point;
            std::copy(row.begin() + 1, row.end(), point.begin());
            if (!(point[IsochoreSlot::Pressure] > 0.0)) continue;
            EXPECT_EQ(inclusion_state::JudgeIsochorePoint({c.x, c.V}, row[0] + kCelsiusZero, point).fault, "")
                << row[0] << " C";
        }
    }
}

}  // namespace
