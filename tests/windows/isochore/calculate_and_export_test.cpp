// "calculate isochore" and "export" of the isochore window.
#include "tests/windows/isochore/isochore_window_test.h"

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/shown_digits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

class IsochoreCalculation : public IsochoreWindowTest {
public:
    void range(const char* lower, const char* upper, const char* interval)
    {
        type("lowerT", lower);
        type("upperT", upper);
        type("interval", interval);
    }
    // The inclusion classified by "hom. cond." and "SLV intersection*", and its table over a range.
    void classifiedTable(const char* x, const char* V, const char* lower, const char* upper, const char* interval)
    {
        inclusion(x, V);
        press("homogenization");
        press("SLV_Inter");
        range(lower, upper, interval);
        press("calculate");
    }
    // An inclusion and a range that pass every check, on the path code given.
    void ready(std::int64_t code)
    {
        inclusion("0.1", "20");
        range("20", "30", "5");
        Globals::Isoc_global = code;
    }
    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < list().rowCount(); ++r) cells << list().cell(r, c);
        return cells;
    }
};

const QString kUndetermined = QStringLiteral(" Error: define homogenization temperature and SLV intersection first.");
const QString kBadInclusion = QStringLiteral("Error: put valid numbers for composition and molar volume. ");
const QString kBadLimits = QStringLiteral("Error: put valid numbers for the temperature limits. ");
const QString kNoHomogenization = QStringLiteral(" Error: define homogenization temperature first.");
const QString kNoSlv = QStringLiteral(" Error: define SLV conditions first.");
const QString kTooManySteps = QStringLiteral("Error: more than 10000 temperature steps. ");

struct Check {
    const char* name;
    std::int64_t code;
    const char *x, *V, *lower, *upper, *interval;
    const char* correction;
    double Th, T1;  // kept homogenization and first intersection temperatures, K
    QString message;
};

void PrintTo(const Check& c, std::ostream* out)
{
    *out << c.name;
}

class IsochoreChecks : public IsochoreCalculation, public testing::WithParamInterface<Check> {};

