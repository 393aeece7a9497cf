#pragma once

#include "platform/db/DataSource.h"

#include <QLabel>

namespace orvalt {

/// Gives labels their help. A press on a label, or F1 in its edit, shows the label's entry and its help
/// key with the field's current value. It is only ever shown: nothing is run or opened.
class TZInfoAyuda : public QObject {
    Q_OBJECT

public:
    TZInfoAyuda(DataSource* source, QWidget* form);

    /// Gives each label the value at its position; a label beyond the last value gets no entry.
    void AsignarEventosMouseDown(const QList<QLabel*>& labels, const QStringList& values);

    /// Ties the label to a catalogue's key column and to the field that holds such a key.
    void CrearLlavesInformacion(const QString& keyColumn, const QString& fieldName, QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Help {
        QString entry;
        QString keyColumn;
        QString fieldName;
    };

    Help& helpOf(QLabel* label);
    QString describe(QLabel& label) const;
    void showHelp(QLabel& label) const;

    DataSource* m_source;
    QHash<QLabel*, Help> m_help;
};

} // namespace orvalt
