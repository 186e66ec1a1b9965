// Notes on the enthalpy of H2O-NaCl mixtures: water's enthalpy at a scaled temperature, turned
// from a specific into a molar enthalpy, counted from liquid water at its triple point.
#include "windows/references/definition_enthalpy_window.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text or picture, font size, flags
    {"StaticText1", Kind::Label, 20, 45, 470, 65,
     "Calculation of enthalpy of binary H2O-NaCl fluids is based on a purely empirical supplement to the "
     "properties of pure H2O according to the thermodynamic model of Haar et al. (1984), where temperature is "
     "replaced by a hypothetical value:",
     12, MultiLine},
    {"StaticText3", Kind::Label, 20, 155, 470, 75,
     "The original equation for enthalpy in Haar et al. (1984) is defined by temperature and density. In Driesner "
     "(2007), the molar volume of pure H2O is calculated at the hypothetical temperature Th* and the selected "
     "pressure, which is subsequently used to calculate the enthalpy of binary H2O-NaCl solutions.",
     12, MultiLine},
    {"StaticText5", Kind::Label, 20, 360, 470, 80,
     "The reference state of the liquid phase is 0 J/mol at the triple point of pure H2O. Therefore, a constant "
     "value of 35988.57 J/mol has to be added to the equations in Haar et al. (1984). A constant value of "
     "251731.91 J/mol has to be subtracted from the equations to obtain -285831.8  J/mol (e.g. Robie et al., "
     "1979) at 25 \u00B0C and 1 bar.",
     12, MultiLine},
    {"Canvas1", Kind::Canvas, 130, 110, 224, 30, "enthal0"},
    {"StaticText2", Kind::Label, 20, 20, 297, 20, "Additional note to enthalpy calculations", 14, MultiLine},
    {"StaticText4", Kind::Label, 20, 235, 470, 55,
     "Haar et al. (1984) defines specific Enthalpy (in J/kg) for pure water. If the same equation is used for "
     "binary H2O-NaCl mixture the following equation has to be used to calculate molar Enthalpy:\r\r",
     12, MultiLine},
    {"Canvas2", Kind::Canvas, 20, 295, 471, 50, "EnthalpyChange0"},
};

}  // namespace

DefinitionEnthalpyWindow::DefinitionEnthalpyWindow()
    : kit::Window(QStringLiteral("Enthalpy H2O - NaCl system"), {510, 460}, kControls)
{
}
