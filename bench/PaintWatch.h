#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace orvalt::bench {

/// Runs an action once, when a widget that meets the condition has been painted and the frame flushed.
class PaintWatch : public QObject {
public:
    PaintWatch(std::function<bool(const QWidget&)> condition, std::function<void()> action)
        : QObject(qApp)
        , m_condition(std::move(condition))
        , m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_condition(*static_cast<QWidget*>(watched))) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, m_action);
        }
        return false;
    }

private:
    std::function<bool(const QWidget&)> m_condition;
    std::function<void()> m_action;
};

inline bool isLookupGrid(const QWidget& widget)
{
    return widget.parent() && widget.parent()->objectName() == u"DBGrid1";
}

} // namespace orvalt::bench
