// The property table of a chosen solution, as the windows of coexisting phases show it: a column
// of named cells per phase, filled from a phase's property row or emptied. Each window passes the
// names of its cells, in the row order of PhasePropertyTexts and HalitePropertyTexts, and the texts
// it shows where a value cannot be given.
#pragma once

#include <QString>

#include <initializer_list>

#include "kit/phase_property_text.h"

namespace kit {

class Window;

// The cells of a liquid or vapour column, one per row of PhasePropertyTexts; a null name is a row
// the window does not show, or writes on its own.
struct PhaseColumnCells {
    const char* x;
    const char* w;
    const char* Tv;
    const char* V;
    const char* density;
    const char* equation;
    const char* Th;
    const char* Hm;
    const char* hs;
    const char* Cpm;
    const char* cps;
};

// The cells of the halite column, one per row of HalitePropertyTexts.
struct HaliteColumnCells {
    const char* x;
    const char* w;
    const char* Vs;
    const char* density;
    const char* Hm;
    const char* hs;
    const char* Cpm;
    const char* cps;
};

// What a window shows in a fluid column where the phase's row has no value.
struct MissingPropertyTexts {
    QString w;        // no mass percent: a composition below 0 or a molar mass not positive
    QString V;        // no molar volume
    QString density;  // no molar volume
};

// The texts of a fluid column: those of phasePropertyTexts, with the window's texts where a value
// is missing (below kLowestResolvedPressure, kNoValue). A composition of 0 is pure water and shows its mass percent, 0.
PhasePropertyTexts phaseColumnTexts(const PhasePropertyRow& row, const MissingPropertyTexts& missing);

// The window's "warning" label after a table of these shown fluid rows (a null row is a column not
// shown): outsideModelWarning where the pressure is not resolved or a scaled temperature lies at or
// below 0 K; where neither is, such a warning of an earlier table gives way to `otherwise`, and any
// other text stays. The
// heatCapacityWarning of the rows follows on a line of its own.
void showOutsideModelWarning(Window& window, std::initializer_list<const PhasePropertyRow*> shownRows,
                             const QString& otherwise = QString());

// The window's "warning" label without the heat capacity warning that a table added to it.
QString shownWarning(const Window& window);
// Shows `message` in the window's "warning" label, with the heatCapacityWarning of the shown rows on
// a line of its own after it.
void showWarning(Window& window, const QString& message, std::initializer_list<const PhasePropertyRow*> shownRows);

// Writes a column's texts into its cells.
void writeColumn(Window& window, const PhaseColumnCells& cells, const PhasePropertyTexts& texts);
void writeColumn(Window& window, const HaliteColumnCells& cells, const HalitePropertyTexts& texts);

// Writes the same text into every cell of a column: the empty text empties it.
void fillColumn(Window& window, const PhaseColumnCells& cells, const QString& text);
void fillColumn(Window& window, const HaliteColumnCells& cells, const QString& text);

}  // namespace kit
