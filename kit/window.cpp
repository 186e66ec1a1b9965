/*
 * Builds a Window from a table of Control rows and gives access to its widgets by name. The
 * constructor stacks the menu bar over a white ContentArea, builds each row in table order into a
 * widget stored under its name, then sizes and places the window. A row's parent is looked up by
 * name, so it must come earlier in the table; all row coordinates are relative to the content area
 * and toParent converts them. Later calls reach controls only through control, which ends the
 * program on an unknown name, and bind wraps each handler so that running out of memory shows a
 * message instead.
 */
#include "kit/window.h"

#include "kit/controls.h"
#include "kit/menu_bar.h"
#include "kit/pictures.h"
#include "model/water/water.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <limits>
#include <new>

namespace kit {
namespace {

// The content area: the window below its menu bar, white, of the window's size, with the
// window's height bounds; it reports the user's changes of height.
class ContentArea : public QWidget {
public:
    // The std::function is held by reference, so a handler assigned to it after construction is
    // still called.
    ContentArea(QSize size, std::function<void()>& resized) : initial_(size), resized_(resized)
    {
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setAutoFillBackground(true);
    }
    // The window's first size comes from this hint through the layout, also when only height
    // bounds are set.
    QSize sizeHint() const override { return initial_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // Only a real change of size calls the handler; the first resize, whose old size is
        // invalid, does not.
        if (event->oldSize().isValid() && event->oldSize() != event->size() && resized_) resized_();
    }

private:
    QSize initial_;
    std::function<void()>& resized_;
};

// Arial where the system has it, else Liberation Sans, which has the same metrics.
QString arial()
{
    // The font database is asked once per run; the choice is kept in the static.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial")) ? QStringLiteral("Arial")
                                                                                    : QStringLiteral("Liberation Sans");
    return family;
}

QFont fontOf(const Control& row)
{
    // Sizes are set in pixels, so a row's font size holds whatever the screen's resolution.
    QFont font = (row.flags & flags::SystemFont) ? QApplication::font() : QFont(arial());
    font.setPixelSize(row.fontSize);
    font.setItalic(row.flags & flags::Italic);
    font.setUnderline(row.flags & flags::Underlined);
    return font;
}

QString textOf(const Control& row)
{
    return QString::fromUtf8(row.text);
}

// Qt's string hashing, behind every lookup of a control by its name, returns from 256-bit AES
// rounds with the upper halves of the vector registers in use. On some processors every legacy SSE
// instruction then waits on those halves, and the model's arithmetic between two lookups runs up to
// several times slower than on its own. Processors with AVX, the only ones with these halves, clear
// them with vzeroupper; the lower halves, all that SSE code holds, keep their values.
void clearUpperHalvesOfVectorRegisters()
{
#if defined(__x86_64__)
    static const bool hasUpperHalves = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx");
    }();
    // The clobber list tells the compiler the vector registers change, so it keeps no values in
    // them across the instruction.
    if (hasUpperHalves)
        asm volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9",
                     "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#endif
}

}  // namespace

Window::Window(const QString& title, QSize size, std::span<const Control> controls, HeightRange heights,
               Placement placement)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(controls)
{
    setWindowTitle(title);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The menu bar sits above the content area, so content coordinates start below it.
    layout->setMenuBar(MenuBar1::instance().barFor(this));
    content_ = new ContentArea(size, resize_);
    // A positive maximum makes the height adjustable between the bounds at a fixed width;
    // otherwise the content keeps exactly the given size.
    if (heights.maximum > 0) {
        content_->setMinimumSize(size.width(), heights.minimum);
        content_->setMaximumSize(size.width(), heights.maximum);
    } else {
        content_->setFixedSize(size);
    }
    layout->addWidget(content_);
    // With SetMinAndMaxSize the window's own bounds follow the content's, so the user cannot
    // resize beyond them.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // Rows are built in table order; a row's parent must already be built, since control ends the
    // program on a name it does not have.
    for (const Control& row : controls) build(row);

    resize(sizeHint());
    layout->activate();  // lays the content out at once, before the window is shown
    // Centres the window on the primary screen's available area; with no screen the window keeps
    // the position Qt gives it.
    if (placement == Placement::Centred)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
}

