// A seeded sweep of the liquid-vapour window's printed limits, run by hand (a few minutes), with
//   QT_QPA_PLATFORM=offscreen ./build/tests/ui_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*DISABLED_SweepThePrintedLimits*'
// "Limits" presses of "T and P", "T and liquid x" and "T and vapour x" at seeded inputs. Each
// temperature and composition that a press prints is typed back, temperatures in degrees Celsius and
// in kelvin, and should be taken; the number a unit of its last digit beyond it, on the side it
// bounds, should be refused. The highest temperature of a vapour should hold its dew points: none a
// few units, a hundredth, a tenth and a kelvin above it. The counts are printed by kind of limit;
// every count but `printed` should be 0.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr unsigned kSeed = 79;
constexpr int kPressesPerMode = 300;

enum class Takes { Below, Above };

// A limit that a press printed: its text, the label pattern that found it, and how it is typed back.
struct Kind {
    const char* name;
    const char* label;
    const char* pattern;  // one number captured
    Takes side;
    bool composition;  // typed as the second input at the typed temperature, else as the temperature
};

struct Counts {
    int printed = 0;
    int refusedAsPrinted = 0;
    int takenAUnitBeyond = 0;
    int answerAbove = 0;  // a dew point listed above a vapour's printed maximum
};

QString beyond(double value, Takes side, int units = 1)
{
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 7);
    return kit::formatNumber(side == Takes::Above ? value - units * unit : value + units * unit);
}

class LimitsSweep : public LiquidVapourWindowTest {
public:
    // The calculation of the mode with a typed temperature (in degrees Celsius, typed in `unit`) or a
    // typed composition: whether it gives an answer.
    bool takes(const char* mode, const QString& T, const QString& second, Unit unit)
    {
        const QString typed = unit == Unit::Celsius ? T : QString::number(T.toDouble() + 273.15, 'g', 15);
        calculate(mode, unit, typed, second);
        if (QString::fromUtf8(mode) == "TPRadioButton") return !shown("warning").startsWith("Error");
        const QString s = shown("ResultSol1");
        return s != "" && s != "---" && !shown("warning").startsWith("Error");
    }
};

