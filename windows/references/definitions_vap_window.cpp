// Notes on the vapour branch of the liquid-vapour surface: the normalization of the vapour
// composition to the vapour pressure of pure NaCl and of log(K') between that pressure and the
// critical pressure of the mixture, and what holds above the triple point of NaCl.
#include "windows/references/definitions_vap_window.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text or picture, font size, flags
    {"StaticText1", Kind::Label, 20, 20, 455, 20, "Additional note to vapour branch of the L+V coexistence surface:",
     14, MultiLine},
    {"StaticText2", Kind::Label, 20, 110, 491, 40,
     "Normalization of x(vap) to the vapour pressure of pure NaCl (at SV below 800.7 \u00B0C, and at metastable "
     "extension of SV above 800.7 \u00B0C):",
     12, MultiLine},
    {"Canvas1", Kind::Canvas, 40, 50, 253, 45, "defvap10", 12, Disabled},
    {"Canvas6", Kind::Canvas, 40, 155, 266, 45, "defvap20"},
    {"Canvas7", Kind::Canvas, 40, 205, 205, 45, "defvap30"},
    {"StaticText3", Kind::Label, 20, 262, 491, 40,
     "Arbitrary normalization of log(K') to vary between 0 at the vapour pressure of pure NaCl in the presence of "
     "halite (SV curve) and 1 at the critical pressure of mixtures",
     12, MultiLine},
    {"Canvas8", Kind::Canvas, 40, 310, 292, 50, "defvap40"},
    {"Canvas9", Kind::Canvas, 100, 370, 127, 45, "defvap50"},
    {"StaticText9", Kind::Label, 40, 370, 71, 16, "where", 12, MultiLine},
    {"Canvas10", Kind::Canvas, 100, 425, 191, 25, "defvap60"},
    {"StaticText10", Kind::Label, 325, 430, 150, 16, "at pressures below SLV", 12, MultiLine},
    {"StaticText4", Kind::Label, 20, 465, 491, 75,
     "At temperatures above 800.7 \u00B0C (triple point NaCl): metastable extension of SV curve (pure NaCl) is used "
     "to calculate an hypothetical NaCl vapour pressure, metastable extension of the halite liquidus is used to "
     "calculate imaginary composition of liquid phase (xliq > 1) at hypothetical NaCl vapour pressure.",
     12, MultiLine},
};

}  // namespace

DefinitionsVapWindow::DefinitionsVapWindow()
    : kit::Window(QStringLiteral("Definitions Vapour Branche"), {530, 555}, kControls)
{
    // A maximize button, which the fixed size leaves without effect.
    setWindowFlag(Qt::WindowMaximizeButtonHint);
}
