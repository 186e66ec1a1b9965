/*
 * Paints and lays out the kit's controls from state that Qt widgets already hold, plus a few
 * fields set at construction. Label rewrites carriage returns only in the copy it draws, so text()
 * stays unchanged. ListBox turns its column shares into pixel widths whenever the viewport is
 * resized, and fits its row height to the font.
 */
#include "kit/controls.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>

namespace kit {

void Label::paintEvent(QPaintEvent*)
{
    QString shown = text();
    // CRLF is replaced first so that "a\r\nb" becomes one break ("a\nb"); replacing lone returns
    // first would give "a\n\nb".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shown, foregroundRole());
}

void Canvas::setBackdrop(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize drawn = picture_.size();
    // The picture is only ever scaled down: a 400x200 picture on a 200x200 canvas draws at
    // 200x100, and a 100x50 one stays 100x50.
    if (drawn.width() > width() || drawn.height() > height())
        drawn.scale(size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), drawn), picture_);
}

Rectangle::Rectangle(QWidget* parent, QColor fill, bool border) : QWidget(parent), fill_(fill), border_(border) {}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    if (!border_) return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // With a side of one pixel, the adjusted outline would collapse, so the whole area is filled
    // black to draw a line.
    if (width() <= 1 || height() <= 1)
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ListBox::ListBox(QWidget* parent, const QString& columnWidths) : QTableWidget(parent)
{
    // "30%, 35%, 35%" gives shares 0.30, 0.35 and 0.35, and so three columns.
    for (const QString& share : columnWidths.split(QLatin1Char(','), Qt::SkipEmptyParts))
        shares_.append(share.trimmed().remove(QLatin1Char('%')).toDouble() / 100.0);
    setColumnCount(int(shares_.size()));
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    // This creates every header item, which setHeadings later uses through horizontalHeaderItem.
    setHorizontalHeaderLabels(QStringList(columnCount(), QString()));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowsToFont();
}

void ListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) fitRowsToFont();
    QTableWidget::changeEvent(event);
}

void ListBox::fitRowsToFont()
{
    // Rows are one font line plus 4 pixels high.
    const int line = fontMetrics().height() + 4;
    verticalHeader()->setMinimumSectionSize(line);
    verticalHeader()->setDefaultSectionSize(line);
}

void ListBox::addRow(const QStringList& cells)
{
    const int row = rowCount();
    insertRow(row);
    // Cells beyond the column count are dropped, and missing cells leave their columns empty.
    for (int column = 0; column < columnCount() && column < cells.size(); ++column)
        setItem(row, column, new QTableWidgetItem(cells[column]));
}

void ListBox::setHeadings(const QStringList& headings)
{
    for (int column = 0; column < columnCount(); ++column)
        horizontalHeaderItem(column)->setText(column < headings.size() ? headings[column] : QString());
}

QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem* entry = item(row, column);
    // A cell that was never set reads as an empty string.
    return entry ? entry->text() : QString();
}

// The viewport narrows when the vertical scroll bar appears, so the shares follow its width.
bool ListBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) applyColumnWidths();
    return QTableWidget::viewportEvent(event);
}

void ListBox::applyColumnWidths()
{
    const int available = viewport()->width();
    // A 300-pixel viewport with share 0.35 gives int(105.0) = 105; truncation keeps the sum within
    // the width.
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, int(available * shares_[column]));
}

}  // namespace kit
