#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

constexpr double kTriplePointT = 1073.85;  // K
constexpr double kTriplePointP = 5e-05;    // MPa
constexpr int kCurves[] = {NaClCurve::Melting, NaClCurve::Boiling, NaClCurve::Sublimation};

// Floating-point error of a closed form with a logarithm and a power: a few units in the last place.
constexpr double kRoundOff = 1e-12;

TEST(PureNaClCurves, AllThreeMeetAtTheTriplePoint)
{
    for (int curve : kCurves) {
        SCOPED_TRACE(testing::Message() << "curve " << curve);
        EXPECT_NEAR(PressureT_pureNaCl(curve, kTriplePointT), kTriplePointP, kRoundOff * kTriplePointP);
        EXPECT_NEAR(TemperatureP_pureNaCl(curve, kTriplePointP), kTriplePointT, kRoundOff * kTriplePointT);
    }
}

TEST(PureNaClCurves, TemperatureAndPressureAreExactInverses)
{
    struct Case { int curve; double P; };  // MPa
    constexpr Case kCases[] = {{NaClCurve::Melting, 0.1},      {NaClCurve::Melting, 100.0},
                               {NaClCurve::Melting, 1000.0},   {NaClCurve::Boiling, 1e-6},
                               {NaClCurve::Boiling, 1e-3},     {NaClCurve::Boiling, 0.1},
                               {NaClCurve::Sublimation, 1e-12}, {NaClCurve::Sublimation, 1e-7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "curve " << c.curve << ", P = " << c.P);
        const double T = TemperatureP_pureNaCl(c.curve, c.P);
        EXPECT_GT(T, 0.0);
        // On the melting line T - 1073.85 cancels digits: about eps T / 0.024726 bar, 1e-12 MPa.
        EXPECT_NEAR(PressureT_pureNaCl(c.curve, T), c.P, kRoundOff * c.P + 1e-11);
    }
}

TEST(PureNaClCurves, HaveTheSlopesOfTheirCorrelations)
{
    // Melting line: 1/0.024726 bar per kelvin, i.e. 0.1/0.024726 MPa/K.
    EXPECT_NEAR(PressureT_pureNaCl(NaClCurve::Melting, 1173.85) - PressureT_pureNaCl(NaClCurve::Melting, 1073.85),
                100.0 * 0.1 / 0.024726, 1e-9);
    // The sublimation curve is steeper in 1/T: below the triple point it lies under the boiling
    // curve, above it over the boiling curve.
    EXPECT_LT(PressureT_pureNaCl(NaClCurve::Sublimation, 900.0), PressureT_pureNaCl(NaClCurve::Boiling, 900.0));
    EXPECT_GT(PressureT_pureNaCl(NaClCurve::Sublimation, 1200.0), PressureT_pureNaCl(NaClCurve::Boiling, 1200.0));
}

// Normal boiling point of NaCl, 1465 °C (CRC Handbook of Chemistry and Physics). The correlation's
// boiling curve is fitted to vapour pressures near the triple point and lands about 14 K below it at
// 1 atm; 20 K still separates it from the sublimation slope, which would give about 1536 K.
TEST(PureNaClCurves, BoilingCurveReachesOneAtmosphereNearTheHandbookBoilingPoint)
{
    EXPECT_NEAR(TemperatureP_pureNaCl(NaClCurve::Boiling, 0.101325), 1738.15, 20.0);
}

TEST(PureNaClCurves, HaveNoValueForNonPositiveInputOrAnotherCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int curve : kCurves) {
        SCOPED_TRACE(testing::Message() << "curve " << curve);
        EXPECT_EQ(PressureT_pureNaCl(curve, 0.0), 0.0);
        EXPECT_EQ(PressureT_pureNaCl(curve, -10.0), 0.0);
        EXPECT_EQ(PressureT_pureNaCl(curve, nan), 0.0);
        EXPECT_EQ(TemperatureP_pureNaCl(curve, 0.0), 0.0);
        EXPECT_EQ(TemperatureP_pureNaCl(curve, -1.0), 0.0);
    }
    for (int curve : {0, 4}) {
        EXPECT_EQ(PressureT_pureNaCl(curve, 1200.0), 0.0);
        EXPECT_EQ(TemperatureP_pureNaCl(curve, 1.0), 0.0);
    }
}

