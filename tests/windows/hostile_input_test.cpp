// Every calculating window takes whatever a user can type into any of its fields, in any of its
// parameter modes, and answers every button without crashing, hanging or showing a number that
// is none ("nan", "inf"). With ordinary inputs, every number it shows lies in the range of what
// it measures: a mole fraction in [0, 1], a pressure above 0 ... The fields, modes and buttons
// come from each window's own control table, and what each shown number measures from the table
// of shown quantities beside it, so a window is covered as far as it is built. With extreme inputs
// (numbers of 300 decades, subnormal ones, values of 17 digits, pressures from below 1e-149 to 5000
// MPa, fields left empty in every combination) every label's text fits the label and every heat
// capacity shown is above 0.
#include "kit/kit.h"
#include "tests/support/window_sweep.h"
#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using kit::Kind;
using window_sweep::closeOtherWindows;
using window_sweep::enterModeOf;
using window_sweep::Mode;
using window_sweep::modesOf;
using window_sweep::namesOfKind;
using window_sweep::usable;
using window_sweep::WindowUnderTest;

// Texts a user can type: empty, zero and negative numbers, words, non-finite and out-of-range
// numbers, subnormal and huge finite numbers, malformed numbers and a 400-digit number.
const QStringList& hostileTexts()
{
    static const QStringList texts = {"",      "0",        "-1",     "abc",    "nan", "inf", "-inf", "1e400", "1e-320",
                                      "9.99e307", "-1e308", "12.5.6", "1,5", ".",   "-",    "--1",  QString(400, u'9')};
    return texts;
}

// What the other fields hold while one field takes a hostile text: nothing, a composition or
// pressure-like small value, a temperature- or volume-like large one, and both mixed, so that
// the hostile value also reaches the calculations behind the input checks.
enum class Background { Empty, Small, Large, SmallLarge, LargeSmall };
constexpr Background kBackgrounds[] = {Background::Empty, Background::Small, Background::Large, Background::SmallLarge,
                                       Background::LargeSmall};

QString backgroundText(Background background, int fieldIndex)
{
    switch (background) {
    case Background::Empty: return {};
    case Background::Small: return QStringLiteral("0.1");
    case Background::Large: return QStringLiteral("500");
    case Background::SmallLarge: return fieldIndex % 2 ? QStringLiteral("500") : QStringLiteral("0.1");
    case Background::LargeSmall: return fieldIndex % 2 ? QStringLiteral("0.1") : QStringLiteral("500");
    }
    return {};
}

