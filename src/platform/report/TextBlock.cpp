/*
 * Sets an item's text in its box, then draws it or tells where a part of it lies. The constructor
 * lays the text out in ever smaller fonts until it fits, and then builds the transform from layout
 * units to page millimetres. draw() and boxesOf() both use that transform, so the boxes match the
 * drawn text.
 */
#include "platform/report/TextBlock.h"

#include <QPainter>

#include <algorithm>

namespace orvalt::report {
namespace {

// Text is set in tenths of a point, so that no device's pixel grid can move a letter or break a line.
constexpr int kUnitsPerPoint = 10;
// About 0.0353 mm, so a font of 8 points is 80 units or 2.82 mm high.
constexpr qreal kMillimetresPerUnit = 25.4 / 72 / kUnitsPerPoint;
constexpr int kSmallestFont = 3 * kUnitsPerPoint;
constexpr int kFontStep = 2;

// Left and right of the text, in millimetres.
constexpr qreal kPadding = 0.5;
constexpr qreal kFramedPadding = 1.2;

bool isLatin(const QString& text)
{
    // Digits, blanks and punctuation count as common, and an empty text passes. UCS-4 keeps a
    // surrogate pair together as one character.
    return std::ranges::all_of(text.toUcs4(), [](char32_t c) {
        return QChar::script(c) == QChar::Script_Latin || QChar::script(c) == QChar::Script_Common;
    });
}

QFont fontFor(const Style& style, int size, const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping would join "fi" into one glyph, which a search in the PDF does not find. Other scripts
    // cannot be read without it.
    const auto shaping = isLatin(text) ? QFont::PreferNoShaping : QFont::PreferDefault;
    font.setStyleStrategy(QFont::StyleStrategy(shaping | QFont::NoSubpixelAntialias));
    return font;
}

QString withoutControls(QString text)
{
    const auto isControl = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator;
    };
    // Line breaks and tabs become blanks one for one, so positions in the layout remain those of
    // the item's text.
    std::ranges::replace_if(text, isControl, QChar(u' '));
    return text;
}

} // namespace

TextBlock::TextBlock(const Item& item)
    : m_layout(withoutControls(item.text))
{
    // The absolute flag keeps right-to-left text on the left as well.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(item.style.stretched ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                            : QTextOption::NoWrap);
    m_layout.setTextOption(option);

    const qreal padding = item.style.framed ? kFramedPadding : kPadding;
    const QRectF inner = item.box.adjusted(padding, 0, -padding, 0);
    const QSizeF room = inner.size() / kMillimetresPerUnit;
    int size = item.style.points * kUnitsPerPoint;
    // An 8 point text is tried at 80, 78 and so on down to 30 units. The last attempt stands even
    // if it does not fit, and a font of 3 points or less is tried only once.
    while (!setLines(item.style, size, room) && size > kSmallestFont)
        size -= kFontStep;

    const qreal spare = item.style.stretched ? 0 : room.height() - m_layout.boundingRect().height();
    // Applied to a point in reverse: the shift in layout units, the scale to millimetres, then the
    // move to the box. Another order would mix the units.
    m_toPage.translate(inner.left(), inner.top());
    m_toPage.scale(kMillimetresPerUnit, kMillimetresPerUnit);
    m_toPage.translate(0, spare / 2);
}

bool TextBlock::setLines(const Style& style, int fontSize, const QSizeF& room)
{
    QSizeF used(0, 0);
    m_layout.setFont(fontFor(style, fontSize, m_layout.text()));
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition({0, used.height()});
        // Without wrapping, the natural width can exceed the line width set above, which is how a
        // text that is too long is noticed.
        used = {std::max(used.width(), line.naturalTextWidth()), used.height() + line.height()};
    }
    m_layout.endLayout();
    return used.width() <= room.width() && used.height() <= room.height();
}

void TextBlock::draw(QPainter& painter) const
{
    painter.save();
    // Combined with the painter's transform, since replacing it would lose the scale from
    // millimetres to the device.
    painter.setTransform(m_toPage, true);
    painter.setPen(Qt::black);
    m_layout.draw(&painter, {});
    painter.restore();
}

QList<QRectF> TextBlock::boxesOf(qsizetype start, qsizetype length) const
{
    QList<QRectF> boxes;
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        const QTextLine line = m_layout.lineAt(index);
        // Clips the range to this line. Characters 8 to 12 on a line that begins at 10 give 10 to
        // 13, the end being exclusive, and a line outside the range adds no box.
        const int from = std::max<int>(start, line.textStart());
        const int to = std::min<int>(start + length, line.textStart() + line.textLength());
        if (from < to)
            boxes << m_toPage.mapRect(QRectF(QPointF(line.cursorToX(from), line.y()),
                                             QPointF(line.cursorToX(to), line.y() + line.height())));
    }
    return boxes;
}

} // namespace orvalt::report
