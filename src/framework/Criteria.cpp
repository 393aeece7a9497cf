/*
 * Turns a list of criteria into one SQL condition and the parameters it refers to. conditionOf
 * calls term for each criterion, and term hands whole days to dayTerm. Values enter the text only
 * as names made by bind, while column names are put in as they are and so must come from the
 * program.
 */
#include "framework/Criteria.h"

#include <QDateTime>
#include <QRegularExpression>

namespace orvalt {
namespace {

// The count so far gives the name: p0, p1 and so on, unique within one condition.
QString bind(Condition& condition, const QVariant& value)
{
    const QString name = QStringLiteral("p%1").arg(condition.params.size());
    condition.params.append({name, value});
    return u':' + name;
}

QString operatorOf(Comparison comparison)
{
    switch (comparison) {
    case Comparison::NotEqual:
        return " <> ";
    case Comparison::Less:
        return " < ";
    case Comparison::LessOrEqual:
        return " <= ";
    case Comparison::Greater:
        return " > ";
    case Comparison::GreaterOrEqual:
        return " >= ";
    default:
        return " = ";
    }
}

// Compares with the start of a day, so that a time within it still counts. Up to day 5 becomes:
// before the start of day 6.
QString dayTerm(Condition& condition, const Criterion& criterion)
{
    const QDate day = criterion.value.toDate();
    const auto before = [&](QDate limit) {
        return criterion.column + " < " + bind(condition, limit.startOfDay());
    };
    const auto from = [&](QDate limit) {
        return criterion.column + " >= " + bind(condition, limit.startOfDay());
    };

    switch (criterion.comparison) {
    case Comparison::Less:
        return before(day);
    case Comparison::LessOrEqual:
        return before(day.addDays(1));
    case Comparison::Greater:
        return from(day.addDays(1));
    case Comparison::GreaterOrEqual:
        return from(day);
    default:
        // Equal to day 5 means from its start and before that of day 6.
        const QString within = QStringList{from(day), before(day.addDays(1))}.join(" AND ");
        return criterion.comparison == Comparison::NotEqual ? "NOT (" + within + ")" : within;
    }
}

QString term(Condition& condition, const Criterion& criterion, Qt::CaseSensitivity texts)
{
    const auto& [column, comparison, value] = criterion;
    // The null tests come first because they bind no value.
    if (comparison == Comparison::IsNull)
        return column + " IS NULL";
    if (comparison == Comparison::IsNotNull)
        return column + " IS NOT NULL";
    if (value.typeId() == QMetaType::QDate)
        return dayTerm(condition, criterion);

    // Folding applies to both sides, or a lower-case value would never match.
    const bool fold = texts == Qt::CaseInsensitive && value.typeId() == QMetaType::QString;
    const auto folded = [fold](const QString& operand) { return fold ? "UPPER(" + operand + ")" : operand; };
    if (comparison != Comparison::StartsWith && comparison != Comparison::Contains)
        return folded(column) + operatorOf(comparison) + folded(bind(condition, value));

    // What the clerk types is plain text, wildcards included.
    const QString literal = value.toString().replace(QRegularExpression("([!%_])"), "!\\1");
    // A search for texts that contain 50% gives %50!%%, where the ! makes the typed sign literal.
    const QString pattern = (comparison == Comparison::Contains ? "%" : "") + literal + "%";
    return folded(column) + " LIKE " + folded(bind(condition, pattern)) + " ESCAPE '!'";
}

} // namespace

Condition conditionOf(const QList<Criterion>& criteria, Qt::CaseSensitivity texts)
{
    Condition condition;
    QStringList terms;
    for (const Criterion& criterion : criteria)
        terms << term(condition, criterion, texts);
    // With no criteria this is empty, and there are no parameters.
    condition.sql = terms.join(" AND ");
    return condition;
}

} // namespace orvalt
