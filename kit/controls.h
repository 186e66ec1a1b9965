// The control kinds that Qt Widgets has no exact match for: labels that break lines at carriage
// returns, canvases that show a backdrop picture, rectangles and lines, and list boxes.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

namespace kit {

// A label. Texts separate their lines with carriage returns ("a\rb"), which QLabel would draw as
// blanks; this label keeps its text exactly as given (QLabel::text() returns it unchanged) and
// draws every carriage return, or carriage return and line feed, as a line break.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A canvas draws its backdrop picture and nothing else. A picture larger than the canvas is
// scaled down to fit, keeping its proportions; a smaller one is drawn at its own size, at the
// top-left corner. Without a picture the canvas is blank.
class Canvas : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setBackdrop(const QPixmap& picture);
    const QPixmap& backdrop() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// A rectangle: white fill and a black border one pixel wide (none with the NoBorder flag), so
// that a rectangle one pixel high or wide draws as a thin black line. It may hold other controls.
// A line is a rectangle filled black.
class Rectangle : public QWidget {
    Q_OBJECT
public:
    Rectangle(QWidget* parent, QColor fill, bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    bool border_;
};

// A list box: columns with a heading row, one selectable row at a time, a vertical scroll bar
// only when the rows overflow. Column widths are shares of the width, as "30%, 35%, 35%"; rows
// are as high as a line of the list's font, as in a list box, not a spreadsheet.
class ListBox : public QTableWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& columnWidths);
    void addRow(const QStringList& cells);
    void removeAllRows() { setRowCount(0); }
    void setHeadings(const QStringList& headings);
    QString cell(int row, int column) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColumnWidths();
    void fitRowsToFont();
    QList<double> shares_;
};

}  // namespace kit