// The labels and list-box cells that show "nan" or "inf" as a word.
QStringList nonNumbersShown(const kit::Window& window)
{
    static const QRegularExpression nonNumber(QStringLiteral("\\b(nan|inf)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text().contains(nonNumber)) shown << label->objectName() + ": " + label->text();
    for (const kit::ListBox* list : window.findChildren<kit::ListBox*>())
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                if (list->cell(row, column).contains(nonNumber))
                    shown << list->objectName() + ": " + list->cell(row, column);
    return shown;
}

// Each calculating window, a test of its own named after the window.
auto eachCalculatingWindow()
{
    return testing::ValuesIn(window_sweep::calculatingWindows().begin(), window_sweep::calculatingWindows().end());
}
std::string windowName(const testing::TestParamInfo<WindowUnderTest>& info)
{
    return info.param.name;
}

class HostileInput : public testing::TestWithParam<WindowUnderTest> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workFolder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(workFolder.path());  // where a window's export file goes
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QTemporaryDir workFolder;
    QString previousFolder;
};

TEST_P(HostileInput, NoFieldTextMakesAWindowShowANonNumber)
{
    QElapsedTimer clock;
    clock.start();
    const auto probe = GetParam().make();
    const std::vector<Mode> modes = modesOf(*probe);
    const auto fields = namesOfKind(*probe, Kind::LineEdit);
    const auto buttons = namesOfKind(*probe, Kind::PushButton);
    int presses = 0;

    for (const Mode& mode : modes) {
        const auto window = GetParam().make();
        window->show();
        const auto enterMode = [&] { enterModeOf(*window, mode); };
        for (std::size_t f = 0; f < fields.size(); ++f)
            for (const Background background : kBackgrounds)
                for (const QString& hostile : hostileTexts())
                    for (const char* button : buttons) {
                        // A button such as "clear all" resets the mode and the fields: set them again.
                        enterMode();
                        for (std::size_t other = 0; other < fields.size(); ++other)
                            if (other != f && usable(window->control(fields[other]), *window))
                                window->setText(fields[other], backgroundText(background, int(other)));
                        if (!usable(window->control(fields[f]), *window)) continue;
                        window->setText(fields[f], hostile);
                        auto& push = window->control<QPushButton>(button);
                        if (!usable(push, *window)) continue;
                        push.click();
                        ++presses;
                        const QStringList shown = nonNumbersShown(*window);
                        if (!shown.isEmpty()) {
                            ADD_FAILURE() << "mode " << (mode.radio ? mode.radio : "as built") << ", field "
                                          << fields[f] << " = \"" << hostile.left(20).toStdString() << "\", button "
                                          << button << " shows " << shown.join(QStringLiteral("; ")).toStdString();
                            return;
                        }
                    }
        closeOtherWindows(*window);
    }
    RecordProperty("presses", presses);
    RecordProperty("milliseconds", static_cast<int>(clock.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(CalculatingWindows, HostileInput, eachCalculatingWindow(), windowName);

// ---- Ordinary inputs: every shown number lies in the range of its quantity ----

using kit::Quantity;

// A name against a pattern in which '*' stands for any run of characters.
bool fitsPattern(const char* pattern, QStringView name)
{
    if (*pattern == '\0') return name.isEmpty();
    if (*pattern == '*') {
        for (qsizetype skip = 0; skip <= name.size(); ++skip)
            if (fitsPattern(pattern + 1, name.mid(skip))) return true;
        return false;
    }
    return !name.isEmpty() && name.front() == QLatin1Char(*pattern) && fitsPattern(pattern + 1, name.mid(1));
}

// Every radio button or check box that the row's condition names is on.
bool conditionHolds(const kit::Window& window, const char* when)
{
    if (!when) return true;
    for (const QString& name : QString::fromUtf8(when).split(u' ', Qt::SkipEmptyParts))
        if (!window.isOn(name)) return false;
    return true;
}

bool rowHolds(const kit::Window& window, const kit::ShownQuantity& row, const QString& control, int column)
{
    return fitsPattern(row.control, control) && (row.column < 0 || row.column == column) &&
           conditionHolds(window, row.when);
}

// The quantity of a control whose whole text is one number: the first row that holds.
const kit::ShownQuantity* quantityOf(const kit::Window& window, const QString& control, int column = -1)
{
    for (const kit::ShownQuantity& row : window.shownQuantities())
        if (!row.form && rowHolds(window, row, control, column)) return &row;
    return nullptr;
}

bool hasTemperatureUnits(const kit::Window& window)
{
    const auto radios = namesOfKind(window, Kind::RadioButton);
    return std::any_of(radios.begin(), radios.end(), [](const char* name) { return qstrcmp(name, "Celsius") == 0; });
}

// The window shows temperatures in degrees Celsius.
bool celsiusOn(const kit::Window& window)
{
    return hasTemperatureUnits(window) && window.isOn("Celsius");
}

QString rangeText(Quantity quantity, bool celsius)
{
    switch (quantity) {
    case Quantity::Other: return QStringLiteral("any number");
    case Quantity::MoleFraction: return QStringLiteral("mole fraction in [0, 1]");
    case Quantity::PhaseFraction: return QStringLiteral("phase fraction in [0, 1]");
    case Quantity::Percent: return QStringLiteral("percent in [0, 100]");
    case Quantity::Pressure: return QStringLiteral("pressure above 0");
    case Quantity::MolarVolume: return QStringLiteral("molar volume above 0");
    case Quantity::Density: return QStringLiteral("density above 0");
    case Quantity::Kelvin: return QStringLiteral("temperature above 0 K");
    case Quantity::Celsius: return QStringLiteral("temperature above -273.15 \u00B0C");
    case Quantity::Temperature:
        return celsius ? QStringLiteral("temperature above -273.15 \u00B0C") : QStringLiteral("temperature above 0 K");
    case Quantity::TemperatureStep: return QStringLiteral("temperature step above 0");
    case Quantity::HeatCapacity: return QStringLiteral("heat capacity above 0");
    }
    return {};
}

// A number as a window writes it (kit::formatNumber, kit::formatHundredths), alone in its text
// but for blanks and a footnote mark, or within a text in a declared form.
const QString kNumberPattern = QStringLiteral(R"([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)");

std::optional<double> wholeNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^\s*(%1)(?:\s*\*)?\s*$)").arg(kNumberPattern));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble();
}

// The numbers that stand in a text in the form given ("w(NaCl) = #": after "w(NaCl) = ").
std::vector<double> numbersIn(const QString& text, const char* form)
{
    static std::map<std::string, QRegularExpression> patterns;
    auto [known, added] = patterns.try_emplace(form);
    if (added) {
        const auto literal = [](const QString& text) {
            QStringList pieces = text.split(u' ');
            for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
            return pieces.join(QStringLiteral(R"(\s*)"));
        };
        const QStringList around = QString::fromUtf8(form).split(u'#');
        known->second.setPattern(literal(around.value(0)) + u'(' + kNumberPattern + u')' + literal(around.value(1)));
        known->second.optimize();
    }
    const QRegularExpression& pattern = known->second;
    std::vector<double> numbers;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        numbers.push_back(match.next().captured(1).toDouble());
    return numbers;
}

// A shown number outside the range of its quantity, or one that the window declares no quantity for.
struct Fault {
    QString control, text, bound;
};

// Every number that the window's labels and list boxes show, against its declared quantity.
std::vector<Fault> faultsShown(const kit::Window& window)
{
    const bool celsius = celsiusOn(window);
    std::vector<Fault> faults;
    static const QRegularExpression digit(QStringLiteral(R"(\d)"));
    const auto check = [&](const QString& control, int column, const QString& text) {
        if (!text.contains(digit)) return;
        const QString where = column < 0 ? control : control + QStringLiteral("[column %1]").arg(column);
        std::vector<kit::ShownQuantity> rows(window.shownQuantities().begin(), window.shownQuantities().end());
        if (column < 0) rows.insert(rows.end(), std::begin(kit::kNumbersInTexts), std::end(kit::kNumbersInTexts));
        for (const kit::ShownQuantity& row : rows)
            if (row.form && rowHolds(window, row, control, column))
                for (const double value : numbersIn(text, row.form))
                    if (!kit::withinRange(row.quantity, value, celsius))
                        faults.push_back({where, text, rangeText(row.quantity, celsius)});
        const std::optional<double> value = wholeNumber(text);
        if (!value) return;
        const kit::ShownQuantity* row = quantityOf(window, control, column);
        if (!row)
            faults.push_back({where, text, QStringLiteral("no declared quantity")});
        else if (!kit::withinRange(row->quantity, *value, celsius))
            faults.push_back({where, text, rangeText(row->quantity, celsius)});
    };
    for (const kit::Control& row : window.controlTable()) {
        const QString name = QString::fromUtf8(row.name);
        if (!window.control(name).isVisibleTo(&window)) continue;
        if (row.kind == Kind::Label) check(name, -1, window.text(name));
        if (row.kind == Kind::ListBox) {
            const auto& list = window.control<kit::ListBox>(name);
            for (int line = 0; line < list.rowCount(); ++line)
                for (int column = 0; column < list.columnCount(); ++column)
                    check(name, column, list.cell(line, column));
        }
    }
    return faults;
}

double logUniform(double low, double high, std::mt19937& random)
{
    return std::exp(std::uniform_real_distribution<>(std::log(low), std::log(high))(random));
}

// The quantity of a field: the one the window declares, or one drawn at random where it declares none.
Quantity fieldQuantity(const kit::Window& window, const char* field, std::mt19937& random)
{
    const kit::ShownQuantity* row = quantityOf(window, QString::fromUtf8(field));
    const Quantity quantity = row ? row->quantity : Quantity::Other;
    if (quantity != Quantity::Other) return quantity;
    constexpr Quantity kDrawn[] = {Quantity::Temperature, Quantity::Pressure, Quantity::MoleFraction,
                                   Quantity::MolarVolume};
    return kDrawn[std::uniform_int_distribution<>(0, 3)(random)];
}

// An ordinary value of a quantity, over the ranges that a user types: temperatures 250-1500 K or
// -60-1200 °C, pressures 1e-6-700 MPa, compositions 1e-8-1.5, volumes 10-1000 cm3/mol, percentages
// 0-100, temperature steps 5-200. One draw in four is a round value at an end of the range or at a
// point that the windows name (0 °C, the triple point of NaCl, x = 1).
double ordinaryValue(const kit::Window& window, Quantity quantity, std::mt19937& random)
{
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<>(low, high)(random);
    };
    const bool celsius = quantity == Quantity::Celsius || (quantity == Quantity::Temperature && celsiusOn(window));
    const bool round = std::bernoulli_distribution(0.25)(random);
    const auto pick = [&random](std::initializer_list<double> values) {
        return values.begin()[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
    };
    double value = 0.0;
    switch (quantity) {
    case Quantity::Kelvin:
    case Quantity::Celsius:
    case Quantity::Temperature:
        if (celsius)
            value = round ? pick({-60.0, 0.0, 0.1, 300.0, 800.7, 1000.0, 1200.0}) : uniform(-60.0, 1200.0);
        else
            value = round ? pick({250.0, 273.15, 573.15, 1073.85, 1200.0, 1500.0}) : uniform(250.0, 1500.0);
        break;
    case Quantity::Pressure:
        value = round ? pick({1e-6, 5e-5, 0.0005, 0.1, 22.054915, 700.0}) : logUniform(1e-6, 700.0, random);
        break;
    case Quantity::MoleFraction:
        value = round ? pick({1e-8, 0.01, 0.1, 0.5, 1.0, 1.5})
                      : (std::bernoulli_distribution(0.5)(random) ? uniform(0.0, 1.5) : logUniform(1e-8, 1.5, random));
        break;
    case Quantity::MolarVolume:
        value = round ? pick({10.0, 18.0, 35.0, 100.0, 1000.0}) : logUniform(10.0, 1000.0, random);
        break;
    case Quantity::PhaseFraction: value = round ? pick({0.0, 0.5, 1.0}) : uniform(0.0, 1.0); break;
    case Quantity::Percent: value = round ? pick({0.0, 10.0, 26.3, 50.0, 100.0}) : uniform(0.0, 100.0); break;
    case Quantity::Density: value = uniform(0.05, 3.0); break;
    case Quantity::TemperatureStep: value = round ? pick({10.0, 50.0, 100.0}) : uniform(5.0, 200.0); break;
    case Quantity::HeatCapacity: value = uniform(0.5, 100.0); break;
    case Quantity::Other: break;
    }
    return value;
}

// An ordinary input for a field, as a user types it: an ordinary value of its quantity to 6 digits.
QString ordinaryInput(const kit::Window& window, const char* field, std::mt19937& random)
{
    const Quantity quantity = fieldQuantity(window, field, random);
    return QString::number(ordinaryValue(window, quantity, random), 'g', 6);
}

// The ranges at their ends: a fraction may be 0 or 1, a pressure, volume or temperature not 0 (or
// absolute zero in degrees Celsius); a temperature follows the unit that is on.
TEST(ShownQuantityRanges, IncludeOrExcludeTheirEnds)
{
    struct Case {
        Quantity quantity;
        double value;
        bool celsius, within;
    };
    const Case cases[] = {
        {Quantity::MoleFraction, 0.0, false, true},     {Quantity::MoleFraction, 1.0, false, true},
        {Quantity::MoleFraction, 1.0000001, false, false}, {Quantity::PhaseFraction, -1e-9, false, false},
        {Quantity::Percent, 100.0, false, true},        {Quantity::Percent, 100.03155, false, false},
        {Quantity::Pressure, 8.8817842e-13, false, true}, {Quantity::Pressure, 0.0, false, false},
        {Quantity::MolarVolume, -4.07, false, false},   {Quantity::Density, 0.0, false, false},
        {Quantity::Kelvin, 0.0, false, false},          {Quantity::Celsius, -273.15, false, false},
        {Quantity::Celsius, -273.14, false, true},      {Quantity::Temperature, -60.0, true, true},
        {Quantity::Temperature, -60.0, false, false},   {Quantity::Other, -383617.51, false, true},
        {Quantity::MoleFraction, std::nan(""), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.quantity) << " " << c.value << (c.celsius ? " C" : ""));
        EXPECT_EQ(kit::withinRange(c.quantity, c.value, c.celsius), c.within);
    }
}

// Every row of a window's table of shown quantities names controls of its window: a pattern fits
// at least one, a condition names its radio buttons or check boxes, a column belongs to a list
// box, a form holds one number. The sweep below relies on the tables; this keeps them true to the
// control tables while the sweep is off.
class ShownQuantityTables : public testing::TestWithParam<WindowUnderTest> {};

TEST_P(ShownQuantityTables, NameTheControlsOfTheirWindow)
{
    const auto window = GetParam().make();
    const auto table = window->controlTable();
    ASSERT_FALSE(window->shownQuantities().empty());
    for (const kit::ShownQuantity& row : window->shownQuantities()) {
        SCOPED_TRACE(row.control);
        const auto fitting = [&](const kit::Control& control) {
            return fitsPattern(row.control, QString::fromUtf8(control.name));
        };
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), fitting));
        if (row.column >= 0) {
            for (const kit::Control& control : table) {
                if (fitting(control)) {
                    EXPECT_EQ(control.kind, Kind::ListBox) << control.name;
                }
            }
        }
        if (row.form) {
            EXPECT_EQ(QString::fromUtf8(row.form).count(u'#'), 1);
        }
        for (const QString& name : QString::fromUtf8(row.when ? row.when : "").split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const kit::Control& control) {
                return QString::fromUtf8(control.name) == name &&
                       (control.kind == Kind::RadioButton || control.kind == Kind::CheckBox);
            })) << name.toStdString();
    }
    for (const kit::ShownQuantity& row : kit::kNumbersInTexts) EXPECT_EQ(QString::fromUtf8(row.form).count(u'#'), 1);
}

