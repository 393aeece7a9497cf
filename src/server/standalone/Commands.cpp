/*
 * Carries out the commands: preparing the tables, storing a user, and serving requests until a
 * signal stops it. The form of the database text chooses between PostgreSQL and SQLite each time a
 * connection is opened. Serving blocks the stop signals first, then checks the database, and only
 * then listens.
 */
#include "server/standalone/Commands.h"

#include "server/Schema.h"
#include "server/postgres/PostgresDatabase.h"
#include "server/sqlite/SqliteDatabase.h"
#include "server/standalone/Api.h"

#include <QScopeGuard>

#include <csignal>
#include <iostream>
#include <malloc.h>
#include <sys/signalfd.h>
#include <termios.h>

namespace orvalt::server::commands {
namespace {

void say(const QString& line)
{
    // The flush lets whoever reads a pipe or log see the line while the server keeps running.
    std::cout << line.toStdString() << std::endl;
}

std::unique_ptr<Database> openDatabase(const QString& database)
{
    if (isPostgresUri(database))
        return openPostgres(database);
    try {
        return openSqlite(database);
    } catch (const ServerError& failure) {
        // The kind is kept, so callers can still tell the failures apart.
        throw ServerError(
            failure.kind(),
            QString("No se puede abrir la base de datos «%1». %2").arg(database, failure.what()));
    }
}

/// Why it fails names hosts and files, which is for the log alone.
std::unique_ptr<Database> openForClerks(const QString& database)
{
    try {
        return openDatabase(database);
    } catch (const ServerError& failure) {
        qWarning("%s", failure.what());
        throw ServerError(ServerError::Kind::Unavailable,
                          "La base de datos no está disponible. Inténtelo de nuevo.");
    }
}

QString readLine()
{
    std::string line;
    std::getline(std::cin, line);
    // Input with Windows line ends leaves "abc\r" after getline, and the stray character would
    // become part of the password.
    if (line.ends_with('\r'))
        line.pop_back();
    return QString::fromStdString(line);
}

QString readPassword()
{
    termios shown{};
    // Fails when the input is a pipe or a file, which needs neither a prompt nor hiding.
    if (tcgetattr(STDIN_FILENO, &shown) != 0)
        return readLine();

    termios hidden = shown;
    // ECHONL still shows the final line break, so that later output starts on a line of its own.
    hidden.c_lflag = (hidden.c_lflag & ~tcflag_t{ECHO}) | ECHONL;
    // TCSAFLUSH also drops what was typed before the echo went off.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    const auto restore = qScopeGuard([&] { tcsetattr(STDIN_FILENO, TCSANOW, &shown); });
    // The prompt goes to standard error, which leaves standard output to the results.
    std::cerr << "Contraseña: ";
    return readLine();
}

/// Becomes readable on SIGTERM or SIGINT. Nobody reads it, so it stays readable for every thread.
Descriptor stopSignal()
{
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    // Unblocked, the signals would end the process by default instead of reaching the descriptor.
    // Threads inherit the mask, so it must be set before they start.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    Descriptor stop(signalfd(-1, &stopping, SFD_CLOEXEC));
    if (!stop.isOpen())
        throw std::system_error(errno, std::generic_category(), "signalfd");
    return stop;
}

} // namespace

void init(const QString& database, Contents contents)
{
    // The file starts out empty even when samples are wanted, because createTables() loads them
    // for both kinds of database and tells whether it did.
    if (!isPostgresUri(database))
        createLocalDatabase(database, Contents::Empty);
    const auto connection = openDatabase(database);
    const bool sampled = createTables(*connection, contents);
    requireTables(*connection);

    say("Las tablas están listas.");
    if (contents == Contents::Sample)
        say(sampled ? "Se cargaron los datos de ejemplo." : "Ya hay datos: no se cargaron los de ejemplo.");
}

void addUser(const QString& name, const QString& loginsFile)
{
    server::addUser(loginsFile, name, readPassword());
    say(QString("Se guardó el usuario %1.").arg(name));
}

void serve(const QString& database, const QString& loginsFile, const ListenOptions& options)
{
    const Descriptor stop = stopSignal();
    // Writing to a connection that the client has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Otherwise each thread's arena would keep the memory of the largest answer that it has made.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);

    if (isPostgresUri(database)) {
        for (const QString& warning : vetPostgres(database))
            qWarning("Aviso: %s", qUtf8Printable(warning));
    }
    // Uses openDatabase(), so a failure at startup gives its full reason. This connection closes
    // at once; the pool opens its own.
    requireTables(*openDatabase(database));

    // The opener refers to the caller's text, which outlives the Api. The listener is declared
    // after the Api that its handler uses, and so is destroyed first.
    Api api([&] { return openForClerks(database); }, loginsFile);
    Listener listener(options);
    say("Listo en " + listener.url());
    listener.run([&](const Request& request) { return api.answer(request); }, stop.get());
    say("Detenido.");
}

} // namespace orvalt::server::commands
