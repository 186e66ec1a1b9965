// What a user does at a window, by control name, and the checks that the tests of every window
// make of it: its controls in creation order, its tab order, and texts that fit their boxes.
#pragma once

#include "kit/kit.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace window_user {

// ---- A user's actions ----

// A click on a radio button's circle.
void choose(kit::Window& window, const char* radio);
// A click on a check box's square: it turns the box on or off.
void clickBox(kit::Window& window, const char* box);
// A click on a push button.
void press(kit::Window& window, const char* button);
// Replaces a field's text, as typing over a selection does; "" deletes it.
void type(kit::Window& window, const char* field, const QString& text);
// The text to type for a double so that the window reads that very double: all 17 digits.
QString exactly(double value);
// The text to type in kelvin for a temperature typed or printed in degrees Celsius: the kelvin that
// the windows read the Celsius text as (kit::toKelvin), in the shortest text that reads as it.
QString kelvinText(const QString& celsius);

// Shows the window, makes it the active one and waits until it is; false if it never becomes so.
[[nodiscard]] bool activate(QWidget& window);
// Another window takes the focus and then this one becomes the active one again, as when a user
// comes back to it; false if either never becomes active.
[[nodiscard]] bool activateAgain(QWidget& window);
// Closes the window as its close button does and lets the toolkit delete what the close deletes.
void closeWindow(QWidget& window);
// The open (visible) windows with this title.
QList<QWidget*> openWindows(const QString& title);

// ---- What a window shows and how it is built ----

// The number that a label or field shows; one that shows no number fails the test.
double shownNumber(const kit::Window& window, const char* name);

// A control's frame in window coordinates (from the top-left corner of the content area), also
// for a control inside a group box or rectangle.
QRect placeOf(const kit::Window& window, const char* name);
struct Place {
    const char* name;
    QRect frame;
};
// Each of these controls has the frame given.
void expectPlaces(const kit::Window& window, std::span<const Place> places);

// The control table names each control once, and the window holds one widget under each name of
// its table and no other named one.
void expectBuiltFromTable(const kit::Window& window);

// Those of `names` that the focus chain reaches, in the order that Tab visits them, going once
// round the chain from the first of them.
QStringList tabOrder(const kit::Window& window, const QStringList& names);

// A label whose text does not fit it as the kit draws it (a carriage return breaks the line, and
// the text wraps only in a multi-line label): the size the text needs against the label's.
struct Overflow {
    QString label, text;
    QSize needed, size;
};
std::vector<Overflow> labelsOverflowing(const kit::Window& window);

// Every label's text fits its label as the kit draws it, and every control button's caption fits
// its button.
void expectTextsFit(const kit::Window& window);

}  // namespace window_user
