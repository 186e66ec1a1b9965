// The diagrams of the notes and the phase diagram window, plotted from the model's numbers
// (diagram_data.h): axes with units and ticks, curves, marked points and field labels.
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "model/water/water.h"
#include "resources/pictures/diagram_data.h"
#include "resources/pictures/pictures.h"

namespace pictures {
namespace {

using diagram_data::Point;
using diagram_data::Polyline;

// Replaces the ASCII hyphen that QString::number puts in front of a negative number, so that
// negative ticks and the eutectic temperature print with a typographic minus.
const QString kMinus = QStringLiteral("\u2212");

// Grey, and drawn 5 px wide under the isochore pieces, so the SLV curve reads as a band that the
// thinner isochore lies on where the inclusion is on the curve.
const QColor kSlvColour(150, 150, 150);
const QColor kCurveColour(20, 60, 140);
const QColor kCorrectionColour(190, 40, 30);

// One axis of a Plot: `from` maps to the left or bottom edge of the area and `to` to the right or
// top edge, with ticks every `step` starting from `from`.
struct Axis {
    double from, to, step;  // range and tick spacing
    QString title;
};

// A number as the axes print it: no trailing zeros, a true minus sign.
QString tickText(double value)
{
    // The 'g' format with 6 significant digits drops trailing zeros, so 100.0 prints "100" and
    // -21.2 prints "-21.2" before its hyphen is swapped for kMinus.
    QString text = QString::number(value, 'g', 6);
    if (text.startsWith(u'-')) text.replace(0, 1, kMinus);
    return text;
}

// Maps data coordinates linearly onto a pixel rectangle and draws on a borrowed painter, which
// must outlive the Plot. Callers draw curves first and axes() after, so the frame and ticks lie on
// top. Every drawing method except axes() saves and restores the painter, so each leaves no pen,
// brush, clip or font behind.
class Plot {
public:
    Plot(QPainter& painter, QRectF area, Axis x, Axis y) : painter_(painter), area_(area), x_(x), y_(y) {}

    QPointF at(double x, double y) const
    {
        // Pixel y grows downward, so y is measured up from the bottom edge. For example, on an x
        // axis of 0..800 over 700 px starting at 44 px, x = 400 maps to 44 + 350 = 394 px.
        return {area_.left() + (x - x_.from) / (x_.to - x_.from) * area_.width(),
                area_.bottom() - (y - y_.from) / (y_.to - y_.from) * area_.height()};
    }
    QPointF at(const Point& p) const { return at(p.x, p.y); }

    void axes()
    {
        painter_.setPen(QPen(Qt::black, 1.0));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area_);
        painter_.setFont(sans(11));
        const QFontMetricsF m(painter_.font());
        // The extra 1e-9 of a step keeps the last tick when repeated additions of the step
        // overshoot `to` by rounding. Each tick is a 4 px stroke inward from both the bottom and
        // top edges, with its number centred below.
        for (double v = x_.from; v <= x_.to + 1e-9 * std::fabs(x_.step); v += x_.step) {
            const double px = at(v, y_.from).x();
            painter_.drawLine(QPointF(px, area_.bottom()), QPointF(px, area_.bottom() - 4.0));
            painter_.drawLine(QPointF(px, area_.top()), QPointF(px, area_.top() + 4.0));
            const QString t = tickText(v);
            painter_.drawText(QPointF(px - m.horizontalAdvance(t) / 2.0, area_.bottom() + 3.0 + m.ascent()), t);
        }
        // Ticks go inward on both the left and right edges; numbers are right-aligned 4 px left of
        // the frame and shifted by half their ascent so they sit centred on the tick.
        for (double v = y_.from; v <= y_.to + 1e-9 * std::fabs(y_.step); v += y_.step) {
            const double py = at(x_.from, v).y();
            painter_.drawLine(QPointF(area_.left(), py), QPointF(area_.left() + 4.0, py));
            painter_.drawLine(QPointF(area_.right(), py), QPointF(area_.right() - 4.0, py));
            const QString t = tickText(v);
            painter_.drawText(QPointF(area_.left() - 4.0 - m.horizontalAdvance(t), py + m.ascent() / 2.0 - 1.5), t);
        }
        painter_.setFont(sans(12));
        const QFontMetricsF title(painter_.font());
        // The x title goes below the tick numbers: 5 px plus one line of the 11 px tick font under
        // the frame.
        painter_.drawText(QPointF(area_.center().x() - title.horizontalAdvance(x_.title) / 2.0,
                                  area_.bottom() + 5.0 + m.height() + title.ascent()),
                          x_.title);
        // The translation puts the origin at the left margin and half the title width below the
        // area's centre, so the text drawn upward after the -90° rotation is centred on the axis.
        // save/restore drops the transform again.
        painter_.save();
        painter_.translate(title.ascent() + 1.0, area_.center().y() + title.horizontalAdvance(y_.title) / 2.0);
        painter_.rotate(-90.0);
        painter_.drawText(QPointF(0.0, 0.0), y_.title);
        painter_.restore();
    }

