// Examples of isochores in the H2O-NaCl system and the definition of the triple points T1 to T4
// where an isochore meets the halite-liquid-vapour curve; opened from the isochore window.
#include "windows/references/definitions_t_window.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text or picture, font size, flags
    {"StaticText1", Kind::Label, 20, 20, 263, 20, "Isochores in the H2O-NaCl fluid system", 14, MultiLine},
    {"StaticText2", Kind::Label, 20, 330, 400, 65,
     "T1, T2, T3 and T4 are triple points of liquid-vapour-halite coexistence at the SLV curve, i.e. the "
     "intersection of three fields: SV, LV, and homogeneous fluid field",
     12, MultiLine},
    {"Canvas1", Kind::Canvas, 20, 50, 400, 276, "quellmar2019a"},
    {"Canvas2", Kind::Canvas, 20, 400, 400, 274, "Quellmar2019b"},
};

}  // namespace

DefinitionsT::DefinitionsT() : kit::Window(QStringLiteral("Definitions SLV curve"), {440, 690}, kControls) {}
