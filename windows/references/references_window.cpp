// The References window: the published works behind the model, grouped under red headings, on a
// page 1050 pixels high that a scroll bar moves, with the buttons that open the notes windows on
// the correlations.
#include "windows/references/references_window.h"

#include "windows/references/definition_enthalpy_window.h"
#include "windows/references/definition_volume_window.h"
#include "windows/references/definitions_liq_window.h"
#include "windows/references/definitions_vap_window.h"

namespace {

using kit::Kind;
using namespace kit::flags;

// Height of the page in pixels: Label13, the longest block, starts at 560 and is 475 high, so it
// ends at 1035, leaving 15 pixels under it. The same value bounds the window's height and is
// handed to page_.
constexpr int kPageHeight = 1050;

// Every control but ScrollBar1 lies on Rectangle1, the page that page_ moves. ScrollBar1 stays in
// the 15 pixels right of the 555-wide page: 555 + 15 = 570, the window's width. Headings carry
// kit::red, and the \r characters in the reference texts break their lines. The four buttons sit
// in the right-hand column beside the works they annotate: note1 and note2 beside Part I, volumen
// and enthalpies beside Part II.
constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"Rectangle1", Kind::Rectangle, 0, 0, 555, kPageHeight, "", 12, NoBorder},
    {"Label1", Kind::Label, 30, 225, 320, 90,
     "Driesner T (2007) The system H2O-NaCl. Part II: Correlations for molar volume, enthalpy, and isobaric heat "
     "capacity from 0 to 1000 \u00B0C, 1 to 5000 bar, and 0 to 1 xNaCl. Geochimica et Cosmochimica Acta, vol. 71, "
     "4902-4919.",
     12, MultiLine, "Rectangle1"},
    {"Label2", Kind::Label, 30, 45, 485, 40,
     "Haar L, Gallagher JS, Kell GS (1984) NBS/NRC Steam Tables. Hemisphere Publishing Corporation, Washington DC.",
     12, MultiLine, "Rectangle1"},
    {"Label3", Kind::Label, 30, 125, 320, 90,
     "Driesner T, Heinrich CA (2007) The system H2O-NaCl. Part I: Correlation formulae for phase relations in "
     "temperature=pressure-composition space from 0 to 1000 \u00B0C, 0 to 5000 bar, and 0 to 1 xNaCl. Geochimica "
     "et Cosmochimica Acta, vol. 71, 4880-4901.",
     12, MultiLine, "Rectangle1"},
    {"Label4", Kind::Label, 20, 20, 174, 20, "p-V-T properties of pure H2O:", 12, MultiLine, "Rectangle1", kit::red},
    {"Label5", Kind::Label, 20, 100, 323, 20, "p-V-T-x properties of binary H2O-NaCl mixtures:", 12, MultiLine,
     "Rectangle1", kit::red},
    {"Label6", Kind::Label, 30, 350, 480, 60,
     "Wagner W, Pruss A (1993) International equations for the saturation properties of ordinary water "
     "substances. Revised according to the international temperature scale of 1990. Addendum to J. Phys. Them. "
     "Ref. Data, vol. 16, 783-787.",
     12, MultiLine, "Rectangle1"},
    {"Label7", Kind::Label, 20, 325, 323, 20, "saturation properties pure H2O (liquid + vapour)", 12, MultiLine,
     "Rectangle1", kit::red},
    {"Label8", Kind::Label, 30, 445, 320, 70,
     "Hosieni KR, Howald RA, Scanlon MW (1985) Thermodynamics of the lambda transition and equation of state of "
     "quartz. American Mineralogist, vol. 70, 782-793.",
     12, MultiLine, "Rectangle1"},
    {"Label9", Kind::Label, 20, 420, 323, 20, "Volumetric properties of alpha and beta quartz", 12, MultiLine,
     "Rectangle1", kit::red},
    {"Label12", Kind::Label, 20, 530, 367, 20, "SLV temperatures below 0 \u02DAC = ice and hydrohalite dissolution",
     12, MultiLine, "Rectangle1", kit::red},
    // The two coefficients of the quartz equation of state as the quartz volume uses them.
    {"Label10", Kind::Label, 380, 450, 144, 47,
     "note corrected values:\r   C(2,5) = -0.714101e-16\r   C(3,2) = -0.806657e-11", 10, MultiLine | Italic,
     "Rectangle1"},
    {"enthalpies", Kind::PushButton, 365, 265, 170, 25, "definition enthalpy", 12, Default, "Rectangle1"},
    {"note2", Kind::PushButton, 365, 175, 170, 25, "note composition vapour", 12, Default, "Rectangle1"},
    {"note1", Kind::PushButton, 365, 130, 170, 25, "note composition liquid", 12, Default, "Rectangle1"},
    {"volumen", Kind::PushButton, 365, 220, 170, 25, "definition molar volume", 12, Default, "Rectangle1"},
    {"Label13", Kind::Label, 30, 560, 480, 475,
     "Potter III RW, Clynne MA, Brown DL (1978) Freezing point depression of aqueous sodium chloride solutions. "
     "Econ. Geol., vol. 73, 577-588.\r\r"
     "Hall DL, Sterner SM, Bodnar RJ (1988) Freezing point depression of NaCl-KCl-H2O solutions. Economic Geology, "
     "v.83, 197-202.\r\r"
     "Sterner SM, Hall DL, Bodnar RJ (1988) Synthetic fluid inclusions V: Solubility relations in the system "
     "NaCl-KCl-H2O under vapor-saturated conditions. Geochimica et Cosmochimica Acta, v.52, 989-1005.\r\r"
     "Oakes CS, Bodnar RJ, Simonson JM (1990) The system NaCl-CaCl2-H2O: 1. The ice liquidus at 1 atm total "
     "pressure. Geochimica et Cosmochimica Acta, v.54, 603-610.\r\r"
     "Bodnar RJ (1993) Revised equation and table for determining the freezing point depression of H2O-NaCl "
     "solutions. Geochimica et Cosmochimica Acta, v.57, 683-684.\r\r"
     "Naden J (1996) CalcicBrine: A Microsoft Excel 5.0 Add-in for calculating salinities from micro thermometric "
     "data in the system NaCl-CaCl2-H2O. PACROFI VI, Madison, USA, pp.97-98.\r\r"
     "Steele-MacInnes M, Bodnar RJ, Naden J (2011) Numerical model to determine the composition of "
     "H2O-NaCl-CaCl2 fluid inclusions based on microthermometric and microanalytical data. Geochimica et "
     "Cosmochimica Acta, v.75, 21-40.\r\r"
     "Quellmar (2012) Equation for the dissolution temperature of hydrohalite in the H2O-NaCl system, as used by "
     "this program.\r\r",
     12, MultiLine, "Rectangle1"},
    {"ScrollBar1", Kind::ScrollBar, 555, 0, 15, 535},
};

}  // namespace

