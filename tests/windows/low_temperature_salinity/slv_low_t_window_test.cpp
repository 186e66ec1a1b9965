#include "procedures/low_temperature_salinity/salinity_grid.h"
#include "windows/low_temperature_salinity/phase_diagram_window.h"
#include "windows/low_temperature_salinity/slv_low_t_window.h"

#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

const char* const kCellsA[] = {"result1a", "result2a", "result3a", "result4a",
                               "result5a", "result6a", "result7a", "result8a"};
const char* const kCellsB[] = {"result1b", "result2b", "result3b", "result4b",
                               "result5b", "result6b", "result7b", "result8b"};
const char* const kRowUnits[] = {"Unit1", "Unit2", "Unit3", "Unit4", "Unit5", "Unit6", "Unit7", "Unit8"};

const QString kInvalidSalinity = QStringLiteral("Error: put a valid number for the salinity");
const QString kInvalidTemperature = QStringLiteral("Error: put a valid number for the temperature");
const QString kExceedsLimits = QStringLiteral("Error: temperature exceeds limits");
const QString kExceedsEquations = QStringLiteral("Error: temperature exceeds limits of the equations");
// Below the eutectic the equations extrapolate their fits.
const QString kBelowEutectic = QStringLiteral("Tm below eutectic (-21.2 \u00B0C): equations extrapolated");

class SalinityWindowTest : public WindowTest<SLVlowTWindow> {
protected:
    void calculate(const char* phase, const char* mode, const char* unit, const QString& input)
    {
        choose(phase);
        choose(mode);
        choose(unit);
        type("DataEntryQ", input);
        press("Calculate");
    }
    // The two cells of each row, as the window shows them.
    std::vector<std::pair<QString, QString>> rows() const
    {
        std::vector<std::pair<QString, QString>> shown;
        for (int r = 0; r < 8; ++r) shown.emplace_back(window.text(kCellsA[r]), window.text(kCellsB[r]));
        return shown;
    }
    // The window becomes the active one, also when it was already.
    void activate() { ASSERT_TRUE(window_user::activateAgain(window)); }
};

