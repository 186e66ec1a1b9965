// Every window with property columns, pressed at seeded points: where the volume-scaled temperature
// of a shown fluid column (Driesner 2007, Eqs. 7-16, at the column's shown T, P and x) lies at or
// below 0 K, the column shows no molar volume and no density and the warning names Tmod. (Vm); where
// no shown column has a scaled temperature at or below 0 K, the warning names none.
#include "windows/critical_curve/critical_curve_window.h"
#include "windows/halite_liquidus/halite_liquidus_window.h"
#include "windows/halite_vapourus/vapourus_window.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"
#include "windows/molar_volume/volume_window.h"
#include "windows/slv_curve/slv_window.h"

#include "kit/kit.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using window_user::choose;
using window_user::press;
using window_user::type;

// The seed of the draws and the presses per window.
constexpr unsigned kSeed = 9204;
constexpr int kPressesPerWindow = 200;
// A scaled temperature computed from the shown digits is judged only this far from 0 K: the shown
// composition's last digit moves Tv by less.
constexpr double kJudgedDistance = 0.5;  // K

// A shown fluid column: the cells of its composition, molar volume and density.
struct Column {
    const char* x;
    const char* V;
    const char* density;
    const char* equation;  // null where the window shows none
};

// Where the shown T (K) and P (MPa) of the table are: a label, or the typed value.
struct Point {
    double T = 0.0, P = 0.0;
};

bool showsNumber(const kit::Window& window, const char* cell)
{
    return std::isfinite(kit::readNumber(window.text(cell)));
}

struct Tally {
    int columns = 0;          // shown columns judged
    int volumeScaledNone = 0;  // of them with Tv at or below 0 K
};

// Judges the shown columns of a window at the point of its table.
void judgeTable(const kit::Window& window, const Point& point, const std::vector<Column>& columns, Tally& tally)
{
    bool anyNone = false, allAbove = true;
    for (const Column& column : columns) {
        if (!showsNumber(window, column.x)) continue;
        const double x = kit::readNumber(window.text(column.x));
        if (!(x > 0.0 && x < 1.0)) continue;
        const double Tv = Temperature_Modified(point.T, point.P, x);
        const double Th = Temperature_Enthalpy(point.T, point.P, x)[ScaledEnthalpySlot::Temperature];
        ++tally.columns;
        allAbove = allAbove && Tv > kJudgedDistance && Th > kJudgedDistance;
        if (!(Tv < -kJudgedDistance)) continue;
        // A volume from T itself (Eq. 18) needs no scaled temperature.
        if (column.equation && window.text(column.equation) == QStringLiteral("Eq. 18")) continue;
        anyNone = true;
        ++tally.volumeScaledNone;
        SCOPED_TRACE(testing::Message() << "T " << point.T << " K, P " << point.P << " MPa, x " << x << ", Tv " << Tv);
        EXPECT_FALSE(showsNumber(window, column.V)) << column.V << " " << window.text(column.V).toStdString();
        EXPECT_FALSE(showsNumber(window, column.density))
            << column.density << " " << window.text(column.density).toStdString();
    }
    const QString warning = window.text("warning");
    if (anyNone) EXPECT_TRUE(warning.contains(QStringLiteral("Tmod. (Vm)"))) << warning.toStdString();
    if (allAbove) EXPECT_FALSE(warning.contains(QStringLiteral("Tmod."))) << warning.toStdString();
}

double uniform(std::mt19937_64& random, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(random);
}

QString text(double value)
{
    return window_user::exactly(value);
}

// Presses a window's solutions after a calculation and judges each table shown.
void judgeSolutions(kit::Window& window, std::initializer_list<const char*> solutions,
                    const std::vector<Column>& columns, Tally& tally)
{
    for (const char* solution : solutions) {
        choose(window, solution);
        if (!showsNumber(window, "ResultT") || !showsNumber(window, "ResultP")) continue;
        judgeTable(window, {kit::readNumber(window.text("ResultT")), kit::readNumber(window.text("ResultP"))}, columns,
                   tally);
    }
}