// A refused run shows its messages and changes neither the list nor the stored table.
TEST_P(IsochoreChecks, RefuseWithTheirMessagesAndChangeNothing)
{
    const Check& c = GetParam();
    if (c.correction) choose(c.correction);
    inclusion(c.x, c.V);
    range(c.lower, c.upper, c.interval);
    list().addRow({QStringLiteral("earlier"), QStringLiteral("row")});
    Globals::Exports = {IsochoreTableRow{1.0}};
    Globals::Isoc_global = c.code;
    Globals::Homogenizations[0] = {c.Th, 10.0, 20.0};
    Globals::Intersections[0] = {c.T1, 5.0, 0.5};
    press("calculate");
    EXPECT_EQ(shown("warning"), c.message);
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_EQ(Globals::Exports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, IsochoreChecks,
    testing::Values(
        Check{"Undetermined", -10, "0.1", "20", "20", "30", "5", nullptr, 0, 0, kUndetermined},
        // The composition message replaces the one before it; the others are appended.
        Check{"UndeterminedAndXOne", -10, "1", "20", "20", "30", "5", nullptr, 0, 0, kBadInclusion},
        Check{"VolumeThirteen", 0, "0.1", "13", "20", "30", "5", nullptr, 0, 0, kBadInclusion},
        Check{"XZero", 0, "0", "20", "20", "30", "5", nullptr, 0, 0, kBadInclusion},
        Check{"LowerAtPointOne", 0, "0.1", "20", "0.1", "30", "5", nullptr, 0, 0, kBadLimits},
        Check{"EmptyUpper", 0, "0.1", "20", "20", "", "5", nullptr, 0, 0, kBadLimits},
        Check{"ZeroInterval", 0, "0.1", "20", "20", "30", "0", nullptr, 0, 0, kBadLimits},
        Check{"InclusionAndLimits", 0, "2", "20", "20", "30", "-1", nullptr, 0, 0, kBadInclusion + kBadLimits},
        Check{"LimitsAndNoSlv", 0, "0.1", "20", "0", "30", "5", "RadioButtonYesSLV", 0, 0, kBadLimits + kNoSlv},
        Check{"HomAtTriplePoint", 0, "0.1", "20", "20", "30", "5", "RadioButtonYesHom", 273.16, 0, kNoHomogenization},
        Check{"HomAt2000C", 0, "0.1", "20", "20", "30", "5", "RadioButtonYesHom", 2273.15, 0, kNoHomogenization},
        Check{"SlvAboveTriplePointOfNaCl", 0, "0.1", "20", "20", "30", "5", "RadioButtonYesSLV", 0, 1073.85, kNoSlv},
        // A path that ends in one fluid needs the homogenization point; the message stands once.
        Check{"PathWithoutTh", 6, "0.1", "20", "20", "30", "5", nullptr, 0, 500, kNoHomogenization},
        Check{"PathWithoutThYesHom", 1, "0.1", "20", "20", "30", "5", "RadioButtonYesHom", 0, 0, kNoHomogenization},
        Check{"TooManySteps", 0, "0.1", "20", "20", "10020", "1", nullptr, 0, 0, kTooManySteps},
        Check{"StepTooSmall", 0, "0.1", "20", "500", "500.00000000000001", "1e-14", nullptr, 0, 0, kTooManySteps}),
    [](const testing::TestParamInfo<Check>& info) { return std::string(info.param.name); });

TEST_F(IsochoreCalculation, AppendsOneRowPerStepAndStoresTheTable)
{
    ready(0);  // a path without solver: the states are sought at every step
    press("calculate");
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(column(0), QStringList({"20", "25", "30"}));
    ASSERT_EQ(Globals::Exports.size(), 3u);
    EXPECT_EQ(kit::formatNumber(Globals::Exports[2][0]), "30");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(column(1)[r], kit::formatNumber(Globals::Exports[r][1]));

    // A second run replaces the rows: the list shows the table that is stored, and no other.
    type("interval", "10");
    list().addRow({QStringLiteral("earlier"), QStringLiteral("row")});
    press("calculate");
    EXPECT_EQ(column(0), QStringList({"20", "30"}));
    EXPECT_EQ(Globals::Exports.size(), 2u);
}

// An inclusion within the LV field at room temperature that homogenizes above 1200 degrees C has
// path code 0 and no strip; its table follows liquid + vapour, a state at every step, and no message
// says that it lies outside the model.
TEST_F(IsochoreCalculation, ShowsTheStatesOfAnIsochoreOfPathCodeZero)
{
    inclusion("0.05", "100");
    press("homogenization");
    press("SLV_Inter");
    ASSERT_EQ(shown("sLV_warning"), "Within the LV field at room temperature");
    ASSERT_EQ(Globals::Isoc_global, 0);
    EXPECT_FALSE(canvas("Canvas1").isVisible());
    range("100", "300", "100");
    press("calculate");
    EXPECT_EQ(column(1), QStringList({"0.090173997", "1.3893558", "7.7009325"}));
    for (const IsochoreTableRow& row : Globals::Exports) EXPECT_GT(row[1 + IsochoreSlot::VapourFraction], 0.0);
    EXPECT_EQ(shown("warning"), "");

    inclusion("0.03", "100");
    press("homogenization");
    press("SLV_Inter");
    ASSERT_EQ(Globals::Isoc_global, 0);
    range("20", "1000", "20");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 50);
    EXPECT_FALSE(column(1).contains(QStringLiteral("no conv.")));
    EXPECT_EQ(shown("warning"), "");
}