void Window::build(const Control& row)
{
    QWidget* parent = content_;
    // A row with no parent is placed on the content area.
    if (row.parent) parent = &control(row.parent);
    const QString text = textOf(row);

    QWidget* made = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new Label(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(row.flags & flags::MultiLine);
        const Qt::Alignment horizontal = (row.flags & flags::Centred)        ? Qt::AlignHCenter
                                         : (row.flags & flags::RightAligned) ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
        // Multi-line labels wrap and start at the top; single-line labels are centred vertically.
        label->setAlignment(horizontal | ((row.flags & flags::MultiLine) ? Qt::AlignTop : Qt::AlignVCenter));
        label->setText(text);
        made = label;
        break;
    }
    case Kind::LineEdit: {
        auto* field = new QLineEdit(text, parent);
        field->setMaxLength(std::numeric_limits<int>::max());  // a field takes text of any length
        if (row.flags & flags::Centred) field->setAlignment(Qt::AlignCenter);
        made = field;
        break;
    }
    case Kind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // Auto-default is off, so moving the focus among buttons never changes which button Return
        // presses; keyPressEvent and returnButton_ decide that.
        button->setAutoDefault(false);
        button->setDefault(row.flags & flags::Default);
        // The first Default button in the table becomes the Return button; later ones are marked
        // default but Return does not press them.
        if ((row.flags & flags::Default) && !returnButton_) returnButton_ = button;
        made = button;
        break;
    }
    case Kind::RadioButton: {
        auto* radio = new QRadioButton(text, parent);
        // Exclusivity comes from one QButtonGroup per parent rather than Qt's auto-exclusive
        // siblings, which lets setOn leave a group with no button on.
        radio->setAutoExclusive(false);
        radioGroup(parent).addButton(radio);
        radio->setChecked(row.flags & flags::On);
        made = radio;
        break;
    }
    case Kind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(row.flags & flags::On);
        made = box;
        break;
    }
    case Kind::GroupBox:
        made = new QGroupBox(text, parent);
        break;
    case Kind::Rectangle:
        made = new Rectangle(parent, Qt::white, !(row.flags & flags::NoBorder));
        break;
    case Kind::Line:
        // A line is a black Rectangle without a border, of the row's size.
        made = new Rectangle(parent, Qt::black, false);
        break;
    case Kind::Canvas: {
        auto* canvas = new Canvas(parent);
        // A canvas whose row has a text shows the picture of that name as its backdrop; a missing
        // file gives a null picture.
        if (!text.isEmpty()) canvas->setBackdrop(Pictures::picture(text));
        canvas->setFocusPolicy(Qt::NoFocus);
        made = canvas;
        break;
    }
    case Kind::ListBox:
        made = new ListBox(parent, text);
        break;
    case Kind::ScrollBar: {
        // The orientation follows the row's shape: a bar 15 wide and 300 high is vertical.
        auto* bar = new QScrollBar(row.height > row.width ? Qt::Vertical : Qt::Horizontal, parent);
        bar->setTracking(false);  // the value changes when a drag of the thumb ends
        bar->setFocusPolicy(Qt::StrongFocus);
        made = bar;
        break;
    }
    }

    made->setObjectName(QString::fromUtf8(row.name));
    // Row coordinates are relative to the content area, so a control at content point (20, 40)
    // inside a group box at (10, 30) is placed at (10, 10) within the box.
    made->setGeometry(QRect(toParent(parent, row.left, row.top), QSize(row.width, row.height)));
    // Only controls with text get the row's font and foreground colour.
    if (row.kind != Kind::Rectangle && row.kind != Kind::Line && row.kind != Kind::Canvas &&
        row.kind != Kind::ScrollBar) {
        made->setFont(fontOf(row));
        QPalette colours = made->palette();
        colours.setColor(made->foregroundRole(), QColor::fromRgb(row.colour));
        made->setPalette(colours);
    }
    if (row.flags & flags::Disabled) made->setEnabled(false);
    if (row.flags & flags::Hidden) made->hide();
    // QHash::insert keeps one widget per name, so a repeated name makes lookups reach the later
    // widget.
    controls_.insert(made->objectName(), made);
}

QPoint Window::toParent(QWidget* parent, int left, int top) const
{
    // mapTo gives the parent's offset within the content area, and that offset is subtracted from
    // the content coordinates.
    return QPoint(left, top) - parent->mapTo(content_, QPoint(0, 0));
}

QButtonGroup& Window::radioGroup(QWidget* parent)
{
    // The reference into the map lets the first radio button of a parent create the group in
    // place.
    QButtonGroup*& group = radioGroups_[parent];
    if (!group) {
        group = new QButtonGroup(this);
        group->setExclusive(true);
    }
    return *group;
}

QWidget& Window::control(QAnyStringView name) const
{
    QWidget* found = controls_.value(name.toString());
    // Every lookup of a control by name passes through here, so clearing right after the hash
    // covers them all.
    clearUpperHalvesOfVectorRegisters();
    // An unknown name ends the program with the window title and the name, so a table and its code
    // that disagree fail at once.
    if (!found) qFatal("%s has no control named %s", qPrintable(windowTitle()), qPrintable(name.toString()));
    return *found;
}

QString Window::text(QAnyStringView name) const
{
    QWidget& widget = control(name);
    // The kinds are tried from label to group box; a widget of any other kind ends the program,
    // and the return after qFatal is never reached.
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(&widget)) return field->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) return group->title();
    qFatal("control %s has no text", qPrintable(name.toString()));
    return {};
}

void Window::setText(QAnyStringView name, const QString& text)
{
    QWidget& widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->setText(text);
    if (auto* field = qobject_cast<QLineEdit*>(&widget)) return field->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->setText(text);
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) return group->setTitle(text);
    qFatal("control %s has no text", qPrintable(name.toString()));
}

