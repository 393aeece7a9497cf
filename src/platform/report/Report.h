#pragma once

#include "platform/Event.h"
#include "platform/report/Printer.h"
#include "platform/report/Template.h"

#include <QObject>
#include <QVariant>

namespace orvalt::report {

class PdfExport;
class ReportDataSet;

/// A template with its data, hooks and printer. It keeps no pages: each preview and each print is
/// prepared from the data of that moment.
class Report : public QObject {
    Q_OBJECT

public:
    Report(const QString& name, Template reportTemplate, QObject* parent = nullptr);

    const Template& reportTemplate() const { return m_template; }
    Printer& printer() { return m_printer; }

    /// The report dataset must last as long as the report is used.
    void addDataSet(const ReportDataSet& dataSet) { m_dataSets << &dataSet; }
    /// Throws if the report has no dataset of that user name.
    const ReportDataSet& dataSet(const QString& userName) const;

    /// The pages for the current data, on the template's paper.
    PreparedPages prepare() const;
    /// Prepares the report and shows it in a modal window, which exports through the filter.
    void showPreview(const PdfExport& filter, QWidget* parent);
    /// Prepares the report and prints it.
    void print(QWidget* parent);
    /// Prints pages that are already prepared. Returns false if the clerk calls it off.
    bool print(const PreparedPages& prepared, QWidget* parent);

    struct {
        bool ShowDialog = true;
    } PrintOptions;

    /// Raised for each band, and then for each of its objects, that is about to be printed. What the
    /// handler changes holds for that printing of the band, not for the template.
    Event<ReportObject&> onBeforePrint;
    /// Raised with the name of one of the template's variables, for the handler to set its value.
    Event<const QString&, QVariant&> onGetValue;

private:
    Template m_template;
    QList<const ReportDataSet*> m_dataSets;
    Printer m_printer;
};

} // namespace orvalt::report
