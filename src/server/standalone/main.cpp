/*
 * Turns the command line into one call of commands::init, commands::addUser or commands::serve.
 * main hands the arguments to run, which parses them, compares them with the form of each command
 * through isCommand, and prints the usage text when none fits. The exit status is 0 for success, 2
 * for a wrong command line and EXIT_FAILURE for an exception.
 */
#include "server/standalone/Commands.h"

#include <QCommandLineParser>

#include <iostream>

namespace {

using namespace orvalt::server;

constexpr char kUsage[] = R"(Servidor de aplicaciones de Parámetros por Conceptos.

  orvalt-server init --database BD [--sample]
      Crea las tablas que falten. --sample carga datos de ejemplo si todas están vacías.

  orvalt-server add-user NOMBRE --logins ARCHIVO
      Agrega un usuario, o le cambia la contraseña, que se lee de la entrada estándar.

  orvalt-server serve --database BD --logins ARCHIVO --listen EQUIPO:PUERTO [--cert ARCHIVO --key ARCHIVO]
      Atiende hasta recibir SIGTERM. Fuera de este equipo exige un certificado.

BD es un archivo de SQLite o una dirección postgresql://, sin contraseña: use ~/.pgpass o PGPASSWORD.
)";

constexpr int kUsageError = 2;

/// Whether the line is this command with that many words, all its required options and no foreign one.
bool isCommand(const QCommandLineParser& line, const QString& command, qsizetype words,
               const QStringList& required, const QStringList& optional = {})
{
    const QStringList given = line.optionNames();
    const auto isGiven = [&](const QString& name) { return given.contains(name); };
    const auto isKnown = [&](const QString& name) {
        return required.contains(name) || optional.contains(name);
    };
    // The command itself counts as a word, so "add-user NOMBRE" has 2. value(0) gives an empty
    // string when there are no words, where at(0) would not be allowed.
    return line.positionalArguments().value(0) == command && line.positionalArguments().size() == words &&
           std::all_of(required.begin(), required.end(), isGiven) &&
           std::all_of(given.begin(), given.end(), isKnown);
}

int run(const QStringList& arguments)
{
    QCommandLineParser line;
    line.addOptions({QCommandLineOption("help"), QCommandLineOption("sample")});
    // The third part, a value name, makes these options take a value; the two above are plain
    // switches.
    for (const char* name : {"database", "logins", "listen", "cert", "key"})
        line.addOption({name, {}, name});
    // parse() reports an error through its result, unlike process(), which would end the program
    // itself.
    const bool parsed = line.parse(arguments);

    // Help wins over whatever else was given, as long as the line parses.
    if (parsed && line.isSet("help")) {
        std::cout << kUsage;
    } else if (parsed && isCommand(line, "init", 1, {"database"}, {"sample"})) {
        commands::init(line.value("database"), line.isSet("sample") ? Contents::Sample : Contents::Empty);
    } else if (parsed && isCommand(line, "add-user", 2, {"logins"})) {
        commands::addUser(line.positionalArguments().at(1), line.value("logins"));
    } else if (parsed && isCommand(line, "serve", 1, {"database", "logins", "listen"}, {"cert", "key"})) {
        commands::serve(
            line.value("database"), line.value("logins"),
            {.address = line.value("listen"), .certFile = line.value("cert"), .keyFile = line.value("key")});
    } else {
        std::cerr << kUsage;
        return kUsageError;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        return run(QStringList(argv, argv + argc));
    } catch (const std::exception& failure) {
        std::cerr << "orvalt-server: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