// The grid at the cases of interest, to the two decimals shown (null: not checked here). Row order:
// Potter, Hall, Sterner, Oakes, Bodnar, Naden, Steele-MacInnes, Quellmar. The numbers are those
// of the published equations: at -10 °C the six ice equations agree within 0.06 %, and hydrohalite
// dissolves at the eutectic, -21.2 °C, near 23.2 mass %.
struct GridCase {
    const char* name;
    const char* phase;
    const char* mode;
    const char* unit;
    const char* input;
    std::pair<const char*, const char*> rows[8];
    QString message = {};
};
const GridCase kGridCases[] = {
    {"ice at -10 C", "RadioButtonIce", "RadioButtonT", "Celsius", "-10",
     {{"13.99", "4.77"}, {"13.95", "4.76"}, {"idem", ""}, {"13.99", "4.77"},
      {"13.94", "4.75"}, {"13.99", "4.78"}, {"idem", ""}, {"idem", ""}}},
    {"hydrohalite at the eutectic", "RadioButtonHH", "RadioButtonT", "Celsius", "-21.2",
     {{"---", "---"}, {"---", "---"}, {"23.15", nullptr}, {"---", "---"},
      {"---", "---"}, {nullptr, nullptr}, {nullptr, nullptr}, {"23.18", nullptr}}},
    // The fits are polynomials without bounds; far from where they were fitted they give numbers
    // below 0 or above 100 mass %, which are no salinity. Values in range are still shown, as
    // the window sets no lower temperature bound (evaluated with 30 digits).
    {"ice at -60 C", "RadioButtonIce", "RadioButtonT", "Celsius", "-60",
     {{"67.59", "39.13"}, {"39.60", "16.81"}, {"idem", ""}, {"---", "---"},  // Oakes: -1195.34
      {"67.99", "39.57"}, {"46.30", "21.00"}, {"idem", ""}, {"idem", ""}},
     kBelowEutectic},
    {"ice at -273 C", "RadioButtonIce", "RadioButtonT", "Celsius", "-273",
     {{"---", "---"}, {"73.28", "45.82"}, {"idem", ""}, {"---", "---"},  // Oakes: -30585682.51
      {"---", "---"}, {"---", "---"}, {"idem", ""}, {"idem", ""}},
     kBelowEutectic},
    {"ice at 0 C", "RadioButtonIce", "RadioButtonT", "Celsius", "0",
     {{"0.00", "0.00"}, {"0.00", "0.00"}, {"idem", ""}, {"0.00", "0.00"},
      {"0.00", "0.00"}, {"---", "---"}, {"idem", ""}, {"idem", ""}}},  // Naden: -0.40
    {"hydrohalite at 100 C", "RadioButtonHH", "RadioButtonT", "Celsius", "100",
     {{"---", "---"}, {"---", "---"}, {"41.09", "17.70"}, {"---", "---"},
      {"---", "---"}, {"39.86", "16.97"}, {"---", "---"}, {"19.24", "6.84"}}},  // Steele-MacInnes: -115.00
    {"hydrohalite at 1e300 C", "RadioButtonHH", "RadioButtonT", "Celsius", "1e300",
     {{"---", "---"}, {"---", "---"}, {"---", "---"}, {"---", "---"},
      {"---", "---"}, {"---", "---"}, {"---", "---"}, {"---", "---"}},
     kExceedsEquations},
    {"ice of 10 mass % in Celsius", "RadioButtonIce", "RadioButtonSw", "Celsius", "10",
     {{"-6.60", ""}, {"-6.62", ""}, {"idem", ""}, {nullptr, ""},
      {nullptr, ""}, {nullptr, ""}, {"idem", ""}, {"idem", ""}}},
    {"ice of 10 mass % in kelvin", "RadioButtonIce", "RadioButtonSw", "Kelvin", "10",
     {{"266.55", ""}, {"266.53", ""}, {"idem", ""}, {nullptr, ""},
      {nullptr, ""}, {nullptr, ""}, {"idem", ""}, {"idem", ""}}},
    // Potter's and Hall's closed forms fall below 0 K; the searches of the others find nothing.
    {"ice of 90 mass %", "RadioButtonIce", "RadioButtonSw", "Celsius", "90",
     {{"---", ""}, {"---", ""}, {"---", ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {"---", ""}},
     kBelowEutectic},
    // The ice-only equations have no hydrohalite form.
    {"hydrohalite of 25 mass %", "RadioButtonHH", "RadioButtonSw", "Celsius", "25",
     {{"---", ""}, {"---", ""}, {nullptr, ""}, {"---", ""},
      {"---", ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}}},
    {"hydrohalite of 10 amount %", "RadioButtonHH", "RadioButtonSx", "Kelvin", "10",
     {{"---", ""}, {"---", ""}, {nullptr, ""}, {"---", ""},
      {"---", ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}}},
};

TEST_F(SalinityWindowTest, FillsTheGridRowByRow)
{
    for (const auto& c : kGridCases) {
        SCOPED_TRACE(c.name);
        calculate(c.phase, c.mode, c.unit, QString::fromLatin1(c.input));
        EXPECT_EQ(window.text("warning1"), c.message);
        const auto shown = rows();
        for (int r = 0; r < 8; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r + 1);
            if (c.rows[r].first) {
                EXPECT_EQ(shown[r].first, QString::fromLatin1(c.rows[r].first));
            }
            if (c.rows[r].second) {
                EXPECT_EQ(shown[r].second, QString::fromLatin1(c.rows[r].second));
            }
        }
    }
}

// 10 amount percent is 100 * 58.443 * 10 / (90 * 18.015 + 58.443 * 10) = 26.495389 mass percent.
TEST_F(SalinityWindowTest, TurnsAnAmountPercentIntoAMassPercent)
{
    EXPECT_NEAR(massPercentOfAmount(10.0), 26.495389, 5e-7);
    EXPECT_NEAR(amountPercentOfMass(massPercentOfAmount(10.0)), 10.0, 1e-12);
    for (const char* phase : {"RadioButtonIce", "RadioButtonHH"}) {
        SCOPED_TRACE(phase);
        calculate(phase, "RadioButtonSw", "Celsius", "26.495389");
        const auto byMass = rows();
        calculate(phase, "RadioButtonSx", "Celsius", "10");
        EXPECT_EQ(rows(), byMass);
    }
}

