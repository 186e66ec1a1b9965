// The liquid-vapour window's calculation, its solution list and the property table of a chosen
// solution.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "procedures/shown_limit.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The text the window shows for a value.
QString shownAs(double value)
{
    return kit::formatNumber(value);
}

using window_user::exactly;

const QString kSelectSolution = QStringLiteral("Select a solution --->");

// ---- Messages ----

TEST_F(LiquidVapourWindowTest, ANewWindowAsksForParametersAndChangesNothingElse)
{
    type("dataEntry1", "600");
    press("Calculate");
    EXPECT_EQ(shown("warning"), "Error: select parameters");
    for (const char* label : kSolutionLabels) EXPECT_EQ(shown(label), "") << label;
}

// Typed numbers are tested as typed, before a temperature in degrees Celsius becomes kelvin.
const TypedInput kMessages[] = {
    {"TPRadioButton", Unit::Kelvin, "", "7", "Error: put a number for temperature and pressure"},
    {"TPRadioButton", Unit::Celsius, "0", "7", "Error: put a number for temperature and pressure"},
    {"TPRadioButton", Unit::Kelvin, "573.15", "15",
     "Error: pressure at selected temperature is outside the limits of the LV field"},
    {"TPRadioButton", Unit::Kelvin, "573.15", "6", "Error: pressure at selected temperature is outside the limits of the LV field"},
    {"XTliqRadioButton", Unit::Kelvin, "600", "abc", "Error: put a number for temperature and composition"},
    {"TPRadioButton", Unit::Kelvin, "573,15", "7", "Error: put a number for temperature and pressure"},
    {"PXliqRadioButton", Unit::Kelvin, "10", "", "Error: put a number for pressure and composition"},
    {"XTvapRadioButton", Unit::Celsius, "abc", "0.001", "Error: put a number for temperature and composition"},
    {"XTliqRadioButton", Unit::Celsius, "-5", "0.1", "Error: put a number for temperature and composition"},
    {"XTliqRadioButton", Unit::Kelvin, "600", "0.2", "Error: temperature is not in the range of the bubble-point curve"},
    {"XTliqRadioButton", Unit::Kelvin, "2000", "0.2", "Error: temperature is not in the range of the bubble-point curve"},
    {"PXliqRadioButton", Unit::Kelvin, "0", "0.1", "Error: put a number for pressure and composition"},
    {"PXliqRadioButton", Unit::Kelvin, "500", "0.1", "Error: pressure is not in the range of the bubble-point curve"},
    {"PXliqRadioButton", Unit::Kelvin, "0.001", "0.1", "Error: pressure is not in the range of the bubble-point curve"},
    {"XTvapRadioButton", Unit::Kelvin, "600", "1", "Error: put a number for temperature and composition"},
    {"XTvapRadioButton", Unit::Kelvin, "600", "0", "Error: put a number for temperature and composition"},
    {"XTvapRadioButton", Unit::Celsius, "0", "0.001", "Error: put a number for temperature and composition"},
    // A liquid richer than NaCl has no bubble point.
    {"XTliqRadioButton", Unit::Kelvin, "1000", "1.5", "Error: temperature is not in the range of the bubble-point curve"},
    // Below the triple point of water there is no SLV liquid, even one that prints as that of the triple
    // point.
    {"XTliqRadioButton", Unit::Celsius, "0.0099999", "0.098994534",
     "Error: temperature is not in the range of the bubble-point curve"},
    {"PXliqRadioButton", Unit::Kelvin, "200", "1.5", "Error: pressure is not in the range of the bubble-point curve"},
};

