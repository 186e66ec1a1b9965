// A small typesetter for the equation pictures: symbols in italic, numbers, operators and function
// names upright, sub- and superscripts, fraction bars, square roots and parentheses that grow with
// what they enclose, all in Liberation Serif, laid out on a common baseline.
#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QString>

class QPainter;

namespace formula {

struct Metrics {
    double width = 0.0, ascent = 0.0, descent = 0.0;
};

class Node {
public:
    virtual ~Node() = default;
    // Size of the node set at font size `size` (pixels).
    virtual Metrics measure(double size) const = 0;
    // Draws the node with its baseline starting at (x, baseline).
    virtual void draw(QPainter& painter, double x, double baseline, double size) const = 0;
};
using Formula = std::shared_ptr<const Node>;

Formula sym(const QString& text);   // italic symbol: x, p, T, g
Formula text(const QString& text);  // upright text: digits, ln, log, names of phases
Formula op(const QString& text);    // operator or relation with space either side: = + − ·
Formula space(double em);
Formula row(std::vector<Formula> items);
Formula sub(Formula base, Formula index);
Formula sup(Formula base, Formula power);
Formula subsup(Formula base, Formula index, Formula power);
Formula frac(Formula numerator, Formula denominator);
Formula root(Formula radicand);
Formula paren(Formula inside);               // ( ... )
Formula bracket(Formula inside);             // [ ... ]
Formula column(std::vector<Formula> lines);  // lines below each other, left-aligned

// The largest font size up to `preferred` at which the formula fits the canvas with a small
// margin; the formula is drawn left-aligned and centred in height. False when it cannot fit
// even at the smallest readable size.
bool drawFitted(QImage& image, const Formula& f, int preferred);

}  // namespace formula