// Salinity -> dissolution temperature as shown -> salinity, for each equation that gives numbers
// in both directions: within 0.05 mass %, the effect of the two decimals of the temperature and
// of the two published forms of Potter et al. (they differ by about 0.02).
TEST_F(SalinityWindowTest, SalinityAndDissolutionTemperatureAreInverses)
{
    struct Direction { const char* phase; std::vector<int> rows; double w; };
    const Direction kDirections[] = {{"RadioButtonIce", {0, 1, 3, 4, 5}, 12.0},
                                     {"RadioButtonHH", {2, 5, 6, 7}, 24.5}};
    for (const auto& d : kDirections) {
        calculate(d.phase, "RadioButtonSw", "Celsius", QString::number(d.w));
        std::vector<QString> temperatures;
        for (int r : d.rows) temperatures.push_back(window.text(kCellsA[r]));
        for (std::size_t i = 0; i < d.rows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << d.phase << ", row " << d.rows[i] + 1);
            calculate(d.phase, "RadioButtonT", "Celsius", temperatures[i]);
            EXPECT_NEAR(kit::readNumber(window.text(kCellsA[d.rows[i]])), d.w, 0.05);
        }
    }
}

TEST_F(SalinityWindowTest, RefusesInputOutsideItsRange)
{
    struct Case { const char* mode; const char* unit; const char* input; QString message; };
    const Case kCases[] = {
        {"RadioButtonSw", "Celsius", "0", kInvalidSalinity},
        {"RadioButtonSw", "Celsius", "100", kInvalidSalinity},
        {"RadioButtonSw", "Celsius", "-5", kInvalidSalinity},
        {"RadioButtonSw", "Celsius", "abc", kInvalidSalinity},
        {"RadioButtonSw", "Celsius", "1,5", kInvalidSalinity},
        {"RadioButtonSw", "Celsius", "", kInvalidSalinity},
        {"RadioButtonSx", "Kelvin", "abc", kInvalidSalinity},
        {"RadioButtonSx", "Kelvin", "1,5", kInvalidSalinity},
        {"RadioButtonSx", "Kelvin", "", kInvalidSalinity},
        {"RadioButtonT", "Celsius", "abc", kInvalidTemperature},
        {"RadioButtonT", "Kelvin", "1,5", kInvalidTemperature},
        {"RadioButtonSx", "Celsius", "100", kInvalidSalinity},
        {"RadioButtonSw", "Celsius", "99.99", kBelowEutectic},
        {"RadioButtonT", "Kelvin", "", kInvalidTemperature},
        {"RadioButtonT", "Kelvin", "-3", kInvalidTemperature},
        {"RadioButtonT", "Celsius", "", kInvalidTemperature},  // an empty field is no number
        {"RadioButtonT", "Celsius", "1,5", kInvalidTemperature},
        {"RadioButtonT", "Celsius", "0", ""},
        {"RadioButtonT", "Celsius", "-273", kBelowEutectic},  // no lower bound for ice
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.unit << " \"" << c.input << "\"");
        calculate("RadioButtonIce", c.mode, c.unit, QString::fromLatin1(c.input));
        EXPECT_EQ(window.text("warning1"), c.message);
    }
}