// An input error leaves the list as an earlier calculation left it; a range error empties the
// first solution and switches it off; neither lists a solution.
TEST_F(LiquidVapourWindowTest, RefusesInputAndRangeErrorsWithTheModesMessage)
{
    for (const TypedInput& c : kMessages) {
        SCOPED_TRACE(std::string(c.mode) + " \"" + c.first + "\", \"" + c.second + "\"");
        enter(c.mode, c.unit, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        listSolution("ResultSol1", "1");  // as an earlier run left the list
        listSolution("ResultUnit1", "MPa");
        listSolution("ResultSol2", "2");
        window.setOn("RadioButton1", true);
        press("Calculate");
        EXPECT_EQ(shown("warning"), QString::fromUtf8(c.message));
        const bool rangeError = !shown("warning").startsWith("Error: put");
        EXPECT_EQ(isOn("RadioButton1"), !rangeError);
        EXPECT_EQ(shown("ResultSol1"), rangeError ? "" : "1");
        EXPECT_EQ(shown("ResultUnit1"), "MPa");
        EXPECT_EQ(shown("ResultSol2"), "2");  // never "no conversion" after an input error
    }
}

TEST_F(LiquidVapourWindowTest, ReadsATypedCelsiusTemperatureAsKelvin)
{
    calculate("TPRadioButton", Unit::Celsius, "25", "0.003");
    EXPECT_EQ(shown("warning"), kSelectSolution);
    EXPECT_EQ(shown("ResultSol1"), shownAs(LV_LiquidBrancheX(298.15, 0.003)));
}

// Both ends of every range belong to it.
TEST_F(LiquidVapourWindowTest, AcceptsTheEndsOfEachRange)
{
    const double x = 0.2;
    const double Tslv = SLV_TemperatureX(FluidPhase::Liquid, x)[0], Tc = criticalTemperatureOf(x);
    struct Edge {
        const char* mode;
        QString first, second;
    };
    const Edge edges[] = {
        {"TPRadioButton", "647.126", exactly(Critical_Pressure(647.126))},
        {"TPRadioButton", "647.126", exactly(SLV_Pressure(647.126))},
        {"TPRadioButton", "1073.85", exactly(SLV_Pressure(1073.85))},
        {"TPRadioButton", "1073.85", exactly(Critical_Pressure(1073.85))},
        {"TPRadioButton", "573.15", exactly(waterBoilingPressure(573.15))},
        {"XTliqRadioButton", exactly(Tslv), "0.2"},
        {"XTliqRadioButton", exactly(Tc), "0.2"},
        {"PXliqRadioButton", exactly(SLV_Pressure(Tslv)), "0.2"},
        {"PXliqRadioButton", exactly(Critical_Pressure(Tc)), "0.2"},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(std::string(edge.mode) + " " + edge.first.toStdString() + ", " + edge.second.toStdString());
        calculate(edge.mode, Unit::Kelvin, edge.first, edge.second);
        // At the boiling pressure of water the liquid is pure water: no composition to list.
        const bool pureWater = edge.second == exactly(waterBoilingPressure(573.15)) ||
                               edge.second == exactly(Critical_Pressure(647.126));
        EXPECT_TRUE(shown("warning").startsWith(pureWater ? "The liquid is pure water" : "Select"))
            << shown("warning").toStdString();
        EXPECT_NE(shown("ResultSol1"), "");
    }
}

// Beyond the end of the critical curve the printed pressures of a liquid are what solves: each
// printed limit, typed back, and a pressure inside each piece give a bubble temperature; between the
// pieces of a liquid close to pure NaCl and above the last one the pressure is refused.
TEST_F(LiquidVapourWindowTest, PrintsThePiecesOfTheBubblePointCurveBeyondTheCriticalCurve)
{
    const QRegularExpression pieces(
        QStringLiteral("between the limits (\\S+) and (\\S+) MPa or (\\S+) and (\\S+) MPa$"));
    limits("PXliqRadioButton", Unit::Kelvin, "10", "0.9999999");
    const QRegularExpressionMatch match = pieces.match(shown("limits"));
    ASSERT_TRUE(match.hasMatch()) << shown("limits").toStdString();
    std::vector<double> P;
    for (int i = 1; i <= 4; ++i) P.push_back(kit::readNumber(match.captured(i)));
    struct Row {
        QString P;
        bool solves;
    };
    const Row rows[] = {{match.captured(1), true}, {kit::formatNumber(0.5 * (P[0] + P[1])), true}, {match.captured(2), true},
                        {kit::formatNumber(0.5 * (P[1] + P[2])), false},  {match.captured(3), true}, {kit::formatNumber(0.5 * (P[2] + P[3])), true},
                        {match.captured(4), true}, {kit::formatNumber(1.001 * P[3]), false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.P.toStdString() + " MPa");
        calculate("PXliqRadioButton", Unit::Kelvin, r.P, "0.9999999");
        if (!r.solves) {
            EXPECT_EQ(shown("warning"), "Error: pressure is not in the range of the bubble-point curve");
            continue;
        }
        EXPECT_TRUE(shown("warning").startsWith("Select")) << shown("warning").toStdString();
        const double T = kit::readNumber(shown("ResultSol1"));
        ASSERT_GT(T, 0.0) << shown("ResultSol1").toStdString();
        EXPECT_NEAR(LV_LiquidBrancheX(T, kit::readNumber(r.P)), 0.9999999, 1e-7);
    }
}

// A limit that the limits texts print, typed back as printed, is accepted and gives the point at
// that limit: the pressures of the liquid limb at a temperature (at 1073.85 K the printed minimum,
// 5e-5 MPa, lies 1.9e-13 MPa below the SLV pressure; a printed critical pressure may lie above the
// critical point, where neither limb has a composition), the temperatures (in degrees Celsius) and
// pressures of the bubble points of a composition, from its SLV point to its critical point, and
// the compositions of a vapour with the pressures of their dew points (the SLV temperatures of a
// vapour are searched to 5e-4 K, so that a vapour on the SLV curve at T may seem to lie inside the
// SV-temperature window).
TEST_F(LiquidVapourWindowTest, AcceptsEachLimitAsTheLimitsTextPrintsIt)
{
    const QRegularExpression printed(QStringLiteral("cannot exceed (\\S+) MPa .* minimum pressure is (\\S+) MPa"));
    for (const char* T : {"500", "600", "800", "1073.85", "1200", "2000"}) {
        SCOPED_TRACE(std::string(T) + " K");
        limits("TPRadioButton", Unit::Kelvin, T, "1");
        const QRegularExpressionMatch match = printed.match(shown("limits"));
        ASSERT_TRUE(match.hasMatch()) << shown("limits").toStdString();
        for (const QString& P : {match.captured(2), match.captured(1)}) {
            SCOPED_TRACE(P.toStdString() + " MPa");
            calculate("TPRadioButton", Unit::Kelvin, T, P);
            EXPECT_EQ(shown("warning"), kSelectSolution);
            EXPECT_NE(shown("ResultSol1"), "---");
            // At the boiling pressure of liquid NaCl the vapour limb gives more than 1, and above about
            // 1760 K no composition at all.
            if (std::stod(T) > 1073.85) continue;
            choose("RadioButton1");  // both phases exist at the limit
            EXPECT_EQ(shown("warning"), kSelectSolution);
            EXPECT_NE(shown("Result4b"), "---");
        }
    }
    calculate("TPRadioButton", Unit::Kelvin, "1073.85", "5e-5");
    EXPECT_EQ(shown("ResultSol1"), "1");  // liquid NaCl at its triple point

    // The temperatures of a liquid composition, printed in degrees Celsius, and its pressures.
    const QRegularExpression temperatures(
        QStringLiteral("maximum temperature is (\\S+) \u00B0C\\. Minimum temperature is defined by the liquidus "
                       "\\((\\S+) \u00B0C at SLV\\)"));
    const QRegularExpression pressures(QStringLiteral("between the limits (\\S+) and (\\S+) MPa"));
    for (const char* x : {"0.12", "0.2", "0.3"}) {
        SCOPED_TRACE(std::string("x ") + x);
        limits("XTliqRadioButton", Unit::Celsius, "500", x);
        QRegularExpressionMatch match = temperatures.match(shown("limits1"));
        ASSERT_TRUE(match.hasMatch()) << shown("limits1").toStdString();
        for (const QString& t : {match.captured(2), match.captured(1)}) {
            SCOPED_TRACE(t.toStdString() + " \u00B0C");
            calculate("XTliqRadioButton", Unit::Celsius, t, x);
            EXPECT_TRUE(shown("warning").startsWith("Select")) << shown("warning").toStdString();
            EXPECT_NE(shown("ResultSol1"), "---") << shown("ResultSol1").toStdString();
        }
        limits("PXliqRadioButton", Unit::Kelvin, "10", x);
        match = pressures.match(shown("limits"));
        ASSERT_TRUE(match.hasMatch()) << shown("limits").toStdString();
        for (const QString& P : {match.captured(1), match.captured(2)}) {
            SCOPED_TRACE(P.toStdString() + " MPa");
            calculate("PXliqRadioButton", Unit::Kelvin, P, x);
            EXPECT_TRUE(shown("warning").startsWith("Select")) << shown("warning").toStdString();
            EXPECT_NE(shown("ResultSol1"), "---") << shown("ResultSol1").toStdString();
        }
    }
    // The compositions of a vapour at a temperature (in degrees Celsius): from the SLV vapour, or a
    // poorer one where the limb turns, to the critical point, below the critical point of water from
    // pure water to the richest vapour; each has a dew point.
    const QRegularExpression vapour(QStringLiteral(
        "between (\\S+) and (\\S+) , corresponding to pressure limits (\\S+) to (\\S+) MPa"));
    for (const char* t : {"5.5", "200.5", "326.85", "365.5", "376.85", "500", "576.85", "626.85", "726.85", "776.85"}) {
        SCOPED_TRACE(std::string(t) + " \u00B0C");
        limits("XTvapRadioButton", Unit::Celsius, t, "0.001");
        const QRegularExpressionMatch match = vapour.match(shown("limits"));
        ASSERT_TRUE(match.hasMatch()) << shown("limits").toStdString();
        std::vector<QString> ends{match.captured(2)};
        if (match.captured(1) != "0") ends.push_back(match.captured(1));
        for (const QString& end : ends) {
            SCOPED_TRACE("x " + end.toStdString());
            calculate("XTvapRadioButton", Unit::Celsius, t, end);
            EXPECT_EQ(shown("warning"), kSelectSolution);
            ASSERT_NE(shown("ResultSol1"), "---");
            choose("RadioButton1");
            EXPECT_EQ(shown("warning"), kSelectSolution);
            EXPECT_NE(shown("Result4a"), "---");
        }
    }

    // Beyond the printed digits a pressure is outside the range.
    calculate("TPRadioButton", Unit::Kelvin, "1073.85", "4.9999999e-5");
    EXPECT_EQ(shown("warning"), "Error: pressure at selected temperature is outside the limits of the LV field");
}

// Beyond the NaCl end of the surface the limbs give mole fractions above 1, which are no
// composition: a solution above 1 is listed as none, and a column of the table shows "---" in every
// cell computed from its composition (its density equation is still named).
TEST_F(LiquidVapourWindowTest, ShowsNoValueForAMoleFractionAboveOne)
{
    // 2273.15 K, 100 MPa: the liquid limb gives 1.0535299; the message says there is no composition.
    calculate("TPRadioButton", Unit::Kelvin, "2273.15", "100");
    EXPECT_EQ(shown("warning"), "Error: the model gives no liquid composition here");
    EXPECT_EQ(shown("ResultSol1"), "---");

    struct Case {
        const char* what;
        const char* mode;
        const char *T, *second;
        const char *liquidX, *liquidW;
    };
    const Case cases[] = {
        // Liquid NaCl boiling at 1200 K: the vapour limb gives 1.1979796.
        {"x 1 at 1200 K", "XTliqRadioButton", "1200", "1", "1", "100"},
        // The liquid 0.99999945 at 1200 K and 0.0005 MPa: the vapour limb gives 1.0010244.
        {"0.0005 MPa at 1200 K", "TPRadioButton", "1200", "0.0005", "0.99999945", "99.999983"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calculate(c.mode, Unit::Kelvin, c.T, c.second);
        ASSERT_NE(shown("ResultSol1"), "---");
        choose("RadioButton1");
        EXPECT_EQ(shown("Result4a"), c.liquidX);
        EXPECT_EQ(shown("Result5a"), c.liquidW);
        EXPECT_NE(shown("Result6a"), "");
        for (const char* cell : {"Result4b", "Result5b", "ResultTVb", "Result6b", "Result7b", "ResultTHb", "Result8b",
                                 "Result9b", "Result10b", "Result11b"})
            EXPECT_EQ(shown(cell), "---") << cell;
        EXPECT_EQ(shown("ResultDb"), "Eq. 7-16");
    }

    // Beyond its end at 2273.15 K the critical curve gives 1.2157798 at 3000 K: the range texts of
    // that temperature give none of its values.
    limits("TPRadioButton", Unit::Kelvin, "3000", "22");
    EXPECT_EQ(shown("limits"), "At selected T: temperature exceeds limits of model");
    limits("XTliqRadioButton", Unit::Kelvin, "3000", "0.5");
    EXPECT_EQ(shown("limits"), "At selected T: temperature exceeds limits of model");
}

// A new calculation switches the solutions off but leaves the table of the earlier choice; a
// point without a liquid composition lists "---" with the reason, and that solution has no table.
TEST_F(LiquidVapourWindowTest, ListsNoSolutionWhereTheSearchFindsNone)
{
    calculate("XTliqRadioButton", Unit::Kelvin, "573.15", "0.10304996");
    choose("RadioButton1");
    press("Calculate");
    EXPECT_FALSE(isOn("RadioButton1"));
    expectTableFilled();

    calculate("TPRadioButton", Unit::Kelvin, "2273.15", "100");  // the limb gives no composition there
    EXPECT_EQ(shown("warning"), "Error: the model gives no liquid composition here");
    EXPECT_EQ(shown("ResultSol1"), "---");
    EXPECT_EQ(shown("ResultUnit1"), "");
    choose("RadioButton1");
    expectTableEmpty();
}

// ---- Round trips ----

// A bubble point found from T and P is found again from T and x and from P and x, and the vapour
// coexisting there has its dew point at the same pressure.
TEST_F(LiquidVapourWindowTest, FindsTheSamePointInEveryMode)
{
    calculate("TPRadioButton", Unit::Kelvin, "573.15", "7");
    EXPECT_EQ(shown("ResultSol1"), "0.10304996");
    EXPECT_EQ(shown("ResultUnit1"), "x(NaCl) liquid");
    EXPECT_EQ(shown("warning"), kSelectSolution);
    EXPECT_EQ(shown("ResultSol2"), "---");
    EXPECT_EQ(shown("ResultSol3"), "---");
    expectEmpty({"ResultUnit2", "ResultUnit3"});

    calculate("XTliqRadioButton", Unit::Celsius, "300", "0.10304996");
    EXPECT_NEAR(number("ResultSol1"), 7.0, 1e-6);  // the composition's eighth digit
    EXPECT_EQ(shown("ResultUnit1"), "MPa");

    calculate("PXliqRadioButton", Unit::Celsius, "7", "0.10304996");  // in kelvin whatever the unit
    EXPECT_NEAR(number("ResultSol1"), 573.15, 1e-5);
    EXPECT_EQ(shown("ResultUnit1"), "K");
    EXPECT_EQ(shown("warning"), "Select solution 1 --->");

    calculate("XTvapRadioButton", Unit::Kelvin, "573.15", shownAs(LV_VapourBrancheX(573.15, 7.0)));
    EXPECT_EQ(shown("warning"), kSelectSolution);
    EXPECT_NEAR(number("ResultSol1"), 7.0, 1e-5);
    EXPECT_EQ(shown("ResultUnit1"), "MPa");
    EXPECT_GT(number("ResultSol2"), 7.0);  // the second dew point of a dilute vapour
}

// Points of "T and P" taken back through the other modes as the window shows them: the vapour
// through "T and vapour x" lists the point's pressure among its dew points (beside the turn of the
// richest vapour below the critical point of water, and near 0 \u00B0C, where the tabulated ends of
// the dew-point isopleths do not reach), the liquid through "T and x liquid" gives the pressure and
// through "P and x liquid" the temperature. The range of a liquid's bubble temperatures starts at
// the peritectic point (273.25 K): below it the two liquid modes have no answer.
TEST_F(LiquidVapourWindowTest, TakesEachPointBackThroughEveryMode)
{
    struct Point {
        const char *T, *P;
    };
    const Point points[] = {
        {"473.65", "1.352327"}, {"638.65", "19.301181"}, {"638.65", "19.165372"}, {"638.65", "19.404005"},
        {"278.65", "0.00056"},  {"278.65", "0.00085"},   {"273.65", "0.0005"},    {"273.2", "0.00055"},
        {"573.15", "7"},        {"700", "30"},           {"1100", "50"},
    };
    const auto listsNear = [this](double P) {
        for (const char* value : {"ResultSol1", "ResultSol2", "ResultSol3"}) {
            bool isNumber = false;
            const double listed = shown(value).toDouble(&isNumber);
            if (isNumber && std::fabs(listed - P) <= 1e-5 * P) return true;
        }
        return false;
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(p.T) + " K, " + p.P + " MPa");
        const double T = std::stod(p.T), P = std::stod(p.P);
        calculate("TPRadioButton", Unit::Kelvin, p.T, p.P);
        const QString liquid = shown("ResultSol1");
        choose("RadioButton1");
        const QString vapour = shown("Result4b");

        calculate("XTvapRadioButton", Unit::Kelvin, p.T, vapour);
        EXPECT_EQ(shown("warning"), kSelectSolution) << "x " << vapour.toStdString();
        EXPECT_TRUE(listsNear(P)) << "x " << vapour.toStdString() << ": " << shown("ResultSol1").toStdString() << ", "
                                  << shown("ResultSol2").toStdString() << ", " << shown("ResultSol3").toStdString();

        if (T < 273.25) continue;
        calculate("XTliqRadioButton", Unit::Kelvin, p.T, liquid);
        EXPECT_NEAR(number("ResultSol1"), P, 1e-5 * P) << "x " << liquid.toStdString();
        calculate("PXliqRadioButton", Unit::Kelvin, p.P, liquid);
        EXPECT_NEAR(number("ResultSol1"), T, 1e-3) << "x " << liquid.toStdString();
    }
}

// A liquid poorer than the SLV liquid at the peritectic point has its lowest bubble pressure at the
// peritectic temperature: the printed limit solves, at a bubble temperature whose liquid, a unit of
// its last digit either side, brackets x at the printed pressure (the printed limit of 8.3375817e-5
// lay 188 units of its last digit below that pressure, where 273.25 K holds a liquid of 8.46e-5); a
// lower pressure is refused with the range message.
TEST_F(LiquidVapourWindowTest, GivesTheLowestBubblePressureOfADiluteLiquidAsItsLimit)
{
    const QRegularExpression pressures(QStringLiteral("between the limits (\\S+) and (\\S+) MPa"));
    for (const char* x : {"0.001", "0.01", "0.076", "8.3375817e-5", "0.098974066"}) {
        SCOPED_TRACE(std::string("x ") + x);
        limits("PXliqRadioButton", Unit::Kelvin, "1", x);
        const QRegularExpressionMatch match = pressures.match(shown("limits"));
        ASSERT_TRUE(match.hasMatch()) << shown("limits").toStdString();
        calculate("PXliqRadioButton", Unit::Kelvin, match.captured(1), x);
        EXPECT_EQ(shown("warning"), "Select solution 1 --->");
        EXPECT_NEAR(number("ResultSol1"), 273.25, 1e-4);
        const double T = number("ResultSol1"), P = match.captured(1).toDouble();
        const double below = LV_LiquidBrancheX(nextShown(T, SolvingSide::Below), P);
        const double above = LV_LiquidBrancheX(nextShown(T, SolvingSide::Above), P);
        EXPECT_LE(std::min(below, above), std::stod(x));
        EXPECT_GE(std::max(below, above), std::stod(x));
        calculate("PXliqRadioButton", Unit::Kelvin, shownAs(0.999 * match.captured(1).toDouble()), x);
        EXPECT_EQ(shown("warning"), "Error: pressure is not in the range of the bubble-point curve");
    }
}

// The answers of the inverse modes closed to the digits they show: the composition of the limb at
// the listed value and at one unit of its last digit either side brackets the typed composition
// (the limb searches stop within 6e-7 of a root or 5e-9 MPa, up to some hundred units of the
// eighth digit away). Each composition is the one "T and P" shows at the temperature and the
// pressure of the row, typed back: its pressure, or temperature, is listed again.
struct InverseCase {
    const char* mode;
    const char *T, *P;     // K, MPa: the point of "T and P"
    const char* x;         // the composition that "T and P" shows there
    const char* listed;    // what the inverse mode lists
};
const InverseCase kInverseCases[] = {
    // The model's search lists 0.00055359183, 263 units off, where the vapour is 8.935834e-25.
    {"XTvapRadioButton", "273.16", "0.0005535892", "8.9355662e-25", "0.0005535892"},
    // 6.1659809e-5, 241 units off, where the vapour is 0.9600284737.
    {"XTvapRadioButton", "1082.204678", "6.166005e-5", "0.96002472", "6.166005e-5"},
    // 97.722605, 15 units off; the bubble temperature 891.50536 K, 13 units off.
    {"XTliqRadioButton", "891.505226", "97.72259", "0.082832554", "97.72259"},
    {"PXliqRadioButton", "891.505226", "97.72259", "0.082832554", "891.50523"},
};

TEST_F(LiquidVapourWindowTest, ListsEachInverseAnswerAsTheRootToItsShownDigits)
{
    for (const InverseCase& c : kInverseCases) {
        SCOPED_TRACE(std::string(c.mode) + " at " + c.T + " K, " + c.P + " MPa, x " + c.x);
        const bool vapour = std::string(c.mode) == "XTvapRadioButton";
        calculate("TPRadioButton", Unit::Kelvin, c.T, c.P);
        choose("RadioButton1");
        ASSERT_EQ(shown(vapour ? "Result4b" : "Result4a"), c.x);

        const bool byPressure = std::string(c.mode) == "PXliqRadioButton";
        calculate(c.mode, Unit::Kelvin, byPressure ? c.P : c.T, c.x);
        const double T = kit::readNumber(QString::fromUtf8(c.T)), P = kit::readNumber(QString::fromUtf8(c.P));
        const double x = kit::readNumber(QString::fromUtf8(c.x));
        const auto composition = [&](double listed) {
            if (byPressure) return LV_LiquidBrancheX(listed, P);
            return vapour ? LV_VapourBrancheX(T, listed) : LV_LiquidBrancheX(T, listed);
        };
        bool listsThePoint = false;
        for (const char* value : {"ResultSol1", "ResultSol2", "ResultSol3"}) {
            const double S = kit::readNumber(shown(value));
            if (!(S > 0.0)) continue;
            SCOPED_TRACE(std::string(value) + " " + shown(value).toStdString());
            listsThePoint = listsThePoint || shown(value) == c.listed;
            const double below = composition(nextShown(S, SolvingSide::Below));
            const double above = composition(nextShown(S, SolvingSide::Above));
            EXPECT_LE(std::min(below, above), x);
            EXPECT_GE(std::max(below, above), x);
        }
        EXPECT_TRUE(listsThePoint);
    }
}

// Compositions typed as such, each answer closed to the root of its own side: near a turn of the
// vapour limb the search stops between the turn and its root, the root on the other side of the
// turn as near (at 0.13009783 °C the vapour 1.0199499e-24 lists its two dew points beside the turn at
// 0.00058101462 MPa, where the search gave 0.00058100927 and 0.00058101997, 69 units of the last
// digit from their roots); an end of the liquid limb that x stands for is listed as that end, the SLV
// pressure below the peritectic point, where the limb's own root of x lies outside the liquid's
// bubble-point range (0.00046400799 MPa).
TEST_F(LiquidVapourWindowTest, ListsEachAnswerOfATypedCompositionAsTheRootOfItsOwnSide)
{
    struct Typed {
        const char* mode;
        const char* T;  // °C
        const char* x;
        std::vector<const char*> listed;
    };
    const Typed rows[] = {
        {"XTvapRadioButton", "0.13009783", "1.0199499e-24", {"0.00058100996", "0.00058101928"}},
        {"XTliqRadioButton", "0.055042066", "0.098995069", {"0.00046400798"}},
    };
    for (const Typed& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " at " + row.T + " \u00B0C, x " + row.x);
        calculate(row.mode, Unit::Celsius, row.T, row.x);
        for (std::size_t i = 0; i < row.listed.size(); ++i)
            EXPECT_EQ(shown(kSolutionLabels[i]), row.listed[i]);
        const bool vapour = std::string(row.mode) == "XTvapRadioButton";
        if (!vapour) continue;
        const double T = decimalKelvin(std::stod(row.T)), x = std::stod(row.x);
        for (const char* P : row.listed) {
            const double S = std::stod(P);
            const double below = LV_VapourBrancheX(T, nextShown(S, SolvingSide::Below));
            const double above = LV_VapourBrancheX(T, nextShown(S, SolvingSide::Above));
            EXPECT_LE(std::min(below, above), x) << P;
            EXPECT_GE(std::max(below, above), x) << P;
        }
    }
}

