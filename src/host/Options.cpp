/*
 * Turns the command line into an Options value, or throws with a message in Spanish. Parsing comes
 * first, then --help, then the checks for values that are empty, contradictory or out of range.
 * Only --help ends the process here; an unknown option is thrown like the other mistakes.
 */
#include "host/Options.h"

#include "platform/Exception.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace orvalt::host {
namespace {

// QCommandLineParser's own help and complaints are in English.
constexpr char kUsage[] = R"(Abre el módulo Parámetros por Conceptos.

Uso: orvalt-host [opciones]

  --database ARCHIVO   Base de datos SQLite que ya existe. Sin esta opción se usa
                       una propia del usuario, con datos de ejemplo.
  --server DIRECCIÓN   Dirección de orvalt-server. La contraseña se pide en
                       pantalla o se toma de ORVALT_PASSWORD.
  --ca ARCHIVO         Certificados que avalan al servidor, en lugar de los del
                       sistema.
  --user NOMBRE        Usuario. Sin esta opción, el del sistema.
  --company CÓDIGO     Código de la empresa con la que se empieza.
  --params TEXTO       Parámetros libres para el módulo.
  -h, --help           Muestra esta ayuda.
)";

// The third element names the value, and a non-empty value name is what makes the parser expect
// one. Without it the option would be a mere switch, like --help.
QCommandLineOption withValue(const QString& name)
{
    return {name, {}, name};
}

} // namespace

Options parseOptions(int argc, char** argv)
{
    // The parser needs an application object for arguments(). This one is destroyed on return,
    // which leaves room for the QApplication that is created later, as only one may exist at a
    // time.
    const QCoreApplication withoutDisplay(argc, argv);

    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption database = withValue("database");
    const QCommandLineOption server = withValue("server");
    const QCommandLineOption authorities = withValue("ca");
    const QCommandLineOption user = withValue("user");
    const QCommandLineOption company = withValue("company");
    const QCommandLineOption parameters = withValue("params");

    QCommandLineParser parser;
    parser.addOptions({help, database, server, authorities, user, company, parameters});
    if (!parser.parse(QCoreApplication::arguments())) {
        // Parsing also fails without any unknown name, for instance when --user stands last with
        // no value or when --help=x is given. Hence the two messages.
        const QStringList unknown = parser.unknownOptionNames();
        throw Exception(unknown.isEmpty()
                            ? QStringLiteral("A una opción le falta o le sobra su valor; vea --help.")
                            : QStringLiteral("No existe la opción «%1»; vea --help.").arg(unknown.first()));
    }
    if (parser.isSet(help)) {
        std::cout << kUsage;
        std::exit(EXIT_SUCCESS);
    }

    if (!parser.positionalArguments().isEmpty())
        throw Exception("Solo se admiten opciones; vea --help.");
    if (parser.isSet(database) && parser.isSet(server))
        throw Exception("Use --database o --server, no ambas.");
    if (parser.isSet(authorities) && !parser.isSet(server))
        throw Exception("--ca solo tiene sentido con --server.");
    // An unset shell variable must not lead a clerk into the sample data.
    for (const QCommandLineOption& place : {database, server}) {
        if (parser.isSet(place) && parser.value(place).isEmpty())
            throw Exception(QStringLiteral("--%1 necesita un valor.").arg(place.names().constFirst()));
    }
    if (parser.value(server).contains(u'@'))
        throw Exception("La dirección del servidor no lleva usuario ni contraseña.");
    // toShort() returns 0 for text that is no number and for one that does not fit, so "abc" and
    // "40000" are refused along with "0" and "-5".
    if (parser.isSet(company) && parser.value(company).toShort() <= 0)
        throw Exception("--company necesita un código de empresa: un número entre 1 y 32767.");

    // The values are assigned by position and are all strings, so the compiler would not notice if
    // this order departed from that of the fields in Options.
    return {parser.value(database), parser.value(server),  parser.value(authorities),
            parser.value(user),     parser.value(company), parser.value(parameters)};
}

} // namespace orvalt::host
