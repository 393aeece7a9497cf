#pragma once

#include "platform/report/PreparedPages.h"

#include <QToolBar>

class QLabel;
class QLineEdit;

namespace orvalt::report {

class PageView;

/// Finds a text in the pages as it is typed, whatever its case and accents, and marks it in the view.
class FindBar : public QToolBar {
    Q_OBJECT

public:
    explicit FindBar(PageView& view, QWidget* parent = nullptr);

    /// The pages that the view shows. Ends a search in the earlier ones.
    void setPages(const QList<Page>& pages);
    /// Shows the bar and gives it the keyboard.
    void begin();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Match {
        int page;
        const Item* item;
        qsizetype start;
    };

    void search();
    void step(int by);
    void end();

    PageView& m_view;
    QLineEdit* m_text;
    QLabel* m_result;
    QList<Page> m_pages;
    QList<Match> m_matches;
    qsizetype m_current = 0;
};

} // namespace orvalt::report