// The triple-point volumes quoted by the pure NaCl window, seven significant digits.
TEST(PureNaClVolume, GivesTheTriplePointVolumes)
{
    EXPECT_NEAR(Volume_pureNaCl(NaClPhase::Liquid, kTriplePointT, kTriplePointP), 37.43407, 5e-6);
    EXPECT_NEAR(Volume_pureNaCl(NaClPhase::Halite, kTriplePointT, kTriplePointP), 30.56613, 5e-6);
}

// Density of halite at 25 °C and 1 bar, 2.165 g/cm3 (CRC Handbook); Driesner (2007) fits halite
// densities to about 0.05 %, so 0.1 % allows the handbook's four digits and the fit.
TEST(PureNaClVolume, HaliteHasItsHandbookDensityAtRoomConditions)
{
    const double V = Volume_pureNaCl(NaClPhase::Halite, 298.15, 0.1);
    EXPECT_NEAR(58.443 / V, 2.165, 0.001 * 2.165);
}

// The correlations evaluated independently from the coefficients of Driesner (2007), Table 3, at
// pressures where their pressure terms weigh: rho = [m0 / (m1 + m2 t + m3 t^2)] /
// (1 - 0.1 ln(1 + 10 P (m4 + m5 t))) with t in °C and P in bar (m5 = 5.5058e-08), V = 58443 / rho,
// and the halite form alike, computed with 40-digit arithmetic (Python mpmath) and printed to 13
// digits: 1e-12 relative covers the printing and rounding, while a changed digit in any
// coefficient moves a value by far more (m5 = 5.508e-08 moves the 1100 °C, 500 MPa liquid by 4e-5).
constexpr double kIndependentEvaluation = 1e-12;

TEST(PureNaClVolume, MatchesItsCorrelationsAtHighPressure)
{
    struct Case { int phase; double T, P, V; };  // K, MPa, cm3/mol
    constexpr Case kCases[] = {{NaClPhase::Halite, 900.0, 200.0, 29.18098269253},
                               {NaClPhase::Halite, 1200.0, 500.0, 30.17529430379},
                               {NaClPhase::Liquid, 1200.0, 200.0, 37.23242395622},
                               {NaClPhase::Liquid, 1500.0, 500.0, 38.06394378924},
                               {NaClPhase::Liquid, 1373.15, 500.0, 36.93546180656}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", T = " << c.T << ", P = " << c.P);
        EXPECT_NEAR(Volume_pureNaCl(c.phase, c.T, c.P), c.V, kIndependentEvaluation * c.V);
    }
}

TEST(PureNaClVolume, RisesWithTemperatureAndFallsWithPressure)
{
    for (int phase : {NaClPhase::Halite, NaClPhase::Liquid}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        EXPECT_GT(Volume_pureNaCl(phase, 1200.0, 10.0), Volume_pureNaCl(phase, 1100.0, 10.0));
        EXPECT_LT(Volume_pureNaCl(phase, 1100.0, 500.0), Volume_pureNaCl(phase, 1100.0, 10.0));
    }
}

TEST(PureNaClVolume, HasNoValueOutsideItsCorrelations)
{
    EXPECT_EQ(Volume_pureNaCl(0, 1100.0, 10.0), 0.0);
    EXPECT_EQ(Volume_pureNaCl(3, 1100.0, 10.0), 0.0);
    EXPECT_EQ(Volume_pureNaCl(NaClPhase::Halite, 0.0, 10.0), 0.0);
    EXPECT_EQ(Volume_pureNaCl(NaClPhase::Liquid, 1100.0, 0.0), 0.0);
    // Liquid at 25 °C: m4 + m5 t < 0, and above about 720 MPa the logarithm has no argument.
    EXPECT_EQ(Volume_pureNaCl(NaClPhase::Liquid, 298.15, 1000.0), 0.0);
    EXPECT_GT(Volume_pureNaCl(NaClPhase::Liquid, 298.15, 100.0), 0.0);
}

