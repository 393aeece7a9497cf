/*
 * Prepares the data source that a module will work on and returns the values needed to load the
 * module. openSession() fills in what both ways have in common, and then either useLocalServer()
 * opens a database file or useRemoteServer() signs in to a server. Both add protocol and server to
 * the session, and the remote way also the password. Each tries the access at once, so that a
 * failure surfaces here.
 */
#include "host/Session.h"

#include "framework/Connection.h"
#include "framework/Ugnnorma.h"
#include "platform/Exception.h"
#include "platform/ui/Messages.h"
#include "protocol/RemoteServer.h"
#include "protocol/ServerError.h"
#include "server/LocalServer.h"

#include <QDate>
#include <QDir>
#include <QInputDialog>
#include <QStandardPaths>
#include <QTextDocument>

#include <cstring>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace orvalt::host {
namespace {

constexpr char kPasswordVariable[] = "ORVALT_PASSWORD";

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
    // mkpath() creates the parent directories that are missing. The folder itself is made
    // separately so that it starts out open to its owner only; one that exists keeps its
    // permissions.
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
    // The result is dropped, as this call is only a trial. The function registered below opens the
    // server again whenever it is called, and reads the globals at that moment, not now.
    server::openLocalServer(session.server, session.user);
    registerServerClass(QString::fromUtf16(protocol::kServerGuid),
                        [] { return server::openLocalServer(gStParSrv, gStParUsu); });
}

/// Wipes the variable: `ps` shows the environment that the process began with, and the print system starts
/// programs that would inherit it.
std::optional<QString> takePresetPassword()
{
    char* value = std::getenv(kPasswordVariable);
    if (!value)
        return std::nullopt;
    QString password = QString::fromLocal8Bit(value);
    // The text has been copied by now. Wiping must precede the unset, after which the pointer may
    // no longer be used, and explicit_bzero() is not optimised away as a plain memset() could be.
    explicit_bzero(value, std::strlen(value));
    qunsetenv(kPasswordVariable);
    return password;
}

QString askPassword(const Session& session)
{
    QInputDialog dialog;
    dialog.setWindowTitle("Orvalt");
    dialog.setTextEchoMode(QLineEdit::Password);
    // The user and server names are converted so that characters such as < appear as typed and are
    // not taken for markup.
    dialog.setLabelText(Qt::convertFromPlainText(
        QStringLiteral("Contraseña de %1 en %2:").arg(session.user, session.server)));
    if (dialog.exec() != QDialog::Accepted)
        throw Abort();
    return dialog.textValue();
}

void useRemoteServer(Session& session, const Options& options)
{
    session.protocol = options.server.section("://", 0, 0).toLower();
    session.server = options.server;
    setTrustedAuthorities(options.authorities);

    const std::optional<QString> preset = takePresetPassword();
    for (;;) {
        session.password = preset ? *preset : askPassword(session);
        try {
            protocol::signIn({options.server, options.authorities}, session.user, session.password);
            return;
        } catch (const protocol::ServerError& failure) {
            // A preset password is tried once, since the loop would only send the same one again.
            // A typed one is asked for again, but only if the server refused the sign-in; other
            // failures go to the caller.
            if (preset || failure.kind() != protocol::ServerError::Kind::Unauthorized)
                throw;
            showError(failure.what());
        }
    }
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
    if (options.server.isEmpty())
        useLocalServer(session, options);
    else
        useRemoteServer(session, options);
    return session;
}

} // namespace orvalt::host
