// Seeded inclusions driven through the presses of the isochore window (homogenization conditions,
// SLV intersections, isochore table) in the three quartz modes: every homogenization point, SLV
// crossing and table row that the presses accept must be a state of the inclusion, and at the
// temperature of a row without a point the inclusion must have no state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

namespace {

using namespace press_scan;
using inclusion_state::Inclusion;
using inclusion_state::Kind;
using inclusion_state::Verdict;

struct Family {
    const char* name;
    int count;
    double L, U, delta;  // degrees C
    bool coldEnd = false;  // "hom. cond." and the room-temperature text judged by the states from 0.01 C
};

// How the inclusion homogenizes by its states on heating from 0.01 C, the triple point of water and
// the lowest temperature of the model's liquid, to 85 C: Th is the first passage from more than one phase into one fluid that lasts
// a heating stage's resolution, of the bubble-point type after liquid + vapour; an inclusion of one
// fluid all the way is of the type that homogenizes on the liquidus below 0 C. Untold (NotDetermined)
// where it still holds more than one phase at 85 C, or passes through temperatures without a state.
constexpr double kHeatingStart = kWaterTriplePoint;
constexpr double kColdEndTop = 85.0 + kCelsiusZero;
struct ColdEndTruth {
    std::int64_t type = HomogenizationType::NotDetermined;
    double Th = 0.0;  // K
    inclusion_state::HeatingPath path;
};

// Up to 15 C the model's liquid shrinks and grows again on heating, and a stretch of one liquid
// between two of liquid + vapour can be a few tenths of a kelvin wide: the states are taken there
// every heating stage's resolution, each change closed by bisection to kHeatingPathResolution.
constexpr double kShrinkingLiquidTop = 15.0 + kCelsiusZero;
inclusion_state::HeatingPath statesEveryStageStep(const Inclusion& inclusion, double T_lo, double T_hi)
{
    const auto at = [&](double T) {
        const IsochorePoint state = inclusion_state::StateAt(inclusion, T);
        return std::pair{inclusion_state::KindOf(state), state[IsochoreSlot::Pressure]};
    };
    inclusion_state::HeatingPath path;
    auto [kind, P] = at(T_lo);
    path.push_back({kind, T_lo, T_lo, P, P});
    for (double T = T_lo + inclusion_state::kHeatingStageResolution; T <= T_hi;
         T += inclusion_state::kHeatingStageResolution) {
        auto [k, Pk] = at(T);
        if (k != path.back().kind) {
            double lo = path.back().T_to, hi = T;
            double Plo = path.back().P_to, Phi = Pk;
            while (hi - lo > inclusion_state::kHeatingPathResolution) {
                const double mid = 0.5 * (lo + hi);
                const auto [km, Pm] = at(mid);
                if (km == path.back().kind)
                    lo = mid, Plo = Pm;
                else
                    hi = mid, k = km, Phi = Pm;
            }
            path.back().T_to = lo, path.back().P_to = Plo;
            path.push_back({k, hi, hi, Phi, Phi});
        }
        path.back().T_to = T, path.back().P_to = Pk;
    }
    return path;
}

ColdEndTruth coldEndTruth(const Inclusion& inclusion)
{
    ColdEndTruth truth;
    truth.path = statesEveryStageStep(inclusion, kHeatingStart, kShrinkingLiquidTop);
    if (inclusion_state::FirstLastingOneFluid(truth.path) < 0) {
        const inclusion_state::HeatingPath above =
            inclusion_state::StatesOnHeating(inclusion, truth.path.back().T_to, kColdEndTop, [&](const auto& path) {
                inclusion_state::HeatingPath whole = truth.path;
                whole.insert(whole.end(), path.begin(), path.end());
                return inclusion_state::FirstLastingOneFluid(whole) >= 0;
            });
        for (const inclusion_state::HeatingStretch& stretch : above) {
            if (stretch.kind == truth.path.back().kind)
                truth.path.back().T_to = stretch.T_to, truth.path.back().P_to = stretch.P_to;
            else
                truth.path.push_back(stretch);
        }
    }
    const auto& path = truth.path;
    if (const int i = inclusion_state::FirstLastingOneFluid(path); i >= 0) {
        if (path[i - 1].kind == Kind::LiquidVapour) truth.type = HomogenizationType::BubblePoint;
        truth.Th = path[i].T_from;
    } else if (path.size() == 1 && path[0].kind == Kind::OneFluid && path[0].T_to >= kColdEndTop) {
        truth.type = HomogenizationType::LiquidusBelowZero;
    }
    return truth;
}

std::string pathText(const inclusion_state::HeatingPath& path)
{
    std::ostringstream out;
    out.precision(6);
    for (const auto& s : path)
        out << " " << inclusion_state::KindName(s.kind) << " " << s.T_from - kCelsiusZero << " to "
            << s.T_to - kCelsiusZero << ";";
    return out.str();
}

// "hom. cond." of the inclusion sought (without the host where corrected from the homogenization
// point) against its states, and the room-temperature text against the state at 20 C of the
// inclusion corrected from the table's reference; corrected from its Th, the text of the uncorrected
// inclusion counts too.
void judgeColdEnd(double x, double V, Quartz quartz, const Presses& run, Tally& tally)
{
    using namespace HomogenizationType;
    const QuartzReferenceVolume Vq = quartz == Quartz::FromHomogenization ? 0.0 : run.Vq;
    const ColdEndTruth truth = coldEndTruth({x, V, Vq});
    const HomogenizationConditions& h = run.h;
    std::ostringstream fault;
    fault.precision(9);
    const bool homogenizes = h.outcome == HomogenizationOutcome::Homogenizes;
    const double Th = h.point[HomogenizationSlot::Temperature];
    if (truth.type == BubblePoint &&
        !(homogenizes && h.type == BubblePoint && std::fabs(Th - truth.Th) <= inclusion_state::kHeatingStageResolution))
        fault << "type " << h.type << ", Th " << Th - kCelsiusZero << " C; the states' Th " << truth.Th - kCelsiusZero
              << " C;" << pathText(truth.path);
    if (truth.type == LiquidusBelowZero && h.type != LiquidusBelowZero)
        fault << "type " << h.type << ", Th " << Th - kCelsiusZero << " C; one fluid from 0.01 C";
    if (truth.type != NotDetermined) tally.judge("cold-end Th", x, V, quartz, truth.Th, {fault.str()});
    // Still liquid + vapour at 85 C: it homogenizes above, not on the liquidus below 0 C.
    const inclusion_state::HeatingStretch& top = truth.path.back();
    if (truth.type == NotDetermined && top.kind == Kind::LiquidVapour && top.T_to >= kColdEndTop)
        tally.judge("cold-end vapour at 85 C", x, V, quartz, top.T_to,
                    h.type == LiquidusBelowZero ? Verdict{"type 0, where it holds liquid + vapour at 85 C;" +
                                                          pathText(truth.path)}
                                                : Verdict{});

    constexpr std::string_view kLiquid = "Within the liquid field at room temperature";
    constexpr std::string_view kLiquidVapour = "Within the LV field at room temperature";
    if (!run.message || (run.message != kLiquid && run.message != kLiquidVapour)) return;
    const auto textAt = [&](QuartzReferenceVolume reference) {
        const Kind kind = inclusion_state::KindOf(inclusion_state::StateAt({x, V, reference}, kRoomTemperature));
        return kind == Kind::OneFluid ? kLiquid : kind == Kind::LiquidVapour ? kLiquidVapour : std::string_view{};
    };
    const std::string_view expected = textAt(run.Vq);
    const bool right = run.message == expected || (run.Vq > 0.0 && run.message == textAt(0.0));
    tally.judge("room-temperature text", x, V, quartz, kRoomTemperature,
                right ? Verdict{} : Verdict{"\"" + std::string(run.message) + "\", where the state at 20 C is " +
                                            (expected.empty() ? "neither" : std::string(expected))});
}

TEST(InclusionStateScan, EveryAcceptedResultIsAStateOfTheInclusion)
{
    SeededDraws draws{20260420};
    Tally tally;
    const auto scanFamily = [&](const Family& family, auto&& draw) {
        for (int i = 0; i < family.count; ++i) {
            const auto [x, V] = draw();
            for (Quartz q : {Quartz::None, Quartz::FromHomogenization, Quartz::FromSlvIntersection}) {
                const Presses run = press(x, V, q, family.L, family.U, family.delta, tally);
                if (family.coldEnd) judgeColdEnd(x, V, q, run, tally);
            }
        }
    };
    // The whole input space, x drawn evenly and evenly in its logarithm, V from the lowest liquid
    // volume of x.
    scanFamily({"linear x", 6, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.uniform(1e-6, 0.99);
        return std::pair{x, draws.logUniform(LowestLiquidVolume(x), 1000.0)};
    });
    scanFamily({"logarithmic x", 6, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.logUniform(1e-6, 0.99);
        return std::pair{x, draws.logUniform(LowestLiquidVolume(x), 1000.0)};
    });
    // Salt-rich inclusions, whose isochores cross the SLV curve where halite dissolves into liquid
    // and vapour.
    scanFamily({"salt-rich", 6, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.uniform(0.9, 0.99);
        return std::pair{x, draws.uniform(LowestLiquidVolume(x), 50.0)};
    });
    // Halite-rich inclusions that homogenize by halite dissolution: liquid + halite up to Th.
    scanFamily({"halite-rich", 6, 20.0, 1000.0, 10.0}, [&] {
        const double x = draws.uniform(0.5, 0.8);
        return std::pair{x, LowestLiquidVolume(x) * draws.uniform(0.94, 1.0)};
    });
    // Dilute inclusions of large volume, whose isochores cross the SLV curve.
    scanFamily({"dilute, large V", 6, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.logUniform(1e-5, 3e-3), draws.logUniform(100.0, 800.0)}; });
    // Dilute liquid inclusions near room temperature and below.
    scanFamily({"dilute, cold", 4, 1.0, 25.0, 1.0},
               [&] { return std::pair{draws.logUniform(5e-4, 0.02), draws.uniform(19.0, 47.0)}; });
    // Nearly pure water near its critical volume.
    scanFamily({"nearly pure water", 4, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.logUniform(1e-8, 1e-4), draws.uniform(50.0, 57.0)}; });

    // The most salt-rich inclusions, up to x 0.999.
    scanFamily({"x above 0.99", 3, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.uniform(0.99, 0.999);
        return std::pair{x, draws.uniform(LowestLiquidVolume(x), 50.0)};
    });
    // Halite-bearing liquids across the alpha-beta transition of the quartz host, in steps of 1 K.
    scanFamily({"across alpha-beta", 3, 560.0, 700.0, 1.0}, [&] {
        const double x = draws.uniform(0.3, 0.8);
        return std::pair{x, LowestLiquidVolume(x) * draws.uniform(1.0, 1.1)};
    });

    // Liquid + vapour across the critical temperature of water, in fine steps.
    scanFamily({"across 374 C", 6, 373.5, 374.0, 0.01}, [&] {
        return std::pair{draws.logUniform(0.01, 0.3), draws.logUniform(18.5, 300.0)};
    });

    // Halite-rich inclusions in quartz, whose liquidus isopleth passes the alpha-beta transition of
    // the host; and salt-rich inclusions of large volume, which can homogenize above 1200 C.
    scanFamily({"halite-rich, alpha-beta", 10, 20.0, 1000.0, 98.0}, [&] {
        const double x = draws.uniform(0.5, 0.65);
        return std::pair{x, LowestLiquidVolume(x) * draws.uniform(0.94, 0.97)};
    });
    scanFamily({"salt-rich, large V", 10, 20.0, 1000.0, 98.0},
               [&] { return std::pair{draws.uniform(0.93, 0.99), draws.logUniform(50.0, 1000.0)}; });
    // Inclusions within 2 % of the critical volume of their composition, whose two phases end near
    // the critical curve of the mixture.
    scanFamily({"near the critical curve", 30, 20.0, 1000.0, 98.0}, [&] {
        const double x = draws.logUniform(0.001, 0.3);
        return std::pair{x, CriticalVolume(x).V * draws.uniform(0.98, 1.02)};
    });
    // Nearly pure vapour of large volume, which holds more salt than the vapourus leaves it over a
    // range of temperatures: vapour + halite there.
    scanFamily({"nearly pure vapour", 4, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.logUniform(1e-7, 1e-5), draws.logUniform(300.0, 1000.0)}; });
    // Dilute brine near the critical volume of water, which turns one fluid off its boundary, from two
    // phases or from a range of temperatures without a state.
    scanFamily({"dilute brine near the critical volume", 6, 20.0, 1000.0, 98.0}, [&] {
        const double x = draws.logUniform(1.1e-5, 3e-4);
        return std::pair{x, CriticalVolume(x).V * draws.uniform(0.8, 1.3)};
    });

    // Inclusions about the lowest liquid volume of x, which homogenize into the liquid near room
    // temperature or below, or hold one liquid from 0.11 C; their states can change back and forth
    // up to some 11 C, where the model's liquid shrinks on heating. And inclusions within 1e-8 of
    // x 0.0989956, mostly just above it, up to 7.9e-9, where their lowest liquid point has no volume:
    // about the lowest liquid volume of x 0.0989956, homogenizing up to 77 C, and every other one
    // from there up to the critical volume of x (34.088 cm3/mol), homogenizing up to some 690 C.
    scanFamily({"cold end", 5, 0.11, 25.11, 1.0, true}, [&] {
        const double x = draws.logUniform(2.9e-4, 0.099);
        return std::pair{x, LowestLiquidVolume(x) + draws.uniform(-0.05, 0.03)};
    });
    int drawnAtSlvLowest = 0;
    scanFamily({"at x 0.0989956", 6, 0.11, 80.11, 4.0, true}, [&] {
        const double x = kSlvLowestLiquidComposition + draws.uniform(-2e-9, 8e-9);
        const double lowest = LowestLiquidVolume(kSlvLowestLiquidComposition);
        const double V =
            ++drawnAtSlvLowest % 2 ? lowest + draws.uniform(-0.04, 0.65) : draws.uniform(lowest + 0.65, 34.08);
        return std::pair{x, V};
    });
    // Salt-rich inclusions less dense than their bubble-point liquid at 1473.15 K, whose halite can
    // outlast 600 MPa.
    scanFamily({"salt-rich, V 30 to 35", 8, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.uniform(0.95, 0.99), draws.uniform(30.0, 35.0)}; });

    EXPECT_TRUE(tally.faults.empty()) << summary(tally);
    // The draws reach every assemblage, homogenization points and crossings.
    for (const char* what :
         {"one fluid", "L+V", "L+H", "V+H", "L+V+H", "Th", "SLV crossing", "cold-end Th", "cold-end vapour at 85 C",
          "room-temperature text"})
        EXPECT_GT(tally.checked[what], 0) << what;
}

