#pragma once

#include <QStringList>

// The session that a host and its modules share. Only the user-interface thread touches it.
namespace orvalt {

// Handed over by the host when it loads a module.
extern QString gStProtocolo; ///< "local", "http" or "https".
extern QString gStAliasCnx;
extern QString gStParSrv; ///< The database file, or the server's URL or "host:port".
extern QString gStParUsu;
extern QString gStParPas;
extern QString gStParEmp; ///< The company to start with.
extern QString gStParHpv; ///< Outside input that may look like SQL: never put it into a statement.
extern QStringList gSlParams;
extern QString gStVersionCliente;
extern QString gStFechaCliente;

// The identity of the module's application servers.
extern QString gStServerGUID;
extern QString gStServerName;
extern QString gStServerGUIDNet;
extern QString gStServerNameNet;
extern QString gStPublicKeyToken;

// What a module tells the master form before that is created.
extern QString gStNombProg;
extern quint8 gByParametro;   ///< 3: each company has a single record.
extern QString gStCampoLlave; ///< The field that holds a record's company.

// Filled when the connection signs in.
extern QString gStCodiUsua;
extern QString gStTipoUsuario;
extern QString gStPassUsua;
extern bool gBoUsuaAudi;

/// The current company, as text.
extern QString gStCodiEmpr;

} // namespace orvalt