    // `convert` changes each point before it is mapped, for example celsius() for data held in
    // kelvin. A line with fewer than two points draws nothing. The clip is the area widened by 1
    // px, so lines running beyond the axis ranges stop at the frame without halving a curve that
    // lies on an edge.
    template <class Convert>
    void curve(const Polyline& line, const QPen& pen, Convert convert)
    {
        if (line.size() < 2) return;
        QPainterPath path;
        path.moveTo(at(convert(line.front())));
        for (std::size_t k = 1; k < line.size(); ++k) path.lineTo(at(convert(line[k])));
        painter_.save();
        painter_.setClipRect(area_.adjusted(-1.0, -1.0, 1.0, 1.0));
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
        painter_.restore();
    }
    // The identity conversion, for polylines already in the axes' units.
    void curve(const Polyline& line, const QPen& pen)
    {
        curve(line, pen, [](const Point& p) { return p; });
    }

    // A small open circle on a point.
    void mark(const QPointF& p)
    {
        painter_.save();
        painter_.setPen(QPen(Qt::black, 1.3));
        painter_.setBrush(Qt::white);
        painter_.drawEllipse(p, 3.2, 3.2);
        painter_.restore();
    }

    // Black text with its left end, centre or right end at p (align -1, 0, 1), p on its baseline.
    void label(const QPointF& p, const QString& text, int pixelSize = 12, int align = -1)
    {
        painter_.save();
        painter_.setFont(sans(pixelSize));
        painter_.setPen(Qt::black);
        const double w = QFontMetricsF(painter_.font()).horizontalAdvance(text);
        // (align + 1) * w / 2 shifts the start left by 0, w/2 or w for align -1, 0 or 1.
        painter_.drawText(QPointF(p.x() - (align + 1) * w / 2.0, p.y()), text);
        painter_.restore();
    }

    // A legend line: a short stroke of the pen followed by its text.
    void legend(const QPointF& p, const QPen& pen, const QString& text)
    {
        painter_.save();
        painter_.setPen(pen);
        // A 22 px stroke, 4 px above the baseline so it lines up with the middle of the text,
        // which starts 27 px from p.
        painter_.drawLine(QPointF(p.x(), p.y() - 4.0), QPointF(p.x() + 22.0, p.y() - 4.0));
        painter_.restore();
        label(QPointF(p.x() + 27.0, p.y()), text, 11);
    }

    const QRectF& area() const { return area_; }

private:
    QPainter& painter_;
    QRectF area_;
    Axis x_, y_;
};

// A flat cap ends each stroke exactly at the first and last point; a round join avoids spikes at
// sharp bends.
QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::FlatCap, Qt::RoundJoin);
}

// Shifts x from kelvin to degrees Celsius and leaves y unchanged, for use as a curve() conversion.
Point celsius(const Point& p) { return {p.x - kCelsiusZero, p.y}; }

// Where along an isochore segment its label goes: at `share` of its points below `maxP`.
Point labelPlace(const Polyline& line, double maxP, double share)
{
    // Counts the leading points up to the first one above maxP; the first point is always counted.
    // With 11 points of which the first 7 are at or below maxP, share 0.5 gives index (int)(0.5 *
    // 6) = 3. The line must not be empty.
    std::size_t visible = 1;
    while (visible < line.size() && line[visible].y <= maxP) ++visible;
    return line[static_cast<std::size_t>(share * static_cast<double>(visible - 1))];
}

