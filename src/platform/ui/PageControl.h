#pragma once

#include <QTabWidget>

namespace orvalt {

/// A page that knows the caption of its tab.
class TabSheet : public QWidget {
    Q_OBJECT

public:
    /// Appends itself to the page control.
    TabSheet(const QString& caption, QTabWidget* pages);

    QString caption() const;
    void setCaption(const QString& caption);

private:
    QTabWidget* m_pages;
};

/// A tab widget whose tabs take little more room than their captions, so that many fit in one line.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent);

    /// Puts the page out of reach of the mouse and the keys. Its controls stay enabled.
    void hideTab(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvalt
