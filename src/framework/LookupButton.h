#pragma once

#include "framework/Connection.h"
#include "platform/db/DataSet.h"

#include <QPointer>
#include <QToolButton>

namespace orvalt {

/// A flat magnifying-glass button that carries a lookup request. A click raises AssignSQL, then OnClick.
class TZPField : public QToolButton {
    Q_OBJECT

public:
    explicit TZPField(QWidget* parent);

    /// The hint becomes the tooltip only if it is to be shown.
    void setHint(const QString& Hint, bool ShowHint);

    int Tag = 0; ///< 0: list the rows at once. Otherwise ask for criteria first.
    QPointer<SDCOMConnection> Connection;
    QString DataBaseName;
    QStringList SQL;
    QString Titulo;
    QStringList Titulos; ///< A label for each column of the query; empty for the column names.

    QPointer<orvalt::DataSet> DataSet; ///< Receives the accepted row; may be none.
    QStringList Variables;             ///< The columns to copy...
    QStringList Destino;               ///< ...and, line by line, the fields that receive them.
    QStringList Valores;               ///< The values that were last accepted.
    QString LookUpField;
    QString LookUpValue;

    Event<QObject*> AssignSQL;
    Event<QObject*> OnClick;
};

} // namespace orvalt
