#pragma once

#include "framework/CodeComboBox.h"
#include "framework/Grid.h"
#include "framework/LookupButton.h"
#include "framework/QueryByExample.h"

#include <QDialog>

class QLabel;

namespace orvalt {

/// Runs the button's request in the lookup dialog and says whether a row was accepted. The row is
/// written only into a dataset that is already being edited.
bool EjecutarCaptura(TZPField& button);

/// The body of EjecutarCaptura(), which sets the open mode and the current button beforehand.
bool MostrarCaptura(SDCOMConnection* connection, DataSet* DataSet, const QStringList& SQL,
                    const QStringList& Variables, const QStringList& Destino, QStringList& Valores,
                    const QStringList& Titulos, const QString& Titulo);

/// Lists the rows of a query, searches them, and copies the accepted one into a dataset.
class TCaptura : public QDialog {
    Q_OBJECT

public:
    TCaptura();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend bool EjecutarCaptura(TZPField&);
    friend bool MostrarCaptura(SDCOMConnection*, DataSet*, const QStringList&, const QStringList&,
                               const QStringList&, QStringList&, const QStringList&, const QString&);

    // DialogLayout.cpp
    void createControls();
    void createButtonPanel();
    void createCreditPanel();

    /// Throws, without having shown the dialog, if the query fails.
    int showModal();

    void FormShow();
    void CdsTmpAfterOpen();
    void Datos1DataChange();
    void CmbCamposClick();
    void edtBusquedaKeyPress();
    void edtBusquedaChange();
    void SpeedButton1Click();
    void DBGrid1DblClick();
    void BitBtnAceptarClick();

    bool acceptLine(qsizetype line);
    void takeLookUpValue();

    SClientDataSet* const CdsTmp;
    DataSource* const Datos1;
    TZsCmbCodigo* CmbCampos = nullptr;
    QLineEdit* edtBusqueda = nullptr;
    QLineEdit* edtValor = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    TOrvaltDBgrid* DBGrid1 = nullptr;
    QPushButton* BitBtnAceptar = nullptr;
    QPushButton* BitBtn2 = nullptr;
    TZSDBQbe* ZSDBQbe1 = nullptr;
    QLabel* LblVersion = nullptr;

    bool FBoAbrir = false; ///< Run the query at once, rather than ask for criteria.
    QStringList FVariables;
    QStringList FValores;
    QStringList FDestino;
    QPointer<DataSet> FDataSet;
};

/// The one dialog, from the module's load to its unload.
extern QPointer<TCaptura> Captura;

// Shared by the driver and the dialog; they mean something only while a lookup runs.
extern TZPField* gBotonActual;
extern const QStringList* gSlTitulosActuales;
extern bool gBoSeleccionDobleClic;
extern QString gStUltimaBusqueda; ///< What the search box gets back when a text is refused.

} // namespace orvalt