// ---- Dew points ----

struct DewRow {
    double T, x;
    int region;
    const char* warning;
};
const DewRow kDewRows[] = {
    {660.0, 1e-30, DewRegion::NoRegion, "Error: select new values for parameters within limits"},
    {670.0, 1.8e-5, DewRegion::SvTemperatureWindow, "Error: selected temperature is within SV-window"},
    {1090.0, 5e-5, 1, "Select a solution --->"},
    {1564.0, 0.0063095734448, 1, "Select a solution --->"},  // the second search fails
    // Poorer than the vapour of the limb's turn: no dew point, though the region brackets two.
    {1100.0, 3.757e-5, 1, "Error: select new values for parameters within limits"},
    {1090.0, 0.2, 2, "Select a solution --->"},
    {1100.0, 0.3325705, 2, "Select a solution --->"},  // the end of the critical curve, as above it
    {1100.0, 0.34, 2, "Select a solution --->"},
    {670.0, 0.000329, 3, "Select a solution --->"},
    {1050.0, 2e-5, 4, "Select a solution --->"},
    {650.0, 2e-5, 5, "Select a solution --->"},
    {650.0, 0.0002, 6, "Select a solution --->"},
    {650.0, 0.0003, 7, "Select a solution --->"},
    {420.0, 1e-10, 8, "Select a solution --->"},
    {274.0, 1.6e-25, 8, "Select a solution --->"},  // the region's second search fails; the limb holds it
    {300.0, 1e-30, 9, "Select a solution --->"},
};

