/*
 * Lays out and paints formula trees into a QImage. Every node reports a width, ascent and descent
 * at a given pixel size and draws itself from a left edge and a baseline. Containers measure their
 * children again while drawing, so a node must report the same metrics each time it is measured at
 * the same size. The public builders wrap each node kind in a shared pointer. drawFitted shrinks
 * the size one pixel at a time until the measured box fits, then centres the baseline vertically
 * and paints.
 */
#include "resources/pictures/formula.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace formula {
namespace {

// Each script level is drawn at 0.72 of its base, so at size 20 a subscript is 14.4 px and a
// script on that script is about 10.4 px.
constexpr double kScript = 0.72;  // script size relative to its base
constexpr int kSmallest = 9;      // px; below this the pictures stop being readable
constexpr double kMargin = 4.0;   // px left of the formula and above and below it

QFont serif(double size, bool italic)
{
    QFont font(QStringLiteral("Liberation Serif"));
    // The pixel size is rounded to the nearest integer and kept at least 1, so 14.4 becomes 14;
    // measure and draw both go through here, so they use the same rounding.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Height of the fraction bar and of the middle of + and − above the baseline.
double axis(double size) { return 0.27 * size; }
// Stroke thickness for bars, radicals and drawn fences is 6% of the size but never under 1 px: 1
// px at size 12, 1.8 px at size 30.
double rule(double size) { return std::max(1.0, 0.06 * size); }

class Glyphs : public Node {
public:
    Glyphs(QString text, bool italic, double padding) : text_(std::move(text)), italic_(italic), padding_(padding) {}
    Metrics measure(double size) const override
    {
        const QFontMetricsF m(serif(size, italic_));
        // An italic letter leans out of its advance: give it a little room on the right.
        const double lean = italic_ ? 0.08 * size : 0.0;
        // The reported width includes the padding on both sides, so an operator at size 20 gains 8
        // px. The ascent is cut to 82% of the font's ascent, which keeps the boxes of scripts and
        // fences close to the letters.
        return {m.horizontalAdvance(text_) + lean + 2.0 * padding_ * size, m.ascent() * 0.82, m.descent()};
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        painter.setFont(serif(size, italic_));
        // The text starts after the left padding. The italic lean is only reserved in measure and
        // leaves blank space on the right.
        painter.drawText(QPointF(x + padding_ * size, baseline), text_);
    }

private:
    QString text_;
    bool italic_;
    double padding_;  // em either side
};

class Space : public Node {
public:
    explicit Space(double em) : em_(em) {}
    Metrics measure(double size) const override { return {em_ * size, 0.0, 0.0}; }
    void draw(QPainter&, double, double, double) const override {}

private:
    double em_;
};

class Row : public Node {
public:
    explicit Row(std::vector<Formula> items) : items_(std::move(items)) {}
    // Width is the sum of the items' widths; ascent and descent are the largest among the items,
    // so a tall fraction raises the whole row.
    Metrics measure(double size) const override
    {
        Metrics total;
        for (const auto& item : items_) {
            const Metrics m = item->measure(size);
            total.width += m.width;
            total.ascent = std::max(total.ascent, m.ascent);
            total.descent = std::max(total.descent, m.descent);
        }
        return total;
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        for (const auto& item : items_) {
            item->draw(painter, x, baseline, size);
            // Each item is measured again to advance x, so the positions agree with the widths
            // that Row::measure added up.
            x += item->measure(size).width;
        }
    }

private:
    std::vector<Formula> items_;
};

class Scripts : public Node {
public:
    Scripts(Formula base, Formula index, Formula power)
        : base_(std::move(base)), index_(std::move(index)), power_(std::move(power))
    {}
    // The index and the power share one column at the right of the base. The width adds only the
    // wider of the two plus a 0.04 em gap, not both.
    Metrics measure(double size) const override
    {
        const Metrics b = base_->measure(size);
        Metrics m = b;
        double scripts = 0.0;
        if (index_) {
            const Metrics i = index_->measure(kScript * size);
            scripts = std::max(scripts, i.width);
            m.descent = std::max(m.descent, lower(b, size) + i.descent);
        }
        if (power_) {
            const Metrics p = power_->measure(kScript * size);
            scripts = std::max(scripts, p.width);
            m.ascent = std::max(m.ascent, raise(b, size) + p.ascent);
        }
        m.width = b.width + scripts + 0.04 * size;
        return m;
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        const Metrics b = base_->measure(size);
        base_->draw(painter, x, baseline, size);
        const double at = x + b.width;
        if (index_) index_->draw(painter, at, baseline + lower(b, size), kScript * size);
        if (power_) power_->draw(painter, at, baseline - raise(b, size), kScript * size);
    }

private:
    // The index hangs below the base; the power sits at the top of the base, higher over a tall one.
    static double lower(const Metrics& b, double size) { return std::max(0.22 * size, b.descent - 0.1 * size); }
    static double raise(const Metrics& b, double size) { return std::max(0.42 * size, b.ascent - 0.35 * size); }

    Formula base_, index_, power_;
};

class Fraction : public Node {
public:
    Fraction(Formula numerator, Formula denominator) : num_(std::move(numerator)), den_(std::move(denominator)) {}
    Metrics measure(double size) const override
    {
        const Metrics n = num_->measure(size), d = den_->measure(size);
        const double gap = gapOf(size);
        // The bar sits at axis height above the baseline. The ascent therefore reaches the top of
        // the numerator (axis + gap + numerator height), and the descent is the denominator height
        // plus the gap minus the axis. At size 20 the axis is 5.4 px and the gap is 3.2 px.
        return {std::max(n.width, d.width) + 2.0 * padOf(size), axis(size) + gap + n.ascent + n.descent,
                -axis(size) + gap + d.ascent + d.descent};
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        const Metrics n = num_->measure(size), d = den_->measure(size);
        const double width = std::max(n.width, d.width) + 2.0 * padOf(size);
        const double bar = baseline - axis(size);
        const double gap = gapOf(size);
        // The numerator is centred horizontally, and its bottom is placed one gap above the bar;
        // the denominator's top is placed one gap below it.
        num_->draw(painter, x + (width - n.width) / 2.0, bar - gap - n.descent, size);
        den_->draw(painter, x + (width - d.width) / 2.0, bar + gap + d.ascent, size);
        // The bar is inset by 0.05 em at each end, so it is slightly shorter than the padded
        // width.
        painter.fillRect(QRectF(x + 0.05 * size, bar - rule(size) / 2.0, width - 0.1 * size, rule(size)), Qt::black);
    }

private:
    static double gapOf(double size) { return 0.16 * size; }
    static double padOf(double size) { return 0.12 * size; }
    Formula num_, den_;
};

class Root : public Node {
public:
    explicit Root(Formula radicand) : radicand_(std::move(radicand)) {}
    Metrics measure(double size) const override
    {
        const Metrics r = radicand_->measure(size);
        // Above the radicand the ascent adds 0.18 em of clearance plus a stroke for the overline;
        // below it the descent adds 0.05 em.
        return {r.width + signWidth(size) + 0.08 * size, r.ascent + 0.18 * size + rule(size), r.descent + 0.05 * size};
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        const Metrics r = radicand_->measure(size);
        const double top = baseline - r.ascent - 0.12 * size - rule(size) / 2.0;
        const double bottom = baseline + r.descent;
        const double w = signWidth(size);
        // The sign is one open stroke: a short rising tick, a line down to the radicand's bottom,
        // a line up to the top, then an overline across the radicand plus 0.06 em.
        QPainterPath sign;
        sign.moveTo(x + 0.05 * size, baseline - 0.22 * size);
        sign.lineTo(x + 0.16 * size, baseline - 0.30 * size);
        sign.lineTo(x + 0.32 * size, bottom);
        sign.lineTo(x + w, top);
        sign.lineTo(x + w + r.width + 0.06 * size, top);
        painter.save();
        painter.setPen(QPen(Qt::black, rule(size), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sign);
        painter.restore();
        // The radicand starts 0.03 em past the sign. The remainder of the 0.08 em added in measure
        // lies after it.
        radicand_->draw(painter, x + w + 0.03 * size, baseline, size);
    }

private:
    static double signWidth(double size) { return 0.55 * size; }
    Formula radicand_;
};

// Parentheses or brackets: the font's glyphs around a single line, drawn strokes as tall as the
// contents around fractions and roots.
class Fence : public Node {
public:
    Fence(Formula inside, bool square) : inside_(std::move(inside)), square_(square) {}
    Metrics measure(double size) const override
    {
        const Metrics i = inside_->measure(size);
        // Example at size 20: contents with an ascent above 19 px or a descent above 10 px get
        // drawn strokes; shorter contents get the font's bracket glyphs.
        if (!tall(i, size)) {
            const Metrics open = glyph(true).measure(size), close = glyph(false).measure(size);
            return {i.width + open.width + close.width, std::max(i.ascent, open.ascent),
                    std::max(i.descent, open.descent)};
        }
        // A drawn fence is 0.36 em wide on each side and reaches 0.06 em beyond the contents at
        // the top and bottom.
        return {i.width + 2.0 * strokeWidth(size), i.ascent + 0.06 * size, i.descent + 0.06 * size};
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        const Metrics i = inside_->measure(size);
        if (!tall(i, size)) {
            const Glyphs open = glyph(true), close = glyph(false);
            const double w = open.measure(size).width;
            open.draw(painter, x, baseline, size);
            inside_->draw(painter, x + w, baseline, size);
            close.draw(painter, x + w + i.width, baseline, size);
            return;
        }
        // The fence's own metrics supply the extended top and bottom that the strokes span.
        const Metrics m = measure(size);
        const double w = strokeWidth(size);
        const double top = baseline - m.ascent, bottom = baseline + m.descent;
        painter.save();
        painter.setPen(QPen(Qt::black, rule(size) * 1.1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        for (int side = 0; side < 2; ++side) {
            const double left = side == 0 ? x : x + w + i.width;
            // The two sides mirror each other. The inner end lies toward the contents and the
            // outer end away from them, so the left fence opens to the right.
            const double inner = side == 0 ? left + w * 0.85 : left + w * 0.15;
            const double outer = side == 0 ? left + w * 0.25 : left + w * 0.75;
            QPainterPath path;
            path.moveTo(inner, top);
            if (square_) {
                path.lineTo(outer, top);
                path.lineTo(outer, bottom);
                path.lineTo(inner, bottom);
            } else {
                // A parenthesis is one cubic curve. Its control points sit at a quarter and three
                // quarters of the height and stand 35% of the inner-to-outer distance beyond the
                // outer line.
                const double bulge = outer + (outer - inner) * 0.35;
                path.cubicTo(bulge, top + (bottom - top) * 0.25, bulge, bottom - (bottom - top) * 0.25, inner, bottom);
            }
            painter.drawPath(path);
        }
        painter.restore();
        inside_->draw(painter, x + w, baseline, size);
    }

private:
    Glyphs glyph(bool open) const
    {
        return Glyphs(square_ ? (open ? QStringLiteral("[") : QStringLiteral("]"))
                              : (open ? QStringLiteral("(") : QStringLiteral(")")),
                      false, 0.0);
    }
    // Contents higher or deeper than a line with scripts need drawn fences.
    static bool tall(const Metrics& i, double size) { return i.ascent > 0.95 * size || i.descent > 0.5 * size; }
    static double strokeWidth(double size) { return 0.36 * size; }
    Formula inside_;
    bool square_;
};

class Column : public Node {
public:
    explicit Column(std::vector<Formula> lines) : lines_(std::move(lines)) {}
    Metrics measure(double size) const override
    {
        // The first line's baseline is the column's baseline, and every later line adds to the
        // descent. Two lines at size 20, each with ascent 15 and descent 5, give ascent 15 and
        // descent 5 + 4 + 15 + 5 = 29.
        Metrics total;
        double depth = 0.0;  // from the first baseline down to the last line's bottom
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            const Metrics m = lines_[k]->measure(size);
            total.width = std::max(total.width, m.width);
            if (k == 0) {
                total.ascent = m.ascent;
                depth = m.descent;
            } else {
                depth += gap(size) + m.ascent + m.descent;
            }
        }
        total.descent = depth;
        return total;
    }
    void draw(QPainter& painter, double x, double baseline, double size) const override
    {
        double y = baseline;
        for (std::size_t k = 0; k < lines_.size(); ++k) {
            const Metrics m = lines_[k]->measure(size);
            // From the previous line's bottom, y steps down one gap and then the new line's ascent
            // to reach its baseline.
            if (k > 0) y += gap(size) + m.ascent;
            lines_[k]->draw(painter, x, y, size);
            y += m.descent;
        }
    }

private:
    static double gap(double size) { return 0.2 * size; }
    std::vector<Formula> lines_;
};

}  // namespace

// Symbols are italic, plain text is upright, and operators are upright with 0.2 em of padding on
// each side.
Formula sym(const QString& t) { return std::make_shared<Glyphs>(t, true, 0.0); }
Formula text(const QString& t) { return std::make_shared<Glyphs>(t, false, 0.0); }
Formula op(const QString& t) { return std::make_shared<Glyphs>(t, false, 0.2); }
Formula space(double em) { return std::make_shared<Space>(em); }
Formula row(std::vector<Formula> items) { return std::make_shared<Row>(std::move(items)); }
Formula sub(Formula base, Formula index)
{
    // A missing script is passed as nullptr; Scripts::measure and Scripts::draw skip it.
    return std::make_shared<Scripts>(std::move(base), std::move(index), nullptr);
}
Formula sup(Formula base, Formula power)
{
    return std::make_shared<Scripts>(std::move(base), nullptr, std::move(power));
}
Formula subsup(Formula base, Formula index, Formula power)
{
    return std::make_shared<Scripts>(std::move(base), std::move(index), std::move(power));
}
Formula frac(Formula numerator, Formula denominator)
{
    return std::make_shared<Fraction>(std::move(numerator), std::move(denominator));
}
Formula root(Formula radicand) { return std::make_shared<Root>(std::move(radicand)); }
Formula paren(Formula inside) { return std::make_shared<Fence>(std::move(inside), false); }
Formula bracket(Formula inside) { return std::make_shared<Fence>(std::move(inside), true); }
Formula column(std::vector<Formula> lines) { return std::make_shared<Column>(std::move(lines)); }

// The formula is always drawn, and the result tells whether it fitted. The size drops by one pixel
// from preferred until the box fits or the size reaches 9; at 9 the formula is drawn even if it
// does not fit. A preferred size of 9 or less is used as given.
bool drawFitted(QImage& image, const Formula& f, int preferred)
{
    int size = preferred;
    Metrics m = f->measure(size);
    auto fits = [&](const Metrics& k) {
        // The width must leave kMargin on both sides, and the height must fit within the image
        // together with kMargin.
        return k.width + 2.0 * kMargin <= image.width() && k.ascent + k.descent + kMargin <= image.height();
    };
    while (size > kSmallest && !fits(m)) m = f->measure(--size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    // The baseline is placed so that the box is centred vertically: an image 60 px high with
    // ascent 20 and descent 8 gives (60 − 28) / 2 + 20 = 36.
    const double baseline = std::round((image.height() - (m.ascent + m.descent)) / 2.0 + m.ascent);
    f->draw(painter, kMargin, baseline, size);
    return fits(m);
}

}  // namespace formula
