// A sweep over the liquid-vapour window, run by hand (it takes about a minute), with
//   QT_QPA_PLATFORM=offscreen ./build/tests/ui_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*DISABLED_Sweep*'
// Each point of a grid of temperatures and pressures goes through "T and P"; the vapour shown for
// it is typed back through "T and vapour x", which should list the point's pressure among its dew
// points. The counts are printed.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using window_user::exactly;

TEST_F(LiquidVapourWindowTest, DISABLED_SweepTemperaturePressureBackThroughTheVapour)
{
    std::vector<double> temperatures{273.2};
    for (int k = 0; k < 155; ++k) temperatures.push_back(273.65 + 5.0 * k);
    constexpr int kPressures = 50;
    int points = 0, noVapour = 0, noneListed = 0, refused = 0, farOff = 0;
    double worst = 0.0;
    for (double T : temperatures) {
        const Interval bounds = liquidLimbBounds(T);
        for (int i = 0; i < kPressures; ++i) {
            const double P = bounds.lo + (bounds.hi - bounds.lo) * (i + 0.5) / kPressures;
            calculate("TPRadioButton", Unit::Kelvin, exactly(T), exactly(P));
            choose("RadioButton1");
            const QString vapour = shown("Result4b");
            bool isNumber = false;
            const double x = vapour.toDouble(&isNumber);
            if (!isNumber || !(x > 0.0) || !(x < 1.0)) {
                ++noVapour;
                continue;
            }
            ++points;
            calculate("XTvapRadioButton", Unit::Kelvin, exactly(T), vapour);
            double nearest = INFINITY;
            for (const char* value : {"ResultSol1", "ResultSol2", "ResultSol3"}) {
                bool listed = false;
                const double Pd = shown(value).toDouble(&listed);
                if (listed) nearest = std::min(nearest, std::fabs(Pd - P) / P);
            }
            if (std::isinf(nearest)) {
                ++noneListed;
                if (shown("warning").startsWith("Error")) ++refused;
                std::printf("none: T %.17g P %.17g x %s: %s\n", T, P, qPrintable(vapour), qPrintable(shown("warning")));
            } else if (nearest > 1e-4) {
                ++farOff;
                std::printf("far: T %.17g P %.17g x %s: %.3g\n", T, P, qPrintable(vapour), nearest);
            } else {
                worst = std::max(worst, nearest);
            }
        }
    }
    std::printf("points %d (no vapour composition %d): none listed %d (refused %d), nearest beyond 1e-4 of P %d, "
                "largest relative difference of the others %.3g\n",
                points, noVapour, noneListed, refused, farOff, worst);
}

}  // namespace