// The list shows the dew pressures of a region and of the limb in the order of pressure, each closed
// to the digits it shows; a missing one shows "---", but the second of regions 1 and 8, whose
// intervals always bracket one, shows "no conversion" beside a first one.
TEST_F(LiquidVapourWindowTest, ListsTheDewPressuresOfEachRegion)
{
    const auto standsFor = [](double typed, double composition) { return kit::printsAs(typed, composition); };
    const auto printed = [](double P) { return kit::readNumber(kit::formatNumber(P)); };
    for (const DewRow& row : kDewRows) {
        SCOPED_TRACE(testing::Message() << "T = " << row.T << " K, x = " << row.x);
        const DewSolutions dew = closedDewPoints(row.T, row.x, dewPointsOnLimb(row.T, row.x, standsFor, printed));
        ASSERT_EQ(dew.region, row.region);
        for (int press = 0; press < 2; ++press) {  // the same input twice gives the same list
            calculate("XTvapRadioButton", Unit::Kelvin, exactly(row.T), exactly(row.x));
            EXPECT_EQ(shown("warning"), QString::fromUtf8(row.warning));
            for (std::size_t i = 0; i < 3; ++i) {
                const char* value = kSolutionLabels[i];
                const char* unit = kSolutionLabels[i + 3];
                if (dew.pressures[i] > 0.0) {
                    EXPECT_EQ(shown(value), shownAs(dew.pressures[i])) << value;
                    EXPECT_EQ(shown(unit), "MPa") << unit;
                } else {
                    const bool noConversion = i == 1 && dew.found() && dew.secondNotConverged();
                    EXPECT_EQ(shown(value), noConversion ? "no conversion" : "---") << value;
                    EXPECT_EQ(shown(unit), "") << unit;
                }
            }
            for (const char* radio : kSolutionRadios) EXPECT_FALSE(isOn(radio)) << radio;
        }
    }
}