// Inclusions whose presses gave results that were no states, or no result where the inclusion has
// one: each press gives states, the homogenization point where one is expected, and a point in
// every row where every row has one.
TEST(InclusionStateScan, InclusionsThatGaveNoStates)
{
    struct Case {
        double x, V;
        Quartz quartz;
        double L, U, delta;  // degrees C
        bool homogenizes, everyRowHasAPoint;
    };
    const Case cases[] = {
        // Liquid + halite rows far from the states.
        {0.564091, 28.4075, Quartz::None, 630.0, 700.0, 35.0, false, true},
        {0.64329, 29.9341, Quartz::None, 670.0, 725.0, 5.0, true, true},
        // The correction from the homogenization point on the liquid + halite steps.
        {0.74819, 31.9361, Quartz::FromHomogenization, 715.0, 750.0, 5.0, true, true},
        // One reference at the first SLV intersection for every press.
        {0.00216672, 212.22, Quartz::FromSlvIntersection, 395.0, 415.0, 5.0, true, true},
        {0.00319254, 178.798, Quartz::FromSlvIntersection, 420.0, 440.0, 10.0, true, true},
        {0.000703229, 756.381, Quartz::FromSlvIntersection, 285.0, 295.0, 5.0, true, true},
        // Dilute liquid inclusions at room temperature and below.
        {0.0027261423, 19.628843, Quartz::None, 10.0, 25.0, 1.0, true, true},
        {0.0080729347, 46.892737, Quartz::None, 1.0, 12.0, 1.0, true, true},
        // Nearly pure water at its critical volume, and either side of it.
        {1e-8, 50.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-8, 55.5, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-8, 56.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-8, 56.5, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-7, 55.5, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-7, 56.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-5, 56.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        // A slope spike of the Eq. 18 liquid volume, and a bulk classified above 1200 degrees C.
        {0.978, 44.0, Quartz::None, 700.0, 800.0, 50.0, true, false},
        {0.45, 33.873176, Quartz::None, 1000.0, 1100.0, 50.0, true, false},
        // Salt-rich inclusions, whose one crossing of the SLV curve every quartz mode finds; below
        // it, where the SLV state needs a negative amount of liquid, vapour + halite.
        {0.978, 44.0, Quartz::None, 20.0, 1000.0, 5.0, true, true},
        {0.978, 44.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 5.0, true, true},
        {0.93, 42.0, Quartz::FromHomogenization, 20.0, 1000.0, 5.0, true, true},
        {0.95, 45.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 5.0, true, true},
        {0.99, 44.0, Quartz::None, 20.0, 1000.0, 5.0, true, true},
        // The state at 1000 K of a salt-rich inclusion, and the salt-rich tables in the other modes.
        {0.978, 44.0, Quartz::None, 720.0, 730.0, 6.85, true, false},
        {0.93, 42.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 20.0, false, false},
        {0.99, 44.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 20.0, false, false},
        {0.965, 45.0, Quartz::None, 20.0, 1000.0, 5.0, false, false},
        // Nearly pure water on the vapour side of its critical volume.
        {1e-8, 60.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        // Liquid + vapour across the critical temperature of water, where the liquid-vapour surface
        // has no liquid from 373.525 to 373.976 degrees C.
        {0.01, 40.0, Quartz::None, 373.5, 374.0, 0.01, true, false},
        // The SLV liquid at its lowest temperature, just below halite saturation.
        {0.0989956, 300.0, Quartz::None, 20.0, 300.0, 20.0, false, true},
        {0.0989956, 300.0, Quartz::FromSlvIntersection, 20.0, 300.0, 20.0, false, true},
        {0.0989956, 40.0, Quartz::None, 560.0, 700.0, 2.0, false, true},
        {0.0989956, 100.0, Quartz::None, 420.0, 692.0, 4.0, false, false},
        // The quartz host turning beta.
        {0.1, 22.0, Quartz::FromSlvIntersection, 733.4, 733.8, 0.1, true, true},
        {0.3, 25.0, Quartz::FromHomogenization, 644.0, 644.4, 0.1, true, true},
        {0.3, 25.0, Quartz::FromSlvIntersection, 639.2, 639.6, 0.1, true, true},
        // Rows past the highest pressure of the one-fluid search.
        {0.45, 25.0, Quartz::FromSlvIntersection, 600.0, 700.0, 10.0, false, false},
    };
    for (const Case& c : cases) {
        Tally tally;
        const Presses run = press(c.x, c.V, c.quartz, c.L, c.U, c.delta, tally);
        std::ostringstream where;
        where.precision(9);
        where << "x " << c.x << ", V " << c.V << ", " << quartzName(c.quartz);
        EXPECT_TRUE(tally.faults.empty()) << where.str() << "\n" << summary(tally);
        if (c.homogenizes) {
            EXPECT_TRUE(run.homogenized) << where.str();
        }
        if (c.everyRowHasAPoint) {
            EXPECT_FALSE(run.table.empty()) << where.str();
            EXPECT_EQ(tally.rowsWithoutPoint, 0) << where.str();
        }
    }
}

}  // namespace

// Dense brines whose isochores run above 600 MPa near room temperature: where the inclusion holds
// liquid + halite, a row shows it, not one liquid that holds more salt than the halite liquidus
// (carried above 600 MPa) leaves it. Every row has a point, each a state by the checker.
TEST(InclusionStateScan, DenseBrinesAbove600MPaHoldHalite)
{
    struct Case {
        double x, V;
        double U;  // degrees C, from 20 by 4
    };
    // Without a quartz correction: these inclusions have neither a homogenization nor an SLV
    // crossing to take a reference from.
    const Case cases[] = {
        {0.12562, 16.94, 80.0}, {0.13063, 17.094, 80.0}, {0.11, 16.8, 96.0}, {0.14, 17.3, 100.0}, {0.16, 17.6, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        Tally tally;
        const Presses run = press(c.x, c.V, Quartz::None, 20.0, c.U, 4.0, tally);
        EXPECT_TRUE(tally.faults.empty()) << summary(tally);
        EXPECT_FALSE(run.table.empty());
        EXPECT_EQ(tally.rowsWithoutPoint, 0);
    }
}

