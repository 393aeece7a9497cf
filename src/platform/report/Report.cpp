/*
 * Ties a template to its datasets, printer and preview. Printing without given pages prepares them
 * first and then takes the same path as pages already prepared, where ShowDialog decides whether
 * the clerk is asked.
 */
#include "platform/report/Report.h"

#include "platform/Text.h"
#include "platform/report/Preparation.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/preview/PreviewWindow.h"

namespace orvalt::report {

Report::Report(const QString& name, Template reportTemplate, QObject* parent)
    : QObject(parent)
    , m_template(std::move(reportTemplate))
{
    setObjectName(name);
}

const ReportDataSet& Report::dataSet(const QString& userName) const
{
    // The datasets are searched in the order they were added, so the first of two with the same
    // name wins.
    for (const ReportDataSet* dataSet : m_dataSets) {
        if (sameName(dataSet->objectName(), userName))
            return *dataSet;
    }
    throw Exception(QStringLiteral("El informe no dispone de los datos «%1».").arg(userName));
}

PreparedPages Report::prepare() const
{
    // The hooks are raised again on each call, since nothing is kept from an earlier one.
    return preparePages(*this, m_template.layout);
}

void Report::showPreview(const PdfExport& filter, QWidget* parent)
{
    PreviewWindow(*this, filter, parent).exec();
}

void Report::print(QWidget* parent)
{
    print(prepare(), parent);
}

bool Report::print(const PreparedPages& prepared, QWidget* parent)
{
    if (PrintOptions.ShowDialog)
        return m_printer.askAndPrint(prepared, parent);
    return m_printer.print(prepared);
}

} // namespace orvalt::report