// ---- The property table ----

// The cells agree with each other and with the point: density M / V, molar enthalpy and heat
// capacity the specific ones times M, the volume-scaled temperature of each phase.
TEST_F(LiquidVapourWindowTest, ShowsTheCoexistingLiquidAndVapourOfTheChosenSolution)
{
    calculate("TPRadioButton", Unit::Celsius, "300", "7");
    choose("RadioButton1");
    EXPECT_EQ(shown("ResultT"), "300");
    EXPECT_EQ(shown("ResultP"), "7");
    EXPECT_EQ(shown("Result4a"), "0.10304996");
    const double xL = 0.10304996, xV = LV_VapourBrancheX(573.15, 7.0);
    EXPECT_EQ(shown("Result4b"), shownAs(xV));
    struct Column {
        const char* suffix;
        double x;
    };
    for (const Column& column : {Column{"a", xL}, Column{"b", xV}}) {
        SCOPED_TRACE(column.suffix);
        const auto cell = [&](const char* row) { return number((QString::fromLatin1(row) + column.suffix).toLatin1()); };
        const double M = 58.443 * column.x + 18.015 * (1.0 - column.x);
        EXPECT_NEAR(cell("Result5"), 100.0 * 58.443 * column.x / M, 1e-7 * cell("Result5"));
        EXPECT_NEAR(cell("ResultTV"), Temperature_Modified(573.15, 7.0, column.x) - 273.15, 1e-5);
        EXPECT_NEAR(cell("Result7"), M / cell("Result6"), 1e-7 * cell("Result7"));
        EXPECT_NEAR(cell("Result8"), cell("Result9") * M, 1e-7 * cell("Result8"));
        EXPECT_NEAR(cell("Result10"), cell("Result11") * M, 1e-7 * cell("Result10"));
    }
    EXPECT_EQ(shown("ResultDa"), "Eq. 7-16");
    EXPECT_EQ(shown("ResultDb"), "Eq. 7-16");

    choose("RadioButton2");  // "---": no point, an empty table
    expectTableEmpty();
}

