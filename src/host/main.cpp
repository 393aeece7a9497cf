/*
 * Starts the host: it reads the options, connects to the display, loads the module's library,
 * opens the session and runs the window until it closes. Exceptions that reach main() become a
 * failing exit code, with a message unless it is an Abort.
 */
#include "host/HostWindow.h"
#include "platform/Exception.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QDir>

#include <iostream>

using namespace orvalt;

namespace {

constexpr char kNoDisplay[] =
    "No hay una pantalla gráfica en la que abrir la ventana. Ejecute el programa en un escritorio, o compruebe DISPLAY.";

int fail(const char* message)
{
    std::cerr << "orvalt-host: " << message << std::endl;
    return EXIT_FAILURE;
}

/// Qt aborts, with a page of advice on plug-ins, when it cannot reach a display.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv)
{
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            // Qt aborts the process once a handler returns from a fatal message, so the process
            // has to end inside the handler.
            if (type == QtFatalMsg)
                std::_Exit(fail(kNoDisplay));
        });
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usual);
    return app;
}

} // namespace

int main(int argc, char** argv)
try {
    // The options come before the display, so --help and faulty options are answered on a plain
    // terminal too.
    const host::Options options = host::parseOptions(argc, argv);
    const auto app = connectToDisplay(argc, argv);
    application().prepareForWindows();
    QApplication::setFont(formFont());

    // From /opt/app/bin this gives /opt/app/lib/libCNmLirfo.so. The module is declared before the
    // window because the window keeps a reference to it and still calls unload() in its
    // destructor.
    const host::Module module(QDir::cleanPath(QApplication::applicationDirPath() + "/../lib/libCNmLirfo.so"));
    host::HostWindow window(module, host::openSession(options));
    window.show();
    return QApplication::exec();
} catch (const Abort&) {
    return EXIT_FAILURE;
} catch (const std::exception& failure) {
    return fail(failure.what());
}
