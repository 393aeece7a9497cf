#pragma once

#include "platform/report/PreparedPages.h"

#include <QTextLayout>

namespace orvalt::report {

/// An item's text, set in its box in the same way for every device. A text that does not fit is set
/// smaller rather than cut.
class TextBlock {
public:
    explicit TextBlock(const Item& item);

    /// The painter's unit is the millimetre.
    void draw(QPainter& painter) const;
    /// Where those characters are on the page: a box for each line that they touch.
    QList<QRectF> boxesOf(qsizetype start, qsizetype length) const;

private:
    /// Returns whether the text fits the room at that size.
    bool setLines(const Style& style, int fontSize, const QSizeF& room);

    QTextLayout m_layout;
    QTransform m_toPage;
};

} // namespace orvalt::report
