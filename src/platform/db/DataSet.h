#pragma once

#include "platform/db/Field.h"
#include "platform/db/Filter.h"

#include <optional>

namespace orvalt {

/// Rows in memory with a current record, which can be edited and posted. A subclass says where the
/// rows come from and where a posted record goes.
class DataSet : public QObject {
    Q_OBJECT

public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit DataSet(const QString& name, QObject* parent = nullptr);

    /// Declares a persistent field. A dataset without any takes its fields from each opening's columns.
    Field& addField(const FieldDef& definition);
    const QList<Field*>& fields() const { return m_fields; }
    Field* findField(QStringView name) const;
    /// Throws if there is no such field.
    Field& fieldByName(QStringView name) const;

    /// Rows that fail the filter are left out from the next opening on.
    void setFilter(const QString& text) { m_filter.emplace(text); }

    /// Fetches and calculates the rows and stands on the first. After a failure the dataset is closed.
    void open();
    /// Drops the rows, and with them an edit in progress.
    void close();

    State state() const { return m_state; }
    bool isActive() const { return m_state != State::Inactive; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    /// A record being inserted counts, as the last.
    qsizetype recordCount() const { return m_recordCount; }
    bool isEmpty() const { return m_recordCount == 0; }
    qsizetype recordIndex() const { return m_current; }
    /// Stops at the first and the last record. Throws rather than leave a record that is being edited.
    void moveTo(qsizetype record);
    /// Moves to the first record whose field equals the key or, for a text, begins with it in any case.
    bool locate(const Field& field, const QVariant& key);

    /// After a failure of either the dataset is as it was.
    void edit();
    void insert();
    /// After a failure the record is still being edited, with its values.
    void post();
    void cancel();

    /// Repeats the calculation of the record being edited if the last one failed. A post does so too.
    void completeCalculation();
    /// Whether a post has failed since the rows were read. Someone else may have written them, or the
    /// post itself, with only its answer lost.
    bool mayBeOutdated() const { return m_mayBeOutdated; }

    Event<DataSet&> afterOpen;
    Event<DataSet&> onNewRecord;
    Event<DataSet&> afterEdit;
    /// Raised, with every calculated field empty, for each record fetched, once when an edit or an
    /// insert has begun, and after each later write of a stored field.
    Event<DataSet&> onCalcFields;

signals:
    /// The number of records, and perhaps the fields, have changed.
    void rowsReplaced();
    /// A field was written or, without a field, the current record or the state has changed.
    void dataChanged(orvalt::Field* field);
    void fieldRelabelled(orvalt::Field* field);

protected:
    struct Rows {
        QList<FieldDef> columns;
        QVariantList cells; ///< Row after row.
    };

    virtual Rows fetch() = 0;
    /// Receives the stored fields by name; `original` is empty for an inserted record.
    virtual void store(const QVariantMap& original, const QVariantMap& values) = 0;

private:
    friend class Field;

    const QVariant& cell(qsizetype record, qsizetype field) const;
    void write(Field& field, QVariant value);

    void load(Rows rows);
    QVariantList inFieldOrder(const Rows& rows) const;
    void applyFilter();
    void calculateAll();
    void calculate();
    void beginEditing(State state, const Event<DataSet&>& begun);
    QVariantList currentRow() const;
    void keepBuffer();
    QVariantMap storedValues(const QVariantList& row) const;
    void requireBrowsing() const;
    void announceRows();

    QList<Field*> m_fields;
    bool m_persistentFields = false;
    std::optional<Filter> m_filter;

    State m_state = State::Inactive;
    QVariantList m_cells; ///< Every record in one block, a cell for each field.
    qsizetype m_recordCount = 0;
    qsizetype m_current = 0;
    QVariantList m_buffer;    ///< The current record while it is edited or calculated; otherwise empty.
    bool m_calculated = true; ///< The last calculation ran to its end.
    bool m_mayBeOutdated = false;
    bool m_silent = false; ///< While set, a write neither recalculates nor is announced.
};

} // namespace orvalt
