/*
 * Defines the storage of the shared session variables and contains no logic. Texts and lists start
 * empty, the number at 0 and the flag at false, until other code assigns them.
 */
#include "framework/Ugnnorma.h"

namespace orvalt {

QString gStProtocolo;
QString gStAliasCnx;
QString gStParSrv;
QString gStParUsu;
QString gStParPas;
QString gStParEmp;
QString gStParHpv;
QStringList gSlParams;
QString gStVersionCliente;
QString gStFechaCliente;
QString gStServerGUID;
QString gStServerName;
QString gStServerGUIDNet;
QString gStServerNameNet;
QString gStPublicKeyToken;
QString gStNombProg;
quint8 gByParametro = 0;
QString gStCampoLlave;
QString gStCodiUsua;
QString gStTipoUsuario;
QString gStPassUsua;
bool gBoUsuaAudi = false;
QString gStCodiEmpr;

} // namespace orvalt
