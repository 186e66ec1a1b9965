// The windows show the pictures that the build draws (ORDALIX_PICTURES_DIR), unscaled from the top
// left of their canvases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QImage>

#include "kit/controls.h"
#include "kit/globals.h"
#include "kit/pictures.h"
#include "app/shell/start_window.h"
#include "resources/pictures/diagram_data.h"
#include "tests/support/window_user.h"
#include "windows/isochore/isochore_window.h"
#include "windows/low_temperature_salinity/phase_diagram_window.h"
#include "windows/microthermometry/th_tm_window.h"
#include "windows/molar_volume/volume_window.h"
#include "windows/references/definition_enthalpy_window.h"
#include "windows/references/definition_volume_window.h"
#include "windows/references/definitions_liq_window.h"
#include "windows/references/definitions_t_window.h"
#include "windows/references/definitions_vap_window.h"

namespace {

class BuiltPicturesInWindows : public testing::Test {
protected:
    void SetUp() override
    {
        Pictures::setFolder(QStringLiteral(ORDALIX_PICTURES_DIR));
        Globals::setDefaults();
    }
    void TearDown() override
    {
        Pictures::setFolder(QString());
        Globals::setDefaults();
    }

    // The canvas shows the picture file as it is: same size, same pixels.
    static void expectShows(kit::Canvas& canvas, const char* picture)
    {
        SCOPED_TRACE(picture);
        const QImage file(QStringLiteral(ORDALIX_PICTURES_DIR "/%1.jpg").arg(QString::fromLatin1(picture)));
        ASSERT_FALSE(file.isNull());
        ASSERT_FALSE(canvas.backdrop().isNull());
        EXPECT_EQ(canvas.size(), file.size());
        EXPECT_EQ(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32),
                  file.convertToFormat(QImage::Format_RGB32));
    }

};

template <class W>
std::unique_ptr<kit::Window> make()
{
    return std::make_unique<W>();
}

// Every window with a picture on a canvas from its creation on.
TEST_F(BuiltPicturesInWindows, ShowOnTheirCanvasesFromTheStart)
{
    struct Shown {
        const char* window;
        std::function<std::unique_ptr<kit::Window>()> make;
        const char* canvas;
        const char* picture;
    };
    const Shown shown[] = {
        {"Start", make<Start>, "Canvas1", "Logo10"},
        {"VolumeWindow", make<VolumeWindow>, "Canvas1", "Vm0"},
        {"VolumeWindow", make<VolumeWindow>, "Canvas2", "TV0"},
        {"PhaseDiagramWindow", make<PhaseDiagramWindow>, "Canvas1", "H2O_NaCl"},
        {"IsochoreWindow", make<IsochoreWindow>, "Canvas4", "arrow0"},
        {"ThTmWindow", make<ThTmWindow>, "Canvas2", "SLV1ax"},
        {"ThTmWindow", make<ThTmWindow>, "Canvas1", "t2ax"},
        {"DefinitionVolumeWindow", make<DefinitionVolumeWindow>, "Canvas1", "Vex0"},
        {"DefinitionVolumeWindow", make<DefinitionVolumeWindow>, "Canvas2", "Vm0"},
        {"DefinitionsLiqWindow", make<DefinitionsLiqWindow>, "Canvas1", "def10"},
        {"DefinitionsVapWindow", make<DefinitionsVapWindow>, "Canvas1", "defvap10"},  // a disabled canvas
        {"DefinitionEnthalpyWindow", make<DefinitionEnthalpyWindow>, "Canvas2", "EnthalpyChange0"},
        {"DefinitionsT", make<DefinitionsT>, "Canvas1", "quellmar2019a"},
        {"DefinitionsT", make<DefinitionsT>, "Canvas2", "Quellmar2019b"},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(testing::Message() << s.window << " " << s.canvas);
        const std::unique_ptr<kit::Window> window = s.make();
        expectShows(window->control<kit::Canvas>(s.canvas), s.picture);
    }
}

// The isochore window, given the inclusions of the SLV-curve notes, stores the crossings that their
// diagrams mark and shows the phase-change strip of that path: T1 for x = 0.2, V = 60 cm3/mol
// (SLV, then liquid + vapour); T1, T2 and T3 for V = 150 (SLV, vapour + halite, SLV, liquid + vapour).
TEST_F(BuiltPicturesInWindows, MarkTheIntersectionsThatTheIsochoreWindowStoresAndShowItsStrip)
{
    struct Case {
        diagram_data::IsochoreExample (*example)();
        const char* x;
        const char* V;
        std::vector<const char*> strip;  // Canvas1, Canvas2, Canvas3, Canvas7
    };
    const Case cases[] = {
        {diagram_data::singleCrossingExample, "0.2", "60", {"SLV0a", "LV0a"}},
        {diagram_data::multipleCrossingExample, "0.2", "150", {"SLV1a", "SV1a", "SLV1a", "LV1a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        const diagram_data::IsochoreExample e = c.example();
        IsochoreWindow window;
        window_user::type(window, "dataEntryX", c.x);
        window_user::type(window, "dataEntryV", c.V);
        window_user::press(window, "homogenization");
        window_user::press(window, "SLV_Inter");
        const std::size_t crossings = e.marks.size() - 1;  // the last mark is T4
        for (std::size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "row " << k);
            EXPECT_EQ(Globals::Intersections[k][0], k < crossings ? e.marks[k].T : 0.0);
            EXPECT_EQ(Globals::Intersections[k][1], k < crossings ? e.marks[k].P : 0.0);
        }
        EXPECT_EQ(Globals::Temp_global4, e.marks.back().T);
        const char* const positions[] = {"Canvas1", "Canvas2", "Canvas3", "Canvas7"};
        for (std::size_t k = 0; k < c.strip.size(); ++k) {
            SCOPED_TRACE(positions[k]);
            auto& canvas = window.control<kit::Canvas>(positions[k]);
            EXPECT_FALSE(canvas.isHidden());
            expectShows(canvas, c.strip[k]);
        }
    }
}

// A dissolution mode of the microthermometry window shows its pictogram, and the homogenization
// mode that goes with it shows its own.
TEST_F(BuiltPicturesInWindows, ShowThePictogramsOfTheMicrothermometryModes)
{
    ThTmWindow window;
    window_user::choose(window, "RadioButtonSLV4");
    expectShows(window.control<kit::Canvas>("Canvas2"), "SLV4ax");
    expectShows(window.control<kit::Canvas>("Canvas1"), "t2cx");
}

}  // namespace
