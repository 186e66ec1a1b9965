/*
 * Builds the start window from a table of controls, sets its keyboard focus order, widens the
 * program's name label where the font needs more room, and connects its two buttons. "continue"
 * walks kProcedures in table order and opens the window of each procedure whose radio button is
 * on; "references" opens the literature list. The two tables are tied by name: each radio name in
 * kProcedures must match a control name in kControls, or that procedure can never be chosen.
 */
#include "app/shell/start_window.h"

#include "windows/critical_curve/critical_curve_window.h"
#include "windows/halite_liquidus/halite_liquidus_window.h"
#include "windows/halite_vapourus/vapourus_window.h"
#include "windows/isochore/isochore_window.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"
#include "windows/low_temperature_salinity/slv_low_t_window.h"
#include "windows/microthermometry/th_tm_window.h"
#include "windows/pure_nacl/pure_nacl_window.h"
#include "windows/references/references_window.h"
#include "windows/slv_curve/slv_window.h"
#include "windows/molar_volume/volume_window.h"

#include <QFontMetrics>

namespace {

using kit::Kind;
using namespace kit::flags;

// Each row becomes one control, placed in pixels within the 540 by 680 window that the constructor
// gives; the rows' order here is not the focus order, which the constructor sets on its own.
constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags
    {"StaticText3", Kind::Label, 205, 105, 130, 30, "Ordalix-NaCl", 24, MultiLine},
    {"StaticText5", Kind::Label, 370, 50, 155, 18, "H2O-NaCl calculator", 12, Centred},
    {"Line1", Kind::Line, 0, 74, 540, 1},
    {"StaticText2", Kind::Label, 140, 145, 270, 25, "Software Package Brevant", 18, Centred},
    {"StaticText9", Kind::Label, 175, 180, 200, 20, "Fluid system: H2O-NaCl", 16, Centred},
    {"StaticText10", Kind::Label, 20, 285, 500, 75,
     "Pure H2O properties from thermodynamic model Haar et al. (1984). Purely empirical equations are added to "
     "calculate fluid properties p-V-T-x of binary H2O-NaCl mixtures (Driesner and Heinrich, 2007; Driesner "
     "2007). Equations are adapted for fluid inclusion analyses in addition to general pore fluid research.",
     12, MultiLine},
    {"StaticText11", Kind::Label, 20, 365, 251, 75,
     "Composition: 0 - 1 x(NaCl)\rTemperature: 0 - 1000 \u00B0C\rPressure: 0 - 500 MPa\r"
     "Extrapolation possibilities to higher T and P",
     12, MultiLine},
    {"StaticText6", Kind::Label, 380, 5, 135, 23, "version 1.0.0", 12, MultiLine | Centred},
    {"PushButton1", Kind::PushButton, 430, 640, 90, 30, "continue", 16, SystemFont | Default},
    {"SubIsochoren", Kind::RadioButton, 270, 580, 250, 20, " Isochore", 14},
    {"MolarVolume", Kind::RadioButton, 270, 550, 250, 20, " Molar Volume", 14},
    {"LiquidVapour", Kind::RadioButton, 270, 520, 250, 20, " Bubble-Point and Dew-Point (LV)", 14},
    {"Vapourus", Kind::RadioButton, 271, 490, 250, 20, " Halite Vapourus (SV)", 14},
    {"HaliteLiquidus", Kind::RadioButton, 30, 610, 200, 20, " Halite Liquidus (SL)", 14},
    {"SLVcurve", Kind::RadioButton, 30, 550, 228, 20, " SLV Curve above 0.1 \u00B0C", 14},
    {"CriticalCurve", Kind::RadioButton, 30, 520, 200, 20, " Critical Curve H2O-NaCl", 14},
    {"PureNaCl", Kind::RadioButton, 30, 490, 200, 20, " pure NaCl", 14},
    {"Label2", Kind::Label, 130, 450, 280, 22, "Select calculation procedure", 18},
    {"Rectangle2", Kind::Rectangle, 20, 445, 500, 1},
    {"SLV_negative", Kind::RadioButton, 30, 580, 200, 20, " SLV Curve below 0.1 \u00B0C", 14},
    {"Temperatures", Kind::RadioButton, 270, 610, 250, 20, " Microthermometry and Vol.%", 14},
    {"PushButton2", Kind::PushButton, 390, 370, 100, 25, "references", 12, Italic | Default},
    {"Canvas1", Kind::Canvas, 0, 0, 354, 74, "Logo10"},
    {"Label3", Kind::Label, 390, 27, 117, 20, "modification 04/2025", 12},
    {"Label01", Kind::Label, 20, 210, 500, 60,
     "About this program:\rOrdalix-NaCl calculates the properties of H2O-NaCl fluids from the published "
     "correlations listed under \"references\", for fluid inclusion and pore fluid studies.",
     12, MultiLine},
    {"Rectangle1", Kind::Rectangle, 20, 275, 500, 1},
};