// Starts at 570 by 550 and can be resized in height from 400 to 1050. page_ is built after the
// base class has made the controls of kControls, so Rectangle1 and ScrollBar1 exist when it looks
// them up.
References::References()
    : kit::Window(QStringLiteral("References"), {570, 550}, kControls, kit::HeightRange{400, kPageHeight}),
      page_(*this, "Rectangle1", "ScrollBar1", kPageHeight)
{
    setNoReturnButton();  // no text field: Return presses nothing
    // The button names do not follow their captions: note1 opens the liquid notes and note2 the
    // vapour notes, enthalpies opens the enthalpy notes and volumen the molar volume notes.
    onAction("enthalpies", &References::enthalpies_Action);
    onAction("note2", &References::note2_Action);
    onAction("note1", &References::note1_Action);
    onAction("volumen", &References::volumen_Action);
    // Scrolling and resizing go through page_, just as in the molar volume notes window, which
    // scrolls its own 1325-pixel page the same way.
    onValueChange("ScrollBar1", &References::ScrollBar1_ValueChanged);
    onResize(&References::Event_Resizing);
}

void References::enthalpies_Action()
{
    // Opens the enthalpy notes; the call passes no argument, so that window shows only what its
    // own constructor builds.
    kit::open<DefinitionEnthalpyWindow>();
}

void References::note2_Action()
{
    // Opens the vapour-branch notes, whose constructor also adds a maximize button to the title
    // bar.
    kit::open<DefinitionsVapWindow>();
}

void References::note1_Action()
{
    // Opens the liquid-branch notes on the parameter g0 of Eq. 1.
    kit::open<DefinitionsLiqWindow>();
}

void References::volumen_Action()
{
    // Opens the molar volume notes, which scroll their own page with their own bar, apart from
    // this window's page_.
    kit::open<DefinitionVolumeWindow>();
}

void References::ScrollBar1_ValueChanged()
{
    // Shifts Rectangle1 to the position the bar shows.
    page_.scrollToBarValue();
}

void References::Event_Resizing()
{
    // Refits the bar after a resize, when more or less of the 1050-pixel page fits in the window.
    page_.fitBarToWindow();
}
