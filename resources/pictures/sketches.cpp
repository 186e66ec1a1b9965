// The logo and the sketches of fluid inclusions: an inclusion outline filled with liquid, a vapour
// bubble, small in a liquid-dominated and large in a vapour-dominated inclusion, a halite cube, an
// ice or hydrohalite crystal, and the arrow of a phase change.
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "resources/pictures/pictures.h"

namespace pictures {
namespace {

const QColor kLiquid(196, 222, 242);
const QColor kVapour(236, 236, 236);
const QColor kIce(232, 246, 252);
const QColor kHydrohalite(214, 236, 214);
const QColor kOutline(30, 30, 30);
const QColor kEmblem(24, 64, 120);

// The outline of an inclusion in `box`: a rounded, slightly irregular negative crystal.
QPainterPath inclusionOutline(const QRectF& box)
{
    const double w = box.width(), h = box.height();
    auto at = [&](double u, double v) { return QPointF(box.left() + u * w, box.top() + v * h); };
    QPainterPath path;
    path.moveTo(at(0.30, 0.04));
    path.cubicTo(at(0.55, 0.00), at(0.86, 0.06), at(0.95, 0.30));
    path.cubicTo(at(1.02, 0.52), at(0.98, 0.78), at(0.80, 0.92));
    path.cubicTo(at(0.60, 1.02), at(0.30, 0.99), at(0.14, 0.86));
    path.cubicTo(at(-0.02, 0.72), at(0.00, 0.40), at(0.08, 0.22));
    path.cubicTo(at(0.14, 0.10), at(0.20, 0.06), at(0.30, 0.04));
    path.closeSubpath();
    return path;
}

void drawHaliteCube(QPainter& painter, const QPointF& corner, double side)
{
    const double depth = side * 0.3;
    const QRectF front(corner, QSizeF(side, side));
    QPainterPath top, right;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + QPointF(depth, -depth));
    top.lineTo(front.topRight() + QPointF(depth, -depth));
    top.lineTo(front.topRight());
    top.closeSubpath();
    right.moveTo(front.topRight());
    right.lineTo(front.topRight() + QPointF(depth, -depth));
    right.lineTo(front.bottomRight() + QPointF(depth, -depth));
    right.lineTo(front.bottomRight());
    right.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawRect(front);
    painter.setBrush(QColor(225, 225, 225));
    painter.drawPath(top);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawPath(right);
}

// Ice: a rounded hexagonal plate; hydrohalite: a slender tilted prism.
void drawCrystal(QPainter& painter, const QRectF& box, bool ice)
{
    QPainterPath path;
    if (ice) {
        const QPointF c = box.center();
        const double r = box.width() / 2.0;
        for (int k = 0; k < 6; ++k) {
            const double a = (60.0 * k + 10.0) * 3.14159265358979 / 180.0;
            const QPointF p(c.x() + r * std::cos(a), c.y() + 0.8 * r * std::sin(a));
            if (k == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
    } else {
        path.moveTo(box.left(), box.bottom() - box.height() * 0.25);
        path.lineTo(box.left() + box.width() * 0.3, box.bottom());
        path.lineTo(box.right(), box.top() + box.height() * 0.25);
        path.lineTo(box.right() - box.width() * 0.3, box.top());
    }
    path.closeSubpath();
    painter.setBrush(ice ? kIce : kHydrohalite);
    painter.drawPath(path);
}

// An inclusion in `box` holding the phases named by the letters of `phases`: S halite, L liquid,
// V vapour, I ice, H hydrohalite; a final "1" marks a vapour-dominated inclusion.
void inclusion(QPainter& painter, const QRectF& box, const QString& phases)
{
    const bool vapourRich = phases.endsWith(u'1');
    const bool liquid = phases.contains(u'L'), vapour = phases.contains(u'V'), halite = phases.contains(u'S');
    const QPainterPath outline = inclusionOutline(box);
    const double size = std::min(box.width(), box.height());
    painter.setPen(QPen(kOutline, std::max(1.2, size / 26.0)));
    painter.setBrush(liquid ? kLiquid : kVapour);
    painter.drawPath(outline);
    painter.save();
    painter.setClipPath(outline);
    painter.setPen(QPen(kOutline, std::max(1.0, size / 36.0)));
    // Halite sits low in the liquid, away from the bubble; a vapour-dominated inclusion has a bubble
    // that fills most of the cavity, a halite-bearing one a slightly smaller one beside the cube.
    if (vapour && liquid) {
        const double r = (vapourRich ? (halite ? 0.26 : 0.36) : 0.15) * size;
        const QPointF c = vapourRich ? QPointF(box.left() + (halite ? 0.62 : 0.52) * box.width(),
                                               box.top() + (halite ? 0.38 : 0.50) * box.height())
                                     : QPointF(box.left() + 0.70 * box.width(), box.top() + 0.30 * box.height());
        painter.setBrush(kVapour);
        painter.drawEllipse(c, r, r);
    }
    if (halite) {
        const double side = (vapourRich && liquid ? 0.2 : 0.24) * size;
        const QPointF corner = vapourRich && liquid
                                   ? QPointF(box.left() + 0.12 * box.width(), box.top() + 0.58 * box.height())
                                   : QPointF(box.left() + 0.17 * box.width(), box.top() + 0.50 * box.height());
        drawHaliteCube(painter, corner, side);
    }
    if (phases.contains(u'I') || phases.contains(u'H')) {
        const QRectF crystal(box.left() + 0.18 * box.width(), box.top() + 0.44 * box.height(), 0.36 * size,
                             0.36 * size);
        drawCrystal(painter, crystal, phases.contains(u'I'));
    }
    painter.restore();
}

void arrow(QPainter& painter, const QPointF& from, const QPointF& to, double head)
{
    painter.setPen(QPen(Qt::black, std::max(1.5, head / 3.5), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to - QPointF(head * 0.8, 0.0));
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to + QPointF(-head, -head * 0.55));
    tip.lineTo(to + QPointF(-head, head * 0.55));
    tip.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(tip);
}

}  // namespace

void drawInclusion(QImage& image, const QString& phases)
{
    QPainter painter(&image);
    smooth(painter);
    inclusion(painter, QRectF(3.0, 4.0, image.width() - 6.0, image.height() - 8.0), phases);
}

void drawArrow(QImage& image)
{
    QPainter painter(&image);
    smooth(painter);
    const double y = image.height() / 2.0;
    arrow(painter, QPointF(3.0, y), QPointF(image.width() - 3.0, y), 9.0);
}

void drawPhaseChange(QImage& image, const QString& before, const QString& after)
{
    QPainter painter(&image);
    smooth(painter);
    const double side = image.height() - 12.0;
    const double top = (image.height() - side) / 2.0;
    inclusion(painter, QRectF(3.0, top, side, side), before);
    inclusion(painter, QRectF(image.width() - side - 3.0, top, side, side), after);
    const double y = image.height() / 2.0;
    arrow(painter, QPointF(side + 9.0, y), QPointF(image.width() - side - 9.0, y), 8.0);
}

void drawLogo(QImage& image)
{
    QPainter painter(&image);
    smooth(painter);
    // Emblem: a round cavity holding a liquid with a vapour bubble and a halite cube.
    const QRectF disc(8.0, 7.0, 60.0, 60.0);
    painter.setPen(QPen(kEmblem, 3.0));
    painter.setBrush(kLiquid);
    painter.drawEllipse(disc);
    painter.setPen(QPen(kEmblem, 1.6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(48.0, 27.0), 10.0, 10.0);
    drawHaliteCube(painter, QPointF(22.0, 38.0), 15.0);

    painter.setPen(Qt::black);
    painter.setFont(sans(34, true));
    painter.drawText(QPointF(84.0, 44.0), QStringLiteral("Ordalix-NaCl"));
    painter.setFont(sans(12));
    painter.drawText(QPointF(86.0, 63.0), QStringLiteral("properties of H\u2082O-NaCl fluids"));
}

}  // namespace pictures