bool Window::isOn(QAnyStringView name) const
{
    return control<QAbstractButton>(name).isChecked();
}

void Window::setOn(QAnyStringView name, bool on)
{
    auto& button = control<QAbstractButton>(name);
    QButtonGroup* group = button.group();
    // An exclusive group keeps its checked button; switching it off leaves the group with none on.
    if (!on && group && group->exclusive() && button.isChecked()) {
        group->setExclusive(false);
        button.setChecked(false);
        // Restoring exclusivity keeps the user from checking two buttons of the group afterwards.
        group->setExclusive(true);
        return;
    }
    button.setChecked(on);
}

void Window::place(QAnyStringView name, int left, int top)
{
    QWidget& widget = control(name);
    // The new position is in content coordinates, converted against the widget's current parent.
    widget.move(toParent(widget.parentWidget(), left, top));
}

QSize Window::contentSize() const
{
    return content_->size();
}

// A handler that runs out of memory ends there: the window says so and the program goes on. A press
// that must leave its results as they were handles the shortage itself first.
void Window::bind(QAnyStringView name, std::function<void()> unguarded, int event)
{
    // Each connection below gets a copy of this wrapper, so every signal runs the same guarded
    // call.
    const std::function<void()> handler = [this, unguarded = std::move(unguarded)] {
        try {
            unguarded();
        } catch (const std::bad_alloc&) {
            reportOutOfMemory();
        }
    };
    QWidget& widget = control(name);
    switch (event) {
    case detail::Action:
        if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
            // A radio button runs its handler only when it turns on, not when its group turns it
            // off.
            connect(radio, &QRadioButton::toggled, this, [handler](bool on) {
                if (on) handler();
            });
            return;
        }
        if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
            // A check box runs its handler both when it is checked and when it is unchecked.
            connect(box, &QCheckBox::toggled, this, [handler] { handler(); });
            return;
        }
        if (auto* button = qobject_cast<QPushButton*>(&widget)) {
            connect(button, &QPushButton::clicked, this, [handler] { handler(); });
            return;
        }
        break;
    case detail::TextChange:
        if (auto* field = qobject_cast<QLineEdit*>(&widget)) {
            connect(field, &QLineEdit::textChanged, this, [handler] { handler(); });
            return;
        }
        break;
    case detail::ValueChange:
        if (auto* bar = qobject_cast<QScrollBar*>(&widget)) {
            // With tracking off, valueChanged comes when a drag ends, or at once for clicks and
            // keys.
            connect(bar, &QScrollBar::valueChanged, this, [handler] { handler(); });
            return;
        }
        break;
    }
    // A control whose kind has no such event, or an unknown event number, ends the program.
    qFatal("control %s has no such event", qPrintable(name.toString()));
}

void Window::reportOutOfMemory()
{
    try {
        // The box opens window-modal and deletes itself when closed, so the handler returns
        // without waiting for it.
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    QStringLiteral("Error: not enough memory for this calculation."),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    } catch (const std::bad_alloc&) {
        // Not even the message fits: the press ends without it.
    }
}

void Window::setReturnButton(QAnyStringView name)
{
    returnButton_ = &control<QPushButton>(name);
}

void Window::setNoReturnButton()
{
    returnButton_ = nullptr;
}

void Window::setFocusOrder(std::initializer_list<const char*> names)
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* next = &control(name);
        // Consecutive names are chained in pairs, so the list sets a Tab order from first to last.
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

bool withinRange(Quantity quantity, double value, bool celsius)
{
    switch (quantity) {
    case Quantity::Other: return true;
    case Quantity::MoleFraction:
    // Both ends are in range: 0 and 1 are accepted.
    case Quantity::PhaseFraction: return value >= 0.0 && value <= 1.0;
    case Quantity::Percent: return value >= 0.0 && value <= 100.0;
    case Quantity::Pressure:
    case Quantity::MolarVolume:
    case Quantity::Density:
    case Quantity::Kelvin:
    case Quantity::TemperatureStep:
    // Strictly positive: 0 is out of range for each of these quantities.
    case Quantity::HeatCapacity: return value > 0.0;
    // The value must lie above absolute zero, so -273.15 itself is out.
    case Quantity::Celsius: return value > -kCelsiusZero;
    // Temperature takes the bound of the unit that is in use.
    case Quantity::Temperature: return value > (celsius ? -kCelsiusZero : 0.0);
    }
    // Reached only for a value outside the enumeration.
    return false;
}

bool Window::event(QEvent* event)
{
    // activate_ runs on each activation, before Qt's own handling; with none set, nothing extra
    // happens.
    if (event->type() == QEvent::WindowActivate && activate_) activate_();
    return QWidget::event(event);
}

// Qt lets the Return key press a default button only in dialogs; here it presses the window's
// Return button from wherever the focus is, unless the focused control uses the key itself.
void Window::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A hidden or disabled Return button lets the key pass on to the focused control as usual.
    if (isReturn && returnButton_ && returnButton_->isVisibleTo(this) && returnButton_->isEnabled()) {
        returnButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kit
