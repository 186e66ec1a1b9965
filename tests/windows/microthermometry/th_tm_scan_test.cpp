// A scan over every dissolution and homogenization mode of the microthermometry calculation: a
// refused observation is one for which no bulk of the observed phases homogenizes at Th. Whether
// such a bulk exists is decided independently of the solver, along the phase boundary of the path
// at Th, pressure by pressure: the boundary phase there has a composition, the lever rule gives the
// liquid fraction whose bulk has it, and the bulk is a solution where its molar volume (as the
// quartz host changes it) is that of the boundary phase. A bulk found so counts when, fed back
// into the homogenization of its path, it homogenizes at Th (the window's own check).
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

constexpr double kTriplePointNaCl = 1073.85;  // K

struct BoundaryBulk {
    bool found = false;
    double phi = 0.0, P = 0.0, Th = 0.0;  // liquid fraction, pressure at Th, where it homogenizes fed back
};

// The bulk of the liquid L and second phase S that the boundary of the path holds at (Th, P), and
// the difference of its molar volume from that of the boundary phase; NaN where the boundary
// composition is no mixture of L and S.
double volumeMismatch(int path, double Th, double P, const ThTm::Phase& L, const ThTm::Phase& S, double Vq, double& phi)
{
    const double x = path == ThTmMode::Bubble ? LV_LiquidBrancheX(Th, P)
                     : path == ThTmMode::Dew  ? LV_VapourBrancheX(Th, P)
                                              : Halite_Liquidus_CompLiq(Th, P);
    if (!(x >= 0.0 && x <= 1.0)) return NAN;
    // x (phi / VL + (1 - phi) / V2) = phi xL / VL + (1 - phi) x2 / V2, solved for phi.
    phi = ((x - S.x) / S.V) / ((x - S.x) / S.V - (x - L.x) / L.V);
    if (!(phi >= 0.0 && phi <= 1.0)) return NAN;
    const double V = ThTm::mixture(L, S, phi).V;
    const double q = Vq > 0.0 ? QuartzVolume(Th, P)[QuartzSlot::Volume] / Vq : 1.0;
    const double boundary = path == ThTmMode::Dew ? isochore_detail::vapourVolume(Th, P, x)
                                                  : isochore_detail::isothermLiquidVolume(Th, P, x);
    return q * V - boundary;
}

// Every pressure of the boundary at Th, on a logarithmic grid from its low-pressure end (SLV curve,
// or above the triple point of NaCl the boiling or melting curve of NaCl) to the vapour pressure of
// water, the critical pressure or, on the liquidus, 600 MPa; each change of sign refined by bisection.
BoundaryBulk bulkHomogenizingAt(int path, double Th, const ThTm::Phase& L, const ThTm::Phase& S, double Vq)
{
    const bool liquidus = path == ThTmMode::Liquidus;
    double Plo = Th <= kTriplePointNaCl ? SLV_Pressure(Th) : PressureT_pureNaCl(liquidus ? 1 : 2, Th);
    const double Phi = liquidus ? 600.0 : Th < 647.126 ? 1.02 * SaturationP(Th) : Critical_Pressure(Th);
    if (!(Plo > 0.0)) Plo = 1e-7;
    BoundaryBulk result;
    if (!(Phi > Plo)) return result;
    constexpr int kPoints = 3000;
    double phi = 0.0, Pprevious = 0.0, gPrevious = NAN;
    for (int i = 0; i <= kPoints && !result.found; ++i) {
        const double P = Plo * std::pow(Phi / Plo, double(i) / kPoints);
        const double g = volumeMismatch(path, Th, P, L, S, Vq, phi);
        if (std::isfinite(g) && std::isfinite(gPrevious) && (g > 0.0) != (gPrevious > 0.0)) {
            double a = Pprevious, b = P, ga = gPrevious;
            for (int k = 0; k < 80; ++k) {
                const double m = 0.5 * (a + b), gm = volumeMismatch(path, Th, m, L, S, Vq, phi);
                if (!std::isfinite(gm)) break;
                ((gm > 0.0) == (ga > 0.0) ? a : b) = m;
                if ((gm > 0.0) == (ga > 0.0)) ga = gm;
            }
            result.P = 0.5 * (a + b);
            volumeMismatch(path, Th, result.P, L, S, Vq, result.phi);
            const ThTm::Phase bulk = ThTm::mixture(L, S, result.phi);
            result.Th = ThTm_Homogenization(path, bulk.x, bulk.V, Vq, kShownDigits)[HomogenizationSlot::Temperature];
            result.found = std::fabs(result.Th - Th) <= kThTmHomogenizationTolerance;
        }
        Pprevious = P;
        gPrevious = g;
    }
    return result;
}