// Where rows have no state the message says why: from the first row whose pressure would pass 1000
// MPa, the top of the model (liquid + halite of x 0.45, V 25 passes it between 630 and 635 degrees
// C); that the isochore lies outside the model where no row has a state, as near the critical point
// of water, where the model has no state of x 4.73e-5, V 50.5 below 646.766 K (373.616 C) on its
// liquid + vapour path, or as for a brine whose pressure lies above the top from room temperature;
// and from the first row above the temperature at which the pressure passed the top, never to come
// back.
TEST_F(IsochoreCalculation, SaysWhyRowsHaveNoState)
{
    const QString kOutside = QStringLiteral("The isochore lies outside the range of the model.");
    inclusion("0.45", "25");
    press("homogenization");
    press("SLV_Inter");
    range("600", "700", "5");
    press("calculate");
    EXPECT_EQ(shown("warning"), "From 635 \u00B0C the pressure exceeds 1000 MPa, the upper limit of the model.");
    ASSERT_EQ(list().rowCount(), 21);
    for (int r = 0; r < list().rowCount(); ++r) {
        SCOPED_TRACE(list().cell(r, 0).toStdString());
        EXPECT_EQ(list().cell(r, 1) == QStringLiteral("no conv."), r >= 7);
    }

    inclusion("4.73e-5", "50.5");
    Globals::Isoc_global = 1;
    Globals::Homogenizations[0] = {646.765659, 21.9, 50.5};
    range("373.55", "373.6", "0.01");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 6);
    EXPECT_EQ(shown("warning"), kOutside);

    inclusion("0.157566067", "16.5330931");
    press("homogenization");
    press("SLV_Inter");
    range("20", "100", "20");
    press("calculate");
    EXPECT_EQ(shown("warning"),
              kOutside +
                  QStringLiteral(" From 20 \u00B0C the pressure exceeds 1000 MPa, the upper limit of the model."));

    // x 0.1, V 30 passes 1000 MPa at 2000 C and does not come back below it, though the model's fluid
    // at that pressure collapses above 5688 C: a row alone at 1e6 C has no state, and says why.
    inclusion("0.1", "30");
    press("homogenization");
    press("SLV_Inter");
    range("1000000", "1000000", "1");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(list().cell(0, 0), QStringLiteral("1000000"));
    EXPECT_EQ(list().cell(0, 1), QStringLiteral("no conv."));
    EXPECT_EQ(shown("warning"),
              kOutside + QStringLiteral(
                             " From 1000000 \u00B0C the pressure exceeds 1000 MPa, the upper limit of the model."));

    // Every row from `first` on shows no state; the note that names the first row above 1000 MPa.
    const auto expectNoStateFrom = [&](int first) {
        for (int r = first; r < list().rowCount(); ++r) {
            SCOPED_TRACE(list().cell(r, 0).toStdString());
            EXPECT_EQ(list().cell(r, 1), QStringLiteral("no conv."));
        }
    };
    const auto passedFrom = [](const QString& t) {
        return "From " + t + " \u00B0C the pressure exceeds 1000 MPa, the upper limit of the model.";
    };

    // x 1e-6, V 58.9 is larger than the fluid at 1000 MPa at its largest, before it collapses at
    // 5072 C: its isochore meets the collapse just below that pressure and passes it beyond. The rows
    // from 6000 C have no state, the collapsed fluid's states at some 23 MPa included, and the first
    // of them is named; in a range beyond the named row, as far as the numbers go, as well.
    inclusion("0.000001", "58.9");
    press("homogenization");
    press("SLV_Inter");
    range("1000", "10000", "1000");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 10);
    EXPECT_EQ(list().cell(4, 1), QStringLiteral("984.29629"));
    expectNoStateFrom(5);
    EXPECT_EQ(shown("warning"), passedFrom("6000"));
    range("1e104", "1e105", "1e104");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 10);
    expectNoStateFrom(0);
    EXPECT_EQ(shown("warning"), kOutside + " " + passedFrom("1e+104"));

    // In quartz from the homogenization point, x 1e-9, V 138.5: far above its range the host shrinks so
    // steeply with the pressure that the isochore folds back below 1000 MPa; its heated branch ends
    // near 3774 C (273.1829 MPa at 3700 C), and the fluid's states at lower pressures that come back
    // further on (131.9 MPa at 5000 C) are no rows, in the range and alone.
    choose("RadioButtonYesHom");
    inclusion("0.000000001", "138.5");
    press("homogenization");
    press("SLV_Inter");
    range("3000", "5100", "100");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 22);
    EXPECT_EQ(list().cell(7, 1), QStringLiteral("273.1829"));
    expectNoStateFrom(8);
    EXPECT_EQ(shown("warning"), passedFrom("3800"));
    range("5000", "5000", "1");
    press("calculate");
    ASSERT_EQ(list().rowCount(), 1);
    expectNoStateFrom(0);
    EXPECT_EQ(shown("warning"), kOutside + " " + passedFrom("5000"));
}

