#pragma once

#include "platform/report/Report.h"

namespace orvalt::report {

/// The system's printer set-up dialog, as a component. Its window exists only while it runs.
class PrinterSetupDialog : public QObject {
    Q_OBJECT

public:
    PrinterSetupDialog(const QString& name, Report& report, QObject* parent = nullptr)
        : QObject(parent)
        , m_report(report)
    {
        setObjectName(name);
    }

    /// Lets the clerk choose where the report prints from now on. Returns whether a choice was made.
    bool execute(QWidget* parent)
    {
        return m_report.printer().setUp(m_report.reportTemplate().layout.paper, parent);
    }

private:
    Report& m_report;
};

} // namespace orvalt::report
