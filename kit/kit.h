// The window kit: what every window of the program needs, built once.
//
// A window is a class derived from kit::Window whose .cpp opens with its control table, in the
// order in which the controls are created, followed by a constructor that connects the handlers
// and by the handlers themselves:
//
//   #include "kit/kit.h"
//   namespace {
//   using kit::Kind;
//   using namespace kit::flags;
//   constexpr kit::Control kControls[] = {
//       // name, kind, left, top, width, height, text, font size, flags, parent, colour
//       {"GroupBox2", Kind::GroupBox, 355, 165, 90, 70, "Temp. Unit", 14, Italic},
//       {"Kelvin", Kind::RadioButton, 365, 187, 75, 20, " Kelvin", 12, On, "GroupBox2"},
//       {"Celsius", Kind::RadioButton, 365, 210, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox2"},
//       {"dataEntry", Kind::LineEdit, 145, 200, 120, 25, "", 16, Centred},
//       {"Calculate", Kind::PushButton, 23, 330, 220, 35, "calculation critical point", 16, Default},
//       {"warning", Kind::Label, 260, 325, 180, 50, "", 12, MultiLine, nullptr, kit::red},
//   };
//   }  // namespace
//   CriticalCurveWindow::CriticalCurveWindow()
//       : kit::Window(QStringLiteral("Critical Curve H2O-NaCl"), {460, 705}, kControls)
//   {
//       onAction("Calculate", &CriticalCurveWindow::Calculate_Action);
//       onTextChange("dataEntry", &CriticalCurveWindow::dataEntry_TextChange);
//       onActivate(&CriticalCurveWindow::Event_Activate);
//   }
//   void CriticalCurveWindow::Calculate_Action()
//   {
//       const double T = kit::readNumber(text("dataEntry"));
//       setText("Result2", kit::formatNumber(Critical_Pressure(T)));
//   }
//
// What the kit gives (details beside each declaration):
// - kit::Control rows (window.h): name = objectName, kind, place and size in window coordinates
//   (also inside group boxes and rectangles), text, font size (points of the layout, drawn as
//   pixels), flags, parent, colour. kit::Window builds them in order, then the derived constructor
//   connects handlers, so building a window runs none. The frame is fixed in size (or bounded in
//   height: HeightRange), has a close button only, a white background and the shared menu bar.
// - Handlers: onAction (push button pressed, radio turned on, check box changed), onTextChange,
//   onValueChange (scroll bar), onActivate (Event_Activate), onResize (Event_Resizing). A change
//   made in code raises the same handler at once, nested, as a user's change does.
// - Controls: text/setText, isOn/setOn (a radio group can be set to none on), place (window
//   coordinates), control<T>(name) for anything else (kit::ListBox, kit::Canvas, QScrollBar ...).
//   A label's "\r" is drawn as a line break; its text stays as set.
// - What each shown number measures (window.h): a table of kit::ShownQuantity rows beside the
//   control table, handed over with setShownQuantities; the window tests check every shown number
//   against the range of its quantity (a mole fraction in [0, 1], a pressure above 0 ...).
// - Return presses the window's first Default push button (setReturnButton to choose another);
//   setFocusOrder where the focus order is not the table order.
// - Opening: kit::open<W>() shows the single instance of W, built afresh after a close;
//   kit::instance<W>() is the accessor without showing.
// - Pages taller than their window (scrolled_page.h): kit::ScrolledPage moves a page rectangle
//   with a vertical scroll bar and fits the bar to the window's height.
// - Numbers (number_text.h): kit::formatNumber, kit::readNumber, kit::formatHundredths, and
//   kit::kNoValue, the one text of a value that cannot be given.
// - Solution lists (solution_list.h) and property columns of coexisting phases
//   (property_table.h, phase_property_text.h): kit::showSolution, kit::writeColumn ...
// - Temperature unit (temperature_unit.h): the unit of the "Kelvin" and "Celsius" radio buttons,
//   typed value to kelvin (kit::typedKelvin), kelvin to the unit that is on (kit::shownTemperature),
//   and kit::UnitTexts, a caption's two texts.
// - Parameter modes (parameter_modes.h): a table of kit::ParameterMode rows, each a mode's radio
//   button and its kit::Caption rows; kit::modeOn, kit::modeRow and kit::showCaptions.
// - Pictures (pictures.h): Pictures::picture(name), read once and cached; a canvas row names its
//   picture, and a picture that a handler sets has its own accessor (Pictures::L0a() ...).
// - Writing files (file_size_signal.h): kit::FileSizeSignalIgnored around a write, so that a
//   write beyond the process's file-size limit fails with its error (GUI thread only).
// - Shared values (globals.h): Globals::Temp_global ... Globals::Exports.
#pragma once

#include "kit/controls.h"
#include "kit/globals.h"
#include "kit/number_text.h"
#include "kit/parameter_modes.h"
#include "kit/pictures.h"
#include "kit/scrolled_page.h"
#include "kit/temperature_unit.h"
#include "kit/window.h"