TEST(ScaledTemperatureColumns, ShowNoVolumeWhereTheVolumeScaledTemperatureIsAtOrBelowZeroKelvin)
{
    std::mt19937_64 random(kSeed);
    Tally liquidus, volume, others;

    HaliteLiquidusWindow liquidusWindow;  // temperature and pressure, in kelvin
    const std::vector<Column> liquidusColumns{{"ResultX", "ResultV", "ResultD", "DriesnerEq"}};
    for (int i = 0; i < kPressesPerWindow; ++i) {
        type(liquidusWindow, "dataEntry1", text(uniform(random, 1700.0, 2300.0)));
        type(liquidusWindow, "dataEntry2", text(uniform(random, 2000.0, 5000.0)));
        press(liquidusWindow, "Calculate");
        judgeSolutions(liquidusWindow, {"Solution1", "Solution2"}, liquidusColumns, liquidus);
    }

    VolumeWindow volumeWindow;  // kelvin
    const std::vector<Column> volumeColumns{{"ResultXa", "ResultVa", "ResultDa", "ResultDriesa"},
                                            {"ResultXb", "ResultVb", "ResultDb", nullptr}};
    for (int i = 0; i < kPressesPerWindow; ++i) {
        const Point point{uniform(random, 1000.0, 2300.0), uniform(random, 1.0, 5000.0)};
        type(volumeWindow, "dataEntryT", text(point.T));
        type(volumeWindow, "dataEntryP", text(point.P));
        type(volumeWindow, "dataEntryX", text(uniform(random, 0.01, 0.99)));
        press(volumeWindow, "calculate");
        judgeTable(volumeWindow, point, volumeColumns, volume);
    }

    // The windows whose columns follow a curve of the model: no point with Tv at or below 0 K is
    // known there, and the warning must not name one.
    VapourusWindow vapourus;  // temperature and pressure, kelvin
    LiquidVapourWindow liquidVapour;
    choose(liquidVapour, "TPRadioButton");
    SLVWindow slv;  // temperature, kelvin
    const std::vector<Column> vapourusColumns{{"resultX", "ResultV", "ResultD", nullptr}};
    const std::vector<Column> pairColumns{{"Result4a", "Result6a", "Result7a", "ResultDa"},
                                          {"Result4b", "Result6b", "Result7b", "ResultDb"}};
    for (int i = 0; i < kPressesPerWindow; ++i) {
        type(vapourus, "dataEntry1", text(uniform(random, 700.0, 1070.0)));
        type(vapourus, "dataEntry2", text(uniform(random, 1.0, 40.0)));
        press(vapourus, "Calculate");
        judgeSolutions(vapourus, {"RadioButton1", "RadioButton2"}, vapourusColumns, others);

        type(liquidVapour, "dataEntry1", text(uniform(random, 280.0, 1300.0)));
        type(liquidVapour, "dataEntry2", text(uniform(random, 0.1, 100.0)));
        press(liquidVapour, "Calculate");
        judgeSolutions(liquidVapour, {"RadioButton1"}, pairColumns, others);

        type(slv, "dataEntry", text(uniform(random, 274.0, 1073.0)));
        press(slv, "Calculate");
        judgeSolutions(slv, {"solut1", "solut2", "solut3"}, pairColumns, others);
    }

    // The critical curve: the critical fluid of the typed temperature (kelvin); its pressure and
    // composition are the model's own.
    CriticalCurveWindow critical;
    for (int i = 0; i < kPressesPerWindow; ++i) {
        const double T = uniform(random, 650.0, 2273.0);
        type(critical, "dataEntry", text(T));
        press(critical, "Calculate");
        const Point point{T, Critical_Pressure(T)};
        const double x = Critical_Composition(T);
        const double Tv = Temperature_Modified(point.T, point.P, x);
        ++others.columns;
        if (Tv < -kJudgedDistance) {
            ++others.volumeScaledNone;
            EXPECT_EQ(critical.text("Result4"), kit::kNoValue) << T;
            EXPECT_TRUE(critical.text("warning").contains(QStringLiteral("Tmod. (Vm)"))) << T;
        } else if (Tv > kJudgedDistance) {
            EXPECT_FALSE(critical.text("warning").contains(QStringLiteral("Tmod."))) << T;
        }
    }

    // The draws reach the scaled temperatures below 0 K where the windows can show them.
    std::printf("seed %u: liquidus %d/%d, molar volume %d/%d, other windows %d/%d columns with Tv <= 0 K\n", kSeed,
                liquidus.volumeScaledNone, liquidus.columns, volume.volumeScaledNone, volume.columns,
                others.volumeScaledNone, others.columns);
    EXPECT_GE(liquidus.volumeScaledNone, 5);
    EXPECT_GE(volume.volumeScaledNone, 5);
}

}  // namespace
