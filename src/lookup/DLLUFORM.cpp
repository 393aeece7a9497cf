/*
 * Lets the clerk look up a row in a query's result and hands its columns back. showModal() opens
 * the query through FormShow() before the dialog appears; the search box then moves through the
 * rows by the column chosen in CmbCampos. Accepting goes through the lines of FVariables with
 * acceptLine(), which appends each value to FValores and, if FDataSet is being edited, also writes
 * it to the field on the same line of FDestino.
 */
#include "lookup/DLLUFORM.h"

#include "platform/ui/Messages.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>

namespace orvalt {
namespace {

/// Added to a field's Tag during the write, so that its handlers can tell that a lookup is writing.
constexpr int kLookupMark = 1000;

// Changes its argument in place, so the entries of FVariables and FDestino stay trimmed and in
// upper case after the check.
const QString& normalised(QString& name)
{
    return name = name.trimmed().toUpper();
}

} // namespace

TCaptura::TCaptura()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , CdsTmp(new SClientDataSet("CdsTmp", "DtsPTemporal", this))
    , Datos1(new DataSource("Datos1", this))
{
    setObjectName("Captura");
    Datos1->setDataSet(CdsTmp);
    createControls();

    CdsTmp->afterOpen.bind("CdsTmpAfterOpen", [this](DataSet&) { CdsTmpAfterOpen(); });
    Datos1->onDataChange.bind("Datos1DataChange", [this](Field*) { Datos1DataChange(); });
    edtBusqueda->installEventFilter(this);
    connect(CmbCampos, &QComboBox::currentIndexChanged, this, &TCaptura::CmbCamposClick);
    connect(edtBusqueda, &QLineEdit::textChanged, this, guardedSlot([this] { edtBusquedaChange(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, &TCaptura::SpeedButton1Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, guardedSlot([this] { DBGrid1DblClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnAceptar, &QPushButton::clicked, this, [this] {
        // Also after a refusal: that has been shown, and the field has kept its value.
        guarded([this] { BitBtnAceptarClick(); });
        accept();
    });
}

int TCaptura::showModal()
{
    FormShow();
    const QWidget* caller = QApplication::activeWindow();
    // Centres the dialog on the caller's screen, or on its own if no window is active. With
    // 1920x1080 available from the origin and a dialog of 600x400, (959, 539) minus (299, 199)
    // puts it at (660, 340).
    move((caller ? caller : this)->screen()->availableGeometry().center() - rect().center());
    edtBusqueda->setFocus();
    return exec();
}

bool TCaptura::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edtBusqueda || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);

    // From the search box the clerk steps on to a neighbouring row.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        QCoreApplication::sendEvent(DBGrid1, event);
        // The grid has had the key, so the search box must not act on it as well.
        return true;
    }
    // The filter runs before the box handles the key, so this remembers the text as it was before
    // the change. edtBusquedaChange() goes back to it if the new text does not suit the column.
    edtBusquedaKeyPress();
    return false;
}

void TCaptura::FormShow()
{
    ZSDBQbe1->setAutoRaise(false);
    const QDate today = QDate::currentDate();
    LblVersion->setText("Versión " + today.toString(u"yy") + ".0 " + today.toString(u"yyyy"));

    // An empty text opens the bare base query without asking. Otherwise the clerk is asked for
    // criteria first.
    if (FBoAbrir)
        ZSDBQbe1->Zquery("");
    else
        ZSDBQbe1->askAndQuery();

    CmbCampos->clear();
    // The count before the insertion is the index of the new entry, so the third column gets the
    // third title. If the titles run out, the column's own name is shown.
    for (const Field* column : CdsTmp->fields())
        CmbCampos->addCode(column->name(), gSlTitulosActuales->value(CmbCampos->count(), column->name()));
    CmbCampos->setCurrentIndex(0);
    edtBusqueda->clear();
    edtValor->clear();
}

void TCaptura::CdsTmpAfterOpen()
{
    const QStringList& titles = *gSlTitulosActuales;
    // No titles at all is allowed and leaves the labels alone. Three titles for four fields is
    // reported, and none of them is used, since they could end up on the wrong columns.
    if (!titles.isEmpty() && titles.size() != CdsTmp->fields().size()) {
        showMessage("[Error en TITULOS][Falta definicion de titulos]");
        return;
    }
    for (qsizetype column = 0; column < titles.size(); ++column)
        CdsTmp->fields()[column]->setDisplayLabel(titles[column]);
}

void TCaptura::Datos1DataChange()
{
    BitBtnAceptar->setEnabled(!CdsTmp->isEmpty());
}

void TCaptura::CmbCamposClick()
{
    // A search text belongs to the column it was typed for. Clearing it also runs
    // edtBusquedaChange(), which skips the search and remembers the empty text.
    edtBusqueda->clear();
    edtValor->clear();
}

void TCaptura::edtBusquedaKeyPress()
{
    gStUltimaBusqueda = edtBusqueda->text();
}

void TCaptura::edtBusquedaChange()
{
    // If "12" was accepted and "12a" cannot be converted for a numeric column, the box returns to
    // "12". That setText() enters this method again and repeats the search for "12". Should the
    // remembered text fail as well, the box is emptied, which ends the chain.
    try {
        if (!edtBusqueda->text().isEmpty()) {
            const Field& column = CdsTmp->fieldByName(CmbCampos->currentCode());
            CdsTmp->locate(column, column.converted(edtBusqueda->text()));
        }
        // The next change may come without a key press: composed, pasted or dropped.
        gStUltimaBusqueda = edtBusqueda->text();
    } catch (const ConversionError&) {
        // The earlier text may be from another column's search, and no better.
        edtBusqueda->setText(edtBusqueda->text() == gStUltimaBusqueda ? QString() : gStUltimaBusqueda);
        edtValor->clear();
        throw Abort();
    }
}

void TCaptura::SpeedButton1Click()
{
    // setText() starts the search through edtBusquedaChange(). Remembering the present text first
    // gives it something to return to if the value cannot be converted.
    gStUltimaBusqueda = edtBusqueda->text();
    edtBusqueda->setText(edtValor->text());
}

void TCaptura::DBGrid1DblClick()
{
    if (CdsTmp->isEmpty())
        return;

    // After a refusal the dialog stays open, and the refused row must not be part of the answer.
    auto forget = qScopeGuard([this] { FValores.clear(); });
    BitBtnAceptarClick();
    forget.dismiss();

    // The dialog ends as rejected although a row was chosen, so the result of showModal() looks
    // like a cancellation. gBoSeleccionDobleClic is what tells the two apart.
    reject();
    gBoSeleccionDobleClic = true;
}

void TCaptura::BitBtnAceptarClick()
{
    // The first faulty line ends the loop without an exception. Values and fields written for
    // earlier lines stay as they are.
    for (qsizetype line = 0; line < FVariables.size(); ++line) {
        if (!acceptLine(line))
            break;
    }
}

// Copies one column of the current row. Returns false, after a message, if the request is faulty.
bool TCaptura::acceptLine(qsizetype line)
{
    const auto faulty = [](const QString& message) {
        showMessage(message);
        return false;
    };
    const QString number = QString::number(line + 1);

    const QString& variable = normalised(FVariables[line]);
    if (variable.isEmpty())
        return faulty("[Error en VARIABLES][Linea (" + number + ") vacia ]");
    if (FDataSet && !CdsTmp->findField(variable))
        return faulty("[Error en VARIABLES][no existe variable <" + variable + "> en Query ]");

    const QString value = CdsTmp->fieldByName(variable).text();
    // The value is added before the destination is checked, so it is in FValores even if that
    // check fails or the dataset is not being edited.
    FValores << value;
    if (!FDataSet)
        return true;

    // The size is tested first because FDestino may be shorter than FVariables, and reading past
    // its end is not allowed. Normalising here also prepares the name used for the write below.
    if (line >= FDestino.size() || normalised(FDestino[line]).isEmpty())
        return faulty("[Error en DESTINO][Linea (" + number + ") vacia ]");
    if (!FDataSet->isEditing())
        return true;

    // LookUpValue is set before the write, so that handlers started by setText() already find the
    // value of the new row.
    takeLookUpValue();
    Field& target = FDataSet->fieldByName(FDestino[line]);
    // A Tag of 5 reads 1005 during the write and is 5 again on leaving the method, even if
    // setText() throws.
    const QScopedValueRollback mark(target.Tag, target.Tag + kLookupMark);
    target.setText(value);
    return true;
}

void TCaptura::takeLookUpValue()
{
    // gBotonActual must point to a button by the time a row is accepted into a dataset that is
    // being edited.
    TZPField& button = *gBotonActual;
    // With no LookUpField the old value is cleared. If the named column is missing, the old value
    // stays, the error is shown and the write goes on.
    if (button.LookUpField.isEmpty())
        button.LookUpValue.clear();
    else if (const Field* column = CdsTmp->findField(button.LookUpField.trimmed()))
        button.LookUpValue = column->text();
    else
        showError(" Error de parametrización de componente [" + button.objectName() +
                  "] campo LookUpField [" + button.LookUpField + "] no encontrado en query de consulta ");
}

} // namespace orvalt