struct EquationCase {
    const char* T;  // K
    const char* P;  // MPa
    const char* x;  // of the liquid
    const char* equation;
};
// Eq. 17 needs P < 1.5 MPa (and a water volume above the critical one), Eq. 18 T > 873.15 K and
// P < 39.01474 MPa; the vapour is never corrected.
const EquationCase kEquations[] = {
    {"700", "1.5", "0.01", "Eq. 7-16"},    {"700", "1.4999", "0.01", "Eq. 17"},
    {"873.15", "30", "0.3", "Eq. 7-16"},   {"873.16", "30", "0.3", "Eq. 18"},
    {"900", "39.01474", "0.3", "Eq. 7-16"}, {"900", "39.0147", "0.3", "Eq. 18"},
};

TEST_F(LiquidVapourWindowTest, NamesTheDensityEquationAtItsStrictBounds)
{
    for (const EquationCase& c : kEquations) {
        SCOPED_TRACE(std::string(c.T) + " K, " + c.P + " MPa");
        choose("TPRadioButton");
        type("dataEntry1", c.T);
        type("dataEntry2", c.P);
        listSolution("ResultSol1", c.x);
        choose("RadioButton1");
        EXPECT_EQ(shown("ResultDa"), QString::fromUtf8(c.equation));
        EXPECT_EQ(shown("ResultDb"), "Eq. 7-16");
        EXPECT_NE(shown("Result6a"), "");
    }
}

