// The windows show the pictures that the build draws (ORDALIX_PICTURES_DIR), unscaled from the top
// left of their canvases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QImage>

#include "app/kit/controls.h"
#include "app/kit/pictures.h"
#include "app/shell/start_window.h"
#include "windows/low_temperature_salinity/phase_diagram_window.h"
#include "windows/molar_volume/volume_window.h"
#include "windows/references/definition_enthalpy_window.h"
#include "windows/references/definition_volume_window.h"
#include "windows/references/definitions_liq_window.h"
#include "windows/references/definitions_t_window.h"
#include "windows/references/definitions_vap_window.h"

namespace {

struct Shown {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* canvas;
    const char* picture;
    QSize size;
};

template <class W>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<W>();
}

class BuiltPicturesInWindows : public testing::Test {
protected:
    void SetUp() override { Pictures::setFolder(QStringLiteral(ORDALIX_PICTURES_DIR)); }
    void TearDown() override { Pictures::setFolder(QString()); }
};

TEST_F(BuiltPicturesInWindows, ShowOnTheirCanvasesAsDrawn)
{
    const Shown shown[] = {
        {"Start", make<Start>, "Canvas1", "Logo10", {354, 74}},
        {"VolumeWindow", make<VolumeWindow>, "Canvas1", "Vm0", {207, 30}},
        {"VolumeWindow", make<VolumeWindow>, "Canvas2", "TV0", {125, 24}},
        {"PhaseDiagramWindow", make<PhaseDiagramWindow>, "Canvas1", "H2O_NaCl", {400, 358}},
        {"DefinitionVolumeWindow", make<DefinitionVolumeWindow>, "Canvas1", "Vex0", {485, 250}},
        {"DefinitionVolumeWindow", make<DefinitionVolumeWindow>, "Canvas2", "Vm0", {207, 30}},
        {"DefinitionsLiqWindow", make<DefinitionsLiqWindow>, "Canvas1", "def10", {430, 28}},
        {"DefinitionsVapWindow", make<DefinitionsVapWindow>, "Canvas1", "defvap10", {253, 45}},  // disabled
        {"DefinitionEnthalpyWindow", make<DefinitionEnthalpyWindow>, "Canvas2", "EnthalpyChange0", {471, 50}},
        {"DefinitionsT", make<DefinitionsT>, "Canvas1", "quellmar2019a", {400, 276}},
        {"DefinitionsT", make<DefinitionsT>, "Canvas2", "Quellmar2019b", {400, 274}},
    };
    for (const auto& s : shown) {
        SCOPED_TRACE(testing::Message() << s.window << " " << s.canvas << ": " << s.picture);
        const std::unique_ptr<QWidget> window = s.make();
        auto* canvas = window->findChild<kit::Canvas*>(QString::fromLatin1(s.canvas));
        ASSERT_NE(canvas, nullptr);
        ASSERT_FALSE(canvas->backdrop().isNull());
        EXPECT_EQ(canvas->backdrop().size(), s.size);
        EXPECT_EQ(canvas->size(), s.size);
        const QImage file(QStringLiteral(ORDALIX_PICTURES_DIR "/%1.jpg").arg(QString::fromLatin1(s.picture)));
        const QImage seen = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(seen, file.convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace
