/*
 * Asks for search criteria with one line for each field: a comparison and a value. Accepting the
 * dialog reads the lines through readCriteria and valueOf into m_criteria, and the dialog closes
 * only if that succeeds. The lines keep pointers to the fields passed in, so those must outlive
 * the dialog.
 */
#include "framework/CriteriaDialog.h"

#include "framework/CodeComboBox.h"
#include "platform/ui/Components.h"
#include "platform/ui/Messages.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

namespace orvalt {
namespace {

// A comparison as the user sees it. Those marked textsOnly are offered only for text fields.
struct Choice {
    Comparison comparison;
    const char* text;
    bool textsOnly = false;
};

constexpr Choice kChoices[] = {
    {Comparison::Equal, "igual a"},
    {Comparison::NotEqual, "distinto de"},
    {Comparison::Less, "menor que"},
    {Comparison::LessOrEqual, "menor o igual que"},
    {Comparison::Greater, "mayor que"},
    {Comparison::GreaterOrEqual, "mayor o igual que"},
    {Comparison::StartsWith, "empieza por", true},
    {Comparison::Contains, "contiene", true},
    {Comparison::IsNull, "sin valor"},
    {Comparison::IsNotNull, "con valor"},
};

// Relies on createRow, which stores the comparison as an int behind each item.
Comparison chosenIn(const QComboBox& box)
{
    return static_cast<Comparison>(box.currentData().toInt());
}

bool needsValue(Comparison comparison)
{
    return comparison != Comparison::IsNull && comparison != Comparison::IsNotNull;
}

// Only for display: dd/MM/yyyy is shown as dd/mm/aaaa. Parsing needs the format as it was given.
QString inSpanish(const QString& dateFormat)
{
    return dateFormat.toLower().replace(u'y', u'a');
}

} // namespace

CriteriaDialog::CriteriaDialog(const QList<const Field*>& fields, QString dateFormat, QWidget* parent)
    : QDialog(parent)
    , m_dateFormat(std::move(dateFormat))
{
    setObjectName("criteriaDialog");
    setWindowTitle("Consulta por ejemplo");

    auto* list = new QWidget(this);
    auto* grid = new QGridLayout(list);
    for (const Field* field : fields) {
        const int line = m_rows.size();
        auto* label = new QLabel(field->displayLabel(), list);
        label->setTextFormat(Qt::PlainText);
        const Row& row = m_rows.emplace_back(createRow(*field, list));
        grid->addWidget(label, line, 0);
        grid->addWidget(row.comparison, line, 1);
        grid->addWidget(row.value, line, 2);
    }
    grid->setColumnStretch(2, 1);
    // The empty line after the last one takes the spare height, which keeps the others together at
    // the top.
    grid->setRowStretch(m_rows.size(), 1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Leaves room for the vertical scroll bar, so that its appearance does not squeeze the list.
    scroll->setMinimumWidth(list->sizeHint().width() + 2 * scroll->verticalScrollBar()->sizeHint().width());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this reaches the override below and not the base version.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel("Se muestra lo que cumpla todos los criterios. Los campos en blanco no cuentan."));
    layout->addWidget(scroll);
    layout->addWidget(buttons);
}

CriteriaDialog::Row CriteriaDialog::createRow(const Field& field, QWidget* parent) const
{
    const Row row{&field, named<TZsCmbCodigo>("comparison_" + field.name(), parent),
                  named<QLineEdit>("value_" + field.name(), parent)};
    for (const Choice& choice : kChoices) {
        if (!choice.textsOnly || field.type() == FieldType::Text)
            row.comparison->addItem(choice.text, static_cast<int>(choice.comparison));
    }
    row.comparison->setAccessibleName(field.displayLabel());
    row.value->setAccessibleName(field.displayLabel());
    if (field.type() == FieldType::DateTime)
        row.value->setPlaceholderText(inSpanish(m_dateFormat));
    // Copies the row, which is just three pointers, because the local one is gone when the signal
    // comes. The value box starts enabled, which suits the first comparison, "igual a".
    connect(row.comparison, &QComboBox::currentIndexChanged, row.value,
            [row] { row.value->setEnabled(needsValue(chosenIn(*row.comparison))); });
    return row;
}

// The list is assigned only once it has been read in full, so a bad value leaves the earlier
// criteria as they were and the dialog open.
void CriteriaDialog::accept()
{
    if (guarded([this] { m_criteria = readCriteria(); }))
        QDialog::accept();
}

QList<Criterion> CriteriaDialog::readCriteria() const
{
    QList<Criterion> criteria;
    for (const Row& row : m_rows) {
        const Comparison comparison = chosenIn(*row.comparison);
        // A null test counts even with an empty value box, and text left in the disabled box is
        // ignored. For the other comparisons, a box that is blank or has only spaces drops the
        // line.
        if (!needsValue(comparison))
            criteria.append({row.field->name(), comparison});
        else if (!row.value->text().trimmed().isEmpty())
            criteria.append({row.field->name(), comparison, valueOf(row)});
    }
    return criteria;
}

QVariant CriteriaDialog::valueOf(const Row& row) const
{
    // Runs if an exception leaves the method, and takes the user to the value that was refused.
    auto pointAtIt = qScopeGuard([&] {
        findChild<QScrollArea*>()->ensureWidgetVisible(row.value);
        row.value->setFocus();
        row.value->selectAll();
    });

    const QString text = row.value->text();
    // A text field keeps what was typed, including spaces at either end.
    QVariant value = text;
    if (row.field->isNumeric()) {
        value = row.field->converted(text);
    } else if (row.field->type() == FieldType::DateTime) {
        // Stays a QDate and gets no time, because conditionOf takes that type to mean the whole
        // day.
        value = QDate::fromString(text.trimmed(), m_dateFormat);
        if (!value.toDate().isValid())
            throw row.field->notOfType(text, "una fecha con la forma " + inSpanish(m_dateFormat));
    }
    // From here on the value is good, so the focus must stay where it is.
    pointAtIt.dismiss();
    return value;
}

} // namespace orvalt