TEST(HaliteEnthalpy, IsZeroAtTheTriplePointTemperatureAtEveryPressure)
{
    for (double P : {1e-4, 0.1, 100.0, 1000.0}) EXPECT_EQ(Enthalpy_pureNaCl(kTriplePointT, P), 0.0);
}

// Cp leaves out the temperature dependence of r3 and r4; at 1 bar their terms are below 5e-6 of
// Cp, so Cp equals the temperature derivative of the enthalpy there (a central difference is exact
// for this cubic up to rounding). 1e-5 relative: a wrong factor 2 or 3 moves Cp by 10 % or more.
TEST(HaliteHeatCapacity, IsTheTemperatureDerivativeOfTheEnthalpyAtLowPressure)
{
    for (double T : {298.15, 600.0, 1073.85, 1300.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double h = 0.005;
        const double derivative = (Enthalpy_pureNaCl(T + h, 0.1) - Enthalpy_pureNaCl(T - h, 0.1)) / (2 * h);
        EXPECT_NEAR(Cp_pureNaCl(T, 0.1), derivative, 1e-5 * derivative);
    }
}

TEST(HaliteHeatCapacity, AtTheTriplePointTemperatureKeepsOnlyItsPressureTerms)
{
    // t = 800.7 °C, 1 bar: r0 + r3 + r4 with r3 = -0.010323042..., r4 = 3.9300e-07.
    const double r3 = -0.0017099 - 3.82734e-06 * 800.7 - 8.65455e-09 * 800.7 * 800.7;
    EXPECT_NEAR(Cp_pureNaCl(kTriplePointT, 0.1), 1148.81 + r3, 1e-6);
}

// Heat capacity of halite at 298.15 K, 50.50 J/(mol K) (NIST-JANAF). Driesner's fit reaches it within
// 2 %; 3 % still fails a heat capacity with a wrong factor on its linear or quadratic term.
TEST(HaliteHeatCapacity, IsNearTheTabulatedValueAtRoomTemperature)
{
    const double molar = Cp_pureNaCl(298.15, 0.1) * 58.443 / 1000.0;
    EXPECT_NEAR(molar, 50.50, 0.03 * 50.50);
}

TEST(HaliteHeatCapacityAndEnthalpy, MatchTheirCorrelationsAtHighPressure)
{
    struct Case { double T, P, cp, h; };  // K, MPa, J/(kg K), J/kg
    constexpr Case kCases[] = {{600.0, 300.0, 935.9674996663, -486681.2907252},
                               {1200.0, 500.0, 1172.20074931, 143130.7674358}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", P = " << c.P);
        EXPECT_NEAR(Cp_pureNaCl(c.T, c.P), c.cp, kIndependentEvaluation * c.cp);
        EXPECT_NEAR(Enthalpy_pureNaCl(c.T, c.P), c.h, kIndependentEvaluation * std::fabs(c.h));
    }
}

TEST(HaliteHeatCapacityAndEnthalpy, HaveNoValueForNonPositiveInput)
{
    EXPECT_EQ(Cp_pureNaCl(0.0, 0.1), 0.0);
    EXPECT_EQ(Cp_pureNaCl(500.0, -1.0), 0.0);
    EXPECT_EQ(Enthalpy_pureNaCl(-5.0, 0.1), 0.0);
    EXPECT_EQ(Enthalpy_pureNaCl(500.0, 0.0), 0.0);
}

// Brent tolerance of the volume searches: tol1 = 6e-11 |T| + 5e-13, and the root lies within 2 tol1.
double searchTolerance(double root) { return 2.0 * (6e-11 * std::fabs(root) + 5e-13); }

TEST(PureNaClAtGivenVolume, FindsTheTriplePointOnTheBoilingCurve)
{
    const double V = Volume_pureNaCl(NaClPhase::Liquid, kTriplePointT, kTriplePointP);
    const auto r = TemperatureV_pureNaCl(NaClCurvePhase::BoilingLiquid, V, 1073.85, 2273.15, 1);
    EXPECT_NEAR(r[0], kTriplePointT, searchTolerance(kTriplePointT));
    EXPECT_NEAR(r[1], kTriplePointP, 1e-9 * kTriplePointP);
    EXPECT_GE(r[2], 1.0);
}

