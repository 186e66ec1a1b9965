// Notes on the molar volume of H2O-NaCl mixtures: the volume of water at a scaled temperature,
// the extrapolated liquid isobar beyond the boiling temperature (Eq. 17) and the correction of
// concentrated liquids below 39.01 MPa (Eq. 18), with the parameters fixed by boundary conditions;
// on a page 1325 pixels high that a scroll bar moves.
#include "windows/references/definition_volume_window.h"

namespace {

using kit::Kind;
using namespace kit::flags;

// Height of the page in pixels: the height of Rectangle1, the upper end of the window's height
// range and the length handed to page_. The window can therefore never be taller than its content.
constexpr int kPageHeight = 1325;

// Every control but ScrollBar1 has Rectangle1 as its parent, so the notes and formula pictures sit
// on the page that page_ moves, and each Canvas's text is the name of its picture. ScrollBar1 has
// no parent and fills the 15 pixels right of the 525-wide page: 525 + 15 = 540, the window's
// width.
constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text or picture, font size, flags, parent
    {"Rectangle1", Kind::Rectangle, 0, 0, 525, kPageHeight, "", 12, NoBorder},
    {"Canvas1", Kind::Canvas, 20, 230, 485, 250, "Vex0", 12, 0, "Rectangle1"},
    {"StaticText1", Kind::Label, 20, 45, 485, 60,
     "Calculation of molar volume of binary H2O-NaCl fluids is based on a purely empirical supplement to the "
     "properties of pure H2O according to the thermodynamic model of Haar et al. (1984), where temperature is "
     "replaced by a hypothetical value.",
     12, MultiLine, "Rectangle1"},
    {"Canvas2", Kind::Canvas, 150, 105, 207, 30, "Vm0", 12, 0, "Rectangle1"},
    {"StaticText3", Kind::Label, 20, 165, 485, 65,
     "Hypothetic temperature may exceed the saturation temperature at the LV curve at relative low pressures "
     "(below critical conditions). Molar volume of a liquid phase can only be obtained by an extrapolation to "
     "higher temperatures of the isobar at the saturation point.",
     12, MultiLine, "Rectangle1"},
    {"StaticText4", Kind::Label, 20, 145, 485, 16, "Note to \"Limits of the correlation\", Eq. 17 (Driesner, 2007)",
     12, MultiLine | Underlined, "Rectangle1"},
    {"StaticText5", Kind::Label, 20, 485, 485, 55,
     "Equations for the parameters o0 and o1 in Eq. 17 (o2 is defined in Table 4) are not given in Driesner "
     "(2007). They can be adjusted to variable boundary conditions that are defined by the saturation curve (LV) "
     "of pure H2O:",
     12, MultiLine, "Rectangle1"},
    {"Canvas3", Kind::Canvas, 130, 540, 240, 50, "o1a", 12, 0, "Rectangle1"},
    {"Canvas4", Kind::Canvas, 125, 600, 255, 25, "o0a", 12, 0, "Rectangle1"},
    {"Canvas5", Kind::Canvas, 20, 740, 485, 310, "exam10", 12, 0, "Rectangle1"},
    {"StaticText6", Kind::Label, 20, 645, 485, 16, "Note to \"Limits of the correlation\", Eq. 18 (Driesner, 2007)",
     12, MultiLine | Underlined, "Rectangle1"},
    {"StaticText7", Kind::Label, 20, 665, 485, 75,
     "The second correction is not according to the consideration in Fig. 5b and paragraph 2.3.2 (Driesner, "
     "2007), but takes into account the strong deviation of the hypothetical temperature below 39.01 MPa and at "
     "higher NaCl concentrations. Above this pressure, Eq.7-16 is always used.",
     12, MultiLine, "Rectangle1"},
    {"StaticText8", Kind::Label, 20, 1060, 485, 60,
     "Equations for the parameters o3, o4 and o5 in Eq. 18 are not given in Driesner (2007). They can be adjusted "
     "to variable boundary conditions that are defined by molar volumes calculation according to Eq.7-16:",
     12, MultiLine, "Rectangle1"},
    {"Canvas6", Kind::Canvas, 125, 1120, 254, 80, "o4a", 12, 0, "Rectangle1"},
    {"Canvas7", Kind::Canvas, 150, 1210, 198, 45, "o5a", 12, 0, "Rectangle1"},
    {"Canvas8", Kind::Canvas, 125, 1270, 259, 25, "o3a", 12, 0, "Rectangle1"},
    {"StaticText9", Kind::Label, 390, 1300, 116, 16, "where pressure in bar", 10, MultiLine, "Rectangle1"},
    {"StaticText11", Kind::Label, 390, 620, 130, 16, "where temperature in \u02DAC", 10, MultiLine, "Rectangle1"},
    {"StaticText12", Kind::Label, 20, 19, 318, 20, "Additional notes to molar volume calculations", 14, MultiLine,
     "Rectangle1"},
    {"ScrollBar1", Kind::ScrollBar, 525, 0, 15, 685},
};

}  // namespace

// Starts at 540 by 700 and can be resized in height from 400 to 1325. The base class builds the
// controls from kControls first, and page_ is initialized only after it, so Rectangle1 and
// ScrollBar1 already exist when page_ takes their names.
DefinitionVolumeWindow::DefinitionVolumeWindow()
    : kit::Window(QStringLiteral("Molar Volume H2O - NaCl system"), {540, 700}, kControls,
                  kit::HeightRange{400, kPageHeight}),
      page_(*this, "Rectangle1", "ScrollBar1", kPageHeight)
{
    // Each move of the bar shifts the page, and the resize handler keeps the bar fitted to the
    // window's current height.
    onValueChange("ScrollBar1", &DefinitionVolumeWindow::ScrollBar1_ValueChanged);
    onResize(&DefinitionVolumeWindow::Event_Resizing);
}

void DefinitionVolumeWindow::ScrollBar1_ValueChanged()
{
    // Moves the page to the position the bar now shows; in this window this is the only place
    // where the bar's value reaches the page.
    page_.scrollToBarValue();
}

void DefinitionVolumeWindow::Event_Resizing()
{
    // A taller or shorter window shows more or less of the 1325-pixel page, so the bar is fitted
    // again. The height range keeps the window between 400 and 1325 pixels.
    page_.fitBarToWindow();
}
