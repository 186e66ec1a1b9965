// The window frame that every window of the program is built on: a window is a control table
// plus its handlers. See kit/kit.h for the whole kit and an example.
#pragma once

#include <QAnyStringView>
#include <QApplication>
#include <QHash>
#include <QSize>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <span>

class QAbstractButton;
class QButtonGroup;

namespace kit {

enum class Kind {
    Label,        // kit::Label; text: its text ("\r" separates lines)
    LineEdit,     // QLineEdit, one line, bordered; text: the initial text
    PushButton,   // QPushButton; text: the caption
    RadioButton,  // QRadioButton; text: the caption; one exclusive group per parent, may have none on
    CheckBox,     // QCheckBox; text: the caption
    GroupBox,     // QGroupBox; text: the caption; holds the controls that name it as parent
    Rectangle,    // kit::Rectangle, white with a black border; may hold controls too
    Line,         // kit::Rectangle filled black: a rule as wide or high as its box
    Canvas,       // kit::Canvas; text: the name of its backdrop picture (Pictures), or empty
    ListBox,      // kit::ListBox; text: the column widths, as "30%, 35%, 35%"
    ScrollBar,    // QScrollBar, vertical when taller than wide; range and steps set by the window
};

// Flags of a control table row, combined with |.
namespace flags {
inline constexpr unsigned Italic = 1u << 0;
inline constexpr unsigned MultiLine = 1u << 1;     // a label that wraps its text inside its box
inline constexpr unsigned Centred = 1u << 2;       // label or text field text centred
inline constexpr unsigned RightAligned = 1u << 3;  // label text right-aligned
inline constexpr unsigned On = 1u << 4;            // radio button or check box on at creation
inline constexpr unsigned Default = 1u << 5;       // push button with the default-button mark
inline constexpr unsigned Hidden = 1u << 6;        // created hidden
inline constexpr unsigned Disabled = 1u << 7;      // created disabled
inline constexpr unsigned SystemFont = 1u << 8;    // the system font instead of Arial
inline constexpr unsigned NoBorder = 1u << 9;      // a rectangle without its border
inline constexpr unsigned Underlined = 1u << 10;   // label text underlined
}  // namespace flags

// Text colours, RGB.
inline constexpr unsigned black = 0x000000;
inline constexpr unsigned red = 0xFF0000;

// One row of a window's control table. Positions are window coordinates (from the top-left
// corner of the content area) also for a control inside a group box or rectangle: the builder
// converts them. Font sizes are the layout's points, drawn as pixel sizes so that each text fits
// the box it was laid out for; the face is Arial (Liberation Sans where Arial is absent).
struct Control {
    const char* name;  // the objectName, by which handlers and tests find the control
    Kind kind;
    int left, top, width, height;
    const char* text = "";      // UTF-8; what it holds depends on the kind (see Kind)
    int fontSize = 12;
    unsigned flags = 0;
    const char* parent = nullptr;  // the group box or rectangle that holds it, an earlier row
    unsigned colour = black;       // text colour
};

// What a number that a window shows measures, and so the range in which it can lie. A window
// declares this once, beside its control table, for every control that shows a number; the
// window tests check each shown number against its quantity's range.
enum class Quantity {
    Other,            // no range of its own: an enthalpy, a scaled temperature
    MoleFraction,     // [0, 1]
    PhaseFraction,    // [0, 1]: a phase's share of the amount of substance or of the volume
    Percent,          // [0, 100]: a mass or amount percent
    Pressure,         // above 0
    MolarVolume,      // above 0
    Density,          // above 0
    Kelvin,           // above 0 K
    Celsius,          // above -273.15 °C
    Temperature,      // in the unit of the window's "Celsius" radio button: °C when on, else K
    TemperatureStep,  // above 0: the step of a temperature range
    HeatCapacity,     // above 0: the molar or specific isobaric heat capacity of a phase
};

// One row of a window's table of shown quantities. The first row whose control and condition
// fit gives the quantity of a control; a field's row tells what the field takes.
struct ShownQuantity {
    const char* control;  // a control name; '*' stands for any run of characters ("Result*a")
    Quantity quantity;
    const char* when = nullptr;   // the row holds only while these radio buttons or check boxes are
                                  // on (names separated by blanks)
    const char* form = nullptr;   // a label that holds numbers within a text: the text around each,
                                  // '#' standing for the number ("w(NaCl) = #", "# MPa"); without
                                  // a form the whole text is one number
    int column = -1;              // a list box: the column, from 0
};

// The forms in which windows write a number with its unit or its name inside a text ("Maximum
// pressure is defined by the SLV-curve at 39 MPa."): every label of every window is read for them,
// beside its window's own table. A blank in a form stands for any run of blanks.
inline constexpr ShownQuantity kNumbersInTexts[] = {
    {"*", Quantity::Pressure, nullptr, "# MPa"},
    {"*", Quantity::Celsius, nullptr, "# \u00B0C"},
    {"*", Quantity::Celsius, nullptr, "# \u02DAC"},
    {"*", Quantity::Kelvin, nullptr, "# K"},
    {"*", Quantity::MolarVolume, nullptr, "# cm\u00B3/mol"},
    {"*", Quantity::MolarVolume, nullptr, "# cm3/mol"},
    {"*", Quantity::Density, nullptr, "# kg/m"},
    {"*", Quantity::Percent, nullptr, "w(NaCl) = #"},
    {"*", Quantity::MoleFraction, nullptr, "x(NaCl) = #"},
};

// Whether a value lies in the range of its quantity; `celsius` is the state of the window's
// "Celsius" radio button, which only Quantity::Temperature reads.
bool withinRange(Quantity quantity, double value, bool celsius);

// The bounds of a window whose height the user may change; its width stays fixed.
struct HeightRange {
    int minimum = 0, maximum = 0;
};

enum class Placement { Default, Centred };  // the toolkit's placement, or centred on the screen

// The busy cursor for the length of a press whose calculation may take longer than a blink.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

class Window : public QWidget {
    Q_OBJECT
public:
    // Builds the frame and every control of the table, in table order (a later control lies
    // above an earlier one). The frame: title, content area of the given size (fixed, or with a
    // height inside `heights`), close button only, white background, the shared menu bar. No
    // handler is connected yet: a derived window connects its handlers in its constructor, after
    // this has given every control its initial value, so building a window runs no handler.
    Window(const QString& title, QSize size, std::span<const Control> controls,
           HeightRange heights = {}, Placement placement = Placement::Default);

