/*
 * Draws the program's icons as strokes instead of loading images. icon() wraps a GlyphEngine; its
 * pixmap() goes through paint(), which fits a 16-unit square into the requested rectangle, sets
 * the pen and hands over to draw(). Coordinates in draw() are therefore grid units, with y growing
 * downwards, and the colour and line width come from the painter.
 */
#include "platform/ui/Icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>

namespace orvalt {
namespace {

constexpr qreal kGrid = 16; ///< Glyphs are drawn on a square of this side.
// These values have no alpha bits; QColor ignores the alpha of a QRgb and makes them opaque.
constexpr QRgb kBlue = 0x2a6db5;
constexpr QRgb kGreen = 0x2e8b47;
constexpr QRgb kRed = 0xc0392b;

QColor colourOf(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Insert:
    case Glyph::Accept:
        return kGreen;
    case Glyph::Cancel:
        return kRed;
    default:
        return kBlue;
    }
}

// Expects a painter already scaled to the grid, with its pen set and no brush, since a brush would
// fill the circles and rectangles. The switch has no default, which lets a compiler warn about a
// glyph that has no drawing.
void draw(QPainter& painter, Glyph glyph)
{
    const auto stroke = [&painter](std::initializer_list<QPointF> points) {
        painter.drawPolyline(std::data(points), static_cast<int>(points.size()));
    };
    const auto circle = [&painter](QPointF centre, qreal radius) {
        painter.drawEllipse(centre, radius, radius);
    };
    // Angles are whole degrees, counter-clockwise from three o'clock. drawArc() counts in
    // sixteenths of a degree, so a span of 295 is passed as 4720.
    const auto arc = [&painter](const QRectF& box, int from, int span) {
        painter.drawArc(box, from * 16, span * 16);
    };

    switch (glyph) {
    case Glyph::First:
        stroke({{4.5, 3.5}, {4.5, 12.5}});
        return stroke({{12, 3.5}, {7.5, 8}, {12, 12.5}});
    case Glyph::Prior:
        return stroke({{10, 3.5}, {5.5, 8}, {10, 12.5}});
    case Glyph::Next:
        return stroke({{6, 3.5}, {10.5, 8}, {6, 12.5}});
    case Glyph::Last:
        stroke({{11.5, 3.5}, {11.5, 12.5}});
        return stroke({{4, 3.5}, {8.5, 8}, {4, 12.5}});
    case Glyph::Insert:
        stroke({{8, 3}, {8, 13}});
        return stroke({{3, 8}, {13, 8}});
    case Glyph::Edit:
        stroke({{2.5, 13.5}, {3.2, 10.2}, {11, 2.4}, {13.6, 5}, {5.8, 12.8}, {2.5, 13.5}});
        return stroke({{9.3, 4.2}, {11.8, 6.7}});
    case Glyph::Save:
        stroke({{2.5, 2.5}, {11, 2.5}, {13.5, 5}, {13.5, 13.5}, {2.5, 13.5}, {2.5, 2.5}});
        stroke({{5.5, 2.5}, {5.5, 5.5}, {9.5, 5.5}, {9.5, 2.5}});
        return stroke({{5.5, 13.5}, {5.5, 9.5}, {10.5, 9.5}, {10.5, 13.5}});
    case Glyph::Accept:
        return stroke({{2.5, 8.5}, {6.3, 12.3}, {13.5, 4}});
    case Glyph::Cancel:
        stroke({{3.5, 3.5}, {12.5, 12.5}});
        return stroke({{12.5, 3.5}, {3.5, 12.5}});
    case Glyph::Refresh:
        // Runs from 35 to 330 degrees, leaving a gap of 65 on the right; it starts close to the
        // arrowhead's corner at (13, 5.5).
        arc({2.7, 2.7, 10.6, 10.6}, 35, 295);
        return stroke({{13, 1.8}, {13, 5.5}, {9.3, 5.5}});
    case Glyph::Magnifier:
        circle({6.7, 6.7}, 4.3);
        return stroke({{10, 10}, {14, 14}});
    case Glyph::Query:
        return stroke({{2, 2.5}, {14, 2.5}, {9.5, 8}, {9.5, 13.8}, {6.5, 12}, {6.5, 8}, {2, 2.5}});
    case Glyph::Help:
        circle({8, 8}, 6.5);
        // Starts at the bottom of its box, at (8, 8.2), exactly where the short stem below begins.
        arc({6, 4.2, 4, 4}, -90, 260);
        stroke({{8, 8.2}, {8, 9.2}});
        // The pen's round cap turns this single point into a dot as wide as the line.
        return painter.drawPoint(QPointF(8, 11.6));
    case Glyph::Print:
        stroke({{4.5, 5.5}, {4.5, 1.5}, {11.5, 1.5}, {11.5, 5.5}});
        stroke({{4.5, 11.5}, {1.5, 11.5}, {1.5, 5.5}, {14.5, 5.5}, {14.5, 11.5}, {11.5, 11.5}});
        return painter.drawRect(QRectF(4.5, 9.5, 7, 5));
    case Glyph::Preview:
        stroke({{6, 14.5}, {2.5, 14.5}, {2.5, 1.5}, {9, 1.5}, {12.5, 5}});
        circle({10, 10}, 2.7);
        return stroke({{12.1, 12.1}, {14.5, 14.5}});
    case Glyph::PageSetup:
        painter.drawRect(QRectF(2.5, 1.5, 11, 13));
        stroke({{5.5, 5.5}, {10.5, 5.5}});
        return stroke({{5.5, 10.5}, {10.5, 10.5}});
    case Glyph::Open:
        stroke({{1.5, 13}, {1.5, 3}, {5.5, 3}, {7, 4.8}, {12.5, 4.8}, {12.5, 7.5}});
        return stroke({{1.5, 13}, {4, 7.5}, {14.8, 7.5}, {12.3, 13}, {1.5, 13}});
    case Glyph::Pdf:
        stroke({{2.5, 1.5}, {9.5, 1.5}, {13.5, 5.5}, {13.5, 14.5}, {2.5, 14.5}, {2.5, 1.5}});
        stroke({{8, 5.5}, {8, 11.5}});
        return stroke({{5.5, 9}, {8, 11.5}, {10.5, 9}});
    case Glyph::Export:
        stroke({{10.5, 4}, {10.5, 1.5}, {1.5, 1.5}, {1.5, 14.5}, {10.5, 14.5}, {10.5, 12}});
        stroke({{6, 8}, {14.5, 8}});
        return stroke({{12.3, 5.8}, {14.5, 8}, {12.3, 10.2}});
    case Glyph::Find:
        circle({4.2, 10.8}, 2.7);
        circle({11.8, 10.8}, 2.7);
        stroke({{1.7, 9.8}, {4, 3}, {6.5, 3}, {6.9, 10.8}});
        return stroke({{14.3, 9.8}, {12, 3}, {9.5, 3}, {9.1, 10.8}});
    case Glyph::Outline:
        stroke({{2, 3.5}, {14, 3.5}});
        stroke({{3.5, 3.5}, {3.5, 12.5}, {5, 12.5}});
        stroke({{8, 8}, {14, 8}});
        return stroke({{8, 12.5}, {14, 12.5}});
    case Glyph::ZoomIn:
        // Adds just the upright of the plus; the bar, the lens and the handle are shared with
        // ZoomOut.
        stroke({{6.7, 4.7}, {6.7, 8.7}});
        [[fallthrough]];
    case Glyph::ZoomOut:
        stroke({{4.7, 6.7}, {8.7, 6.7}});
        circle({6.7, 6.7}, 5);
        return stroke({{10.5, 10.5}, {14.3, 14.3}});
    case Glyph::FitWidth:
        stroke({{1.5, 8}, {14.5, 8}});
        stroke({{4.5, 5}, {1.5, 8}, {4.5, 11}});
        return stroke({{11.5, 5}, {14.5, 8}, {11.5, 11}});
    case Glyph::FitPage:
        stroke({{2.5, 5.5}, {2.5, 2}, {6, 2}});
        stroke({{10, 2}, {13.5, 2}, {13.5, 5.5}});
        stroke({{13.5, 10.5}, {13.5, 14}, {10, 14}});
        return stroke({{6, 14}, {2.5, 14}, {2.5, 10.5}});
    case Glyph::Hand:
        stroke({{5.3, 3}, {5.3, 10}, {2.2, 8}, {5.8, 14.3}, {11.8, 14.3}, {13.4, 11}, {13.4, 4.8}});
        stroke({{8, 1.7}, {8, 7.5}});
        return stroke({{10.7, 2.5}, {10.7, 7.5}});
    case Glyph::Logo:
        circle({8, 8}, 6.7);
        return stroke({{4.8, 5.8}, {8, 11.5}, {11.2, 5.8}});
    }
}

class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph)
        : m_glyph(glyph)
    {
    }

    // QIcon asks for a copy of the engine when a shared icon has to be detached.
    QIconEngine* clone() const override { return new GlyphEngine(m_glyph); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Read at each painting, so a changed palette takes effect without a new icon.
        const QColor grey = QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
        // The shorter side decides, which keeps the glyph square: a 32 by 24 rectangle gives 24 /
        // 16 = 1.5.
        const qreal scale = std::min(rect.width(), rect.height()) / kGrid;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Centres the square. For 32 by 24 at the origin the shift is (16, 12) - (12, 12) = (4,
        // 0). QRectF matters, as QRect would round the centre to (15, 11).
        painter->translate(QRectF(rect).center() - QPointF(kGrid, kGrid) * scale / 2);
        painter->scale(scale, scale);
        // The width is in grid units too, so at a scale of 1.5 the line is 2.25 pixels wide.
        painter->setPen(QPen(mode == QIcon::Disabled ? grey : colourOf(m_glyph), 1.5, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        draw(*painter, m_glyph);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new QPixmap has undefined contents, and the strokes leave much of it untouched.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

private:
    Glyph m_glyph;
};

} // namespace

QIcon icon(Glyph glyph)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphEngine(glyph));
}

} // namespace orvalt
