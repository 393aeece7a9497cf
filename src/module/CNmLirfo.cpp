/*
 * Implements the C entry points through which a host loads, resizes and unloads a module. Both
 * load functions meet in load(), which unloads first, copies the session into globals, creates the
 * module's objects and returns the form's window handle. Unloading is refused while a dialog is
 * open. The module's objects are held by references that turn null on destruction, which is how
 * the other functions tell whether there is anything to act on. The server's identity comes from
 * constants and needs no load.
 */
#include "module/CNmLirfo.h"

#include "data/DNmLirfo.h"
#include "framework/Ugnnorma.h"
#include "lookup/DLLUFORM.h"
#include "module/FreeParameters.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "screen/UNmLirfo.h"

using namespace orvalt;

namespace {

// The getters ending in W hand out the addresses of these arrays, so they must keep static
// storage.
constexpr char16_t kServerGuidNet[] = u"{3BACD1D7-A14E-498C-A294-8F59800564C2}";
constexpr char16_t kServerNameNet[] = u"ZNmLirfoBD.ZNmLirfo";
constexpr char16_t kPublicKeyToken[] = u"5c1d0f27a9e3b4d6";

QPointer<TfrmFormaMaestro> gFrmMaestra;

// ZOpUnLoadDll() destroys these in the reverse order. If one creation throws, those already made
// stay in their references, where the next unload finds them.
void CrearFormas()
{
    application().createForm(DtmNmLirfo);
    application().createForm(FrmNmLirfo);
    application().createForm(Captura);
    gFrmMaestra = FrmNmLirfo.data();
}

std::uintptr_t load(QStringView protocolName, QStringView alias, QStringView server, QStringView user,
                    QStringView password, QStringView company, QStringView parameters,
                    QStringView versionAndDate)
{
    // Comes before any global is written: if a dialog is open this throws, and the running session
    // keeps its values.
    ZOpUnLoadDll();

    gStParSrv = server.toString();
    gStParUsu = user.toString();
    gStParPas = password.toString();
    gStParEmp = company.toString();
    gStParHpv = parameters.toString();
    gStAliasCnx = alias.toString();
    // Splitting also rewrites gStParHpv. For example, 10 "AND X=1" 20 puts three items into
    // gSlParams and leaves AND X=1 as the text.
    if (!trimmed(gStParHpv).isEmpty())
        SepararParametros(gStParHpv);
    gStProtocolo = protocolName.toString();

    gStServerGUID = QString::fromUtf16(protocol::kServerGuid);
    gStServerName = QString::fromUtf16(protocol::kServerName);
    gStServerGUIDNet = QString::fromUtf16(kServerGuidNet);
    gStServerNameNet = QString::fromUtf16(kServerNameNet);
    gStPublicKeyToken = QString::fromUtf16(kPublicKeyToken);

    // Only the first semicolon divides: "2.1;x;y" gives "2.1" and "x;y". Without a semicolon the
    // second part is empty.
    gStVersionCliente = versionAndDate.toString().section(u';', 0, 0);
    gStFechaCliente = versionAndDate.toString().section(u';', 1);

    CrearFormas();
    // winId() makes Qt create the native window if there is none yet.
    return FrmNmLirfo->winId();
}

/// While one of the module's dialogs waits, the code that opened it is still on the stack.
bool isInsideDialog()
{
    if (!FrmNmLirfo)
        return false;
    // The search covers nested children too. Captura is created separately and so is added by
    // hand; it may be null, which the test below allows for.
    QList<QDialog*> dialogs = FrmNmLirfo->findChildren<QDialog*>();
    dialogs << Captura;
    return isShowingMessage() ||
           std::ranges::any_of(dialogs, [](QDialog* dialog) { return dialog && dialog->isVisible(); });
}

// The new text is allocated before the old one is let go, so if allocation throws the variable
// still holds its old text.
void replaceText(WideText* variable, std::u16string_view text)
{
    freeWideText(std::exchange(*variable, allocWideText(text)));
}

// Empty text and numbers beyond the range of int, such as 99999999999, are refused like any other
// text that is no number.
int toInteger(QStringView text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("«%1» no es un número entero.").arg(text));
    return number;
}

} // namespace

std::uintptr_t ZOpLoadDll(std::int32_t /*ignored*/, WideText protocol, WideText alias, WideText server,
                          WideText user, WideText password, WideText company, WideText parameters,
                          WideText versionAndDate)
{
    return load(viewWideText(protocol), viewWideText(alias), viewWideText(server), viewWideText(user),
                viewWideText(password), viewWideText(company), viewWideText(parameters),
                viewWideText(versionAndDate));
}

std::uintptr_t ZOpLoadDllW(std::int32_t /*ignored*/, const char16_t* protocol, const char16_t* alias,
                           const char16_t* server, const char16_t* user, const char16_t* password,
                           const char16_t* company, const char16_t* parameters,
                           const char16_t* versionAndDate)
{
    return load(protocol, alias, server, user, password, company, parameters, versionAndDate);
}

// The references clear themselves as their objects go.
void ZOpUnLoadDll()
{
    // Deleting the objects now would return control into code whose objects are gone, so the check
    // comes before the first delete.
    if (isInsideDialog())
        throw Exception("No se puede descargar el módulo mientras tenga un diálogo abierto.");

    delete Captura;
    if (FrmNmLirfo)
        FrmNmLirfo->closeForUnload();
    // The reference is read again here: if closing has already destroyed the form, it is null and
    // delete does nothing.
    delete FrmNmLirfo;
    delete DtmNmLirfo;
}

void getServerGuidNet(WideText* result)
{
    replaceText(result, kServerGuidNet);
}

void getServerNameNet(WideText* result)
{
    replaceText(result, kServerNameNet);
}

void getServerPublicT(WideText* result)
{
    replaceText(result, kPublicKeyToken);
}

void getServerGuidNetW(const char16_t** result)
{
    *result = kServerGuidNet;
}

void getServerNameNetW(const char16_t** result)
{
    *result = kServerNameNet;
}

void getServerPublicTW(const char16_t** result)
{
    *result = kPublicKeyToken;
}

void CambiarAltura(std::int32_t height)
{
    if (gFrmMaestra)
        gFrmMaestra->CambiarAltura(height);
}

void CambiarTamano(std::int32_t width, std::int32_t height)
{
    if (gFrmMaestra)
        gFrmMaestra->CambiarTamano(width, height);
}

void CambiarTamanoW(const char16_t* width, const char16_t* height)
{
    // Both texts are converted before the resize, so a bad height doesn't leave a new width
    // applied.
    const int first = toInteger(width);
    const int second = toInteger(height);
    CambiarTamano(first, second);
}
