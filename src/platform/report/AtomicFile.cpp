#include "platform/report/AtomicFile.h"

#include "platform/Exception.h"

#include <QSaveFile>

namespace orvalt::report {

void writeAtomically(const QString& path, const QByteArray& content)
{
    // Unbuffered, because commit() overlooks a failure to flush and would keep a truncated file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size() ||
        !file.commit())
        throw Exception(
            QStringLiteral("No se pudo escribir el archivo «%1»: %2").arg(path, file.errorString()));
}

} // namespace orvalt::report
