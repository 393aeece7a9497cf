/*
 * Draws finished pages, laid out in millimetres, on a painter or a paged device. drawPages() sets
 * the scale, starts the sheets and swaps equal pictures for one shared QImage before it hands each
 * page to drawPage(), which the item's image leads to drawImage() or drawMemo().
 */
#include "platform/report/Renderer.h"

#include "platform/report/TextBlock.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace orvalt::report {
namespace {

constexpr QRgb kFaceColour = 0xe3e3e3; ///< Fixed, since paper does not follow the desktop's theme.
constexpr qreal kFrameWidth = 0.2;

void drawImage(QPainter& painter, const Item& item)
{
    // Keeps the proportions: an image of 200 by 100 pixels in a box of 30 by 30 is drawn 30 by 15,
    // in the middle.
    QRectF target({}, QSizeF(item.image.size()).scaled(item.box.size(), Qt::KeepAspectRatio));
    target.moveCenter(item.box.center());
    painter.drawImage(target, item.image);
}

void drawMemo(QPainter& painter, const Item& item)
{
    // Background, frame and text go in this order, so that none covers the next.
    if (item.style.filled)
        painter.fillRect(item.box, QColor(kFaceColour));
    if (item.style.framed) {
        painter.setPen(QPen(Qt::black, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(item.box);
    }
    TextBlock(item).draw(painter);
}

/// A PDF stores a picture once only if every page draws the very same QImage.
void shareEqualImages(Page& page, QList<QImage>& seen)
{
    for (Item& item : page) {
        // The search compares pixels, not identity. The list lasts for the whole device, so a
        // picture on page 2 can take the QImage of page 1.
        if (const qsizetype at = seen.indexOf(item.image); at >= 0)
            item.image = seen[at];
        else
            seen << item.image;
    }
}

} // namespace

void drawPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.setBrush(Qt::NoBrush);
    for (const Item& item : page) {
        if (item.image.isNull())
            drawMemo(painter, item);
        else
            drawImage(painter, item);
    }
    painter.restore();
}

bool drawPages(QPagedPaintDevice& device, const PreparedPages& prepared, const Progress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    const QSizeF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Paper of 420 by 297 on a sheet of 210 by 297 gives 0.5. The 1.0 keeps small paper from being
    // enlarged.
    const qreal fit =
        std::min({1.0, sheet.width() / prepared.paper.width(), sheet.height() / prepared.paper.height()});
    painter.scale(fit * device.logicalDpiX() / 25.4, fit * device.logicalDpiY() / 25.4);

    QList<QImage> images;
    // Each page is a copy, so sharing images leaves the caller's pages alone. The device already
    // has its first sheet, so a new one is asked for only from the second page on.
    for (int done = 0; Page page : prepared.pages) {
        if (done > 0 && !device.newPage())
            return false;
        shareEqualImages(page, images);
        drawPage(painter, page);
        ++done;
        if (progress)
            progress(done);
    }
    return painter.end();
}

QPageLayout sheetFor(const QSizeF& paper)
{
    // The size is given upright and the orientation turns it: 297 by 210 becomes 210 by 297 in
    // landscape.
    const bool upright = paper.width() <= paper.height();
    return {QPageSize(upright ? paper : paper.transposed(), QPageSize::Millimeter),
            upright ? QPageLayout::Portrait : QPageLayout::Landscape,
            {},
            QPageLayout::Millimeter};
}

} // namespace orvalt::report