// Where the pressure comes back below 1000 MPa, the rows there keep their states and the note names
// each run of rows above it: the liquid of x 3.085e-6, V 14.552 lies above it from 0.11 to 12.11
// degrees C and again from 32.11 on; a run of one row before a row with a state is named "at". The
// liquid of x 0.6295, V 30.065 stays above 1000 MPa from 940 C, halite having melted at 1048 C or
// below up to that pressure: no liquid + halite comes back as a row (as it did at 1390 to 1410 C),
// in the range or alone. The first row of a run may show the one fluid above 1000 MPa that the
// search of the path finds there, and the note names that row (x 0.0990080, V 18.3906: 418 C); no
// later row of the run shows one (x 0.0951613, V 18.2202 in quartz from the homogenization point:
// 1543.276 to 1804.8241 MPa at 450.11 to 500.11 C, a hundred kelvin after the run began).
TEST_F(IsochoreCalculation, NamesEveryRunOfRowsAboveTheHighestPressure)
{
    const auto exceeds = [](const QString& rows) {
        return rows + " the pressure exceeds 1000 MPa, the upper limit of the model.";
    };
    const auto expectRows = [&](const QStringList& pressures) {
        ASSERT_EQ(list().rowCount(), pressures.size());
        for (int r = 0; r < list().rowCount(); ++r) {
            SCOPED_TRACE(list().cell(r, 0).toStdString());
            if (!pressures[r].isEmpty()) EXPECT_EQ(list().cell(r, 1), pressures[r]);
        }
    };
    const QString none = QStringLiteral("no conv.");
    classifiedTable("3.08522728379335e-06", "14.55215603143394", "0.11", "50", "2");
    QStringList dilute(25, none);
    for (int r = 7; r < 16; ++r) dilute[r] = QString();  // states, three of them named
    dilute[7] = "997.64968", dilute[11] = "982.69184", dilute[15] = "998.14738";
    expectRows(dilute);
    for (int r = 7; r < 16; ++r) EXPECT_NE(list().cell(r, 1), none) << r;
    EXPECT_EQ(shown("warning"), exceeds("From 0.11 to 12.11 \u00B0C and from 32.11 \u00B0C"));
    range("12.11", "14.11", "2");
    press("calculate");
    expectRows({none, "997.64968"});
    EXPECT_EQ(shown("warning"), exceeds("At 12.11 \u00B0C"));

    classifiedTable("0.6294679970318218", "30.06547090973757", "900", "1450", "10");
    QStringList molten(56, none);
    molten[0] = molten[1] = molten[2] = QString();
    molten[3] = "997.68173";
    expectRows(molten);
    EXPECT_EQ(shown("warning"), exceeds("From 940 \u00B0C"));
    range("1400", "1400", "10");
    press("calculate");
    expectRows({none});
    EXPECT_EQ(shown("warning"),
              QStringLiteral("The isochore lies outside the range of the model. ") + exceeds("From 1400 \u00B0C"));

    classifiedTable("0.09900797958231158", "18.390603878227243", "68", "768", "50");
    QStringList shownAbove(15, none);
    for (int r = 0; r < 7; ++r) shownAbove[r] = QString();
    shownAbove[6] = "938.15709", shownAbove[7] = "1114.9062";
    expectRows(shownAbove);
    EXPECT_EQ(shown("warning"), exceeds("From 418 \u00B0C"));

    choose("RadioButtonYesHom");
    classifiedTable("0.09516132782706845", "18.220209328679463", "0.11", "1000", "25");
    QStringList passed(40, none);
    for (int r = 0; r < 14; ++r) passed[r] = QString();
    passed[13] = "946.09684";
    expectRows(passed);
    EXPECT_EQ(shown("warning"), exceeds("From 350.11 \u00B0C"));

    choose("RadioButtonNo");
    classifiedTable("0.0989956", "18.5", "380", "440", "10");
    expectRows({"924.3054", "958.67253", "992.99298", none, none, none, none});
    EXPECT_EQ(shown("warning"), exceeds("From 410 \u00B0C"));
}

TEST_F(IsochoreCalculation, RunsTheChainOfThePathCodeWithTheKeptHomogenization)
{
    inclusion("0.05", "20");
    const HomogenizationPoint h =
        Homogenization_Bubble_Correction(0.05, 20.0, Volume_Limits(0.05), 0.0, 0, kShownDigits);
    Globals::Homogenizations[0] = {h[0], h[1], h[2]};
    Globals::Isoc_global = 1;
    range("300", "320", "10");  // above Th = 177 degrees C: one fluid
    press("calculate");
    ASSERT_EQ(list().rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const IsochorePoint expected =
            Isochore_Correction(0, decimalKelvin(Globals::Exports[r][0]), 0.05, 20.0, h[1], 0.0);
        EXPECT_EQ(list().cell(r, 1), kit::formatNumber(expected[0]));
        EXPECT_GT(expected[0], h[1]);
    }
}

