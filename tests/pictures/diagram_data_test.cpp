#include "resources/pictures/diagram_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/water/water.h"

namespace {

using namespace diagram_data;

// The phase diagram below 0 °C passes through the invariant points of H2O-NaCl: the eutectic at
// -21.2 °C, 23.2 mass % and the peritectic at +0.1 °C, 26.3 mass % (Bodnar 1993; the model gives
// 23.18 % and 26.24 %). 0.1 is the precision to which the diagram states them; a liquidus from the
// wrong equation or a wrong temperature misses them by far more.
TEST(PhaseDiagramBelowZero, RunsItsLiquidiThroughTheEutecticAndThePeritectic)
{
    const LowTemperaturePhaseDiagram d = lowTemperaturePhaseDiagram(10.0);
    struct Anchor {
        const char* name;
        Point plotted, published;
    };
    const Anchor anchors[] = {
        {"eutectic", d.eutectic, {23.2, -21.2}},
        {"ice liquidus end", d.iceLiquidus.back(), {23.2, -21.2}},
        {"hydrohalite liquidus start", d.hydrohaliteLiquidus.front(), {23.2, -21.2}},
        {"peritectic", d.peritectic, {26.3, 0.1}},
        {"hydrohalite liquidus end", d.hydrohaliteLiquidus.back(), {26.3, 0.1}},
        {"halite liquidus start", d.haliteLiquidus.front(), {26.3, 0.1}},
        {"ice liquidus start", d.iceLiquidus.front(), {0.0, 0.0}},
    };
    for (const auto& a : anchors) {
        SCOPED_TRACE(a.name);
        EXPECT_NEAR(a.plotted.x, a.published.x, 0.1);
        EXPECT_NEAR(a.plotted.y, a.published.y, 0.1);
    }
    // The halite liquidus rises from the peritectic to the top of the diagram.
    EXPECT_NEAR(d.haliteLiquidus.back().y, 10.0, 1e-9);
    for (std::size_t k = 1; k < d.haliteLiquidus.size(); ++k)
        EXPECT_GT(d.haliteLiquidus[k].y, d.haliteLiquidus[k - 1].y);
}

// The SLV curve of the P-T diagrams reaches its pressure maximum, 39.014744 MPa near 867.78 K.
TEST(IsochoreDiagrams, DrawTheSlvCurveThroughItsPressureMaximum)
{
    const SlvCurve c = slvCurve();
    EXPECT_NEAR(c.maximum.y, 39.014744, 5e-7);  // seven printed digits
    EXPECT_NEAR(c.maximum.x, 867.78, 0.01);
    for (const auto& p : c.points) EXPECT_LE(p.y, c.maximum.y);
    EXPECT_DOUBLE_EQ(c.points.front().x, 273.25);  // peritectic
    EXPECT_DOUBLE_EQ(c.points.back().x, 1073.85);  // triple point of NaCl
}

struct ExpectedMarks {
    const char* name;
    IsochoreExample (*example)();
    std::vector<std::string> labels;
};

// Each crossing is a state of the inclusion on the SLV curve in which the third phase has just
// vanished: halite at T1 (liquid + vapour remain), liquid at T2 and T3 (vapour + halite remain).
// T4 is where the liquid of the SLV curve has the bulk composition. The isochore meets each of
// them: its pieces start and end there, off the curve above it with liquid + vapour and below it
// with vapour + halite.
TEST(IsochoreDiagrams, MarkTheCrossingsOfTheIsochoreWithTheSlvCurve)
{
    const ExpectedMarks cases[] = {
        {"one crossing", singleCrossingExample, {"T1", "T4"}},
        {"three crossings", multipleCrossingExample, {"T1", "T2", "T3", "T4"}},
    };
    // Fractions of a state within the intersection search's tolerance (1e-5 K) of the crossing.
    constexpr double kFraction = 1e-5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IsochoreExample e = c.example();
        ASSERT_EQ(e.marks.size(), c.labels.size());
        for (std::size_t k = 0; k < e.marks.size(); ++k) {
            const MarkedPoint& m = e.marks[k];
            SCOPED_TRACE(m.label);
            EXPECT_EQ(m.label, c.labels[k]);
            // The search reports the pressure of its last trial, within 1e-5 K of the root: below
            // 1e-5 MPa away at the SLV curve's steepest (0.3 MPa/K).
            EXPECT_NEAR(m.P, SLV_Pressure(m.T), 1e-5);
            if (m.label == "T4") {
                EXPECT_NEAR(SLV_Comp(FluidPhase::Liquid, m.T), e.x, 1e-6);
                continue;
            }
            const IsochorePoint state = SLV_Isochore(m.T, e.V, e.x, 0.0);
            const int vanished = m.label == "T1" ? IsochoreSlot::HaliteFraction : IsochoreSlot::LiquidFraction;
            EXPECT_NEAR(state[vanished], 0.0, kFraction);
        }
        // Heating order: T4 below T3 below T2 below T1.
        for (std::size_t k = 1; k < e.marks.size(); ++k) EXPECT_LT(e.marks[k].T, e.marks[k - 1].T);

        for (std::size_t s = 0; s < e.segments.size(); ++s) {
            const IsochoreSegment& piece = e.segments[s];
            if (s > 0) {
                EXPECT_EQ(piece.points.front().x, e.segments[s - 1].points.back().x);  // continuous in T
                EXPECT_NEAR(piece.points.front().y, e.segments[s - 1].points.back().y, 1e-6);
            }
            for (std::size_t k = 1; k + 1 < piece.points.size(); ++k) {
                const Point& p = piece.points[k];
                const double slv = SLV_Pressure(p.x);
                switch (piece.assemblage) {
                    case Assemblage::HaliteLiquidVapour:
                        EXPECT_EQ(p.y, slv);
                        break;
                    case Assemblage::LiquidVapour:
                        EXPECT_GT(p.y, slv);
                        break;
                    case Assemblage::VapourHalite:
                        EXPECT_LT(p.y, slv);
                        break;
                }
            }
        }
    }
}

