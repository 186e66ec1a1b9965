// The frame of every window: title, content size and the bounds of a window whose height changes;
// and its controls: one widget under each name of its control table.
#include "windows/critical_curve/critical_curve_window.h"
#include "windows/halite_liquidus/halite_liquidus_window.h"
#include "windows/halite_vapourus/vapourus_window.h"
#include "windows/isochore/isochore_window.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"
#include "windows/low_temperature_salinity/phase_diagram_window.h"
#include "windows/low_temperature_salinity/slv_low_t_window.h"
#include "windows/microthermometry/th_tm_window.h"
#include "windows/pure_nacl/pure_nacl_window.h"
#include "windows/references/definition_enthalpy_window.h"
#include "windows/references/definition_volume_window.h"
#include "windows/references/definitions_liq_window.h"
#include "windows/references/definitions_t_window.h"
#include "windows/references/definitions_vap_window.h"
#include "windows/references/references_window.h"
#include "windows/slv_curve/slv_window.h"
#include "windows/molar_volume/volume_window.h"

#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Frame {
    std::unique_ptr<kit::Window> (*make)();
    const char* title;
    QSize size;
    int minimumHeight, maximumHeight;  // equal to the height where the size is fixed
};

template <class W> std::unique_ptr<kit::Window> make()
{
    return std::make_unique<W>();
}

const Frame kFrames[] = {
    {make<PureNaClWindow>, "Pure NaCl", {900, 440}, 440, 440},
    {make<CriticalCurveWindow>, "Critical Curve H2O-NaCl", {460, 705}, 705, 705},
    {make<SLVWindow>, "SLV Curve (halite-liquid-vapour)", {1010, 540}, 540, 540},
    {make<HaliteLiquidusWindow>, "Halite Liquidus", {910, 525}, 525, 525},
    {make<VapourusWindow>, "Halite Vapourus", {910, 490}, 490, 490},
    {make<LiquidVapourWindow>, "Liquid and Vapour Coexistence", {970, 650}, 650, 650},
    {make<VolumeWindow>, "Molar Volume", {975, 520}, 520, 520},
    {make<IsochoreWindow>, "Isochore", {1260, 610}, 610, 610},
    {make<SLVlowTWindow>, "SLV (ice-liquid-vapour) and (hydrohalite-liquid-vapour)", {560, 670}, 670, 670},
    {make<PhaseDiagramWindow>, "Phase Diagram at Temperures below 0 \u02DAC", {440, 410}, 410, 410},
    {make<ThTmWindow>, "Microthermometry", {965, 560}, 560, 560},
    {make<References>, "References", {570, 550}, 400, 1050},
    {make<DefinitionsLiqWindow>, "Definitions Liquid Branche", {610, 645}, 645, 645},
    {make<DefinitionsVapWindow>, "Definitions Vapour Branche", {530, 555}, 555, 555},
    {make<DefinitionVolumeWindow>, "Molar Volume H2O - NaCl system", {540, 700}, 400, 1325},
    {make<DefinitionEnthalpyWindow>, "Enthalpy H2O - NaCl system", {510, 460}, 460, 460},
    {make<DefinitionsT>, "Definitions SLV curve", {440, 690}, 690, 690},
};

TEST(WindowFrames, HaveTheirTitlesAndSizes)
{
    for (const auto& frame : kFrames) {
        SCOPED_TRACE(frame.title);
        const auto window = frame.make();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(frame.title));
        EXPECT_EQ(window->contentSize(), frame.size);
        const int bars = window->height() - window->contentSize().height();  // the menu bar above the content
        EXPECT_EQ(window->minimumSize(), QSize(frame.size.width(), frame.minimumHeight + bars));
        EXPECT_EQ(window->maximumSize(), QSize(frame.size.width(), frame.maximumHeight + bars));
    }
}

// A name the control table gives twice would leave a handler or a test with the wrong control of
// the two; a named widget outside the table is a control that no row places.
TEST(WindowControls, AreNamedOnceAndBuiltUnderTheNamesOfTheirTable)
{
    for (const auto& frame : kFrames) {
        SCOPED_TRACE(frame.title);
        const auto window = frame.make();
        window_user::expectBuiltFromTable(*window);
    }
}

}  // namespace