TEST(PureNaClAtGivenVolume, FindsEachCurvePointFromItsVolume)
{
    struct Case { int type, curve, phase; double T, lo, hi; };
    constexpr Case kCases[] = {
        {NaClCurvePhase::BoilingLiquid, NaClCurve::Boiling, NaClPhase::Liquid, 1500.0, 1073.85, 2273.15},
        {NaClCurvePhase::SublimationHalite, NaClCurve::Sublimation, NaClPhase::Halite, 700.0, 273.15, 1073.85},
        {NaClCurvePhase::MeltingLiquid, NaClCurve::Melting, NaClPhase::Liquid, 1200.0, 1073.85, 1321.15},
        {NaClCurvePhase::MeltingHalite, NaClCurve::Melting, NaClPhase::Halite, 1200.0, 1073.85, 1321.15}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const double V = Volume_pureNaCl(c.phase, c.T, PressureT_pureNaCl(c.curve, c.T));
        const auto r = TemperatureV_pureNaCl(c.type, V, c.lo, c.hi, 1);
        EXPECT_NEAR(r[0], c.T, 1e-6);  // the volume fixes T to about 1e-12 / (dV/dT)
        EXPECT_EQ(r[1], PressureT_pureNaCl(c.curve, r[0]));
        EXPECT_GE(r[2], 1.0);
    }
}

TEST(PureNaClAtGivenVolume, FindsTemperatureOrPressureInTheOnePhaseFields)
{
    struct Case { int phase; double T, P, Tlo, Thi, Plo, Phi; };
    constexpr Case kCases[] = {{NaClPhase::Halite, 800.0, 50.0, 273.25, 1321.15, 1e-40, 1000.0},
                               {NaClPhase::Halite, 400.0, 0.1, 273.25, 1321.15, 1e-40, 1000.0},
                               {NaClPhase::Liquid, 1400.0, 20.0, 1073.85, 2273.15, 5e-05, 1000.0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", T = " << c.T << ", P = " << c.P);
        const double V = Volume_pureNaCl(c.phase, c.T, c.P);
        const auto t = Temperature_pureNaCl_Field(c.phase, V, c.P, c.Tlo, c.Thi, 1);
        EXPECT_NEAR(t[0], c.T, 1e-6);
        EXPECT_GE(t[1], 1.0);
        const auto p = Pressure_pureNaCl_Field(c.phase, V, c.T, c.Plo, c.Phi, 1);
        EXPECT_NEAR(p[0], c.P, 1e-6 * c.P + 1e-6);  // halite is stiff: 1e-13 in V is 1e-10 MPa
        EXPECT_GE(p[1], 1.0);
    }
}

TEST(PureNaClAtGivenVolume, OutsideTheBracketFailsStrictlyOrEndsOnTheNearerEnd)
{
    // Halite at 10 MPa with the volume of 1400 K, searched on [273.25, 1321.15] K.
    const double V = Volume_pureNaCl(NaClPhase::Halite, 1400.0, 10.0);
    EXPECT_EQ(Temperature_pureNaCl_Field(NaClPhase::Halite, V, 10.0, 273.25, 1321.15, 1),
              (std::array<double, 2>{0.0, 0.0}));
    const auto loose = Temperature_pureNaCl_Field(NaClPhase::Halite, V, 10.0, 273.25, 1321.15, 0);
    EXPECT_NEAR(loose[0], 1321.15, 1e-6);
    EXPECT_EQ(TemperatureV_pureNaCl(NaClCurvePhase::BoilingLiquid, 1.0, 1073.85, 2273.15, 1),
              (std::array<double, 3>{0.0, 0.0, 0.0}));
}

// A type outside 0-3 names no curve: no point, rather than the upper bracket end as a "root".
TEST(PureNaClAtGivenVolume, AnUnknownCurveTypeGivesNoPoint)
{
    for (int type : {-1, 4}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        EXPECT_EQ(TemperatureV_pureNaCl(type, 35.0, 1073.85, 2273.15, 0), (std::array<double, 3>{0.0, 0.0, 0.0}));
    }
}

}  // namespace