    // The control of that name, typed: control<QLineEdit>("dataEntry"). A missing name or a
    // wrong type is a programming error and aborts. The lookup leaves the upper halves of the
    // vector registers clear, so that the arithmetic a handler runs next never waits on them.
    QWidget& control(QAnyStringView name) const;
    template <class T> T& control(QAnyStringView name) const;

    // The text of a label or text field, or the caption of a button or group box. Setting a text
    // field's text raises its TextChange handler at once, as typing does (when the text changes).
    QString text(QAnyStringView name) const;
    void setText(QAnyStringView name, const QString& text);

    // Radio buttons and check boxes. Setting a radio button on turns the other one of its group
    // off and raises the handler of the one turned on; setting it off leaves its group with none
    // on. A check box raises its handler at every change of state.
    bool isOn(QAnyStringView name) const;
    void setOn(QAnyStringView name, bool on);

    // Moves a control to a place given in window coordinates; its size stays. Moving a group box
    // or rectangle moves the controls it holds with it.
    void place(QAnyStringView name, int left, int top);

    // The size of the content area (the window without its title and menu bars).
    QSize contentSize() const;

    // The control table the window was built from, in creation order.
    std::span<const Control> controlTable() const { return table_; }
    // What the window's numbers measure: its table of shown quantities (empty if it has none).
    std::span<const ShownQuantity> shownQuantities() const { return quantities_; }

protected:
    // Handler connections, typed by the handler's own class: onAction("Calculate",
    // &CriticalCurveWindow::Calculate_Action). Action: a push button is pressed, a radio button
    // turned on, a check box turned on or off. TextChange: a text field's text changes.
    // ValueChanged: a scroll bar's value changes. Every change made by a handler raises the same
    // handler, nested: it runs to its end before the setter returns.
    template <class W> void onAction(QAnyStringView name, void (W::*handler)());
    template <class W> void onTextChange(QAnyStringView name, void (W::*handler)());
    template <class W> void onValueChange(QAnyStringView name, void (W::*handler)());
    // Window events: Activate each time the window becomes the active one, its first showing
    // included; Resizing each time the user changes its height.
    template <class W> void onActivate(void (W::*handler)());
    template <class W> void onResize(void (W::*handler)());

