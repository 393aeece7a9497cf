#include "protocol/DateTimeText.h"

namespace orvalt::protocol {

QString dateTimeText(const QDateTime& time)
{
    return time.date().toString(Qt::ISODate) + u' ' + time.time().toString(Qt::ISODate);
}

QDateTime parseDateTime(const QString& text)
{
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time = text.size() > 10 ? QTime::fromString(text.mid(11, 8), Qt::ISODate) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return {};

    // A clerk in another zone may have stamped an hour that daylight saving skips here. Its reading has
    // to survive, or the row could never again be matched with what was read.
    const QDateTime local(date, time);
    return local.isValid() && local.time() == time ? local : QDateTime(date, time, Qt::UTC);
}

} // namespace orvalt::protocol