// Ice and hydrohalite below the eutectic of H2O-NaCl melt only metastably: the rows keep the
// equations' values and the message says that they are extrapolated, in the unit chosen, from a
// temperature or from a salinity whose dissolution temperature lies there (ice at -25 \u00B0C:
// Bodnar (1993) 25.58 mass %). At the eutectic itself no note; the limits text prints the same
// eutectic, and each equation is cited as published.
TEST_F(SalinityWindowTest, NotesDissolutionBelowTheEutectic)
{
    struct Case {
        const char *phase, *mode, *unit, *input;
        QString message;
    };
    const Case cases[] = {
        {"RadioButtonIce", "RadioButtonT", "Celsius", "-25", kBelowEutectic},
        {"RadioButtonHH", "RadioButtonT", "Celsius", "-30", kBelowEutectic},
        {"RadioButtonIce", "RadioButtonT", "Kelvin", "248.15",
         QStringLiteral("Tm below eutectic (251.95 K): equations extrapolated")},
        {"RadioButtonIce", "RadioButtonSw", "Celsius", "24", kBelowEutectic},
        {"RadioButtonIce", "RadioButtonT", "Celsius", "-21.2", ""},
        {"RadioButtonIce", "RadioButtonSw", "Celsius", "23", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " " << c.input);
        calculate(c.phase, c.mode, c.unit, QString::fromLatin1(c.input));
        EXPECT_EQ(window.text("warning1"), c.message);
        window_user::expectTextsFit(window);
    }
    calculate("RadioButtonIce", "RadioButtonT", "Celsius", "-21.2");
    EXPECT_EQ(window.text("result5a"), "23.18");  // Bodnar at the eutectic
    calculate("RadioButtonIce", "RadioButtonT", "Celsius", "-25");
    EXPECT_EQ(window.text("result5a"), "25.58");
    EXPECT_TRUE(window.text("limits").startsWith(
        "Eutectic point: " + kit::formatNumber(kEutecticTemperature - 273.15) + " \u00B0C"));
    EXPECT_EQ(window.text("refer2"), "Hall et al. (1988)");
}

TEST_F(SalinityWindowTest, ShowsNoSalinityAboveTheIceLimit)
{
    calculate("RadioButtonIce", "RadioButtonT", "Celsius", "0.1");
    EXPECT_EQ(window.text("warning1"), kExceedsLimits);
    for (const auto& [a, b] : rows()) {
        EXPECT_EQ(a, "---");
        EXPECT_EQ(b, "---");
    }
    // Hydrohalite has no upper limit.
    calculate("RadioButtonHH", "RadioButtonT", "Celsius", "0.1");
    EXPECT_EQ(window.text("warning1"), "");
    EXPECT_EQ(window.text("result3a"), kit::formatHundredths(Mass_Sterner88(2, 273.25, 1.0)));
    EXPECT_EQ(window.text("result1a"), "---");
}