// The presses of the window, "hom. cond.", "SLV intersection*" and "calculate isochore", give the
// path code, the kept bounds, and the table or its refusal that the procedure of those presses gives
// (IsochorePressesBeforeTheTable), which the benches and the scans time and judge in the window's
// stead: a liquid-rich brine (path code 1), a high-salinity vapour-rich inclusion with crossings of
// the SLV curve (code 19), without and with the quartz corrections; an inclusion within the LV
// field at room temperature that homogenizes above 1200 degrees C (code 0), whose table from the
// homogenization point is refused for want of that point.
TEST_F(IsochoreCalculation, GivesTheTableOfTheProcedureOfItsPresses)
{
    struct Case {
        const char *x, *V;
        QuartzCorrection correction;
        const char* radio;
        bool tabled;
    };
    const Case cases[] = {
        {"0.05", "20", QuartzCorrection::None, "RadioButtonNo", true},
        {"0.05", "20", QuartzCorrection::FromHomogenization, "RadioButtonYesHom", true},
        {"0.05", "20", QuartzCorrection::FromSlvIntersection, "RadioButtonYesSLV", false},
        {"0.229307", "113.907", QuartzCorrection::None, "RadioButtonNo", true},
        {"0.229307", "113.907", QuartzCorrection::FromSlvIntersection, "RadioButtonYesSLV", true},
        {"0.05", "100", QuartzCorrection::None, "RadioButtonNo", true},
        {"0.05", "100", QuartzCorrection::FromHomogenization, "RadioButtonYesHom", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", " << c.radio);
        choose(c.radio);
        inclusion(c.x, c.V);
        range("20", "1000", "20");
        press("homogenization");
        press("SLV_Inter");
        press("calculate");
        const double x = std::stod(c.x), V = std::stod(c.V);
        const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, c.correction);
        EXPECT_EQ(presses.table.refused(), !c.tabled);
        EXPECT_EQ(list().rowCount() > 0, c.tabled);
        EXPECT_EQ(Globals::Homogenizations[0], presses.bounds.Th > 0.0 ? presses.h.point : HomogenizationPoint{});
        if (!c.tabled) continue;
        EXPECT_EQ(Globals::Isoc_global, presses.slv.code);
        EXPECT_EQ(Globals::Exports, IsochoreTableStep(presses.slv.code, x, V, 293.15, 1273.15, 20.0,
                                                      presses.table.reference.Vq, presses.bounds));
    }
}

// ---- Export ----