// The SLV curve with an isochore of the inclusion, its crossings and T4 (T in °C, P in MPa).
void drawIsochoreExample(QImage& image, const diagram_data::IsochoreExample& e)
{
    using diagram_data::Assemblage;
    QPainter painter(&image);
    smooth(painter);
    Plot plot(painter, QRectF(44.0, 10.0, image.width() - 56.0, image.height() - 50.0),
              {0.0, 800.0, 100.0, QStringLiteral("Temperature (\u00B0C)")},
              {0.0, 60.0, 10.0, QStringLiteral("Pressure (MPa)")});
    // The SLV curve is drawn before the isochore pieces and the axes, so both lie over it.
    const diagram_data::SlvCurve slv = diagram_data::slvCurve();
    plot.curve(slv.points, pen(kSlvColour, 5.0), celsius);
    for (const auto& segment : e.segments) plot.curve(segment.points, pen(kCurveColour, 1.8), celsius);
    plot.axes();

    // What the inclusion holds along each piece of its path.
    for (const auto& segment : e.segments) {
        // These pieces lie on the SLV curve itself, which is labelled once below.
        if (segment.assemblage == Assemblage::HaliteLiquidVapour) continue;
        // Vapour + halite below the SLV curve, liquid + vapour above it; a label stands below a
        // rising piece and left of a steep one.
        if (segment.assemblage == Assemblage::VapourHalite) {
            const QPointF at = plot.at(celsius(labelPlace(segment.points, 60.0, 0.5)));
            plot.label(at + QPointF(4.0, 16.0), QStringLiteral("V + H"), 12, -1);
            continue;
        }
        // Steepness is judged on the pixel chord between a piece's ends. A steep piece gets its
        // label 70 % along, right-aligned to its left; a flatter one gets it 35 % along, below and
        // to the right.
        const QPointF a = plot.at(celsius(segment.points.front())), b = plot.at(celsius(segment.points.back()));
        const bool steep = std::fabs(b.y() - a.y()) > std::fabs(b.x() - a.x());
        const QPointF at = plot.at(celsius(labelPlace(segment.points, 60.0, steep ? 0.7 : 0.35)));
        plot.label(at + (steep ? QPointF(-6.0, -7.0) : QPointF(6.0, 16.0)), QStringLiteral("L + V"), 12,
                   steep ? 1 : -1);
    }
    // A fixed place in data units (°C, MPa), right-aligned.
    plot.label(plot.at(758.0, 6.0), QStringLiteral("SLV curve"), 12, 1);
    const QPointF top = plot.at(celsius(slv.maximum));
    plot.label(top + QPointF(-10.0, -7.0), QStringLiteral("%1 MPa").arg(slv.maximum.y, 0, 'f', 2), 10, -1);

    for (const auto& mark : e.marks) {
        // Marks hold T in kelvin, so they are shifted to °C here.
        const QPointF p = plot.at(mark.T - kCelsiusZero, mark.P);
        plot.mark(p);
        const bool t4 = mark.label == "T4";
        const bool right = mark.label == "T1" || mark.label == "T2";
        // T4 and T3 are labelled up and to the left and right-aligned; T1 is labelled below right
        // and T2 just above right, both left-aligned.
        const QPointF offset = t4      ? QPointF(-6.0, -4.0)
                               : right ? QPointF(6.0, mark.label == "T2" ? -2.0 : 12.0)
                                       : QPointF(-6.0, -5.0);
        plot.label(p + offset, QString::fromStdString(mark.label), 12, t4 || !right ? 1 : -1);
    }

    const QString caption = QStringLiteral("x(NaCl) = %1,  V = %2 cm\u00B3/mol").arg(e.x).arg(e.V);
    plot.label(plot.area().topLeft() + QPointF(8.0, 16.0), caption, 12);
}

}  // namespace

void drawSingleCrossing(QImage& image) { drawIsochoreExample(image, diagram_data::singleCrossingExample()); }
void drawMultipleCrossings(QImage& image) { drawIsochoreExample(image, diagram_data::multipleCrossingExample()); }

