// A small shape per palette colour, drawn over cells and clue boxes so that colours can be told
// apart without seeing them: the same shapes on screen and on paper.
#include "print/color_symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/number_colors.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// The parts of a cell and of a clue box a symbol takes, and the gap it leaves at the box's
// corner.
constexpr double kCellShare = 0.55;
constexpr double kClueShare = 0.4;
constexpr double kClueGapShare = 0.04;
constexpr double kNumberShare = 0.7;
// From this side up a shape is drawn smooth; below it, pixels stay whole and sharp.
constexpr double kSmoothSide = 16;
constexpr double kSquareInset = 0.1;
// Outlines and bars are this part of the shape's side thick.
constexpr double kStrokeShare = 0.22;

enum class Shape {
    kNone,
    kDisc,
    kSquare,
    kTriangleUp,
    kTriangleDown,
    kDiamond,
    kRing,
    kFrame,
    kOpenTriangle,
    kOpenDiamond,
    kPlus,
    kCross,
    kBar,
    kPole,
    kTwoBars,
    kTriangleRight,
};

// Filled shapes first: they read best when small. Outlines and strokes follow, each unlike
// the filled shape of its outline.
constexpr std::array<Shape, kColorCount> kShapes = {
    Shape::kNone,         Shape::kDisc,        Shape::kSquare,  Shape::kTriangleUp,
    Shape::kTriangleDown, Shape::kDiamond,     Shape::kRing,    Shape::kFrame,
    Shape::kOpenTriangle, Shape::kOpenDiamond, Shape::kPlus,    Shape::kCross,
    Shape::kBar,          Shape::kPole,        Shape::kTwoBars, Shape::kTriangleRight,
};

QPolygonF Polygon(const QRectF& r, std::initializer_list<QPointF> unitPoints) {
    QPolygonF polygon;
    for (const QPointF& p : unitPoints)
        polygon << QPointF(r.left() + p.x() * r.width(), r.top() + p.y() * r.height());
    return polygon;
}

QPolygonF Outline(Shape shape, const QRectF& r) {
    switch (shape) {
        case Shape::kTriangleUp:
        case Shape::kOpenTriangle:
            return Polygon(r, {{0.5, 0}, {1, 1}, {0, 1}});
        case Shape::kTriangleDown:
            return Polygon(r, {{0, 0}, {1, 0}, {0.5, 1}});
        case Shape::kTriangleRight:
            return Polygon(r, {{0, 0}, {1, 0.5}, {0, 1}});
        case Shape::kDiamond:
        case Shape::kOpenDiamond:
            return Polygon(r, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}});
        default:
            // A square looks larger than a disc or a diamond of the same width.
            return Polygon(r, {{kSquareInset, kSquareInset},
                               {1 - kSquareInset, kSquareInset},
                               {1 - kSquareInset, 1 - kSquareInset},
                               {kSquareInset, 1 - kSquareInset}});
    }
}

// The incircle of a triangle, or the centre and inner radius of a shape symmetric about it.
struct Incircle {
    QPointF centre;
    double radius = 0;
};

