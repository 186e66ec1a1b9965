/*
 * Fills a window's property columns and its warning label from the texts of phase property rows.
 * names and texts turn a cell struct and a text struct into arrays in the same row order. write
 * pairs cell i with text i, and fill writes one text into every named cell; both skip a null cell
 * name. phaseColumnTexts replaces the values that cannot be given, and the warning functions keep
 * the heat capacity warning on a line after whatever message the label carries.
 */
#include "kit/property_table.h"

#include <array>
#include <cstddef>

#include "kit/number_text.h"
#include "kit/window.h"

namespace kit {

namespace {

// The label of a window's warning.
constexpr const char* kWarning = "warning";

// A column's cell names and texts in one row order, so that writing and filling agree.
std::array<const char*, 11> names(const PhaseColumnCells& c)
{
    // This order must match texts(PhasePropertyTexts) entry by entry; a change to one needs the
    // same change to the other, or write would put a text into the wrong cell.
    return {c.x, c.w, c.Tv, c.V, c.density, c.equation, c.Th, c.Hm, c.hs, c.Cpm, c.cps};
}

std::array<const char*, 8> names(const HaliteColumnCells& c)
{
    return {c.x, c.w, c.Vs, c.density, c.Hm, c.hs, c.Cpm, c.cps};
}

std::array<const QString*, 11> texts(const PhasePropertyTexts& t)
{
    return {&t.x, &t.w, &t.Tv, &t.V, &t.density, &t.equation, &t.Th, &t.Hm, &t.hs, &t.Cpm, &t.cps};
}

std::array<const QString*, 8> texts(const HalitePropertyTexts& t)
{
    return {&t.x, &t.w, &t.Vs, &t.density, &t.Hm, &t.hs, &t.Cpm, &t.cps};
}

template <std::size_t N>
void write(Window& window, const std::array<const char*, N>& cells, const std::array<const QString*, N>& values)
{
    for (std::size_t i = 0; i < N; ++i)
        if (cells[i]) window.setText(cells[i], *values[i]);
}

template <std::size_t N> void fill(Window& window, const std::array<const char*, N>& cells, const QString& text)
{
    for (const char* cell : cells)
        if (cell) window.setText(cell, text);
}

}  // namespace

PhasePropertyTexts phaseColumnTexts(const PhasePropertyRow& row, const MissingPropertyTexts& missing)
{
    PhasePropertyTexts texts = phasePropertyTexts(row);
    // A mass percent needs a composition of at least 0 and a positive molar mass, so x = 0 with
    // any positive M still formats w, while x = -1 gives missing.w.
    texts.w = (row.x >= 0.0 && row.M > 0.0) ? formatNumber(row.w) : missing.w;
    // Volume and density are replaced only when the volume is invalid at a resolved pressure; at
    // an unresolved pressure they keep the texts that phasePropertyTexts gave.
    if (!row.volumeValid && row.pressureResolved) {
        texts.V = missing.V;
        texts.density = missing.density;
    }
    return texts;
}

void showOutsideModelWarning(Window& window, std::initializer_list<const PhasePropertyRow*> shownRows,
                             const QString& otherwise)
{
    QString warning = outsideModelWarning(shownRows);
    if (warning.isEmpty()) {
        // shownWarning strips the heat capacity line first, so the test sees only the message
        // itself.
        const QString shown = shownWarning(window);
        warning = isOutsideModelWarning(shown) ? otherwise : shown;
    }
    showWarning(window, warning, shownRows);
}

QString shownWarning(const Window& window)
{
    return withoutHeatCapacityWarning(window.text(kWarning));
}

void showWarning(Window& window, const QString& message, std::initializer_list<const PhasePropertyRow*> shownRows)
{
    const QString warning = withHeatCapacityWarning(message, shownRows);
    // The label is written only when its text would change.
    if (warning != window.text(kWarning)) window.setText(kWarning, warning);
}

void writeColumn(Window& window, const PhaseColumnCells& cells, const PhasePropertyTexts& values)
{
    write(window, names(cells), texts(values));
}

void writeColumn(Window& window, const HaliteColumnCells& cells, const HalitePropertyTexts& values)
{
    write(window, names(cells), texts(values));
}

void fillColumn(Window& window, const PhaseColumnCells& cells, const QString& text)
{
    fill(window, names(cells), text);
}

void fillColumn(Window& window, const HaliteColumnCells& cells, const QString& text)
{
    fill(window, names(cells), text);
}

}  // namespace kit