TEST_F(LiquidVapourWindowTest, ShowsDewSolutionsTwoAndThreeFromTheirListedPressures)
{
    calculate("XTvapRadioButton", Unit::Celsius, "376.85", "0.0002");  // 650 K, region 6
    ASSERT_NE(shown("ResultSol3"), "---");
    choose("RadioButton3");
    EXPECT_EQ(shown("ResultT"), "376.85");
    EXPECT_EQ(shown("ResultP"), shown("ResultSol3"));
    EXPECT_EQ(shown("Result4b"), "0.0002");
    EXPECT_EQ(shown("Result4a"), shownAs(LV_LiquidBrancheX(650.0, kit::readNumber(shown("ResultSol3")))));
    expectTableFilled();
    choose("RadioButton2");
    EXPECT_EQ(shown("ResultP"), shown("ResultSol2"));
    choose("Kelvin");  // a unit change empties the list and the table
    expectTableEmpty();
    for (const char* label : kSolutionLabels) EXPECT_EQ(shown(label), "") << label;
}

// Where a phase has no value the cells say so: solution 1 leaves a liquid without a volume empty,
// solutions 2 and 3 show "---"; a scaled temperature below 0 K shows "---" in either column; a
// phase without an enthalpy shows "---" in its four enthalpy and heat-capacity cells.
TEST_F(LiquidVapourWindowTest, MarksTheCellsOfMissingValues)
{
    choose("XTvapRadioButton");
    type("dataEntry2", "0.1");
    listSolution("ResultSol1", "0.0001");
    listSolution("ResultSol2", "0.0001");
    for (const char* radio : {"RadioButton1", "RadioButton2"}) {
        SCOPED_TRACE(radio);
        const QString missing = std::string(radio) == "RadioButton1" ? "" : "---";
        type("dataEntry1", "270");  // a liquid below the triple point of water has no volume
        listSolution("ResultSol1", "0.0001");
        listSolution("ResultSol2", "0.0001");
        choose(radio);
        EXPECT_EQ(shown("Result4a"), shownAs(LV_LiquidBrancheX(270.0, 0.0001)));
        EXPECT_EQ(shown("Result6a"), missing);
        EXPECT_EQ(shown("Result7a"), missing);

        type("dataEntry1", "100");  // far below the triple point of water
        listSolution("ResultSol1", "1");
        listSolution("ResultSol2", "1");
        choose(radio);
        EXPECT_EQ(shown("ResultTVb"), "---");  // the vapour's scaled temperature is below 0 K
        EXPECT_EQ(shown("Result6b"), "---");
        EXPECT_EQ(shown("Result7b"), "---");
        for (const char* cell : {"Result8b", "Result9b", "Result10b", "Result11b"}) EXPECT_EQ(shown(cell), "---") << cell;
    }
}

// Where the limb of the other phase has no composition, that phase is no state: its column shows
// "---" and the warning says why, until a solution with both phases or none is chosen.
TEST_F(LiquidVapourWindowTest, ShowsNoPhaseWhoseLimbHasNoComposition)
{
    // The bubble point of a liquid with x = 0.961577 at 25.5495 MPa lies at 2083.9055 K, where the
    // vapour limb has no value: the halite liquidus that anchors it is negative above about 1760 K.
    calculate("PXliqRadioButton", Unit::Kelvin, "25.5495", "0.961577");
    EXPECT_EQ(shown("ResultSol1"), "2083.9055");
    choose("RadioButton1");
    EXPECT_EQ(shown("warning"), "Error: the model gives no vapour composition here");
    EXPECT_EQ(shown("Result4a"), "0.961577");
    EXPECT_NE(shown("Result6a"), "---");
    for (const char* cell : {"Result4b", "Result5b", "ResultTVb", "Result6b", "Result7b", "ResultTHb", "Result8b",
                             "Result9b", "Result10b", "Result11b"})
        EXPECT_EQ(shown(cell), "---") << cell;
    choose("RadioButton2");  // "---": no point, and the prompt again
    EXPECT_EQ(shown("warning"), "Select solution 1 --->");

    // Far below the triple point of water the liquid limb has no anchor.
    choose("XTvapRadioButton");
    type("dataEntry1", "100");
    type("dataEntry2", "0.1");
    listSolution("ResultSol1", "1");
    listSolution("ResultSol2", "0.5");
    choose("RadioButton1");
    EXPECT_EQ(shown("warning"), "Error: the model gives no liquid composition here");
    for (const char* cell : {"Result4a", "Result5a", "ResultTVa", "Result6a", "Result7a", "Result8a"})
        EXPECT_EQ(shown(cell), "---") << cell;
    EXPECT_EQ(shown("Result4b"), "0.1");
}