double Length(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

Incircle IncircleOf(const QPolygonF& polygon) {
    if (polygon.size() == 3) {
        const QPointF a = polygon[0], b = polygon[1], c = polygon[2];
        const double la = Length(b, c), lb = Length(c, a), lc = Length(a, b);
        const double perimeter = la + lb + lc;
        const double area =
            std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
        return {(la * a + lb * b + lc * c) / perimeter, 2 * area / perimeter};
    }
    // The square and the diamond: the centre's distance to the first side.
    const QPointF centre = polygon.boundingRect().center();
    const QPointF p = polygon[0], q = polygon[1];
    const double cross =
        (q.x() - p.x()) * (centre.y() - p.y()) - (q.y() - p.y()) * (centre.x() - p.x());
    return {centre, std::abs(cross) / Length(p, q)};
}

// The polygon with every side moved `by` inwards: for shapes with an incircle, a scaling about
// its centre.
QPolygonF Inset(const QPolygonF& polygon, double by) {
    const Incircle circle = IncircleOf(polygon);
    if (circle.radius <= by) return {};
    const double k = (circle.radius - by) / circle.radius;
    QPolygonF inner;
    for (const QPointF& p : polygon) inner << circle.centre + (p - circle.centre) * k;
    return inner;
}

// Strokes along the box's middle: `across` horizontal ones, `down` vertical, `slanted` both
// diagonals.
void Strokes(QPainter& p, const QRectF& r, double width, int across, int down, bool slanted) {
    QPen pen(p.brush().color(), width, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double inset = width / 2;
    for (int i = 0; i < across; ++i) {
        const double y = r.top() + r.height() * (i + 1) / (across + 1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    for (int i = 0; i < down; ++i) {
        const double x = r.left() + r.width() * (i + 1) / (down + 1);
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    if (slanted) {
        const QRectF in = r.adjusted(inset, inset, -inset, -inset);
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
    }
}

void DrawShape(QPainter& p, Shape shape, const QRectF& r, const QColor& ink) {
    const double stroke = std::max(1.0, r.width() * kStrokeShare);
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    switch (shape) {
        case Shape::kNone:
            return;
        case Shape::kDisc:
            p.drawEllipse(r);
            return;
        case Shape::kRing:
        case Shape::kFrame:
        case Shape::kOpenTriangle:
        case Shape::kOpenDiamond: {
            // The outline's ink is the shape less its inside, so it stays inside the box.
            QPainterPath path;
            if (shape == Shape::kRing) {
                path.addEllipse(r);
                path.addEllipse(r.adjusted(stroke, stroke, -stroke, -stroke));
            } else {
                const QPolygonF outline = Outline(shape, r);
                path.addPolygon(outline);
                path.closeSubpath();
                path.addPolygon(Inset(outline, stroke));
                path.closeSubpath();
            }
            path.setFillRule(Qt::OddEvenFill);
            p.drawPath(path);
            return;
        }
        case Shape::kPlus:
            Strokes(p, r, stroke, 1, 1, false);
            return;
        case Shape::kCross:
            Strokes(p, r, stroke, 0, 0, true);
            return;
        case Shape::kBar:
            Strokes(p, r, stroke, 1, 0, false);
            return;
        case Shape::kPole:
            Strokes(p, r, stroke, 0, 1, false);
            return;
        case Shape::kTwoBars:
            Strokes(p, r, stroke, 2, 0, false);
            return;
        default:
            p.drawPolygon(Outline(shape, r));
            return;
    }
}

}  // namespace

QRectF CellSymbolBox(const QRectF& cell) {
    const double side = std::min(cell.width(), cell.height()) * kCellShare;
    return QRectF(cell.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

QRectF ClueSymbolBox(const QRectF& box) {
    const double extent = std::min(box.width(), box.height());
    const double side = extent * kClueShare, gap = extent * kClueGapShare;
    return QRectF(box.right() - gap - side, box.bottom() - gap - side, side, side);
}

QTransform NumberBesideSymbol(const QRectF& box) {
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(kNumberShare, kNumberShare);
    t.translate(-box.left(), -box.top());
    return t;
}

QRect PixelBox(const QRectF& box) {
    const int side = int(box.width());
    return QRect(int(std::lround(box.left())), int(std::lround(box.top())), side, side);
}

bool HasColorSymbol(int color) {
    return color > 0 && color < kColorCount;
}

QColor SymbolInk(uint32_t fill) {
    constexpr uint32_t kBlackInk = 0x000000, kWhiteInk = 0xFFFFFF;
    return ContrastRatio(fill, kBlackInk) >= ContrastRatio(fill, kWhiteInk) ? QColor(Qt::black)
                                                                            : QColor(Qt::white);
}

void DrawColorSymbol(QPainter& painter, const QRectF& box, int color, const QColor& ink) {
    if (!HasColorSymbol(color) || box.width() < kSmallestColorSymbol ||
        box.height() < kSmallestColorSymbol)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, box.width() >= kSmoothSide);
    DrawShape(painter, kShapes[color], box, ink);
    painter.restore();
}

}  // namespace vanoria