// The procedures in the order "continue" reads their radio buttons, with the window each opens.
struct Procedure {
    // Name of the procedure's radio button, matched against the control names of kControls.
    const char* radio;
    // A plain function pointer, so the captureless lambdas below convert to it and the table can
    // stay constexpr.
    void (*open)();
};
// Order counts only when more than one radio button is on: each one that is on opens its window,
// top of this table first.
constexpr Procedure kProcedures[] = {
    {"PureNaCl", [] { kit::open<PureNaClWindow>(); }},
    {"CriticalCurve", [] { kit::open<CriticalCurveWindow>(); }},
    {"SLVcurve", [] { kit::open<SLVWindow>(); }},
    {"HaliteLiquidus", [] { kit::open<HaliteLiquidusWindow>(); }},
    {"Vapourus", [] { kit::open<VapourusWindow>(); }},
    {"LiquidVapour", [] { kit::open<LiquidVapourWindow>(); }},
    {"MolarVolume", [] { kit::open<VolumeWindow>(); }},
    {"SubIsochoren", [] { kit::open<IsochoreWindow>(); }},
    {"SLV_negative", [] { kit::open<SLVlowTWindow>(); }},
    {"Temperatures", [] { kit::open<ThTmWindow>(); }},
};

// Half the window's width of 540; the name label as laid out, left 205 and width 130, is already
// centred on it, and a widened box keeps that centre.
constexpr int kMidLine = 270;  // the program's name is centred on the window's vertical mid-line

}  // namespace

Start::Start() : kit::Window(QStringLiteral("Start"), {540, 680}, kControls)
{
    // Tab moves through these twelve buttons in this order, starting at "continue"; no label,
    // line, rectangle or canvas takes the focus.
    setFocusOrder({"PushButton1", "SubIsochoren", "MolarVolume", "LiquidVapour", "Vapourus", "HaliteLiquidus",
                   "SLVcurve", "CriticalCurve", "PureNaCl", "SLV_negative", "Temperatures", "PushButton2"});

    // Where the program's name does not fit its box in the font at hand, the box widens about
    // the mid-line.
    QWidget& name = control("StaticText3");
    // Width of the name in the label's own font, plus 4 pixels of room at the box edges.
    const int needed = QFontMetrics(name.font()).horizontalAdvance(text("StaticText3")) + 4;
    // A needed width of 150 gives left 270 - 75 = 195 and width 150, spanning 195 to 345 about the
    // mid-line; a name that already fits leaves the box as the table laid it out.
    if (needed > name.width()) name.setGeometry(kMidLine - needed / 2, name.y(), needed, name.height());

    onAction("PushButton1", &Start::PushButton1_Action);
    onAction("PushButton2", &Start::PushButton2_Action);
}

void Start::PushButton1_Action()
{
    // Every procedure whose radio button is on opens its window; with none on, "continue" does
    // nothing and the start window stays as it is.
    for (const Procedure& procedure : kProcedures)
        if (isOn(procedure.radio)) procedure.open();
}

void Start::PushButton2_Action()
{
    kit::open<References>();
}
