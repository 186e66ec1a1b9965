// Every calculating window takes whatever a user can type into any of its fields, in any of its
// parameter modes, and answers every button without crashing, hanging or showing a number that
// is none ("nan", "inf"). The fields, modes and buttons come from each window's own control
// table, so a window is covered as far as it is built.
#include "app/kit/kit.h"
#include "windows/critical_curve/critical_curve_window.h"
#include "windows/halite_liquidus/halite_liquidus_window.h"
#include "windows/halite_vapourus/vapourus_window.h"
#include "windows/isochore/isochore_window.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"
#include "windows/low_temperature_salinity/slv_low_t_window.h"
#include "windows/microthermometry/th_tm_window.h"
#include "windows/molar_volume/volume_window.h"
#include "windows/pure_nacl/pure_nacl_window.h"
#include "windows/slv_curve/slv_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using kit::Kind;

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

// A state of the window's radio buttons and check boxes: the radio turned on (or none), and the
// check boxes on.
struct Mode {
    const char* radio = nullptr;
    std::vector<const char*> checkBoxesOn;
    bool setsCheckBoxes = false;
};

struct WindowUnderTest {
    const char* name;
    std::unique_ptr<kit::Window> (*make)();
};

template <class W> std::unique_ptr<kit::Window> make()
{
    return std::make_unique<W>();
}

const WindowUnderTest kWindows[] = {
    {"MolarVolume", make<VolumeWindow>},
    {"CriticalCurve", make<CriticalCurveWindow>},
    {"PureNaCl", make<PureNaClWindow>},
    {"SLVCurve", make<SLVWindow>},
    {"HaliteLiquidus", make<HaliteLiquidusWindow>},
    {"HaliteVapourus", make<VapourusWindow>},
    {"LiquidVapour", make<LiquidVapourWindow>},
    {"Isochore", make<IsochoreWindow>},
    {"LowTemperatureSalinity", make<SLVlowTWindow>},
    {"Microthermometry", make<ThTmWindow>},
};

std::vector<const char*> namesOfKind(const kit::Window& window, Kind kind)
{
    std::vector<const char*> names;
    for (const kit::Control& row : window.controlTable())
        if (row.kind == kind) names.push_back(row.name);
    return names;
}

// The modes to try: the window as built, each radio button turned on, and every combination of
// the check boxes (the phase and parameter boxes of a window are only meaningful together).
std::vector<Mode> modesOf(const kit::Window& window)
{
    std::vector<Mode> modes{Mode{}};
    for (const char* radio : namesOfKind(window, Kind::RadioButton)) modes.push_back({radio, {}, false});
    const auto boxes = namesOfKind(window, Kind::CheckBox);
    const unsigned combinations = boxes.size() <= 8 ? 1u << boxes.size() : 0u;
    for (unsigned subset = 0; subset < combinations; ++subset) {
        Mode mode{nullptr, {}, true};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (subset & (1u << i)) mode.checkBoxesOn.push_back(boxes[i]);
        modes.push_back(mode);
    }
    return modes;
}

bool usable(const QWidget& widget, const QWidget& window)
{
    return widget.isVisibleTo(&window) && widget.isEnabled();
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

void closeOtherWindows(const QWidget& keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &keep && widget->isWindow() && widget->isVisible()) widget->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        const auto enterMode = [&] {
            if (mode.radio && usable(window->control(mode.radio), *window)) window->setOn(mode.radio, true);
            if (mode.setsCheckBoxes)
                for (const char* box : namesOfKind(*window, Kind::CheckBox)) {
                    const bool on = std::find(mode.checkBoxesOn.begin(), mode.checkBoxesOn.end(), box) !=
                                    mode.checkBoxesOn.end();
                    if (window->isOn(box) != on && usable(window->control(box), *window)) window->setOn(box, on);
                }
        };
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

INSTANTIATE_TEST_SUITE_P(CalculatingWindows, HostileInput, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowUnderTest>& info) { return std::string(info.param.name); });

}  // namespace
