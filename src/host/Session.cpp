#include "host/Session.h"

#include "framework/Connection.h"
#include "framework/Ugnnorma.h"
#include "platform/Exception.h"
#include "server/LocalServer.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace orvalt::host {
namespace {

QString loginName()
{
    const passwd* account = getpwuid(geteuid());
    if (!account)
        throw Exception("No se conoce el nombre del usuario; indíquelo con --user.");
    return QString::fromLocal8Bit(account->pw_name);
}

/// The user's own database, which the first run fills with sample data.
QString personalDatabase()
{
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    const QString folder = "orvalt";
    if (!data.exists(folder) && data.mkpath("."))
        data.mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString file = data.filePath(folder + "/nomina.db");
    server::createLocalDatabase(file, server::Contents::Sample);
    return file;
}

void useLocalServer(Session& session, const Options& options)
{
    session.protocol = "local";
    session.server = options.database.isEmpty() ? personalDatabase() : options.database;
    server::openLocalServer(session.server, session.user);
    registerServerClass(QString::fromUtf16(protocol::kServerGuid),
                        [] { return server::openLocalServer(gStParSrv, gStParUsu); });
}

} // namespace

Session openSession(const Options& options)
{
    Session session{
        .alias = "DBOrvalt",
        .user = options.user.isEmpty() ? loginName() : options.user,
        .company = options.company,
        .parameters = options.parameters,
        .versionAndDate = ORVALT_VERSION ";" + QDate::currentDate().toString(u"dd/MM/yyyy"),
    };
    useLocalServer(session, options);
    return session;
}

} // namespace orvalt::host
