/*
 * Holds the process-wide list of long-lived objects and readies Qt for windows in Spanish. adopt()
 * records guarded pointers, objects() lists those still alive, and the routine that
 * prepareForWindows() registers deletes them as the QApplication ends.
 */
#include "platform/ui/Application.h"

#include "platform/Exception.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvalt {

void Application::prepareForWindows()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Exception(
            QStringLiteral("El programa anfitrión debe crear su QApplication antes de abrir ventanas."));
    if (m_translator)
        return;

    if (QLocale().language() != QLocale::Spanish)
        QLocale::setDefault(QLocale(QLocale::Spanish));
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // Set even if loading failed, so the setup is not repeated; the pointer clears when qApp
    // deletes the translator.
    m_translator = translator;

    qAddPostRoutine([] {
        // Newest first, with the list fetched anew because one deletion may take other objects
        // along.
        while (!application().objects().isEmpty())
            delete application().objects().constLast();
    });
}

QObjectList Application::objects() const
{
    QObjectList alive(m_owned.begin(), m_owned.end());
    alive.removeAll(nullptr);
    return alive;
}

void Application::adopt(QObject* object)
{
    m_owned.removeAll(nullptr);
    m_owned << object;
}

QFont formFont()
{
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    return font;
}

Application& application()
{
    static Application instance;
    return instance;
}

} // namespace orvalt
