/*
 * Drives windows as a user would, with simulated clicks and keystrokes aimed at controls looked up
 * by name through kit::Window::control. It also checks how a window is built: its controls against
 * its table, their frames, the tab order, and whether texts fit. placeOf and expectBuiltFromTable
 * take the content area to be the parent of the table's first control, so both depend on that
 * control sitting directly in it.
 */
#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <set>
#include <string>

namespace window_user {

namespace {

// A widget that a control table names; the toolkit's own parts are named "qt_...".
bool isNamedControl(const QWidget& widget)
{
    // An unnamed widget fails this test too, so only named widgets outside the toolkit's own are
    // counted.
    return !widget.objectName().isEmpty() && !widget.objectName().startsWith(QLatin1String("qt_"));
}

}  // namespace

void choose(kit::Window& window, const char* radio)
{
    // The click lands at a fixed point inside the widget, not at the widget's centre, which QTest
    // would use by default.
    QTest::mouseClick(&window.control<QRadioButton>(radio), Qt::LeftButton, {}, QPoint(8, 10));
}

void clickBox(kit::Window& window, const char* box)
{
    QTest::mouseClick(&window.control<QCheckBox>(box), Qt::LeftButton, {}, QPoint(8, 10));
}

void press(kit::Window& window, const char* button)
{
    // With no position given, QTest clicks the button's centre.
    QTest::mouseClick(&window.control<QPushButton>(button), Qt::LeftButton);
}

void type(kit::Window& window, const char* field, const QString& text)
{
    auto& edit = window.control<QLineEdit>(field);
    // Selecting all first makes the typed keys replace the old text. For empty text, one Backspace
    // deletes the selection, because keyClicks with "" would send no key at all.
    edit.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(&edit, text);
}

QString exactly(double value)
{
    // Seventeen significant digits in 'g' format are enough for any double to read back as the
    // same value; 0.1 prints as 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

QString kelvinText(const QString& celsius)
{
    const double T = kit::toKelvin(kit::readNumber(celsius), kit::TemperatureUnit::Celsius);
    // FloatingPointShortest prints the fewest digits that still read back as this same double.
    return QString::number(T, 'g', QLocale::FloatingPointShortest);
}

bool activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Returns false when the window is not active within QTest's default timeout.
    return QTest::qWaitForWindowActive(&window);
}

bool activateAgain(QWidget& window)
{
    // A widget on the stack is shown and activated to take the activation away, and it is
    // destroyed on return, after this window has become active again.
    QWidget other;
    return activate(other) && activate(window);
}

void closeWindow(QWidget& window)
{
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> openWindows(const QString& title)
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) found.append(window);
    return found;
}

double shownNumber(const kit::Window& window, const char* name)
{
    const QString shown = window.text(name);
    bool ok = false;
    const double value = shown.toDouble(&ok);
    EXPECT_TRUE(ok) << name << " shows \"" << shown.toStdString() << "\"";
    return value;
}

QRect placeOf(const kit::Window& window, const char* name)
{
    // The first control of the table lies in the content area itself.
    const QWidget& content = *window.control(window.controlTable().front().name).parentWidget();
    const QWidget& control = window.control(name);
    // mapTo adds up the offsets through intermediate parents such as group boxes, so the top-left
    // corner is relative to the content area. content must be an ancestor of the control.
    return QRect(control.mapTo(&content, QPoint(0, 0)), control.size());
}

void expectPlaces(const kit::Window& window, std::span<const Place> places)
{
    for (const Place& place : places) EXPECT_EQ(placeOf(window, place.name), place.frame) << place.name;
}

void expectBuiltFromTable(const kit::Window& window)
{
    const auto table = window.controlTable();
    // ASSERT returns from this function on an empty table, before front() below is reached.
    ASSERT_FALSE(table.empty());
    std::set<std::string> names;
    // set::insert reports false for a name that is already present.
    for (const kit::Control& row : table) EXPECT_TRUE(names.insert(row.name).second) << row.name << " named twice";

    // One widget under each name, and no named widget beside them in the content area.
    for (const kit::Control& row : table)
        EXPECT_EQ(window.findChildren<QWidget*>(QString::fromLatin1(row.name)).size(), 1) << row.name;
    // findChildren searches recursively, so controls inside group boxes count as well. Counting
    // every named child catches widgets that the table does not list.
    const QWidget& content = *window.control(table.front().name).parentWidget();
    std::size_t named = 0;
    for (const QWidget* widget : content.findChildren<QWidget*>())
        if (isNamedControl(*widget)) ++named;
    EXPECT_EQ(named, table.size());
}

QStringList tabOrder(const kit::Window& window, const QStringList& names)
{
    QStringList visited;
    // An empty list gives the loop no place to start.
    if (names.isEmpty()) return visited;
    QWidget* const first = &window.control(names.front());
    QWidget* next = first;
    do {
        if (names.contains(next->objectName()) && !visited.contains(next->objectName()))
            visited.append(next->objectName());
        // The focus chain is circular, so the loop ends at the start again. A name that is not in
        // the chain never appears, and a name reached twice is kept once.
        next = next->nextInFocusChain();
    } while (next != first);
    return visited;
}

std::vector<Overflow> labelsOverflowing(const kit::Window& window)
{
    std::vector<Overflow> overflowing;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QString drawn = label->text();
        // CRLF is folded into one newline first, so it counts as one break rather than two; a lone
        // CR then becomes a break as well.
        drawn.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        drawn.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        // boundingRect within the label's rect gives the size that the text takes with these
        // flags; without TextWordWrap a long line is measured unbroken.
        const QSize needed = label->fontMetrics().boundingRect(label->rect(), flags, drawn).size();
        if (needed.width() > label->width() || needed.height() > label->height())
            overflowing.push_back({label->objectName(), label->text(), needed, label->size()});
    }
    return overflowing;
}

void expectTextsFit(const kit::Window& window)
{
    for (const Overflow& label : labelsOverflowing(window))
        ADD_FAILURE() << label.label.toStdString() << ": \"" << label.text.toStdString() << "\" needs "
                      << label.needed.width() << " x " << label.needed.height() << " px in " << label.size.width()
                      << " x " << label.size.height();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!isNamedControl(*button)) continue;  // the toolkit's own, e.g. a list box's corner button
        SCOPED_TRACE(button->objectName().toStdString());
        // 20 pixels for the push button's frame or the radio button's circle
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 20);
        // A radio button or check box as the style lays it out: indicator, spacing and caption.
        if (!qobject_cast<const QPushButton*>(button)) {
            // sizeHint includes the style's indicator and spacing, which the plain caption width
            // checked above leaves out.
            EXPECT_LE(button->sizeHint().width(), button->width());
        }
    }
}

}  // namespace window_user
