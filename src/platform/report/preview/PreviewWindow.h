#pragma once

#include "platform/report/PreparedPages.h"
#include "platform/report/Template.h"

#include <QDialog>

class QLabel;
class QToolBar;

namespace orvalt::report {

class FindBar;
class Outline;
class PageView;
class PdfExport;
class Report;

/// Shows a report's pages, to be read, searched, printed, exported or saved, but not edited.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    /// Prepares the report, and throws if that fails.
    PreviewWindow(Report& report, const PdfExport& filter, QWidget* parent = nullptr);

private:
    QToolBar* makeToolBar();
    void addFileCommands(QToolBar& bar);
    void showPages(PreparedPages prepared, const QString& caption);

    void print();
    void load();
    void save();
    void exportRange();
    void exportPages(const PreparedPages& prepared);
    void setUpPage();

    Report& m_report;
    const PdfExport& m_filter;
    PageLayout m_layout;
    PreparedPages m_prepared;

    PageView* m_view;
    Outline* m_outline;
    FindBar* m_findBar;
    QLabel* m_status;
    QAction* m_pageSetup = nullptr;
};

} // namespace orvalt::report
