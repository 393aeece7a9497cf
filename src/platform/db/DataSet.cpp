/*
 * Holds a query's rows in memory as one flat list of cells, record after record, with one current
 * record that can be edited. Opening fetches, filters and calculates the rows before it announces
 * them. Editing works on m_buffer, a copy of the current row that cell() prefers to the stored
 * cells; post() passes old and new values to store() and then moves the buffer back, while
 * cancel() drops it. Scope guards undo an open, insert or write that fails halfway, and m_silent
 * holds back announcements and recalculation while handlers run inside an operation.
 */
#include "platform/db/DataSet.h"

#include "platform/Text.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace orvalt {
namespace {

Exception noSuchField(const DataSet& dataSet, QStringView name)
{
    return Exception(QStringLiteral("%1: no se encontró el campo «%2».").arg(dataSet.objectName(), name));
}

} // namespace

DataSet::DataSet(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

Field& DataSet::addField(const FieldDef& definition)
{
    // Cells are found by record times field count, so adding a field to open data would shift them
    // all.
    Q_ASSERT(!isActive());
    m_persistentFields = true;
    return *m_fields.emplace_back(new Field(*this, m_fields.size(), definition));
}

Field* DataSet::findField(QStringView name) const
{
    const auto found = std::ranges::find_if(m_fields, [name](Field* f) { return sameName(f->name(), name); });
    return found == m_fields.end() ? nullptr : *found;
}

Field& DataSet::fieldByName(QStringView name) const
{
    if (Field* field = findField(name))
        return *field;
    throw noSuchField(*this, name);
}

void DataSet::open()
{
    if (isActive())
        return;

    // load() marks the set active before its cells are in place, so a failure up to calculateAll()
    // must close it again. An exception from afterOpen comes after the dismissal and leaves the
    // data open.
    auto undo = qScopeGuard([this] { close(); });
    load(fetch());
    applyFilter();
    calculateAll();
    undo.dismiss();

    announceRows();
    afterOpen(*this);
}

void DataSet::close()
{
    if (!isActive())
        return;
    m_state = State::Inactive;
    m_mayBeOutdated = false;
    m_cells = {};
    m_buffer = {};
    m_recordCount = 0;
    m_current = 0;
    announceRows();
}

void DataSet::load(Rows rows)
{
    m_state = State::Browse;
    // Without persistent fields, each opening destroys the old Field objects, so pointers to them
    // must not be kept across it.
    if (!m_persistentFields) {
        qDeleteAll(std::exchange(m_fields, {}));
        for (const FieldDef& column : std::as_const(rows.columns))
            m_fields << new Field(*this, m_fields.size(), column);
    }

    // When names and order agree, the cells are moved in whole; otherwise they are rearranged to
    // match the fields.
    const bool sameOrder =
        std::ranges::equal(m_fields, std::as_const(rows.columns), sameName, &Field::name, &FieldDef::name);
    m_cells = sameOrder ? std::move(rows.cells) : inFieldOrder(rows);
    m_recordCount = m_fields.isEmpty() ? 0 : m_cells.size() / m_fields.size();
}

QVariantList DataSet::inFieldOrder(const Rows& rows) const
{
    const qsizetype width = rows.columns.size();
    // With columns B, A and fields A, B, the second record's A is read from cell 1 * 2 + 1 = 3 and
    // written to cell 1 * 2 + 0 = 2. Calculated fields stay null, and surplus columns are dropped.
    const qsizetype count = width == 0 ? 0 : rows.cells.size() / width;
    QVariantList cells(count * m_fields.size());
    for (const Field* field : m_fields) {
        if (field->isCalculated())
            continue;
        const auto found = std::ranges::find_if(
            rows.columns, [field](const FieldDef& column) { return sameName(column.name, field->name()); });
        if (found == rows.columns.end())
            throw noSuchField(*this, field->name());
        const qsizetype column = found - rows.columns.begin();
        for (qsizetype row = 0; row < count; ++row)
            cells[row * m_fields.size() + field->m_index] = rows.cells[row * width + column];
    }
    return cells;
}

// Closes the gaps in place: if records 0 and 2 of three pass, record 2 moves to position 1 and the
// list is cut to two. It runs before calculateAll(), so rejected records are never calculated.
void DataSet::applyFilter()
{
    if (!m_filter)
        return;
    const Field& field = fieldByName(m_filter->fieldName());
    const qsizetype width = m_fields.size();
    qsizetype kept = 0;
    for (qsizetype record = 0; record < m_recordCount; ++record) {
        if (!m_filter->accepts(field.valueAt(record)))
            continue;
        if (kept != record)
            std::move(m_cells.begin() + record * width, m_cells.begin() + (record + 1) * width,
                      m_cells.begin() + kept * width);
        ++kept;
    }
    m_recordCount = kept;
    m_cells.resize(kept * width);
}

// Every record is calculated as it arrives, so that painting and printing never have to.
void DataSet::calculateAll()
{
    if (!onCalcFields.isBound())
        return;
    // m_current itself is the counter, because the handler reads and writes the current record
    // through m_buffer.
    for (m_current = 0; m_current < m_recordCount; ++m_current) {
        m_buffer = currentRow();
        calculate();
        keepBuffer();
    }
    m_current = 0;
}

void DataSet::calculate()
{
    const QScopedValueRollback silence(m_silent, true);
    for (const Field* field : std::as_const(m_fields)) {
        if (field->isCalculated())
            m_buffer[field->m_index].clear();
    }
    // Stays false if the handler throws, so that completeCalculation() tries again before a post.
    m_calculated = false;
    onCalcFields(*this);
    m_calculated = true;
}

void DataSet::completeCalculation()
{
    if (m_calculated || !isEditing())
        return;
    const auto announce = qScopeGuard([this] { emit dataChanged(nullptr); });
    calculate();
}

void DataSet::moveTo(qsizetype record)
{
    // The order of the limits matters when there are no records: min gives -1 and max brings it
    // back to 0. With five records, 9 becomes 4.
    record = std::max<qsizetype>(0, std::min(record, m_recordCount - 1));
    if (record == m_current)
        return;
    // Checked after the comparison, so a move to the same record is allowed even during an edit.
    requireBrowsing();
    m_current = record;
    emit dataChanged(nullptr);
}

// Text matches by its beginning in any case, so "gar" finds "García"; other types must be equal.
// The first match wins, and an empty text key matches the first record.
bool DataSet::locate(const Field& field, const QVariant& key)
{
    const QString start = key.toString();
    const auto matches = [&](const QVariant& value) {
        if (field.type() != FieldType::Text)
            return value == key;
        return value.toString().startsWith(start, Qt::CaseInsensitive);
    };
    for (qsizetype record = 0; record < m_recordCount; ++record) {
        if (matches(field.valueAt(record))) {
            moveTo(record);
            return true;
        }
    }
    return false;
}

void DataSet::edit()
{
    if (isEditing())
        return;
    requireBrowsing();
    if (isEmpty())
        return insert();
    beginEditing(State::Edit, afterEdit);
    emit dataChanged(nullptr);
}

void DataSet::insert()
{
    requireBrowsing();
    // If starting the insertion fails, cancel() inside beginEditing() removes the new record
    // first; this guard then returns to the record that was current before.
    auto undo = qScopeGuard([this, previous = m_current] { moveTo(previous); });
    m_current = m_recordCount++;
    m_cells.resize(m_recordCount * m_fields.size());
    beginEditing(State::Insert, onNewRecord);
    undo.dismiss();
    announceRows();
}

void DataSet::beginEditing(State state, const Event<DataSet&>& begun)
{
    m_buffer = currentRow();
    m_state = state;

    auto undo = qScopeGuard([this] { cancel(); });
    // The handler may set several fields; silence leaves one calculation for them all, after it
    // has finished.
    const QScopedValueRollback silence(m_silent, true);
    begun(*this);
    calculate();
    undo.dismiss();
}

void DataSet::post()
{
    if (!isEditing())
        throw Exception(QStringLiteral("No hay cambios que guardar."));
    for (const Field* field : std::as_const(m_fields)) {
        if (field->definition().required && field->isNull())
            throw Exception(QStringLiteral("%1 debe tener un valor.").arg(field->displayLabel()));
    }

    completeCalculation();
    // Set before store() and cleared only on success: if store() throws, the flag stays set and
    // the record remains in edit with its buffer intact.
    m_mayBeOutdated = true;
    // currentRow() reads the stored cells, which still hold the values from before the edit. An
    // inserted record has none, so its old values are an empty map.
    store(m_state == State::Edit ? storedValues(currentRow()) : QVariantMap(), storedValues(m_buffer));
    m_mayBeOutdated = false;
    keepBuffer();
    m_state = State::Browse;
    emit dataChanged(nullptr);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    m_buffer.clear();
    if (std::exchange(m_state, State::Browse) == State::Insert) {
        // insert() puts the new record last, so cutting the final row removes exactly that one.
        m_cells.resize(--m_recordCount * m_fields.size());
        m_current = std::max<qsizetype>(0, m_recordCount - 1);
        emit rowsReplaced();
    }
    emit dataChanged(nullptr);
}

const QVariant& DataSet::cell(qsizetype record, qsizetype field) const
{
    static const QVariant noValue;
    if (record < 0 || record >= m_recordCount)
        return noValue;
    return record == m_current && !m_buffer.isEmpty() ? m_buffer[field]
                                                      : m_cells[record * m_fields.size() + field];
}

void DataSet::write(Field& field, QVariant value)
{
    // A calculated field may also be written outside an edit, but only while a buffer exists, as
    // during calculateAll().
    if (m_buffer.isEmpty() || (!isEditing() && !field.isCalculated()))
        throw Exception(QStringLiteral("El registro no está en edición."));

    // The swap puts the new value in place for the validator to see and keeps the old one in
    // value; if validation throws, a second swap restores it.
    m_buffer[field.m_index].swap(value);
    auto putBack = qScopeGuard([&] { m_buffer[field.m_index].swap(value); });
    field.onValidate(field);
    putBack.dismiss();

    // calculate() sets this flag too, so a calculated field written by its handler doesn't start
    // another calculation.
    if (m_silent)
        return;
    // The value is stored, and must show, even if the calculation fails.
    const auto announce = qScopeGuard([&] { emit dataChanged(&field); });
    if (!field.isCalculated())
        calculate();
}

QVariantList DataSet::currentRow() const
{
    return m_cells.sliced(m_current * m_fields.size(), m_fields.size());
}

void DataSet::keepBuffer()
{
    std::ranges::move(m_buffer, m_cells.begin() + m_current * m_fields.size());
    m_buffer.clear();
}

QVariantMap DataSet::storedValues(const QVariantList& row) const
{
    QVariantMap values;
    for (const Field* field : m_fields) {
        if (!field->isCalculated())
            values.insert(field->name(), row[field->m_index]);
    }
    return values;
}

void DataSet::requireBrowsing() const
{
    if (!isActive())
        throw Exception(QStringLiteral("No hay datos abiertos."));
    if (isEditing())
        throw Exception(QStringLiteral("Guarde o cancele primero los cambios del registro."));
}

void DataSet::announceRows()
{
    // Announces the new set of rows before the current record's data; the null pointer means that
    // no single field is singled out.
    emit rowsReplaced();
    emit dataChanged(nullptr);
}

} // namespace orvalt