TEST_F(LimitsSweep, DISABLED_SweepThePrintedLimits)
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const Kind kTemperaturePressure[] = {
        {"T and P: minimum temperature", "limits1", "minimum temperature is (-?[0-9.e+-]+) \u00B0C", Takes::Above,
         false},
        {"T and P: SLV intersection (high)", "limits1", "SLV curve at (-?[0-9.e+-]+) \u00B0C", Takes::Above, false},
        {"T and P: SLV intersection (low)", "limits1", "\u00B0C and (-?[0-9.e+-]+) \u00B0C\\.", Takes::Below, false},
        {"T and P: maximum temperature", "limits1", "Maximum temperature is (-?[0-9.e+-]+) \u00B0C", Takes::Below,
         false},
    };
    const Kind kLiquid[] = {
        {"T and liquid x: maximum temperature", "limits1", "maximum temperature is (-?[0-9.e+-]+) \u00B0C",
         Takes::Below, false},
        {"T and liquid x: liquidus", "limits1", "liquidus \\((-?[0-9.e+-]+) \u00B0C", Takes::Above, false},
    };
    const Kind kVapour[] = {
        {"T and vapour x: minimum temperature", "limits1", "minimum temperature is (-?[0-9.e+-]+) \u00B0C",
         Takes::Above, false},
        {"T and vapour x: maximum temperature", "limits1", "maximum temperature = (-?[0-9.e+-]+) \u00B0C",
         Takes::Below, false},
        {"T and vapour x: SV window (low)", "limits1", "window between (-?[0-9.e+-]+) and", Takes::Below, false},
        {"T and vapour x: SV window (high)", "limits1", "window between \\S+ and (-?[0-9.e+-]+) \u00B0C",
         Takes::Above, false},
        {"T and vapour x: poorest vapour at T", "limits", "between ([0-9.e+-]+) and 1 ", Takes::Above, true},
    };
    std::map<std::string, Counts> counts;
    const auto check = [&](const char* mode, const Kind& kind, const QString& T, const QString& second) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(kind.pattern)).match(shown(kind.label));
        if (!m.hasMatch()) return;
        const QString printed = m.captured(1);
        const double value = printed.toDouble();
        if (!(value != 0.0) || !std::isfinite(value)) return;
        Counts& c = counts[kind.name];
        ++c.printed;
        const QString out = beyond(value, kind.side);
        if (kind.composition) {
            if (!takes(mode, T, printed, Unit::Celsius)) {
                ++c.refusedAsPrinted;
                std::printf("%s: T %s: %s refused\n", kind.name, qPrintable(T), qPrintable(printed));
            }
            if (takes(mode, T, out, Unit::Celsius)) {
                ++c.takenAUnitBeyond;
                std::printf("%s: T %s: %s taken\n", kind.name, qPrintable(T), qPrintable(out));
            }
            return;
        }
        for (Unit u : {Unit::Celsius, Unit::Kelvin}) {
            const char* unitName = u == Unit::Celsius ? "C" : "K";
            if (!takes(mode, printed, second, u)) {
                ++c.refusedAsPrinted;
                std::printf("%s: %s: %s %s refused: %s\n", kind.name, qPrintable(second), qPrintable(printed), unitName,
                            qPrintable(shown("warning")));
            }
            if (takes(mode, out, second, u)) {
                ++c.takenAUnitBeyond;
                std::printf("%s: %s: %s %s taken\n", kind.name, qPrintable(second), qPrintable(out), unitName);
            }
        }
        if (kind.side == Takes::Below && QString::fromUtf8(kind.name).contains("vapour x: maximum")) {
            bool listed = false;
            for (double above : {2e-4, 1e-3, 0.01, 0.1, 1.0}) {
                const QString t = kit::formatNumber(value + above);
                if (takes(mode, t, second, Unit::Celsius)) listed = true;
            }
            if (takes(mode, beyond(value, kind.side, 2), second, Unit::Celsius)) listed = true;
            if (listed) {
                ++c.answerAbove;
                std::printf("%s: %s: answer above %s\n", kind.name, qPrintable(second), qPrintable(printed));
            }
        }
    };
    for (int i = 0; i < kPressesPerMode; ++i) {
        // Pressures over the decades of the SLV curve and the critical curve, a fifth of them in the
        // band where the boiling curves of water differ most.
        const double P = unit(random) < 0.2 ? 16.0 + 4.0 * unit(random) : std::pow(10.0, -3.5 + 6.0 * unit(random));
        const QString T = kit::formatNumber(1.0 + 1500.0 * unit(random));
        const QString typedP = kit::formatNumber(P);
        for (const Kind& k : kTemperaturePressure) {
            limits("TPRadioButton", Unit::Celsius, T, typedP);
            check("TPRadioButton", k, T, typedP);
        }
    }
    for (int i = 0; i < kPressesPerMode; ++i) {
        const QString x = kit::formatNumber(std::pow(10.0, -6.0 + 6.0 * unit(random)));
        for (const Kind& k : kLiquid) {
            limits("XTliqRadioButton", Unit::Celsius, "500", x);
            check("XTliqRadioButton", k, "500", x);
        }
    }
    for (int i = 0; i < kPressesPerMode; ++i) {
        const double r = unit(random);
        const double x = r < 0.3 ? 0.0069 + (0.122 - 0.0069) * unit(random)
                         : r < 0.5 ? 1.76283139307e-5 + (2.818926860174e-4 - 1.76283139307e-5) * unit(random)
                                   : std::pow(10.0, -12.0 + 11.5 * unit(random));
        const QString typedX = kit::formatNumber(x);
        const QString T = kit::formatNumber(unit(random) < 0.5 ? 801.0 + 700.0 * unit(random) : 1.0 + 800.0 * unit(random));
        for (const Kind& k : kVapour) {
            limits("XTvapRadioButton", Unit::Celsius, T, typedX);
            check("XTvapRadioButton", k, T, typedX);
        }
    }
    for (const auto& [name, c] : counts)
        std::printf("%-40s printed %4d, refused as printed %3d, taken a unit beyond %3d, answer above %3d\n",
                    name.c_str(), c.printed, c.refusedAsPrinted, c.takenAUnitBeyond, c.answerAbove);
}

}  // namespace
