/*
 * Answers the calls that clients make by method name. The one method here turns a comma text of
 * program keys into menu paths, using a fixed table, and returns its results by overwriting
 * entries of the caller's argument list. Other names are answered with NotFound.
 */
#include "server/Methods.h"

#include "protocol/CommaText.h"
#include "protocol/ServerError.h"

namespace orvalt::server {
namespace {

using protocol::ServerError;

struct Program {
    QStringView key;
    QStringView menuPath;
};

constexpr Program kPrograms[] = {
    {u"ZNmConce", u"Nómina > Maestros > Conceptos"},
    {u"ZNmLirfo", u"Nómina > Parámetros > Parámetros por Conceptos"},
};

// An unknown key gives an empty path, not an error.
QString menuPathOf(const QString& key)
{
    for (const Program& program : kPrograms) {
        if (program.key.compare(key, Qt::CaseInsensitive) == 0)
            return program.menuPath.toString();
    }
    return {};
}

void findProgramPaths(const protocol::User& user, QVariantList& arguments)
{
    // Positions in the argument list; Count comes out as 5, the size required below.
    enum Argument { Keys, UserText, UserType, UserCode, Answer, Count };

    // value() yields an invalid variant where an entry is missing, so a short list reaches the
    // check below instead of being read out of bounds.
    const QVariant keysText = arguments.value(Keys).toList().value(0);
    if (arguments.size() != Count || keysText.typeId() != QMetaType::QString) {
        throw ServerError(
            ServerError::Kind::BadRequest,
            "BuscarPathProgramaArreglo espera cinco argumentos; el primero es un arreglo con el texto de las llaves.");
    }

    QStringList paths;
    for (const QString& key : protocol::splitCommaText(keysText.toString())) {
        // Empty keys are dropped, but unknown ones keep an empty entry: the keys ZNmLirfo and Otro
        // give two paths, the second empty.
        if (!key.isEmpty())
            paths << menuPathOf(key);
    }

    // The session says who is calling; what the user text claims is not believed.
    arguments[UserType] = user.type;
    arguments[UserCode] = user.code;
    // Wrapped in a list of one, the same shape in which the keys arrive.
    arguments[Answer] = QVariantList{protocol::joinCommaText(paths)};
}

} // namespace

protocol::User userNamed(const QString& name)
{
    return {.code = name, .type = "U", .auditor = true};
}

void callMethod(const protocol::User& user, const QString& method, QVariantList& arguments)
{
    if (method != u"BuscarPathProgramaArreglo")
        throw ServerError(ServerError::Kind::NotFound,
                          QString("El servidor no tiene el método «%1».").arg(method));
    findProgramPaths(user, arguments);
}

} // namespace orvalt::server