class IsochoreExport : public IsochoreCalculation {
public:
    IsochoreExport()
    {
        EXPECT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    ~IsochoreExport() override { QDir::setCurrent(previous); }

    QByteArray file(const char* name) const
    {
        QFile f(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
    QString previous;
};

// The lines of every header, up to the varying ones.
const QByteArray kHeaderStart = "H2O-NaCl fluids (liquid, vapour, and solid)\n"
                                "reference: Ordalix-NaCl, version 1.0.0\n"
                                "Ordalix_NaCl: computer program to calculate p-T-V-x properties in the H2O-NaCl "
                                "system applied to fluid inclusion research and pore fluid calculation\n"
                                "\n"
                                "Molar Volume = 20 cm3/mol\n"
                                "Density = 1.10289 g/cm3\n"
                                "x(NaCl) = 0.1\n";
const QByteArray kHeaderEnd = "Definition quartz phase: 0 = alpha; 1 = beta\n"
                              "\n"
                              "Temperature, Pressure, xNaCl(liq), V(liq), frac(liq), xNaCl(vap), V(vap), frac(vap), "
                              "V(sol), frac(sol), Qtz\n"
                              "(\xB0" "Celsius), (MPa), (fraction), (cm3/mol), (fraction), (fraction), (cm3/mol), "
                              "(fraction), (cm3/mol), (fraction), (phase)\n";

TEST_F(IsochoreExport, WritesTheHeaderAndTheStoredTableByteForByte)
{
    ready(0);
    press("calculate");
    Globals::Exports = {IsochoreTableRow{20.0, 1.5, 0.1, 18.2, 0.9, 1e-5, 30000.0, 0.1, 0.0, 0.0, 0.0},
                        IsochoreTableRow{25.0},  // a step without a point
                        IsochoreTableRow{30.0, 2.25, 0.1, 18.3, 1.0, 0.0, 0.0, 0.0, 27.0, 0.0, 1.0}};
    const QByteArray data = "20, 1.5, 0.1, 18.2, 0.9, 1e-5, 30000, 0.1, 0, 0, 0\n"
                            "25, no conversion\n"
                            "30, 2.25, 0.1, 18.3, 1, 0, 0, 0, 27, 0, 1\n";
    const struct {
        const char* name;
        std::array<double, 2> homogenization;  // Th, Ph
        std::vector<std::array<double, 2>> intersections;
        QByteArray lines;
    } headers[] = {
        {"no homogenization, no intersection", {0.0, 0.0}, {},
         "Homogenization conditions are not included\n"
         "SLV intersection (with ice or hydrohalite) at temperatures below 0.1 \xB0" "Celsius\n"},
        {"homogenization and five intersections", {573.15, 10.5},
         {{1073.0, 1.0}, {700.0, 2.0}, {600.0, 3.0}, {500.0, 4.0}, {400.0, 5.0}},
         "Homogenization conditions: 300 \xB0" "Celsius and 10.5 MPa\n"
         "SLV intersection conditions: 799.85 \xB0" "Celsius and 1 MPa\n"
         "SLV intersection conditions: 426.85 \xB0" "Celsius and 2 MPa\n"
         "SLV intersection conditions: 326.85 \xB0" "Celsius and 3 MPa\n"
         "SLV intersection conditions: 226.85 \xB0" "Celsius and 4 MPa\n"
         "SLV intersection conditions: 126.85 \xB0" "Celsius and 5 MPa\n"},
        // Temperatures above 0 K but not above the limits of their lines, and a zero pressure.
        {"neither line", {273.15, 10.0}, {{273.16, 1.0}, {500.0, 0.0}}, ""},
    };
    for (const auto& h : headers) {
        SCOPED_TRACE(h.name);
        Globals::Homogenizations[0] = {h.homogenization[0], h.homogenization[1], 20.0};
        for (auto& row : Globals::Intersections) row.fill(0.0);
        for (std::size_t k = 0; k < h.intersections.size(); ++k)
            Globals::Intersections[k] = {h.intersections[k][0], h.intersections[k][1], 0.5};
        press("Export");
        EXPECT_EQ(shown("filename0"), "data is available in: 20.txt");
        EXPECT_EQ(file("20.txt"), kHeaderStart + h.lines + kHeaderEnd + data);
    }
    EXPECT_EQ(files(), QStringList({"20.txt"}));
}

// Steps whose searches stopped on points that are no state of the inclusion: one fluid at 420 C
// (x 0.1, V 20, from the homogenization point) at 1.48 MPa, where the mixture has no volume, and
// liquid + halite at 909 to 911 C (x 0.2, V 20, from the SLV intersection) with a liquid of mole
// fraction 1.37 and a volume fraction of -3.98. The list and the file show the inclusion's state
// where it has one, "no conv." where it has none, and never a composition or a fraction outside
// [0, 1].
TEST_F(IsochoreExport, ListsAndExportsOnlyStatesOfTheInclusion)
{
    const struct {
        const char *x, *V;
        std::int64_t code;
        double Th, Ph, T1, P1;
        const char *lower, *upper, *interval;
        std::vector<double> pressures;  // MPa, 0 for "no conv."
        const char* file;
    } cases[] = {
        {"0.1", "20", 10, 447.57102568656933, 0.67907797311315909, 301.03027392070919, 0.0022843734530602262,
         "380", "460", "40", {424.21205, 520.92784, 620.21696}, "20.txt"},
        {"0.2", "20", 5, 0.0, 0.0, 378.29029370901696, 0.0915605033097215, "909", "911", "1", {0.0, 0.0, 0.0},
         "20.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        inclusion(c.x, c.V);
        range(c.lower, c.upper, c.interval);
        Globals::Isoc_global = c.code;
        Globals::Homogenizations[0] = {c.Th, c.Ph, 20.0};
        for (auto& row : Globals::Intersections) row.fill(0.0);
        Globals::Intersections[0] = {c.T1, c.P1, 0.5};
        press("calculate");
        ASSERT_EQ(list().rowCount(), static_cast<int>(c.pressures.size()));
        for (int r = 0; r < list().rowCount(); ++r) {
            SCOPED_TRACE(list().cell(r, 0).toStdString());
            if (c.pressures[r] == 0.0)
                EXPECT_EQ(list().cell(r, 1), "no conv.");
            else
                EXPECT_NEAR(kit::readNumber(list().cell(r, 1)), c.pressures[r], 1e-5 * c.pressures[r]);
        }
        press("Export");
        const QList<QByteArray> lines = file(c.file).split('\n');
        int dataLines = 0;
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.split(',');
            bool numeric = false;
            if (fields.size() != 11 || (fields[0].trimmed().toDouble(&numeric), !numeric)) continue;
            ++dataLines;
            SCOPED_TRACE(line.toStdString());
            for (int column : {2, 4, 5, 7, 9}) {  // xNaCl(liq), frac(liq), xNaCl(vap), frac(vap), frac(sol)
                EXPECT_GE(fields[column].trimmed().toDouble(), 0.0);
                EXPECT_LE(fields[column].trimmed().toDouble(), 1.0);
            }
        }
        EXPECT_EQ(dataLines, std::count_if(c.pressures.begin(), c.pressures.end(), [](double P) { return P > 0.0; }));
    }
}

TEST_F(IsochoreExport, WritesOnlyATableThatBelongsToTheFields)
{
    const struct {
        const char* name;
        std::function<void(IsochoreExport&)> change;
    } changes[] = {
        {"before any calculation", [](IsochoreExport&) {}},
        {"range edit", [](IsochoreExport& t) { t.type("upperT", "25"); }},
        {"correction change", [](IsochoreExport& t) { t.choose("RadioButtonYesSLV"); }},
        {"hom. cond.", [](IsochoreExport& t) { t.press("homogenization"); }},
        {"SLV intersection", [](IsochoreExport& t) { t.press("SLV_Inter"); }},
        {"molar volume edit", [](IsochoreExport& t) { t.type("dataEntryV", "20"); t.range("20", "30", "5"); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        window = std::make_unique<IsochoreWindow>();
        ready(0);
        if (std::string(c.name) != "before any calculation") press("calculate");
        c.change(*this);
        press("Export");
        EXPECT_EQ(shown("warning"), "Error: calculate isochore first");
        EXPECT_EQ(shown("filename0"), "");
        EXPECT_TRUE(files().isEmpty());
    }
}

// The list shows the stored table and nothing else: pressing the classification steps again with the
// same inclusion keeps both and the table exportable; a press that changes the stored classification
// empties the list, and the export then asks for a new calculation.
TEST_F(IsochoreExport, KeepsTheListAndTheTableTogether)
{
    inclusion("0.2", "30");
    press("homogenization");
    press("SLV_Inter");
    range("300", "400", "50");
    press("calculate");
    const QStringList pressures = column(1);
    ASSERT_EQ(pressures.size(), 3);
    for (const char* button : {"homogenization", "SLV_Inter", "homogenization", "SLV_Inter"}) {
        SCOPED_TRACE(button);
        press(button);
        EXPECT_EQ(column(1), pressures);
        press("Export");
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("filename0"), "data is available in: 30.txt");
    }

    // The SLV step stops without a homogenization type, leaving no path code and no crossings.
    Globals::Mode_global = HomogenizationType::NotDetermined;
    press("SLV_Inter");
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_EQ(shown("filename0"), "");
    press("Export");
    EXPECT_EQ(shown("warning"), "Error: calculate isochore first");
}

// A write that cannot be done whole is not done at all: the window says so with the system's reason,
// reports no file, and leaves what the folder held before (an older file of the name included) as it
// was, without a temporary file. A folder that refuses new files, also to root: the sysfs at /sys.
TEST_F(IsochoreExport, GivesAMessageAndLeavesTheFolderAsItWasWhenItCannotWrite)
{
    const QString older = QDir(folder.path()).filePath("20.txt");
    const auto olderFile = [&older] {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older file of the name\n");
    };
    const QString work = QDir(folder.path()).filePath("work");
    // A disposition of the file-size signal of the test's own, which every export must give back.
    struct sigaction own {}, former {};
    own.sa_handler = [](int) {};
    sigemptyset(&own.sa_mask);
    ASSERT_EQ(sigaction(SIGXFSZ, &own, &former), 0);
    rlimit fileSize{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &fileSize), 0);
    const struct {
        const char* name;
        std::function<void()> place, restore;
        const char* reason;
    } places[] = {
        // The file grows past the limit of the process: the system refuses the bytes beyond it.
        {"file-size limit",
         [&] {
             olderFile();
             rlimit limit = fileSize;
             limit.rlim_cur = 40;
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &fileSize); }, "File too large"},
        {"read-only folder",
         [&] {
             olderFile();
             QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
         },
         [&] { QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         "Permission denied"},
        {"folder refusing new files", [] { QDir::setCurrent(QStringLiteral("/sys")); },
         [&] { QDir::setCurrent(folder.path()); }, "Permission denied"},
        {"folder named like the file", [&] { QDir(folder.path()).mkdir("20.txt"); }, [] {},
         "Filename refers to a directory"},
        {"deleted working folder",
         [&] {
             QDir(folder.path()).mkdir("work");
             QDir::setCurrent(work);
             QDir(work).removeRecursively();
         },
         // The system's reason depends on the file system (ext4: "Operation not permitted").
         [&] { QDir::setCurrent(folder.path()); }, nullptr},
    };
    const auto emptyFolder = [this] {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        QDir::setCurrent(folder.path());
    };
    // What the folder holds: each name with its bytes, a folder marked.
    const auto held = [this] {
        std::string entries;
        for (const QString& name : files())
            entries += name.toStdString() + (QFileInfo(QDir(folder.path()).filePath(name)).isDir()
                                                 ? std::string("/\n")
                                                 : ": " + file(name.toLatin1().constData()).toStdString());
        return entries;
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        if (std::string(p.name) == "read-only folder" && geteuid() == 0) continue;  // root writes there
        if (std::string(p.name) == "folder refusing new files" && !QFileInfo(QStringLiteral("/sys")).isDir()) continue;
        emptyFolder();
        window = std::make_unique<IsochoreWindow>();
        ready(0);
        press("calculate");
        press("Export");
        ASSERT_EQ(shown("filename0"), "data is available in: 20.txt");
        emptyFolder();
        p.place();
        const std::string before = held();
        press("Export");
        p.restore();
        const std::string message = "Error: file 20.txt could not be written: ";
        if (p.reason)
            EXPECT_EQ(shown("warning").toStdString(), message + p.reason);
        else
            EXPECT_GT(shown("warning").size(), message.size()) << shown("warning").toStdString();
        EXPECT_EQ(shown("warning").toStdString().substr(0, message.size()), message);
        EXPECT_EQ(shown("filename0"), "");
        EXPECT_EQ(held(), before);
        window_user::expectTextsFit(*window);
    }
    // The longest name, a molar volume of 14 characters, with the longest of the system's reasons.
    for (const char* reason : {"Filename refers to a directory", "No space left on device", "Read-only file system"}) {
        window->setText("warning", QStringLiteral("Error: file 1.2345678e+300.txt could not be written: ") + reason);
        window_user::expectTextsFit(*window);
    }
    // The export hands the file-size signal back as it found it.
    struct sigaction after {};
    sigaction(SIGXFSZ, nullptr, &after);
    sigaction(SIGXFSZ, &former, nullptr);
    EXPECT_EQ(after.sa_handler, own.sa_handler);
}

// An interval wider than the range gives the lower limit alone, however large: the running sums
// of the steps would lose the lower limit (0 K for 1e20, 494.85 degrees C for 1e18).
TEST_F(IsochoreExport, ListsAndExportsTheLowerLimitAloneForAnIntervalWiderThanTheRange)
{
    inclusion("0.5", "30");
    press("homogenization");
    press("SLV_Inter");
    range("540", "580", "50");
    press("calculate");
    const auto rows = [this] { return (column(0) + column(1)).join(QStringLiteral(" | ")).toStdString(); };
    const std::string row = rows();
    ASSERT_EQ(row.substr(0, 6), "540 | ");
    ASSERT_NE(row, "540 | no conv.");
    press("Export");
    const QByteArray exported = file("30.txt");
    for (const char* interval : {"1e16", "1e18", "1e20", "1e300", "9.99e307"}) {
        SCOPED_TRACE(interval);
        type("interval", interval);
        press("calculate");
        EXPECT_EQ(rows(), row);
        press("Export");
        EXPECT_EQ(file("30.txt"), exported);
    }
}

// Fields that give no temperature range or no inclusion write nothing: the older file of the name
// stays as it was, no file is named, and the message says which fields. An edit of x or V empties
// the range, so an export right after it meets empty limits; with the range typed again, an
// inclusion that "calculate isochore" refuses is refused by the export in the same words (x 1.5
// asked to calculate the isochore first, which the calculation refuses).
TEST_F(IsochoreExport, WritesNothingAndSaysWhyForInvalidFields)
{
    const std::string limits = "Error: put valid numbers for the temperature limits. ";
    const std::string inclusion = "Error: put valid numbers for composition and molar volume. ";
    const struct {
        const char *field, *text;
        std::string warning;
        bool rangeAgain = false;
    } cases[] = {
        {"lowerT", "0.1", limits},        {"lowerT", "", limits},          {"upperT", "0.09", limits},
        {"upperT", "abc", limits},        {"interval", "0", limits},       {"interval", "-", limits},
        {"dataEntryV", "20", limits},     {"dataEntryX", "0.1", limits},   {"dataEntryX", "", inclusion + limits},
        {"dataEntryV", "-20", inclusion + limits},
        {"dataEntryX", "1.5", inclusion, true}, {"dataEntryX", "1", inclusion, true},
        {"dataEntryV", "13", inclusion, true},  {"dataEntryV", "5", inclusion, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " = \"" << c.text << '"');
        window = std::make_unique<IsochoreWindow>();
        ready(0);
        press("calculate");
        press("Export");
        const QByteArray older = file("20.txt");
        ASSERT_FALSE(older.isEmpty());
        type(c.field, c.text);
        if (c.rangeAgain) {
            range("20", "30", "5");
            press("calculate");
            EXPECT_EQ(shown("warning").toStdString(), c.warning);
        }
        press("Export");
        EXPECT_EQ(shown("warning").toStdString(), c.warning);
        EXPECT_EQ(shown("filename0"), "");
        EXPECT_EQ(file("20.txt"), older);
        EXPECT_EQ(files(), QStringList({"20.txt"}));
    }
}

}  // namespace