void drawBoilingIsobar(QImage& image)
{
    // One isobar at 1 MPa from 100 to 400 °C; the volume axis spans 18 to 34 cm³/mol.
    const diagram_data::BoilingIsobar b = diagram_data::boilingIsobar(1.0, 100.0, 400.0);
    QPainter painter(&image);
    smooth(painter);
    Plot plot(painter, QRectF(48.0, 10.0, image.width() - 60.0, image.height() - 50.0),
              {100.0, 400.0, 50.0, QStringLiteral("Temperature (\u00B0C)")},
              {18.0, 34.0, 2.0, QStringLiteral("Molar volume (cm\u00B3/mol)")});
    Polyline extrapolated, used;  // Eq. 17 where the liquid root exists, and beyond its end
    // Eq. 17 points at or below the end of the liquid root go into `extrapolated`, which is drawn
    // dashed, and the rest into `used`, which is drawn solid.
    for (const auto& p : b.eq17) (p.x <= b.liquidRootEnd ? extrapolated : used).push_back(p);
    // The dashed curves are drawn first, so the solid ones lie over them where they meet.
    plot.curve(b.metastable, pen(Qt::black, 1.3, Qt::DashLine));
    plot.curve(extrapolated, pen(kCorrectionColour, 1.3, Qt::DashLine));
    plot.curve(used, pen(kCorrectionColour, 2.0));
    plot.curve(b.stableLiquid, pen(Qt::black, 2.0));
    plot.axes();
    // Dotted verticals at the boiling point and at the end of the liquid root. The pen is set on
    // the painter directly and stays set, which the Plot methods do not rely on.
    for (double t : {b.boiling.x, b.liquidRootEnd}) {
        const double x = plot.at(t, 18.0).x();
        painter.setPen(pen(Qt::gray, 1.0, Qt::DotLine));
        painter.drawLine(QPointF(x, plot.area().top()), QPointF(x, plot.area().bottom()));
    }
    const QPointF boiling = plot.at(b.boiling);
    plot.mark(boiling);
    plot.label(boiling + QPointF(6.0, 14.0), QStringLiteral("boiling point %1 \u00B0C").arg(b.boiling.x, 0, 'f', 1),
               11);
    // A two-line note right of the root-end line, 20 px and 6 px above the bottom edge.
    const double rootEnd = plot.at(b.liquidRootEnd, 18.0).x();
    plot.label(QPointF(rootEnd + 4.0, plot.area().bottom() - 20.0), QStringLiteral("no liquid root"), 11);
    plot.label(QPointF(rootEnd + 4.0, plot.area().bottom() - 6.0),
               QStringLiteral("above %1 \u00B0C").arg(b.liquidRootEnd, 0, 'f', 1), 11);
    plot.label(plot.area().topLeft() + QPointF(8.0, 16.0), QStringLiteral("liquid H\u2082O at %1 MPa").arg(b.P), 12);
    // Legend rows are 16 px apart, starting under the caption.
    const QPointF legend = plot.area().topLeft() + QPointF(8.0, 36.0);
    plot.legend(legend, pen(Qt::black, 2.0), QStringLiteral("Haar et al. (1984)"));
    plot.legend(legend + QPointF(0.0, 16.0), pen(Qt::black, 1.3, Qt::DashLine),
                QStringLiteral("Haar et al. (1984), metastable liquid"));
    plot.legend(legend + QPointF(0.0, 32.0), pen(kCorrectionColour, 2.0),
                QStringLiteral("Eq. 17, extrapolated isobar"));
    plot.legend(legend + QPointF(0.0, 48.0), pen(kCorrectionColour, 1.3, Qt::DashLine),
                QStringLiteral("Eq. 17, not used while a liquid root exists"));
}

