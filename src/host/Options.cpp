#include "host/Options.h"

#include "platform/Exception.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace orvalt::host {

Options parseOptions(int argc, char** argv)
{
    const QCoreApplication withoutDisplay(argc, argv);

    const QCommandLineOption help({"h", "help"}, "Muestra esta ayuda.");
    const QCommandLineOption database(
        "database",
        "Base de datos SQLite que ya existe. Sin esta opción se usa una propia del usuario, con datos de ejemplo.",
        "FILE");
    const QCommandLineOption server(
        "server",
        "Dirección de orvalt-server. La contraseña se pide en pantalla o se toma de ORVALT_PASSWORD.", "URL");
    const QCommandLineOption authorities(
        "ca", "Certificados que avalan al servidor, en lugar de los del sistema.", "FILE");
    const QCommandLineOption user("user", "Usuario. Sin esta opción, el del sistema.", "NAME");
    const QCommandLineOption company("company", "Código de la empresa con la que se empieza.", "CODE");
    const QCommandLineOption parameters("params", "Parámetros libres para el módulo.", "TEXT");

    QCommandLineParser parser;
    parser.setApplicationDescription("Abre el módulo Parámetros por Conceptos.");
    parser.addOptions({help, database, server, authorities, user, company, parameters});
    parser.process(withoutDisplay);
    if (parser.isSet(help))
        parser.showHelp();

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
    if (parser.isSet(company) && parser.value(company).toShort() <= 0)
        throw Exception("--company necesita un código de empresa: un número entre 1 y 32767.");

    return {parser.value(database), parser.value(server),  parser.value(authorities),
            parser.value(user),     parser.value(company), parser.value(parameters)};
}

} // namespace orvalt::host