// Above the boiling pressure of water at 274 K the vapour limb gives a negative composition: the
// vapour's composition cells say so, and its molar values are taken per mole of water.
TEST_F(LiquidVapourWindowTest, ShowsNoCompositionWhereTheOtherLimbGivesANegativeOne)
{
    ASSERT_LT(LV_VapourBrancheX(274.0, 0.001), 0.0);
    calculate("TPRadioButton", Unit::Kelvin, "573.15", "7");
    choose("RadioButton1");  // cells that a stale text could be left in
    choose("TPRadioButton");
    type("dataEntry1", "274");
    type("dataEntry2", "0.001");
    listSolution("ResultSol1", "0.1");
    choose("RadioButton1");
    EXPECT_EQ(shown("Result4a"), "0.1");
    EXPECT_EQ(shown("Result4b"), "---");
    EXPECT_EQ(shown("Result5b"), "---");
    EXPECT_NEAR(number("Result8b"), number("Result9b") * 18.015, 1e-7 * number("Result8b"));
    EXPECT_NEAR(number("Result10b"), number("Result11b") * 18.015, 1e-7 * number("Result10b"));
}

}  // namespace

namespace {

// Points at the ends of the ranges, typed as the window prints them, and the list they give: a dew
// point at the SLV end of an isotherm, the critical and the pure NaCl liquid, the pure water end of
// the liquid limb, the end of the limb just below the critical point of water (the critical pressure
// of the mixture, not the auxiliary boiling pressure), 0.01 °C as 273.16 K. Pressures of the SLV and
// critical ends are those of the limits texts at T; the boiling curve of NaCl after Driesner and
// Heinrich (2007) gives 0.02372481 MPa at 1545.425688 K.
struct EndCase {
    const char* mode;
    Unit unit;
    const char *first, *second;
    const char* warning;
    const char* solutions[3];
};
const EndCase kEndCases[] = {
    {"XTvapRadioButton", Unit::Kelvin, "454.0827283", "9.4508031e-10", "Select a solution --->",
     {"0.7365972", "0.97913297", "---"}},
    {"XTvapRadioButton", Unit::Kelvin, "566.2199251", "4.2208106e-7", "Select a solution --->",
     {"5.5010423", "7.5951965", "---"}},
    {"XTvapRadioButton", Unit::Kelvin, "647.0960398", "1.2887898e-5", "Select a solution --->",
     {"14.004098", "22.047886", "---"}},
    {"XTvapRadioButton", Unit::Kelvin, "273.16", "1.5626273e-25", "Select a solution --->",
     {"0.00046400026", "0.00060963497", "---"}},
    {"XTvapRadioButton", Unit::Celsius, "0.01", "1e-30", "Select a solution --->", {"0.00061177871", "---", "---"}},
    {"XTliqRadioButton", Unit::Celsius, "419.3170773", "0.014788672", "Select a solution --->",
     {"32.972897", "---", "---"}},
    {"XTliqRadioButton", Unit::Kelvin, "1159.877401", "0.12649893", "Select a solution --->",
     {"182.49712", "---", "---"}},
    {"PXliqRadioButton", Unit::Kelvin, "182.49712", "0.12649893", "Select solution 1 --->", {"1159.8774", "---", "---"}},
    {"XTliqRadioButton", Unit::Kelvin, "1545.425688", "1", "Select a solution --->", {"0.02372481", "---", "---"}},
    {"PXliqRadioButton", Unit::Kelvin, "0.02372481", "1", "Select solution 1 --->", {"1545.4257", "---", "---"}},
    {"TPRadioButton", Unit::Kelvin, "344.7967869", "0.033464515",
     "The liquid is pure water, x(NaCl) 0 (LV curve pure H2O)",
     {"---", "---", "---"}},
    {"TPRadioButton", Unit::Kelvin, "647.0961372", "22.71926243",
     "Error: pressure at selected temperature is outside the limits of the LV field", {"", "", ""}},
};

}  // namespace

TEST_F(LiquidVapourWindowTest, SolvesThePointsAtTheEndsOfTheRanges)
{
    for (const EndCase& c : kEndCases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.first + ", " + c.second);
        calculate(c.mode, c.unit, c.first, c.second);
        EXPECT_EQ(shown("warning"), QString::fromUtf8(c.warning));
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(shown(kSolutionLabels[i]), c.solutions[i]) << kSolutionLabels[i];
    }
    // Just below the critical point of water the limb ends at the critical pressure of the mixture,
    // printed as the highest pressure; typed back it solves.
    limits("TPRadioButton", Unit::Kelvin, "647.0961372", "1");
    EXPECT_TRUE(shown("limits").startsWith("At selected T: pressure cannot exceed " + shownAs(Critical_Pressure(647.0961372))))
        << shown("limits").toStdString();
    calculate("TPRadioButton", Unit::Kelvin, "647.0961372", shownAs(Critical_Pressure(647.0961372)));
    EXPECT_TRUE(shown("warning").startsWith("The liquid is pure water")) << shown("warning").toStdString();

    // The printed highest temperature of a vapour in the SV band is above its dew points at 810 °C,
    // and typed back it has a dew point.
    const QRegularExpression maximum(QStringLiteral("maximum temperature = (\\S+) \u00B0C"));
    limits("XTvapRadioButton", Unit::Celsius, "500", "8.4440653e-5");
    const QRegularExpressionMatch match = maximum.match(shown("limits1"));
    ASSERT_TRUE(match.hasMatch()) << shown("limits1").toStdString();
    EXPECT_GT(match.captured(1).toDouble(), 810.0);
    for (const QString& t : {QStringLiteral("810"), match.captured(1)}) {
        calculate("XTvapRadioButton", Unit::Celsius, t, "8.4440653e-5");
        EXPECT_NE(shown("ResultSol1"), "---") << t.toStdString();
    }
}
