// Turns a button's request into one run of the dialog.

#include "lookup/DLLUFORM.h"

#include "platform/ui/Application.h"

namespace orvalt {

QPointer<TCaptura> Captura;
TZPField* gBotonActual = nullptr;
const QStringList* gSlTitulosActuales = nullptr;
bool gBoSeleccionDobleClic = false;
QString gStUltimaBusqueda;

bool EjecutarCaptura(TZPField& button)
{
    // A Tag of zero runs the query at once; any other value asks for criteria first. Captura is
    // dereferenced unchecked, so the module must be loaded.
    Captura->FBoAbrir = button.Tag == 0;
    gBotonActual = &button;
    return MostrarCaptura(button.Connection, button.DataSet, button.SQL, button.Variables, button.Destino,
                          button.Valores, button.Titulos, button.Titulo);
}

bool MostrarCaptura(SDCOMConnection* connection, DataSet* DataSet, const QStringList& SQL,
                    const QStringList& Variables, const QStringList& Destino, QStringList& Valores,
                    const QStringList& Titulos, const QString& Titulo)
{
    TCaptura& dialog = *Captura;
    // Left over from an earlier run, a true here would make a cancelled lookup count as accepted.
    gBoSeleccionDobleClic = false;
    dialog.FVariables = Variables;
    dialog.FValores.clear();
    dialog.FDestino = Destino;
    dialog.FDataSet = DataSet;
    dialog.setWindowTitle(Titulo);

    SClientDataSet& rows = *dialog.CdsTmp;
    rows.setRemoteServer(connection);
    rows.CommandText.clear();
    for (const QString& line : SQL)
        rows.CommandText += line + "\r\n";

    TZSDBQbe& query = *dialog.ZSDBQbe1;
    query.SetDataset(&rows);
    gSlTitulosActuales = &Titulos;
    // The Tag chooses how a condition is joined on: SQL that has WHERE in any case gets " AND 1=0"
    // below, other SQL gets " WHERE 1=0". The condition goes at the end, so the SQL must allow one
    // there.
    query.Tag = rows.CommandText.contains("WHERE", Qt::CaseInsensitive) ? 1 : 0;

    // This is a reference, so the default is also written into the application's own setting.
    QString& dateFormat = application().shortDateFormat;
    if (dateFormat.trimmed().isEmpty())
        dateFormat = "dd/MM/yyyy";
    query.dateFormat = dateFormat;
    query.useDateFormat = true;
    query.Inicializar(false);

    // Without rows, so that the columns are known even when the criteria come first.
    query.Zquery(query.Tag == 1 ? " AND 1=0" : " WHERE 1=0");
    dialog.DBGrid1->setEnabled(true);

    // A double click counts as acceptance through its flag, whatever result the dialog returns.
    const bool accepted = dialog.showModal() == QDialog::Accepted || gBoSeleccionDobleClic;
    // If the run collected no values, the caller's list keeps what it held.
    if (!dialog.FValores.isEmpty())
        Valores = dialog.FValores;
    rows.close();
    return accepted;
}

} // namespace orvalt
