/*
 * Writes and reads a window's solution rows through their radio, value and unit controls.
 * showSolution chooses between a formatted number and the missing text, and readSolution parses
 * the value label back, so that label is what later code reads.
 */
#include "kit/solution_list.h"

#include <cmath>

#include "kit/number_text.h"
#include "kit/window.h"

namespace kit {

void switchSolutionsOff(Window& window, std::span<const SolutionRow> rows)
{
    for (const SolutionRow& row : rows) {
        window.setOn(row.radio, false);
        if (row.caption) window.setText(row.radio, QString::fromUtf8(row.caption));
    }
}

void emptySolutions(Window& window, std::span<const SolutionRow> rows)
{
    switchSolutionsOff(window, rows);
    for (const SolutionRow& row : rows) {
        window.setText(row.value, QString());
        if (row.unit) window.setText(row.unit, QString());
    }
}

void showSolution(Window& window, const SolutionRow& row, bool found, double value, const QString& unit,
                  const QString& missing)
{
    // A non-finite value is shown as missing even when found, so NaN or infinity never reaches
    // formatNumber.
    const bool shown = found && std::isfinite(value);
    const QString number = shown ? formatNumber(value) : missing;
    if (row.unit) {
        window.setText(row.value, number);
        window.setText(row.unit, shown ? unit : QString());
    } else {
        window.setText(row.value, shown ? number + unit : number);
    }
}

void showSolution(Window& window, const SolutionRow& row, double value, const QString& unit,
                  const QString& missing)
{
    // Here 0 or a negative value counts as not found: showing 0.0 gives the missing text.
    showSolution(window, row, value > 0.0, value, unit, missing);
}

double readSolution(const Window& window, const SolutionRow& row)
{
    const double value = readLeadingNumber(window.text(row.value));
    return std::isnan(value) ? 0.0 : value;
}

}  // namespace kit