void drawHighTemperatureLiquid(QImage& image)
{
    const diagram_data::HighTemperatureLiquid h = diagram_data::highTemperatureLiquid(973.15, 0.3, 1.0, 100.0);
    QPainter painter(&image);
    smooth(painter);
    Plot plot(painter, QRectF(48.0, 10.0, image.width() - 60.0, image.height() - 50.0),
              {0.0, 100.0, 10.0, QStringLiteral("Pressure (MPa)")},
              {20.0, 120.0, 20.0, QStringLiteral("Molar volume (cm\u00B3/mol)")});
    // The last pressure of the Eq. 18 samples, which sample() ends at its upper bound.
    const double switchP = h.eq18.back().x;
    const QPointF sw = plot.at(switchP, 20.0);
    painter.setPen(pen(Qt::gray, 1.0, Qt::DotLine));
    painter.drawLine(QPointF(sw.x(), plot.area().top()), QPointF(sw.x(), plot.area().bottom()));
    plot.curve(h.eq7to16, pen(Qt::black, 1.3, Qt::DashLine));
    Polyline used;
    // Only the part of the Eq. 7-16 curve at or above the switch pressure is drawn solid, over its
    // full dashed curve.
    for (const auto& p : h.eq7to16)
        if (p.x >= switchP) used.push_back(p);
    plot.curve(used, pen(Qt::black, 2.0));
    plot.curve(h.eq18, pen(kCorrectionColour, 2.0));
    plot.axes();
    const QString switchText = QStringLiteral("%1 MPa").arg(switchP, 0, 'f', 2);
    plot.label(QPointF(sw.x() + 4.0, plot.area().bottom() - 6.0), switchText, 11);
    plot.label(plot.area().topRight() + QPointF(-8.0, 16.0),
               QStringLiteral("liquid, x(NaCl) = %1, T = %2 \u00B0C").arg(h.x).arg(h.T - kCelsiusZero), 12, 1);
    // The legend block starts 232 px left of the top-right corner, so its longest entry fits
    // inside the frame.
    const QPointF legend = plot.area().topRight() + QPointF(-232.0, 36.0);
    plot.legend(legend, pen(Qt::black, 2.0), QStringLiteral("Eq. 7-16"));
    plot.legend(legend + QPointF(0.0, 16.0), pen(Qt::black, 1.3, Qt::DashLine),
                QStringLiteral("Eq. 7-16, replaced below ") + switchText);
    plot.legend(legend + QPointF(0.0, 32.0), pen(kCorrectionColour, 2.0), QStringLiteral("Eq. 18"));
}

void drawPhaseDiagramBelowZero(QImage& image)
{
    const diagram_data::LowTemperaturePhaseDiagram d = diagram_data::lowTemperaturePhaseDiagram(10.0);
    QPainter painter(&image);
    smooth(painter);
    Plot plot(painter, QRectF(46.0, 12.0, image.width() - 60.0, image.height() - 54.0),
              {0.0, 35.0, 5.0, QStringLiteral("Salinity (mass % NaCl)")},
              {-30.0, 10.0, 5.0, QStringLiteral("Temperature (\u00B0C)")});
    const QPen line = pen(Qt::black, 2.0);
    plot.curve(d.iceLiquidus, line);
    plot.curve(d.hydrohaliteLiquidus, line);
    plot.curve(d.haliteLiquidus, line);
    // The eutectic and the peritectic isotherms, to the edge of the diagram.
    plot.curve({{0.0, d.eutectic.y}, {35.0, d.eutectic.y}}, pen(Qt::black, 1.4));
    plot.curve({d.peritectic, {35.0, d.peritectic.y}}, pen(Qt::black, 1.4));
    plot.axes();
    plot.mark(plot.at(d.eutectic));
    plot.mark(plot.at(d.peritectic));

    // tickText gives the negative eutectic temperature its minus sign; the peritectic is printed
    // with an explicit "+" and one decimal.
    plot.label(plot.at(d.eutectic) + QPointF(-6.0, 16.0),
               QStringLiteral("E: %1 \u00B0C, %2 %").arg(tickText(d.eutectic.y)).arg(d.eutectic.x, 0, 'f', 2), 11, 1);
    plot.label(plot.at(d.peritectic) + QPointF(-6.0, -6.0),
               QStringLiteral("P: +%1 \u00B0C, %2 %").arg(d.peritectic.y, 0, 'f', 1).arg(d.peritectic.x, 0, 'f', 2), 11,
               1);
    // Field labels are placed in data units; each two-line label uses two calls about 2.4 °C
    // apart.
    plot.label(plot.at(7.0, 4.0), QStringLiteral("liquid"), 13);
    plot.label(plot.at(10.0, -17.0), QStringLiteral("ice + liquid"), 13, 0);
    plot.label(plot.at(15.0, -26.5), QStringLiteral("ice + hydrohalite"), 13, 0);
    plot.label(plot.at(30.0, -12.0), QStringLiteral("hydrohalite"), 12, 0);
    plot.label(plot.at(30.0, -14.4), QStringLiteral("+ liquid"), 12, 0);
    plot.label(plot.at(30.7, 5.0), QStringLiteral("halite"), 12, 0);
    plot.label(plot.at(30.7, 2.6), QStringLiteral("+ liquid"), 12, 0);
}

}  // namespace pictures