TEST(ThTmScan, RefusesOnlyObservationsThatNoBulkHomogenizesAt)
{
    struct Mode {
        DissolutionMode dissolution;
        HomogenizationMode homogenization;
        std::initializer_list<double> Tm, Th;  // °C
    };
    const Mode modes[] = {
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, {-20, -5}, {150, 350, 550}},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, {-15, -5}, {500, 900, 1100}},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, {-10}, {200, 400}},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToV, {-10}, {600, 1000}},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, {300, 600, 700}, {500, 900, 1000, 1100, 1150}},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToV, {150, 450}, {700, 1000, 1200}},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, {200, 300, 750}, {340, 380, 500, 850}},
    };
    int refused = 0;
    for (const Mode& mode : modes) {
        for (double Tm : mode.Tm) {
            for (double Th : mode.Th) {
                if (Th <= Tm) continue;
                for (bool quartz : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode.dissolution) << "/"
                                                    << static_cast<int>(mode.homogenization) << ", Tm " << Tm
                                                    << ", Th " << Th << (quartz ? ", in quartz" : ""));
                    ThTm::Observations observed;
                    observed.dissolution = mode.dissolution;
                    observed.homogenization = mode.homogenization;
                    observed.Tm = Tm + kCelsiusZero;
                    observed.Th = Th + kCelsiusZero;
                    observed.quartz = quartz;
                    const ThTm::Outcome outcome = ThTm::calculate(observed);
                    if (outcome.message != ThTm::Message::NoSolution &&
                        outcome.message != ThTm::Message::PressureAbove600MPa)
                        continue;
                    ++refused;
                    const ThTm::ObservationState state = ThTm::observationState(mode.dissolution, observed.Tm);
                    const int path = mode.dissolution == DissolutionMode::HaliteLVToSL ? ThTmMode::Liquidus
                                     : mode.homogenization == HomogenizationMode::LVToL ? ThTmMode::Bubble
                                                                                        : ThTmMode::Dew;
                    const double Vq = quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
                    const BoundaryBulk bulk = bulkHomogenizingAt(
                        path, observed.Th, state.liquid, *ThTm::secondPhase(mode.dissolution, state), Vq);
                    EXPECT_FALSE(bulk.found) << "liquid fraction " << bulk.phi << " at " << bulk.P << " MPa";
                }
            }
        }
    }
    // The scan reaches refusals, not only results.
    EXPECT_GT(refused, 0);
}

// Seeded inclusions of the halite modes in quartz: every result is a state of its bulk, the bulk's
// composition on the boundary of its path at (Th, P) and the phase there of the bulk's volume as the
// quartz host has changed it from the observation state.
TEST(ThTmScan, EveryHaliteResultInQuartzHomogenizesAtItsThWithItsCorrectedVolume)
{
    struct Mode {
        DissolutionMode dissolution;
        HomogenizationMode homogenization;
        int path;
    };
    const Mode modes[] = {
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, ThTmMode::Bubble},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToV, ThTmMode::Dew},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, ThTmMode::Liquidus},
    };
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> dissolution(100.0, 750.0), rise(5.0, 500.0);  // °C, K
    int results = 0;
    for (int draw = 0; draw < 60; ++draw) {
        const Mode& mode = modes[draw % 3];
        ThTm::Observations observed;
        observed.dissolution = mode.dissolution;
        observed.homogenization = mode.homogenization;
        observed.Tm = dissolution(random) + kCelsiusZero;
        observed.Th = std::min(observed.Tm + rise(random), kHighestIsochoreTemperature);
        observed.quartz = true;
        const ThTm::Outcome outcome = ThTm::calculate(observed);
        if (!outcome.hasResults) continue;
        ++results;
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode.dissolution) << "/"
                                        << static_cast<int>(mode.homogenization) << ", Tm " << observed.Tm
                                        << " K, Th " << observed.Th << " K");
        const double Th = observed.Th, P = outcome.P;
        const double x = mode.path == ThTmMode::Bubble ? LV_LiquidBrancheX(Th, P)
                         : mode.path == ThTmMode::Dew  ? LV_VapourBrancheX(Th, P)
                                                       : Halite_Liquidus_CompLiq(Th, P);
        EXPECT_NEAR(x, outcome.x, 1e-3 * outcome.x);
        const ThTm::ObservationState state = ThTm::observationState(mode.dissolution, observed.Tm);
        const double Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
        const double V = QuartzVolume(Th, P)[QuartzSlot::Volume] / Vq * outcome.V;
        const double phase = mode.path == ThTmMode::Dew ? isochore_detail::vapourVolume(Th, P, outcome.x)
                                                        : isochore_detail::isothermLiquidVolume(Th, P, outcome.x);
        EXPECT_NEAR(phase, V, 1e-3 * V);
    }
    EXPECT_GT(results, 10);
}

}  // namespace