// The molar-volume diagram shows what the mixture volume of pure water's liquid computes along the
// isobar: the equation of state while it has a liquid root, Eq. 17 beyond its end (where the
// equation of state finds a volume at all: just past the end of the liquid root it may find none,
// and the mixture then has no volume).
TEST(VolumeCorrectionDiagrams, ShowTheVolumesThatTheModelTakes)
{
    const BoilingIsobar b = boilingIsobar(1.0, 100.0, 400.0);
    EXPECT_NEAR(b.boiling.x, 179.9, 0.1);  // boiling point of water at 1 MPa
    EXPECT_NEAR(b.eq17.front().y, b.boiling.y, 1e-12);
    EXPECT_GT(b.liquidRootEnd, b.boiling.x);
    auto modelVolume = [&](double t) {
        return MixtureMolarVolume(t + kCelsiusZero, b.P, 0.0, FluidPhase::Liquid, Eq17Test::PressureTest);
    };
    for (const auto& p : b.metastable) {
        if (p.x <= b.boiling.x) continue;
        SCOPED_TRACE(testing::Message() << "equation of state at " << p.x << " °C");
        EXPECT_EQ(modelVolume(p.x).equation, DensityEquation::Eq7to16);
        EXPECT_NEAR(modelVolume(p.x).volume, p.y, 1e-9 * p.y);
    }
    int beyond = 0, matched = 0;
    for (const auto& p : b.eq17) {
        if (p.x <= b.liquidRootEnd + 0.01) continue;
        SCOPED_TRACE(testing::Message() << "Eq. 17 at " << p.x << " °C");
        ++beyond;
        const MixtureVolume v = modelVolume(p.x);
        if (v.volume == 0.0) continue;
        ++matched;
        EXPECT_EQ(v.equation, DensityEquation::Eq17);
        EXPECT_NEAR(v.volume, p.y, 1e-9 * p.y);
    }
    EXPECT_GT(matched, beyond * 9 / 10);

    const HighTemperatureLiquid h = highTemperatureLiquid(973.15, 0.3, 1.0, 100.0);
    EXPECT_NEAR(h.eq18.back().x, 39.01474, 1e-12);
    for (const auto& p : h.eq18) {
        SCOPED_TRACE(testing::Message() << "Eq. 18 at " << p.x << " MPa");
        const MixtureVolume v = MixtureMolarVolume(h.T, p.x, h.x, FluidPhase::Liquid, Eq17Test::PressureTest);
        if (p.x < 39.01474) {
            EXPECT_EQ(v.equation, DensityEquation::Eq18);
        }
        EXPECT_NEAR(v.volume, p.y, 1e-6 * p.y);  // at 39.01474 MPa Eq. 18 meets Eq. 7-16
    }
}

}  // namespace
