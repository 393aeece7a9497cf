/*
 * Drives the host's window against a real server process with TLS and a PostgreSQL database behind
 * it. The fixture starts the database, then the server, and fills the options with the server's
 * address and authority file. Dialogs are modal, so their handlers are queued in Modals before the
 * action that opens them. Results are read from the window, from the messages shown or from the
 * database.
 */
#include "host/HostWindow.h"

#include "framework/Connection.h"
#include "framework/Ugnnorma.h"
#include "support/Expect.h"
#include "support/Modals.h"
#include "support/servers/PostgresCluster.h"
#include "support/servers/ServerProcess.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <csignal>

namespace orvalt::test {
namespace {

using testing::ElementsAre;
using testing::Not;

class RemoteHost : public testing::Test {
protected:
    // The order matters: the server needs the database's address, and the options need the
    // server's.
    PostgresCluster database;
    ServerProcess server{database.uri(), ServerProcess::Security::Tls};
    host::Options options{
        .server = server.url(), .authorities = server.caFile(), .user = ServerProcess::user()};
    Modals modals;

    void typePassword(const QString& password)
    {
        modals.inNextDialog([password](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            edit->setText(password);
            dialog.accept();
        });
    }
};

TEST_F(RemoteHost, AClerkSignsInAndKeepsAnEditThroughAServerRestart)
{
    // Two dialogs are answered in turn: the wrong password brings one message, which must not
    // repeat it, and the right one opens the session.
    typePassword("equivocada");
    typePassword(server.password());
    const host::Module module(MODULE_FILE);
    host::HostWindow window(module, host::openSession(options));
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Not(Mentions("equivocada"))));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(gStCodiUsua, ServerProcess::user());

    auto& code = child<QLineEdit>(window, "DBEcod_suel");
    code.selectAll();
    // The return at the end commits the 20, whose name must then appear.
    QTest::keyClicks(&code, "20\r");
    EXPECT_EQ(child<QLineEdit>(window, "DBEDtfSueldo").text(), "Bonificación fija mensual");

    // The queries of a lookup, with criteria, as PostgreSQL takes them.
    modals.inNextDialog([this](QDialog& lookup) {
        modals.inNextDialog([](QDialog& criteria) {
            child<QLineEdit>(criteria, "value_nom_conc").setText("PRÉSTAMO DE LA COMPAÑÍA");
            criteria.accept();
        });
        child<QAbstractButton>(lookup, "ZSDBQbe1").click();
        child<QAbstractButton>(lookup, "BitBtnAceptar").click();
    });
    child<QAbstractButton>(window, "ZPFCodTran").click();

    // The server dies without a chance to finish anything. The first save then fails and must
    // leave the edit for the second, after the restart.
    server.stop(SIGKILL);
    child<QAction>(window, "Guardar").trigger();
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("no responde")));

    server.start();
    child<QAction>(window, "Guardar").trigger();
    EXPECT_EQ(database.execute(
                  "select concat_ws(' ', cod_suel, cod_tran, act_esta) from nm_lirfo where cod_empr = 1"),
              "20 600 M");
}

TEST_F(RemoteHost, AnotherHostMayGiveTheProtocolApartFromTheAddress)
{
    // The session below is written out by hand and names no authorities, so they are set here.
    setTrustedAuthorities(server.caFile());
    const host::Module module(MODULE_FILE);
    host::HostWindow window(module, {.protocol = "https",
                                     .server = QString("127.0.0.1:%1").arg(server.port()),
                                     .user = ServerProcess::user(),
                                     .password = server.password()});
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>(window, "DBEcod_suel").text(), "10");
}

TEST_F(RemoteHost, APasswordFromTheEnvironmentIsTriedOnceAndNotPassedOn)
{
    qputenv("ORVALT_PASSWORD", "equivocada");
    // No dialog is queued: a wrong password from the environment has to end in an exception, not
    // in a question.
    EXPECT_THROW(host::openSession(options), std::runtime_error);

    qputenv("ORVALT_PASSWORD", server.password().toUtf8());
    // The pointer is taken beforehand, because it shows whether the value itself was wiped and not
    // just the variable removed.
    const char* visibleToPs = std::getenv("ORVALT_PASSWORD");
    EXPECT_EQ(host::openSession(options).password, server.password());
    EXPECT_STREQ(visibleToPs, "");
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORVALT_PASSWORD"));
}

} // namespace
} // namespace orvalt::test
