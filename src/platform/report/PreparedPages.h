#pragma once

#include "platform/report/Style.h"

#include <QImage>
#include <QList>
#include <QRectF>

namespace orvalt::report {

/// A text or an image, ready to be drawn. Its box is in millimetres.
struct Item {
    QRectF box;
    QString text;
    Style style;
    QImage image;

    bool operator==(const Item&) const = default;
};

using Page = QList<Item>;

/// A finished report. It no longer depends on the template or the data.
struct PreparedPages {
    QString title;
    QSizeF paper;
    QList<Page> pages;

    /// The pages from `first` to `last`, counted from 1.
    PreparedPages range(int first, int last) const
    {
        return {title, paper, pages.mid(first - 1, last - first + 1)};
    }

    bool operator==(const PreparedPages&) const = default;
};

} // namespace orvalt::report
