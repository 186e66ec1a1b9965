// Notes on the liquid branch of the liquid-vapour surface: its equation (Eq. 1) and how its
// parameter g0 follows from boundary conditions below the critical temperature of water, between
// it and the triple point of NaCl, and above that triple point.
#include "windows/references/definitions_liq_window.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text or picture, font size, flags
    {"StaticText1", Kind::Label, 20, 20, 450, 20, "Additional note to liquid branch of the L+V coexistence surface:",
     14, MultiLine},
    {"StaticText2", Kind::Label, 20, 90, 550, 55,
     "An equation for g0 is not given in Driesner and Heinrich (2007). g0 can be adjusted to variable boundary "
     "conditions that are defined by the critical point temperature of pure H2O and the triple point temperature "
     "of pure NaCl.",
     12, MultiLine},
    {"StaticText3", Kind::Label, 20, 150, 146, 20, "T < Tcrit (pure H2O)", 14, MultiLine},
    {"StaticText4", Kind::Label, 40, 175, 500, 40,
     "elimination of Xcrit from the Eq. 1 with the boundary condition that x(NaCl) = 0 at the LV curve of pure H2O "
     "(Psat is pressure at LV curve):",
     12, MultiLine},
    {"Canvas2", Kind::Canvas, 40, 215, 549, 30, "def20"},
    {"StaticText5", Kind::Label, 40, 255, 500, 40,
     "liquid branche must intersect SLV curve, where both pressure and composition are defined at the selected "
     "temperature:",
     12, MultiLine},
    {"Canvas3", Kind::Canvas, 60, 295, 452, 55, "def30"},
    {"Canvas1", Kind::Canvas, 40, 50, 430, 28, "def10"},
    {"StaticText7", Kind::Label, 20, 370, 313, 20, "Tcrit (pure H2O) < T < Ttrip (pure NaCl)", 14, MultiLine},
    {"Canvas4", Kind::Canvas, 60, 435, 403, 55, "def40"},
    {"StaticText8", Kind::Label, 520, 60, 35, 16, "Eq. 1", 12, MultiLine | SystemFont},
    {"StaticText9", Kind::Label, 40, 395, 500, 40,
     "liquid branche must intersect SLV curve, where both pressure and composition are defined at the selected "
     "temperature. g0 in Eq. 1 is defined as:",
     12, MultiLine},
    {"StaticText10", Kind::Label, 20, 505, 239, 20, "T > Ttrip (pure NaCl)", 14, MultiLine},
    {"StaticText11", Kind::Label, 40, 530, 500, 40,
     "liquid branche must intersect LV curve of pure NaCl, where pressure (Psat) is defined at the selected "
     "temperature for x(NaCl) = 1. g0 in Eq. 1 is defined as:",
     12, MultiLine},
    {"Canvas5", Kind::Canvas, 60, 570, 355, 55, "def50"},
};

}  // namespace

DefinitionsLiqWindow::DefinitionsLiqWindow()
    : kit::Window(QStringLiteral("Definitions Liquid Branche"), {610, 645}, kControls)
{
}
