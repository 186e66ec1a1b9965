// The solution list of a calculator window: up to three rows, each a radio button that picks the
// solution, a label with its value and, in some windows, a label with its unit. The value label is
// the only store of a solution: a pick reads it back, so the property table describes the point
// at the digits the list shows.
//
// A window passes its rows as a constant table of SolutionRow, one row per solution.
#pragma once

#include <QString>

#include <span>

namespace kit {

class Window;

struct SolutionRow {
    const char* radio;             // the radio button that picks the solution
    const char* value;             // the label with the solution's value
    const char* unit = nullptr;    // the label with its unit; none: the unit follows the value
    const char* caption = nullptr;  // the radio's caption of an empty list; none: never changed
};

// Switches every radio button of the list off (no handler runs) and gives each the caption of an
// empty list where its row has one. The values stay.
void switchSolutionsOff(Window& window, std::span<const SolutionRow> rows);

// Empties the list: the radio buttons as switchSolutionsOff, every value and unit label empty.
void emptySolutions(Window& window, std::span<const SolutionRow> rows);

// Writes one solution. A found, finite value is shown by formatNumber, with `unit` in the unit
// label, or after the value where the row has none. Otherwise the value label shows `missing`
// and the unit label is emptied: a failed search is never shown as a number.
void showSolution(Window& window, const SolutionRow& row, bool found, double value, const QString& unit,
                  const QString& missing);

// The same, where a solution is found when its value is above 0.
void showSolution(Window& window, const SolutionRow& row, double value, const QString& unit,
                  const QString& missing);

// The solution of a row as its value label shows it: the number the text begins with, so "500
// Kelvin" reads 500; an empty list, "---" or any other text that is no number reads 0.
double readSolution(const Window& window, const SolutionRow& row);

}  // namespace kit
