#pragma once

#include "platform/db/DataSource.h"

#include <QLineEdit>

namespace orvalt {

/// A line edit on one field of the current record. The first key begins an edit of the record; the text
/// reaches the field on Enter, on leaving, or when the data source asks for it. If the field refuses
/// it, the edit shows the old value again and keeps the focus.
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void commit() override;

    void bindField();
    void follow(const Field* changed);
    void showValue();
    bool isTyping() const;
    void beginTyping();
    void store();
    void reclaimFocus();

    QPointer<DataSource> m_source;
    QString m_dataField;
    Access m_access;
    QPointer<Field> m_field;
};

} // namespace orvalt