INSTANTIATE_TEST_SUITE_P(CalculatingWindows, ShownQuantityTables, eachCalculatingWindow(), windowName);

// Ordinary inputs per mode and temperature unit; enough to reach the edges of every mode's range
// within a sweep of some seconds per window.
constexpr int kSamplesPerMode = 40;

// What a user did before the window was read: the mode, the typed fields and unit, the press.
struct Steps {
    QString mode, typed, action;
    QString text() const { return QStringLiteral("mode %1; %2; %3").arg(mode, typed, action); }
};

using DrawInput = QString (*)(const kit::Window& window, const char* field, std::mt19937& random);

// Whether a sweep also leaves fields without a number: after its samples, each subset of the fields
// in turn, the other fields drawn as before, so that the window meets every combination of its
// input messages, in every mode.
enum class EmptiedFields { None, EverySubset };

// Sweeps a window through each of its modes, each sample in the other temperature unit, with the
// inputs `draw` gives each field, a seeded generator per window. Every button is pressed in the
// order a user reads the window (top to bottom, left to right) and then in reverse, so that a
// button that needs the results of others (an isochore after the homogenization and the SLV
// intersection, above it) runs after them once; a group of radio buttons with none on after a
// press (a list of solutions) waits for the user's choice, and each choice is made in turn. `read`
// reads the window after every press and choice. Returns the number of presses.
int sweepPresses(const WindowUnderTest& windowUnderTest, int samplesPerMode, DrawInput draw,
                 const std::function<void(const kit::Window&, const Steps&)>& read,
                 EmptiedFields emptied = EmptiedFields::None)
{
    const auto probe = windowUnderTest.make();
    const std::vector<Mode> modes = modesOf(*probe);
    const auto fields = namesOfKind(*probe, Kind::LineEdit);
    // Samples with emptied fields: each non-empty subset once.
    const int subsetSamples =
        emptied == EmptiedFields::EverySubset && fields.size() < 8 ? (1 << fields.size()) - 1 : 0;
    const bool hasUnits = hasTemperatureUnits(*probe);
    std::vector<kit::Control> buttons;
    for (const kit::Control& row : probe->controlTable())
        if (row.kind == Kind::PushButton) buttons.push_back(row);
    std::stable_sort(buttons.begin(), buttons.end(), [](const kit::Control& a, const kit::Control& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    std::vector<const char*> presses;
    for (const kit::Control& row : buttons) presses.push_back(row.name);
    for (auto row = buttons.rbegin(); row != buttons.rend(); ++row) presses.push_back(row->name);
    std::seed_seq seed(windowUnderTest.name, windowUnderTest.name + std::strlen(windowUnderTest.name));
    std::mt19937 random(seed);
    int pressCount = 0;

    for (const Mode& mode : modes) {
        const auto window = windowUnderTest.make();
        window->show();
        Steps steps;
        steps.mode = QString::fromUtf8(mode.radio ? mode.radio : "as built");
        if (mode.setsCheckBoxes) {
            QStringList boxes;
            for (const char* box : mode.checkBoxesOn) boxes << QString::fromUtf8(box);
            steps.mode += QStringLiteral(" with {%1}").arg(boxes.join(QStringLiteral(", ")));
        }
        for (int sample = 0; sample < samplesPerMode + subsetSamples; ++sample) {
            const char* unit = sample % 2 ? "Celsius" : "Kelvin";
            const bool unitIsMode =
                mode.radio && (qstrcmp(mode.radio, "Celsius") == 0 || qstrcmp(mode.radio, "Kelvin") == 0);
            const auto enterMode = [&] {
                if (hasUnits && !unitIsMode && usable(window->control(unit), *window)) window->setOn(unit, true);
                enterModeOf(*window, mode);
            };
            enterMode();
            QStringList inputs;
            for (const char* field : fields) inputs << draw(*window, field, random);
            if (sample >= samplesPerMode) {
                const unsigned subset = unsigned(sample - samplesPerMode) + 1;
                for (std::size_t f = 0; f < fields.size(); ++f)
                    if (subset & (1u << f))
                        inputs[int(f)] = std::bernoulli_distribution(0.5)(random) ? QString() : QStringLiteral("-");
            }
            for (const char* button : presses) {
                enterMode();
                for (std::size_t f = 0; f < fields.size(); ++f)
                    if (usable(window->control(fields[f]), *window)) window->setText(fields[f], inputs[f]);
                auto& push = window->control<QPushButton>(button);
                if (!usable(push, *window)) continue;
                QStringList typed;
                for (std::size_t f = 0; f < fields.size(); ++f)
                    typed << QString::fromUtf8(fields[f]) + QStringLiteral(" = ") + window->text(fields[f]);
                if (hasUnits) typed << (celsiusOn(*window) ? QStringLiteral("\u00B0C") : QStringLiteral("K"));
                steps.typed = typed.join(QStringLiteral(", "));
                push.click();
                ++pressCount;
                steps.action = QStringLiteral("pressed ") + QString::fromUtf8(button);
                read(*window, steps);
                const auto groupOf = [](const kit::Control& row) {
                    return QString::fromUtf8(row.parent ? row.parent : "");
                };
                QStringList groupsOn, waiting;
                for (const kit::Control& row : window->controlTable())
                    if (row.kind == Kind::RadioButton && window->isOn(row.name)) groupsOn << groupOf(row);
                for (const kit::Control& row : window->controlTable())
                    if (row.kind == Kind::RadioButton && !groupsOn.contains(groupOf(row)) &&
                        usable(window->control(row.name), *window))
                        waiting << QString::fromUtf8(row.name);
                for (const QString& choice : waiting) {
                    if (!usable(window->control(choice), *window)) continue;
                    window->setOn(choice, true);
                    steps.action = QStringLiteral("pressed %1, chose %2").arg(QString::fromUtf8(button), choice);
                    read(*window, steps);
                }
            }
        }
        closeOtherWindows(*window);
    }
    return pressCount;
}

// The first steps that show each fault, kept once per key with the number of reads that show it.
class FirstExamples {
public:
    void add(const QString& key, const QString& example)
    {
        Example& kept = found_[key];
        if (kept.count++ == 0) kept.first = example;
    }
    void reportFailures() const
    {
        for (const auto& [key, example] : found_)
            ADD_FAILURE() << example.first.toStdString() << " (" << example.count << " times)";
    }

private:
    struct Example {
        QString first;
        int count = 0;
    };
    std::map<QString, Example> found_;
};

class ShownValues : public HostileInput {};

TEST_P(ShownValues, EveryShownNumberLiesInTheRangeOfItsQuantity)
{
    QElapsedTimer clock;
    clock.start();
    ASSERT_FALSE(GetParam().make()->shownQuantities().empty()) << "the window declares no shown quantities";
    // Each number outside its range, kept once per mode, control and range.
    FirstExamples found;
    const int presses =
        sweepPresses(GetParam(), kSamplesPerMode, ordinaryInput, [&](const kit::Window& window, const Steps& steps) {
            for (const Fault& fault : faultsShown(window))
                found.add(steps.mode + u'|' + fault.control + u'|' + fault.bound,
                          steps.text() + QStringLiteral(": %1 shows \"%2\", not a %3")
                                             .arg(fault.control, fault.text.left(160), fault.bound));
        });
    found.reportFailures();
    RecordProperty("presses", presses);
    RecordProperty("milliseconds", static_cast<int>(clock.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(CalculatingWindows, ShownValues, eachCalculatingWindow(), windowName);

// ---- Extreme inputs: every text fits its label, and no phase shows a heat capacity at or below 0 ----

// The widest texts seen cut at the edge of their labels: a unit caption, results of eight digits with
// a three-digit exponent or a footnote mark, pressures of 1e-4 to 0.01 MPa in fixed notation, and
// every message of the isochore at once.
TEST(ExtremeTexts, FitTheirLabels)
{
    struct Case {
        const char* window;
        std::vector<const char*> on;  // radio buttons and check boxes turned on, in order
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<const char*> then;  // buttons pressed and radio buttons chosen, in order
        const char* label;
        const char* shows;
    };
    const Case cases[] = {
        {"HaliteVapourus", {"Celsius"}, {{"dataEntry1", "500"}, {"dataEntry2", "10"}}, {"Calculate"}, "Unit9",
         "\u00B0Celsius"},
        {"Isochore", {}, {{"dataEntryX", "0.1"}, {"dataEntryV", "9.8765432109876543e+299"}}, {"homogenization"},
         "ResultVh", "9.8765432e+299"},
        {"Isochore", {}, {{"dataEntryX", "0.1"}, {"dataEntryV", "1.2345678901234567e-300"}}, {"homogenization"},
         "ResultVh", "1.2345679e-300"},
        {"Isochore", {}, {{"dataEntryX", "0.1"}, {"dataEntryV", "4.9e-324"}}, {"homogenization"}, "ResultVh",
         "4.9406565e-324"},
        {"Isochore", {}, {{"dataEntryX", "0.1"}, {"dataEntryV", "1.2345678901234567e-300"}}, {"homogenization"},
         "density", "1.7866818e+301"},
        {"Isochore", {"Kelvin", "RadioButtonYesSLV"},
         {{"dataEntryV", "4.9e-324"}, {"dataEntryX", "1e-320"}, {"lowerT", "582.60305653496846"},
          {"upperT", "583.27490768178222"}, {"interval", "-"}},
         {"homogenization", "SLV_Inter", "calculate"}, "warning",
         "Error: put valid numbers for composition and molar volume. Error: put valid numbers for the temperature "
         "limits.  Error: define SLV conditions first. Error: define homogenization temperature first."},
        {"PureNaCl", {"CheckBoxLiquid", "CheckBox1", "CheckBox2"},
         {{"dataEntry1a", "1.2345678901234567e-300"}, {"dataEntry2a", "1.2345678901234567e+300"}}, {"Calculate"},
         "Result2", "1.2345679e+300"},
        {"PureNaCl", {"CheckBoxLiquid", "CheckBox1", "CheckBox2"},
         {{"dataEntry1a", "1.2345678901234567e+300"}, {"dataEntry2a", "1.2345678901234567e-300"}}, {"Calculate"},
         "Result1", "1.2345679e+300"},
        {"HaliteLiquidus", {"RadioButtonTP", "Celsius"},
         {{"dataEntry1", "27.437234064045406"}, {"dataEntry2", "0.0064697005145325469"}}, {"Calculate", "Solution1"},
         "ResultP", "0.0064697005"},
        {"HaliteLiquidus", {"RadioButtonTP", "Celsius"},
         {{"dataEntry1", "14.430376366234908"}, {"dataEntry2", "0.00099002041102152962"}},
         {"Calculate", "Solution1"}, "ResultP", "0.00099002041"},
        {"MolarVolume", {"Celsius"},
         {{"dataEntryX", "9.9999999990833384e-06"}, {"dataEntryT", "172.46764964883147"},
          {"dataEntryP", "9.5168067158624585e-09"}},
         {"calculate"}, "Vbulk", "3.8931239e+11 *"},
        {"MolarVolume", {"Celsius"},
         {{"dataEntryX", "4.78e-07"}, {"dataEntryT", "150"}, {"dataEntryP", "9.999335544e-14"}}, {"calculate"}, "Vbulk",
         "3.5184747e+16 *"},
        {"MolarVolume", {"Celsius"}, {{"dataEntryX", "0.1"}, {"dataEntryT", "1e100"}, {"dataEntryP", "1"}},
         {"calculate"}, "Vbulk", "5.3559825e+102"},
        {"MolarVolume", {"Kelvin"}, {{"dataEntryX", "0.9"}, {"dataEntryT", "300"}, {"dataEntryP", "1e100"}},
         {"calculate"}, "H_Solid", "-2.2970143e+196"},
        {"MolarVolume", {"Kelvin"}, {{"dataEntryX", "0.9"}, {"dataEntryT", "300"}, {"dataEntryP", "1e100"}},
         {"calculate"}, "speH_Solid", "-3.9303498e+194"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << ": " << c.label << " " << c.shows);
        const auto& windows = window_sweep::calculatingWindows();
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [&c](const WindowUnderTest& w) { return qstrcmp(w.name, c.window) == 0; });
        ASSERT_NE(found, windows.end());
        const auto window = found->make();
        window->show();
        for (const char* name : c.on) window->setOn(name, true);
        for (const auto& [field, text] : c.typed) window->setText(field, QString::fromUtf8(text));
        for (const char* name : c.then) {
            if (auto* button = qobject_cast<QPushButton*>(&window->control(name)))
                button->click();
            else
                window->setOn(name, true);
        }
        EXPECT_EQ(window->text(c.label).toStdString(), c.shows);
        window_user::expectTextsFit(*window);
        closeOtherWindows(*window);
    }
}

// Numbers typed with all their digits that give the widest texts: the least and greatest normal and
// the least subnormal double, and numbers of 300 and 100 decades either way, whose results write
// eight digits and a three-digit exponent (a halite enthalpy of -2.2970143e+196 J/mol at 1e100 MPa).
const char* const kExtremeTexts[] = {
    "1.2345678901234567e-300", "1.2345678901234567e+300", "9.8765432109876543e+299", "4.9e-324",
    "2.2250738585072014e-308", "1.7976931348623157e+308", "-9.8765432109876543e+299", "1.2345678901234567e+100",
    "9.8765432109876543e-101",
};

// One field in three takes an extreme number. The others take values with all 17 digits, whose
// results show all their shown digits: a pressure is drawn in a quarter of the draws each from 500
// to 5000 MPa (where the enthalpy-scaled temperature can fall as T rises), from 1e-4 to 0.01 MPa
// (shown in fixed notation with the most places) and from 1e-300 to 1e-149 MPa (a vapour of nearly
// no density), else as an ordinary input of the field's quantity.
QString extremeInput(const kit::Window& window, const char* field, std::mt19937& random)
{
    if (std::uniform_int_distribution<>(0, 2)(random) == 0) {
        constexpr int last = int(std::size(kExtremeTexts)) - 1;
        return QString::fromLatin1(kExtremeTexts[std::uniform_int_distribution<>(0, last)(random)]);
    }
    const Quantity quantity = fieldQuantity(window, field, random);
    double value = 0.0;
    switch (quantity == Quantity::Pressure ? std::uniform_int_distribution<>(0, 3)(random) : 3) {
    case 0: value = logUniform(500.0, 5000.0, random); break;
    case 1: value = logUniform(1e-4, 0.01, random); break;
    case 2: value = logUniform(1e-300, 1e-149, random); break;
    default: value = ordinaryValue(window, quantity, random); break;
    }
    return QString::number(value, 'g', 17);
}

// Extreme inputs per mode and temperature unit: as many draws again as needed to meet the widest
// texts of every mode (two extreme fields together) within a sweep of some seconds per window.
constexpr int kExtremeSamplesPerMode = 100;

class ExtremeInputs : public HostileInput {};

TEST_P(ExtremeInputs, EveryTextFitsItsLabelAndEveryHeatCapacityIsPositive)
{
    QElapsedTimer clock;
    clock.start();
    // Each label too small for its text, kept once per label, and each heat capacity at or below 0,
    // once per mode and cell.
    FirstExamples found;
    const auto read = [&](const kit::Window& window, const Steps& steps) {
        for (const window_user::Overflow& label : window_user::labelsOverflowing(window))
            found.add(label.label, steps.text() + QStringLiteral(": %1 shows \"%2\" in %3 x %4 px, needs %5 x %6")
                                                      .arg(label.label, label.text.left(160))
                                                      .arg(label.size.width())
                                                      .arg(label.size.height())
                                                      .arg(label.needed.width())
                                                      .arg(label.needed.height()));
        for (const Fault& fault : faultsShown(window))
            if (fault.bound == rangeText(Quantity::HeatCapacity, false))
                found.add(steps.mode + u'|' + fault.control,
                          steps.text() + QStringLiteral(": %1 shows \"%2\"").arg(fault.control, fault.text));
    };
    const int presses =
        sweepPresses(GetParam(), kExtremeSamplesPerMode, extremeInput, read, EmptiedFields::EverySubset);
    found.reportFailures();
    RecordProperty("presses", presses);
    RecordProperty("milliseconds", static_cast<int>(clock.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(CalculatingWindows, ExtremeInputs, eachCalculatingWindow(), windowName);

}  // namespace