// Hydrohalite has no upper temperature of its own: above its peritectic the equations extrapolate
// their fits as long as one of them gives a salinity (Naden (1996) up to 543.38 \u00B0C, where it
// passes 100 mass %). Where none does, every cell shows "---" and the message says why; so it does
// below 29.26 K, where Steele-MacInnes et al. pass 100 mass % and the others fall below 0.
TEST_F(SalinityWindowTest, SaysWhereNoHydrohaliteEquationGivesASalinity)
{
    struct Case {
        const char* unit;
        const char* input;
        bool salinities;
    };
    const Case cases[] = {
        {"Celsius", "5", true},       {"Celsius", "30", true},     {"Celsius", "540", true},
        {"Celsius", "550", false},    {"Celsius", "2000", false},  {"Kelvin", "1e6", false},
        {"Kelvin", "2273.16", false}, {"Kelvin", "20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " " << c.unit);
        calculate("RadioButtonHH", "RadioButtonT", c.unit, QString::fromLatin1(c.input));
        int numbers = 0;
        for (const auto& [a, b] : rows()) {
            numbers += a != "---";
            EXPECT_EQ(a != "---", b != "---");
        }
        EXPECT_EQ(numbers > 0, c.salinities);
        if (c.salinities)
            EXPECT_NE(window.text("warning1"), kExceedsEquations);
        else
            EXPECT_EQ(window.text("warning1"), kExceedsEquations);
        window_user::expectTextsFit(window);
    }
}

// The captions each handler leaves: input caption and unit, column headings, row caption, row units.
struct Captions {
    const char *parameter, *unit, *mass, *amount, *parameter1, *rowUnit;
};

TEST_F(SalinityWindowTest, LabelsTheInputsAndResultsOfEachModeAndUnit)
{
    activate();
    const Captions opened{"Temperature", "\u00B0Celsius", "w(NaCl)", "x(NaCl)", "salinity", "%"};
    struct Step { const char* name; std::vector<const char*> clicks; bool reactivate; Captions expected; };
    const Step kSteps[] = {
        {"opened", {}, false, opened},
        {"mass in Celsius", {"RadioButtonSw"}, false, {"w(NaCl)", "%", "", "", "Temperature", "\u00B0C"}},
        {"mass in kelvin", {"RadioButtonSw", "Kelvin"}, false, {"w(NaCl)", "%", "", "", "Temperature", "K"}},
        {"amount in kelvin, reactivated", {"RadioButtonSx", "Kelvin"}, true,
         {"x(NaCl)", "%", "", "", "temperature", "K"}},
        {"temperature in kelvin", {"Kelvin", "RadioButtonT"}, false,
         {"Temperature", "Kelvin", "w(NaCl)", "x(NaCl)", "Salinity", "%"}},
        {"temperature in Celsius, reactivated", {"RadioButtonT", "Celsius"}, true, opened},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.name);
        for (const char* radio : s.clicks) choose(radio);
        if (s.reactivate) activate();
        EXPECT_EQ(window.text("parameter"), QString::fromUtf8(s.expected.parameter));
        EXPECT_EQ(window.text("Unit"), QString::fromUtf8(s.expected.unit));
        EXPECT_EQ(window.text("mass"), QString::fromUtf8(s.expected.mass));
        EXPECT_EQ(window.text("amount"), QString::fromUtf8(s.expected.amount));
        EXPECT_EQ(window.text("parameter1"), QString::fromUtf8(s.expected.parameter1));
        for (const char* unit : kRowUnits) EXPECT_EQ(window.text(unit), QString::fromUtf8(s.expected.rowUnit));
    }
}

TEST_F(SalinityWindowTest, ClearsInputResultsAndMessageAtEveryChangeButActivation)
{
    activate();
    const auto showResults = [&] {
        calculate("RadioButtonIce", "RadioButtonT", "Celsius", "-10");
        press("Calculate");
        window.setText("warning1", QStringLiteral("message"));
    };
    for (const char* change : {"RadioButtonHH", "RadioButtonSw", "Kelvin"}) {
        SCOPED_TRACE(change);
        showResults();
        choose(change);
        EXPECT_EQ(window.text("DataEntryQ"), "");
        EXPECT_EQ(window.text("warning1"), "");
        for (const auto& [a, b] : rows()) EXPECT_TRUE(a.isEmpty() && b.isEmpty());
    }
    // Typing empties the results and the message but keeps the input.
    showResults();
    QTest::keyClicks(&window.control<QLineEdit>("DataEntryQ"), "5");
    EXPECT_EQ(window.text("DataEntryQ"), "-105");
    EXPECT_EQ(window.text("result1a"), "");
    EXPECT_EQ(window.text("warning1"), "");
    // An activation keeps input, results and message.
    showResults();
    const auto shown = rows();
    activate();
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(window.text("warning1"), "message");
}

TEST_F(SalinityWindowTest, OpensOnePhaseDiagramAndChangesNothingElse)
{
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    QImage diagram(400, 358, QImage::Format_RGB32);
    diagram.fill(Qt::white);
    ASSERT_TRUE(diagram.save(QDir(pictures.path()).filePath("H2O_NaCl.jpg"), "JPG"));
    Pictures::setFolder(pictures.path());

    calculate("RadioButtonIce", "RadioButtonT", "Celsius", "-10");
    const auto shown = rows();
    press("PushButton1");
    press("PushButton1");
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* diagramWindow = dynamic_cast<PhaseDiagramWindow*>(widget); diagramWindow && diagramWindow->isVisible()) {
            ++open;
            EXPECT_EQ(diagramWindow->control<kit::Canvas>("Canvas1").backdrop().size(), QSize(400, 358));
            diagramWindow->close();
        }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(window.text("DataEntryQ"), "-10");
    Pictures::setFolder(QString());
}

}  // namespace
