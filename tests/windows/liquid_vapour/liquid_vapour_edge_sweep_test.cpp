// A seeded sweep over the ends of the liquid-vapour window's ranges, run by hand (a few minutes), with
//   QT_QPA_PLATFORM=offscreen ./build/tests/ui_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*DISABLED_SweepTheEndsOfEachRange'
// "T and P" presses spread over each printed pressure range, with its printed ends typed back one
// time in five each; every liquid composition found is typed into "T and liquid x" and "P and
// liquid x", and the coexisting vapour into "T and vapour x". The printed temperatures of liquid and
// vapour compositions and the printed composition ends of a vapour at T are typed back. The counts
// are printed; every one but `presses` should be 0.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr unsigned kSeed = 75;
constexpr int kPresses = 1500;

struct Counts {
    int presses = 0;
    int limitRefused = 0;      // a printed limit typed back and refused
    int noAnswerNoReason = 0;  // "---" under the prompt
    int liquidRefused = 0;     // a liquid composition found, not found again from T or from P
    int dewLeftOut = 0;        // the vapour's dew point at the pressure of its point not listed
};

bool lists(const LiquidVapourWindowTest& w, double value, double relative)
{
    for (const char* row : {"ResultSol1", "ResultSol2", "ResultSol3"}) {
        bool isNumber = false;
        const double listed = w.shown(row).toDouble(&isNumber);
        if (isNumber && std::fabs(listed - value) <= relative * value) return true;
    }
    return false;
}

TEST_F(LiquidVapourWindowTest, DISABLED_SweepTheEndsOfEachRange)
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const QRegularExpression pressureRange(QStringLiteral("cannot exceed (\\S+) MPa .* minimum pressure is (\\S+) MPa"));
    const double kEnds[] = {273.16, 647.126, 1073.85, 2273.15};
    Counts c;
    // The relative difference of a round trip through printed values: 8 digits and the steep
    // slopes near the critical points.
    constexpr double kRoundTrip = 1e-4;
    for (int i = 0; i < kPresses; ++i) {
        const double r = unit(random);
        double T = 273.16 + (2273.15 - 273.16) * unit(random);
        if (r < 0.1) T = kEnds[static_cast<int>(4 * unit(random)) % 4];
        else if (r < 0.25) T = 647.0 + 0.126 * unit(random);  // below the critical point of water
        const QString typedT = window_user::exactly(T);
        limits("TPRadioButton", Unit::Kelvin, typedT, "1");
        const QRegularExpressionMatch m = pressureRange.match(shown("limits"));
        if (!m.hasMatch()) continue;
        const QString upper = m.captured(1), lower = m.captured(2);
        const double s = unit(random);
        const bool printedEnd = s < 0.4;
        const QString P = s < 0.2 ? lower : s < 0.4 ? upper
            : window_user::exactly(lower.toDouble() + (upper.toDouble() - lower.toDouble()) * unit(random));
        ++c.presses;
        calculate("TPRadioButton", Unit::Kelvin, typedT, P);
        if (shown("warning").startsWith("Error: pressure")) {
            if (printedEnd) {
                ++c.limitRefused;
                std::printf("refused: T %s P %s\n", qPrintable(typedT), qPrintable(P));
            }
            continue;
        }
        const QString x = shown("ResultSol1");
        if (x == "---") {
            if (shown("warning").startsWith("Select")) {
                ++c.noAnswerNoReason;
                std::printf("no reason: T %s P %s\n", qPrintable(typedT), qPrintable(P));
            }
            continue;
        }
        choose("RadioButton1");
        const QString vapour = shown("Result4b");
        calculate("XTliqRadioButton", Unit::Kelvin, typedT, x);
        const bool fromT = lists(*this, P.toDouble(), kRoundTrip);
        calculate("PXliqRadioButton", Unit::Kelvin, P, x);
        const bool fromP = lists(*this, T, kRoundTrip);
        if (!fromT || !fromP) {
            ++c.liquidRefused;
            std::printf("liquid: T %s P %s x %s: from T %d from P %d\n", qPrintable(typedT), qPrintable(P),
                        qPrintable(x), fromT, fromP);
        }
        bool isNumber = false;
        const double xv = vapour.toDouble(&isNumber);
        if (!isNumber || !(xv > 0.0 && xv < 1.0)) continue;
        calculate("XTvapRadioButton", Unit::Kelvin, typedT, vapour);
        if (!lists(*this, P.toDouble(), kRoundTrip)) {
            ++c.dewLeftOut;
            std::printf("dew: T %s P %s x %s: %s %s %s\n", qPrintable(typedT), qPrintable(P), qPrintable(vapour),
                        qPrintable(shown("ResultSol1")), qPrintable(shown("ResultSol2")), qPrintable(shown("ResultSol3")));
        }
    }

    // Printed temperatures of a composition, in degrees Celsius, typed back.
    const QRegularExpression liquidT(QStringLiteral("maximum temperature is (\\S+) \u00B0C"));
    const QRegularExpression vapourT(QStringLiteral("minimum temperature is (\\S+) \u00B0C.*maximum temperature = (\\S+) \u00B0C"));
    int temperatures = 0, temperatureRefused = 0;
    for (int i = 0; i < 300; ++i) {
        const QString x = window_user::exactly(std::pow(10.0, -6.0 + 5.5 * unit(random)));
        limits("XTliqRadioButton", Unit::Celsius, "500", x);
        QRegularExpressionMatch m = liquidT.match(shown("limits1"));
        if (m.hasMatch()) {
            ++temperatures;
            calculate("XTliqRadioButton", Unit::Celsius, m.captured(1), x);
            if (!shown("warning").startsWith("Select") || shown("ResultSol1") == "---") {
                ++temperatureRefused;
                std::printf("liquid max T: x %s t %s: %s\n", qPrintable(x), qPrintable(m.captured(1)), qPrintable(shown("warning")));
            }
        }
        const QString xv = window_user::exactly(std::pow(10.0, -9.0 + 5.5 * unit(random)));
        limits("XTvapRadioButton", Unit::Celsius, "500", xv);
        m = vapourT.match(shown("limits1"));
        if (!m.hasMatch()) continue;
        for (const QString& t : {m.captured(1), m.captured(2)}) {
            ++temperatures;
            calculate("XTvapRadioButton", Unit::Celsius, t, xv);
            if (shown("ResultSol1") == "---") {
                ++temperatureRefused;
                std::printf("vapour T: x %s t %s: %s\n", qPrintable(xv), qPrintable(t), qPrintable(shown("warning")));
            }
        }
    }
    std::printf("presses %d: printed limit refused %d, --- without a reason %d, liquid not found again %d, "
                "dew point left out %d; printed temperatures of a composition %d, refused %d\n",
                c.presses, c.limitRefused, c.noAnswerNoReason, c.liquidRefused, c.dewLeftOut, temperatures,
                temperatureRefused);
}

}  // namespace
