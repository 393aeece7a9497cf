/*
 * Creates the three global objects of a screen test, acts as the user on the main form, and
 * deletes them in reverse order; the helpers go through FrmNmLirfo, so they work only between
 * open() and destroy().
 */
#include "support/ScreenFixture.h"

#include "lookup/DLLUFORM.h"
#include "platform/ui/Application.h"

namespace orvalt::test {

void ScreenFixture::open()
{
    application().createForm(DtmNmLirfo);
    application().createForm(FrmNmLirfo);
    application().createForm(Captura);
    FrmNmLirfo->show();
    QCoreApplication::processEvents();
    FrmNmLirfo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrmNmLirfo));
}

void ScreenFixture::destroy()
{
    delete Captura;
    delete FrmNmLirfo;
    delete DtmNmLirfo;
}

void ScreenFixture::pickCompany(int code)
{
    FrmNmLirfo->cmbEmpresa->setCurrentIndex(FrmNmLirfo->cmbEmpresa->indexOfCode(QString::number(code)));
    QCoreApplication::processEvents();
}

void ScreenFixture::turnTo(const QWidget& control)
{
    // The control may sit at any depth below a page, and both tab widgets are searched; a control
    // in neither leaves the pages as they are.
    for (QTabWidget* pages : {FrmNmLirfo->PagCtlPrincipal, FrmNmLirfo->PagCtlReajustes}) {
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(&control))
                pages->setCurrentIndex(page);
        }
    }
}

QLineEdit& ScreenFixture::type(const QString& editName, const QString& text)
{
    auto& edit = find<QLineEdit>(editName);
    turnTo(edit);
    edit.setFocus();
    // The first key replaces the selected text, but an empty `text` sends no key and leaves the
    // old content.
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    return edit;
}

void ScreenFixture::command(const QString& actionName)
{
    auto& action = find<QAction>(actionName);
    ASSERT_TRUE(action.isEnabled()) << actionName.toStdString();
    action.trigger();
}

} // namespace orvalt::test
