/*
 * Lays the sheets out in a scene measured in millimetres and leaves zooming to the view's
 * transform, so positions on a page hold at any zoom. Scrolling guesses the current page from what
 * the window shows, so code that knows the page sets it after it has scrolled. Both ways end in
 * setCurrentPage(), which tells the listeners. Sheets and marks are separate scene items, which
 * the view deletes itself when it replaces them.
 */
#include "platform/report/preview/PageView.h"

#include "platform/report/Renderer.h"
#include "platform/ui/Icons.h"

#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace orvalt::report {
namespace {

constexpr qreal kGap = 5; ///< Around each sheet. The scene's unit is the millimetre.
constexpr QRgb kDesk = 0x80868e;
constexpr QRgb kMarker = 0x70ffc800;

class Sheet : public QGraphicsRectItem {
public:
    Sheet(const QSizeF& paper, Page page)
        : QGraphicsRectItem(QRectF({}, paper))
        , m_page(std::move(page))
    {
        // Keeps what an item draws beyond the paper off the desk.
        setFlag(ItemClipsToShape);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), Qt::white);
        drawPage(*painter, m_page);
    }

private:
    Page m_page;
};

} // namespace

PageView::PageView(QWidget* parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("pages"));
    setAccessibleName(QStringLiteral("Páginas del informe"));
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(QColor(kDesk));
    setFrameShape(NoFrame);
    // A bar that came and went would change the width that fitWidth() has just measured.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTool(Tool::Hand);
    setZoom(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::followScrolling);
}

void PageView::setPages(const PreparedPages& prepared)
{
    clearHighlight();
    qDeleteAll(std::exchange(m_sheets, {}));
    m_paper = prepared.paper;

    qreal top = kGap;
    for (const Page& page : prepared.pages) {
        m_sheets << new Sheet(m_paper, page);
        m_sheets.last()->setPos(kGap, top);
        scene()->addItem(m_sheets.last());
        top += m_paper.height() + kGap;
    }
    setSceneRect(0, 0, m_paper.width() + 2 * kGap, top);
    goTo(1);
}

void PageView::goTo(int page, qreal top)
{
    page = std::clamp(page, 1, pageCount());
    // The scene starts at 0, so a scene height times the scale is a scroll value. The gap above
    // the sheet stays in sight: with paper 297 high, the top of page 2 scrolls to 307 - 5 = 302
    // mm.
    verticalScrollBar()->setValue(qRound((m_sheets[page - 1]->y() + top - kGap) * transform().m22()));
    setCurrentPage(page);
}

void PageView::highlight(int page, const QList<QRectF>& boxes)
{
    clearHighlight();
    for (const QRectF& box : boxes) {
        m_marks << scene()->addRect(m_sheets[page - 1]->mapRectToScene(box), Qt::NoPen,
                                    QColor::fromRgba(kMarker));
        ensureVisible(m_marks.last());
    }
    setCurrentPage(page);
}

void PageView::clearHighlight()
{
    qDeleteAll(std::exchange(m_marks, {}));
}

void PageView::setZoom(qreal zoom)
{
    m_zoom = std::clamp(zoom, kZoomSteps[0], *std::rbegin(kZoomSteps));
    const qreal scale = m_zoom * pixelsPerMillimetre();
    setTransform(QTransform::fromScale(scale, scale));
    emit zoomChanged();
}

void PageView::zoomIn()
{
    // Fitting can leave the zoom between two steps: 1.1 goes to 1.25. At 4 there is no larger
    // step, and it stays.
    const auto* larger = std::ranges::upper_bound(kZoomSteps, m_zoom);
    setZoom(larger == std::end(kZoomSteps) ? m_zoom : *larger);
}

void PageView::zoomOut()
{
    // The step wanted is the one before the first that is not smaller: 1.1 finds 1.25 and goes to
    // 1, while 1 finds itself and goes to 0.75.
    const auto* notSmaller = std::ranges::lower_bound(kZoomSteps, m_zoom);
    setZoom(notSmaller == std::begin(kZoomSteps) ? m_zoom : *std::prev(notSmaller));
}

void PageView::fitWidth()
{
    // The pixel held back leaves the scene a little narrower than the viewport, unless setZoom()
    // clamps the result.
    setZoom((viewport()->width() - 1) / sceneRect().width() / pixelsPerMillimetre());
}

void PageView::fitPage()
{
    // Zooming can move the scroll bar, and followScrolling() may then change m_currentPage.
    const int page = m_currentPage;
    const qreal scale = std::min((viewport()->width() - 1) / sceneRect().width(),
                                 maximumViewportSize().height() / (m_paper.height() + 2 * kGap));
    setZoom(scale / pixelsPerMillimetre());
    goTo(page);
}

void PageView::setTool(Tool tool)
{
    m_tool = tool;
    setDragMode(tool == Tool::Hand ? ScrollHandDrag : NoDrag);
    // Comes after setDragMode(), which takes the viewport's cursor away when the hand is given up.
    if (tool == Tool::Zoom)
        viewport()->setCursor(QCursor(icon(Glyph::ZoomIn).pixmap(24), 10, 10));
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (m_tool == Tool::Zoom)
        zoomAt(event->pos(), event->button() == Qt::LeftButton);
    else
        QGraphicsView::mousePressEvent(event);
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second of two quick presses arrives as a double click, and has to zoom too.
    mousePressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->angleDelta().y() != 0)
        zoomAt(event->position().toPoint(), event->angleDelta().y() > 0);
    else
        QGraphicsView::wheelEvent(event);
}

qreal PageView::pixelsPerMillimetre() const
{
    return logicalDpiY() / 25.4;
}

// What is under the pointer stays there.
void PageView::zoomAt(QPoint position, bool in)
{
    const QPointF target = mapToScene(position);
    if (in)
        zoomIn();
    else
        zoomOut();
    // If the target was at 100 mm and 90 is under the pointer after the zoom, the centre moves on
    // by 10.
    centerOn(target + mapToScene(viewport()->rect().center()) - mapToScene(position));
}

void PageView::followScrolling()
{
    // At either end the page in the middle of the window need not be the first or the last.
    const QScrollBar& bar = *verticalScrollBar();
    // A page's share includes the gap above it: with paper 297 high, a middle at 400 gives 1 +
    // int(400 / 302), page 2. The gap below the last sheet would count as one page more, hence the
    // std::min.
    const qreal middle = mapToScene(viewport()->rect().center()).y();
    if (bar.value() == bar.minimum())
        setCurrentPage(1);
    else if (bar.value() == bar.maximum())
        setCurrentPage(pageCount());
    else
        setCurrentPage(std::min(1 + static_cast<int>(middle / (m_paper.height() + kGap)), pageCount()));
}

void PageView::setCurrentPage(int page)
{
    // An unchanged number is announced too, since setPages() ends here and the page count may be
    // new.
    m_currentPage = page;
    emit positionChanged();
}

} // namespace orvalt::report