    // The push button that the Return key presses: the first push button of the table with the
    // Default flag, unless set here; a window without a text field may have none.
    void setReturnButton(QAnyStringView name);
    void setNoReturnButton();
    // The keyboard focus order, where it differs from the table order.
    void setFocusOrder(std::initializer_list<const char*> names);
    // The window's table of shown quantities, a constant table beside its control table.
    void setShownQuantities(std::span<const ShownQuantity> quantities) { quantities_ = quantities; }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build(const Control& row);
    QPoint toParent(QWidget* parent, int left, int top) const;
    QButtonGroup& radioGroup(QWidget* parent);
    void bind(QAnyStringView name, std::function<void()> handler, int event);
    void reportOutOfMemory();

    std::span<const Control> table_;
    std::span<const ShownQuantity> quantities_;
    QWidget* content_;
    QHash<QString, QWidget*> controls_;
    QHash<QWidget*, QButtonGroup*> radioGroups_;
    QAbstractButton* returnButton_ = nullptr;
    std::function<void()> activate_;
    std::function<void()> resize_;
};

// The single instance of a window class: the open window of class W, or, when none is open, a
// new one, visible at once, with its initial values. A closed window is destroyed, so the next
// call builds it afresh. This is every window's accessor: kit::instance<VolumeWindow>().
template <class W> W& instance();

// Opens a window: its single instance, shown and brought to the front.
template <class W> W& open();

// ---------------------------------------------------------------------------------------------

template <class T> T& Window::control(QAnyStringView name) const
{
    auto* typed = qobject_cast<T*>(&control(name));
    if (!typed) qFatal("control %s is not a %s", qPrintable(name.toString()), T::staticMetaObject.className());
    return *typed;
}

namespace detail {
enum BindEvent { Action, TextChange, ValueChange };
}

template <class W> void Window::onAction(QAnyStringView name, void (W::*handler)())
{
    bind(name, [this, handler] { (static_cast<W*>(this)->*handler)(); }, detail::Action);
}

template <class W> void Window::onTextChange(QAnyStringView name, void (W::*handler)())
{
    bind(name, [this, handler] { (static_cast<W*>(this)->*handler)(); }, detail::TextChange);
}

template <class W> void Window::onValueChange(QAnyStringView name, void (W::*handler)())
{
    bind(name, [this, handler] { (static_cast<W*>(this)->*handler)(); }, detail::ValueChange);
}

template <class W> void Window::onActivate(void (W::*handler)())
{
    activate_ = [this, handler] { (static_cast<W*>(this)->*handler)(); };
}

template <class W> void Window::onResize(void (W::*handler)())
{
    resize_ = [this, handler] { (static_cast<W*>(this)->*handler)(); };
}

template <class W> W& instance()
{
    // The toolkit's list of windows; a closed window is hidden until it is deleted.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<W*>(window); open && open->isVisible()) return *open;
    auto* created = new W;
    created->setAttribute(Qt::WA_DeleteOnClose);
    created->show();
    return *created;
}

template <class W> W& open()
{
    W& window = instance<W>();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

}  // namespace kit
