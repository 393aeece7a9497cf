#pragma once

#include "platform/report/PreparedPages.h"

#include <QGraphicsView>

namespace orvalt::report {

/// Shows prepared pages one below the other. Pages are counted from 1; at zoom 1 they have their real size.
class PageView : public QGraphicsView {
    Q_OBJECT

public:
    enum class Tool {
        Hand, ///< Drags the pages.
        Zoom, ///< Zooms in with the left button and out with the right.
    };

    static constexpr qreal kZoomSteps[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};

    explicit PageView(QWidget* parent = nullptr);

    /// Shows these pages, from the first.
    void setPages(const PreparedPages& prepared);
    int pageCount() const { return m_sheets.size(); }
    int currentPage() const { return m_currentPage; }

    /// Scrolls to a page, or to the nearest that exists, with the point `top` millimetres down it on top.
    void goTo(int page, qreal top = 0);
    /// Marks those boxes of a page, in place of the earlier marks, and brings them into view.
    void highlight(int page, const QList<QRectF>& boxes);
    void clearHighlight();

    qreal zoom() const { return m_zoom; }
    /// Stays within the first and the last of the steps.
    void setZoom(qreal zoom);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();

    void setTool(Tool tool);

signals:
    /// The current page or the number of pages may have changed.
    void positionChanged();
    void zoomChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qreal pixelsPerMillimetre() const;
    void zoomAt(QPoint position, bool in);
    void followScrolling();
    void setCurrentPage(int page);

    QList<QGraphicsItem*> m_sheets;
    QList<QGraphicsItem*> m_marks;
    QSizeF m_paper;
    int m_currentPage = 1;
    qreal m_zoom = 1;
    Tool m_tool = Tool::Hand;
};

} // namespace orvalt::report
