#pragma once

#include "platform/db/DataSource.h"

#include <QLineEdit>

namespace orvalt {

/// A line edit on one field of the current record. The first key begins an edit of the record; the text
/// reaches the field on Enter, on leaving, or when the data source asks for it. If that fails, the edit
/// keeps the focus: with the old value after a refusal, with the typed text if it could not be checked.
class DbEdit : public QLineEdit, private DataSource::Editor {
    Q_OBJECT

public:
    enum class Access { ReadWrite, ReadOnly };

    DbEdit(DataSource* source, QString dataField, Access access, QWidget* parent);
    ~DbEdit() override;

    const QString& dataField() const { return m_dataField; }
    /// None while the data source has no dataset with that field.
    Field* field() const { return m_field; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void commit() override;

    void bindField();
    void follow(const Field* changed);
    void showValue();
    bool isTyping() const;
    void beginTyping();
    void store();
    void commitOnLeaving(const QWidget* focused);
    void reclaimFocus();

    QPointer<DataSource> m_source;
    QString m_dataField;
    Access m_access;
    QPointer<Field> m_field;
};

} // namespace orvalt
