#pragma once

#include "platform/ui/DataSetModel.h"

#include <QTableView>

namespace orvalt {

/// A read-only grid whose current row is the dataset's current record.
class TOrvaltDBgrid : public QTableView {
    Q_OBJECT

public:
    static constexpr QRgb clWhite = 0xffffff;
    static constexpr QRgb clInfoBk = 0xffffe1;

    TOrvaltDBgrid(DataSource* source, QWidget* parent);

    /// Fixes the columns. Until then there is one for each field of the dataset.
    void setColumns(const QStringList& fieldNames) { m_model->setColumns(fieldNames); }
    int columnCount() const { return m_model->columnCount(); }
    /// None if the dataset has no field of the column's name.
    const Field* fieldOf(int column) const { return m_model->fieldOf(column); }
    QString titleOf(int column) const;

    /// Rows alternate between the two colours; the focus colour, ColorFoco, is always clHighlight: the
    /// system's.
    void setRowColours(const QColor& ColorFilaA, const QColor& ColorFilaB);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    /// Ctrl+Tab leaves the grid from any cell.
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void followRecord();
    void fitColumns(int first, int last);

    DataSource* m_source;
    DataSetModel* m_model;
    QStringList m_fittedTitles;
};

} // namespace orvalt
