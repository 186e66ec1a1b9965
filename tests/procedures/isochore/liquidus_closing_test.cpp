// Homogenization by halite dissolution off the fold of the liquidus: the liquidus search closes in
// temperature to some 1e-8 of it, more than half a unit of the last shown digit of Th at room
// temperature, and where the isopleth runs steeply in pressure several units of the last shown digit
// of Ph. The point shown is the crossing of the isochore with the isopleth of x, closed in pressure:
// the checker's states turn the bulk one liquid at its Th, and the liquidus of the bulk's composition
// passes its Th at its Ph, each to half a unit of its last shown digit.
#include <gtest/gtest.h>

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/limit_points.h"
#include "model/numerics/last_digit.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

constexpr int kLiquidus = HomogenizationBoundary::Liquidus;

// The pressure (MPa) at which the halite liquidus at T holds x, by halving within a megapascal of P.
double liquidusPressure(double T, double x, double P)
{
    double lo = P - 1.0, hi = P + 1.0;
    const auto above = [&](double Pc) { return Halite_Liquidus_CompLiq(T, Pc) > x; };
    const bool risesWithPressure = above(hi);
    if (above(lo) == risesWithPressure) return 0.0;
    while (hi - lo > 1e-12 * P) {
        const double mid = 0.5 * (lo + hi);
        (above(mid) == risesWithPressure ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

// The checker's homogenization of the bulk within a kelvin of T and the pressure where the liquidus
// passes it, against the point shown: each to half a unit of its last shown digit.
void expectShownPointOfBulk(const inclusion_state::Inclusion& bulk, double Th, double Ph)
{
    const double checkerTh = shown_bulk::CheckerHomogenization(bulk, kLiquidus, Th - 1.0, Th + 1.0);
    EXPECT_NEAR(Th, checkerTh, shown_bulk::halfUnitOfTh(Th));
    EXPECT_NEAR(Ph, liquidusPressure(checkerTh, bulk.x, Ph), numerics::halfUnitOfLastDigit(Ph, kShownPressureDigits));
}

// The isochore window's "hom. cond." of bulks that the microthermometry window gives for Halite-LV to
// SL, SL to L (x 0.100 to 0.106, Th 27 to 78 °C), where it showed Th 0.5 to 1.3e-6 K off.
TEST(LiquidusHomogenizationOffTheFold, IsClosedToTheShownDigits)
{
    struct Case {
        double x, V;
    };
    const Case cases[] = {
        {0.10195619842708982, 18.450696686037233},  // 45.49999996 °C, the states 45.50000056
        {0.10480655354460582, 18.420354340059404},  // 66.20000036, the states 66.20000125
        {0.10201570866859108, 18.432846313079757},  // 45.20000004, the states 45.19999932
        {0.10613793173584468, 18.489107360868399},  // 77.70000036, the states 77.70000090
        {0.10053033208591829, 18.339510658903048},  // 27.79999999, the states 27.80000070
        {0.10417266208913106, 18.354876328903419},  // 59.19999999, the states 59.20000079
        {0.10524036442142914, 18.441082384021289},  // 70.00000038, the states 70.00000111
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const HomogenizationConditions h = HomogenizationStep(c.x, c.V, Volume_Limits(c.x), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        ASSERT_EQ(h.type, HomogenizationType::LiquidusAboveZero);
        expectShownPointOfBulk({c.x, c.V, 0.0}, h.point[HomogenizationSlot::Temperature],
                               h.point[HomogenizationSlot::Pressure]);
    }
}

// The microthermometry window's bulk for Halite-LV to SL, SL to L and its Ph, with and without a
// quartz host.
TEST(LiquidusHomogenizationOffTheFold, MicrothermometryBulkHasItsPointToTheShownDigits)
{
    struct Case {
        double Tm, Th;  // °C
        bool quartz;
    };
    const Case cases[] = {
        {28.8, 45.5, false},
        {20.9, 66.2, false},
        {414.7, 577.0, false},  // the bulk's states 7.6e-6 K from Th
        {350.2, 465.0, true},   // 6e-6 K from Th
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C" << (c.quartz ? ", quartz" : ""));
        ThTm::Observations o{.dissolution = ThTm::DissolutionMode::HaliteLVToSL,
                             .homogenization = ThTm::HomogenizationMode::SLToL,
                             .Tm = c.Tm + kCelsiusZero,
                             .Th = c.Th + kCelsiusZero};
        o.quartz = c.quartz;
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        ASSERT_EQ(out.reach, ThTmReach::Closed);
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = c.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        EXPECT_EQ(shown_bulk::CheckerFault(kLiquidus, out.x, out.V, Vq, o.Th), "");
        expectShownPointOfBulk({out.x, out.V, Vq}, out.ThReached, out.P);
    }
}

}  // namespace
