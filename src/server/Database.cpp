/*
 * Holds what the database engines share: finding parameters, turning values into text, measuring
 * answers and wording failures. The failure functions return a ServerError and leave the throwing
 * to the caller. Its kind separates requests that were refused or went over a limit, a database
 * that cannot serve at the moment, and a conflict with an existing record.
 */
#include "server/Database.h"

#include "protocol/DateTimeText.h"

namespace orvalt::server {

using Kind = ServerError::Kind;

// The reference points into the query, so it must not outlive it. If a name is given twice, the
// first value wins.
const QVariant& paramValue(const protocol::Query& query, QStringView name)
{
    for (const protocol::Param& param : query.params) {
        if (param.name.size() == name.size() && name.compare(param.name, Qt::CaseInsensitive) == 0)
            return param.value;
    }
    throw ServerError(Kind::BadRequest, QString("Falta el valor del parámetro «%1».").arg(name));
}

bool isInteger(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Short;
}

QByteArray textForm(const QVariant& value)
{
    // Dates take the protocol's own format instead of QVariant's. An invalid variant yields empty
    // text, so a caller that must tell null from empty has to check beforehand.
    const bool isTime = value.typeId() == QMetaType::QDateTime;
    const QString text = isTime ? protocol::dateTimeText(value.toDateTime()) : value.toString();
    if (text.contains(QChar::Null))
        throw refusedValue("contiene un carácter nulo");
    return text.toUtf8();
}

void AnswerSize::addCell(qsizetype bytes)
{
    // The fixed share makes empty cells count too, so a huge answer of nulls also reaches the
    // limit. A total exactly at the limit still passes.
    m_bytes += kEmptyCell + bytes;
    if (m_bytes > kAnswerSizeLimit)
        throw answerTooLarge();
}

ServerError refusedStatement(const QString& reason)
{
    return {
        Kind::BadRequest,
        QString(
            "La consulta fue rechazada (%1). Solo se admite una sentencia de lectura sobre gn_empre, nm_conce y nm_lirfo.")
            .arg(reason)};
}

ServerError refusedValue(const QString& reason)
{
    return {Kind::BadRequest, QString("La base de datos rechazó un valor (%1).").arg(reason)};
}

ServerError tookTooLong()
{
    return {Kind::BadRequest, "La consulta superó el límite de tiempo y fue cancelada."};
}

ServerError answerTooLarge()
{
    return {Kind::BadRequest, "El resultado de la consulta supera el límite de tamaño."};
}

ServerError databaseLocked()
{
    return {Kind::Unavailable, "La base de datos está bloqueada por otro proceso. Inténtelo de nuevo."};
}

ServerError databaseFailed(const QString& reason)
{
    return {Kind::Unavailable, QString("La base de datos no pudo atender la solicitud (%1).").arg(reason)};
}

ServerError duplicateRecord()
{
    return {Kind::Conflict, "La empresa ya tiene un registro de parámetros. Cancele y refresque para verlo."};
}

} // namespace orvalt::server
