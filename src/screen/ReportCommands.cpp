#include "data/DNmLirfo.h"
#include "screen/UNmLirfo.h"

#include <QScopedValueRollback>
#include <QToolButton>

namespace orvalt {
namespace {

/// The report, if there is a record to print.
report::Report& reportOfRecord()
{
    // The report would open a closed record by itself. But the record is closed only when a company
    // change or a query has failed, and it would come back as the previous company's.
    const DataSet& record = *DtmNmLirfo->QryNmLirfo;
    if (!record.isActive())
        throw Exception("No se pudieron cargar los datos. Pulse Refrescar (F5) antes de imprimir.");
    if (record.isEmpty())
        throw Exception("No hay ningún registro que imprimir.");
    return *DtmNmLirfo->frxEstandar;
}

} // namespace

void TFrmNmLirfo::BtnReporteClick(QObject* sender)
{
    if (sender == spbPreview || sender == Imprimir3)
        reportOfRecord().showPreview(*DtmNmLirfo->frxPDFExport1, this);

    if (sender == PrepararPgina1)
        DtmNmLirfo->PrinterSetupDialog1->execute(this);

    if (sender == spbReporte || sender == Imprimir1) {
        report::Report& report = reportOfRecord();
        const QScopedValueRollback direct(report.PrintOptions.ShowDialog, false);
        report.print(this);
    }
}

} // namespace orvalt
