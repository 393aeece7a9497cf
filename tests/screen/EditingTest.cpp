/*
 * Drives editing from the keyboard and mouse: typing a code puts the record into edit or insert
 * mode, leaving the edit or posting checks the code, and saving sends the apply request. The tests
 * then look at the widgets, the messages caught and what the session has stored. An unknown code
 * and a check whose request fails are kept apart, since the first restores the old code and the
 * second keeps the typed one. Answers to questions are queued before the action that asks.
 */
#include "support/ScreenFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenuBar>

namespace orvalt::test {
namespace {

using testing::ElementsAre;
using Editing = ScreenFixture;

constexpr char kRefusal[] = "El Código [999] de Sueldo ... No Existe.";

// Joins the state label and the enabled commands into one line, such as Consultando: Editar
// Refrescar, so that one comparison also catches a command that should be off.
QString enabledCommands()
{
    QStringList enabled;
    for (const char* name : {"Insertar", "Editar", "Guardar", "Cancelar", "Refrescar"}) {
        if (child<QAction>(*FrmNmLirfo, name).isEnabled())
            enabled << name;
    }
    return child<QLabel>(*FrmNmLirfo, "state").text() + ": " + enabled.join(' ');
}

TEST_F(Editing, ATypedCodeIsNamedAndSavedFromTheKeyboard)
{
    EXPECT_EQ(enabledCommands(), "Consultando: Editar Refrescar");
    QLineEdit& code = type("DBEcod_suel", "20");
    EXPECT_EQ(enabledCommands(), "Editando: Guardar Cancelar Refrescar");
    QTest::keyClick(&code, Qt::Key_Tab);
    EXPECT_EQ(find<QLineEdit>("DBEDtfSueldo").text(), "Bonificación fija mensual");

    // Still being typed when the record is saved.
    QTest::keyClick(&type("DBEcod_con1", "30"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(session.stored("cod_suel || ' ' || cod_con1"), "20 30");
    EXPECT_EQ(find<QLineEdit>("DBEOperacion").text(), "M");
    EXPECT_EQ(enabledCommands(), "Consultando: Editar Refrescar");

    // Cancelling drops text that would not pass as a code and brings back 20, the value posted
    // above.
    type("DBEcod_suel", "basura");
    command("Cancelar");
    EXPECT_EQ(code.text(), "20");

    type("DBEDtfSueldo", "otro nombre");
    EXPECT_FALSE(record().isEditing());
}

TEST_F(Editing, TypingInsertsWhereTheCompanyHasNoRecord)
{
    // Company 6 has no record of its own, and 7001 must be among its rows in nm_conce for the
    // check to let it through.
    session.execute("insert into nm_conce values (6, 7001, 'Sueldo')");
    pickCompany(6);
    EXPECT_TRUE(find<QLabel>("notice").isVisible());
    EXPECT_EQ(enabledCommands(), "Consultando: Insertar Refrescar");

    type("DBEcod_suel", "7001");
    EXPECT_EQ(enabledCommands(), "Insertando: Guardar Cancelar Refrescar");
    command("Guardar");
    // The A was not typed: it comes with the inserted record.
    EXPECT_EQ(session.stored("cod_suel || act_esta", 6), "7001A");
    EXPECT_FALSE(find<QLabel>("notice").isVisible());
}

TEST_F(Editing, ARefusedCodeIsReportedOnceAndStopsWhateverCausedTheCheck)
{
    // Sent through the window, in its coordinates, so that the click reaches the control by the
    // same route as a real one and can move the focus; without a point it hits the centre.
    const auto click = [](QWidget* control, QPoint at = {}) {
        QWidget* form = FrmNmLirfo;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(form, at.isNull() ? control->rect().center() : at));
    };
    QTabBar* tabs = FrmNmLirfo->PagCtlPrincipal->tabBar();
    const std::pair<const char*, std::function<void(QLineEdit&)>> causes[] = {
        {"Enter", [](QLineEdit& code) { QTest::keyClick(&code, Qt::Key_Return); }},
        {"Tab", [](QLineEdit& code) { QTest::keyClick(&code, Qt::Key_Tab); }},
        {"another edit", [&](QLineEdit&) { click(&find<QLineEdit>("DBEcod_con1")); }},
        {"another page", [&](QLineEdit&) { click(tabs, tabs->tabRect(3).center()); }},
        {"the company box", [&](QLineEdit&) { click(FrmNmLirfo->cmbEmpresa); }},
        {"a post", [](QLineEdit&) { command("Guardar"); }},
        {"a company change",
         [this](QLineEdit&) {
             modals.answer(QMessageBox::Save);
             pickCompany(2);
         }},
    };
    for (const auto& [name, cause] : causes) {
        SCOPED_TRACE(name);
        QLineEdit& code = type("DBEcod_suel", "999");
        cause(code);
        // Exactly one message, after which the edit shows 10 again, has the focus and stays in
        // edit mode, ready for the next cause.
        EXPECT_THAT(modals.takeMessages(), ElementsAre(kRefusal));
        EXPECT_EQ(code.text(), "10");
        EXPECT_EQ(FrmNmLirfo->focusWidget(), &code);
        EXPECT_TRUE(code.isVisible());
        EXPECT_TRUE(record().isEditing());
        EXPECT_EQ(FrmNmLirfo->cmbEmpresa->currentCode(), "1");
        EXPECT_FALSE(FrmNmLirfo->cmbEmpresa->view()->isVisible());
    }

    QTest::keyClick(&type("DBEcod_suel", "40000"), Qt::Key_Return);
    EXPECT_THAT(modals.takeMessages(),
                ElementsAre(Mentions("«40000» no es un valor válido para Sueldo Básico")));

    QLineEdit& code = type("DBEcod_suel", "");
    code.insert(QString("12\n").repeated(200));
    QTest::keyClick(&code, Qt::Key_Return);
    // Line breaks show as blanks and the quoted value is cut at 40 characters: 13 times three is
    // 39, and the 1 makes 40.
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("«" + QString("12 ").repeated(13) + "1…»")));
}

TEST_F(Editing, NothingThatIsQueuedBehindARefusalOvertakesIt)
{
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // As the window system delivers them, with no posted event in between.
        qt_handleKeyEvent(FrmNmLirfo->windowHandle(), QEvent::KeyPress, key, modifiers);
    };
    const std::pair<const char*, std::function<void()>> followers[] = {
        {"Ctrl+S and a close",
         [&] {
             press(Qt::Key_S, Qt::ControlModifier);
             EXPECT_FALSE(FrmNmLirfo->close());
         }},
        {"F5", [&] { press(Qt::Key_F5); }},
        {"Shift+Esc", [&] { press(Qt::Key_Escape, Qt::ShiftModifier); }},
        {"a post", [] { command("Guardar"); }},
        {"a report", [] { command("Imprimir3"); }},
        {"a company change", [] { pickCompany(2); }},
    };
    for (const auto& [name, follow] : followers) {
        SCOPED_TRACE(name);
        type("DBEcod_suel", "999");
        // Tab sets off the refusal, and the follower comes at once, before the test returns to the
        // event loop.
        press(Qt::Key_Tab);
        follow();
        EXPECT_THAT(modals.takeMessages(), ElementsAre(kRefusal));
        EXPECT_TRUE(record().isEditing());
        EXPECT_EQ(FrmNmLirfo->cmbEmpresa->currentCode(), "1");
        // Asserted, since a record sent by one follower would change the starting point of the
        // next.
        ASSERT_EQ(session.takeRequests().count("apply"), 0);
    }

    type("DBEcod_suel", "999");
    press(Qt::Key_Tab);
    modals.answer(QMessageBox::Discard);
    FrmNmLirfo->closeForUnload();
    EXPECT_THAT(modals.takeMessages(), ElementsAre(kRefusal));
}

TEST_F(Editing, UnpostedChangesAreNeverDroppedUnasked)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"company change", [] { pickCompany(2); }},
        {"refresh", [] { command("Refrescar"); }},
        {"close", [] { FrmNmLirfo->close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // The Save round of the previous way left 20 stored, so each way starts from 10 again.
        // Discard goes first, while 10 is still stored.
        session.execute("update nm_lirfo set cod_suel = 10 where cod_empr = 1");
        for (const auto& [answer, stored] :
             {std::pair{QMessageBox::Discard, "10"}, {QMessageBox::Save, "20"}}) {
            destroy();
            open();
            const QLineEdit& code = type("DBEcod_suel", "20");

            modals.answer(QMessageBox::Cancel);
            leave();
            EXPECT_TRUE(code.isVisible());
            EXPECT_EQ(code.text(), "20");
            EXPECT_EQ(FrmNmLirfo->cmbEmpresa->currentCode(), "1");

            modals.answer(answer);
            leave();
            EXPECT_FALSE(record().isEditing());
            EXPECT_EQ(session.stored("cod_suel"), stored);
        }
    }
}

TEST_F(Editing, AnUnloadAsksUntilTheChangesAreSavedOrDiscarded)
{
    type("DBEcod_suel", "20");
    session.failAt("apply");
    modals.inNextDialog([](QDialog& question) {
        EXPECT_FALSE(dynamic_cast<QMessageBox&>(question).button(QMessageBox::Cancel));
    });
    // Two answers for two questions: the first Save fails on apply, the question returns, and the
    // second Save stores 20.
    modals.answer(QMessageBox::Save);
    modals.answer(QMessageBox::Save);
    FrmNmLirfo->closeForUnload();

    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    EXPECT_EQ(session.stored("cod_suel"), "20");
    EXPECT_FALSE(FrmNmLirfo->isVisible());
}

TEST_F(Editing, AnEditThatCannotBeginTakesTheKeyBack)
{
    // Lets five name requests through and fails the sixth. The edit has not begun by then, so the
    // typed digit is undone and the names stay.
    session.failAt("DtsPNmConce", 5);
    EXPECT_EQ(type("DBEcod_suel", "2").text(), "10");
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    EXPECT_FALSE(record().isEditing());
    EXPECT_FALSE(find<QLineEdit>("DBEDtfIntegral").text().isEmpty());
}

TEST_F(Editing, NoKeyIsLostAfterAVisitToTheMenuBar)
{
    type("DBEcod_suel", "40");
    FrmNmLirfo->menuBar()->setFocus(Qt::MenuBarFocusReason);
    type("DBEcod_con2", "620");

    // Nor when text arrives without the focus, as a drop does.
    find<QLineEdit>("DBEcod_con1").insert("5");
    // The inserted 5 goes before the stored 20 and gives 520; both typed codes are posted with it.
    command("Guardar");
    EXPECT_EQ(session.stored("cod_suel || ' ' || cod_con2 || ' ' || cod_con1"), "40 620 520");
}

TEST_F(Editing, ACodeThatCouldNotBeCheckedIsKeptForTheNextTry)
{
    const QLineEdit& code = type("DBEcod_suel", "40");
    // A failed request says nothing about the code, so 40 stays in the edit, unlike a refused
    // code, and the second post needs no retyping.
    session.failAt("DtsPNmConce");
    command("Guardar");
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    EXPECT_EQ(code.text(), "40");
    command("Guardar");
    EXPECT_EQ(session.stored("cod_suel"), "40");
}

TEST_F(Editing, CancellingAfterAFailedPostShowsWhatIsReallyStored)
{
    const QLineEdit& code = type("DBEcod_suel", "40");
    session.failAt("apply");
    command("Guardar");
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    session.execute("update nm_lirfo set cod_suel = 40 where cod_empr = 1"); // Only the answer was lost.
    // The screen last read 10, so Cancel must ask the server again to arrive at 40.
    command("Cancelar");
    EXPECT_EQ(code.text(), "40");
}

TEST_F(Editing, DigitsGoToARoleAndNeverChooseACompanyByAccident)
{
    EXPECT_EQ(FrmNmLirfo->focusWidget(), &find<QLineEdit>("DBEcod_suel"));
    EXPECT_EQ(find<QLineEdit>("DBEcod_suel").selectedText(), "10");
    FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(1);
    EXPECT_EQ(find<QLineEdit>("DBEcod_pens").selectedText(), "80");
    FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(0);

    TZsCmbCodigo* companies = FrmNmLirfo->cmbEmpresa;
    companies->setFocus();
    // One wheel notch over the focused box must leave the company alone; the 20 below is then
    // stored for company 1.
    QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(companies, &notch);
    // Editar has to move the focus from the company box to a role, or the keys would land in the
    // box.
    command("Editar");
    QTest::keyClicks(FrmNmLirfo->focusWidget(), "20");
    command("Guardar");
    EXPECT_EQ(session.stored("cod_suel"), "20");

    companies->setFocus();
    QTest::keyClick(companies, Qt::Key_Down);
    EXPECT_EQ(FrmNmLirfo->focusWidget(), companies) << "Stepping through the closed box goes on";
    for (const int page : {0, 5}) { // Company 5 has no edit on the last page.
        FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(page);
        companies->setFocus();
        companies->showPopup();
        companies->view()->setCurrentIndex(companies->model()->index(companies->indexOfCode("5"), 0));
        QTest::keyClick(companies->view(), Qt::Key_Return);
        // After a pick from the list the focus leaves the box: on page 0 it goes to the first
        // edit, on page 5, which has none here, somewhere else.
        EXPECT_EQ(FrmNmLirfo->focusWidget() == &find<QLineEdit>("DBEcod_suel"), page == 0);
        EXPECT_NE(FrmNmLirfo->focusWidget(), companies);
    }
}

TEST_F(Editing, TheKeysReachEveryPageButTheHiddenOne)
{
    // Records the page after each of seven presses; a letter marks the sub-page, so 2b is page 2
    // with its second sub-page.
    const auto walk = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QStringList pages;
        for (int press = 0; press < 7; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            pages << QString::number(FrmNmLirfo->PagCtlPrincipal->currentIndex());
            if (FrmNmLirfo->PagCtlReajustes->isVisible())
                pages.last() += char('a' + FrmNmLirfo->PagCtlReajustes->currentIndex());
        }
        return pages.join(' ');
    };
    EXPECT_EQ(walk(Qt::Key_Tab, Qt::ControlModifier), "1 2a 2b 3 4 5 0");
    // Going back, page 2 opens on its first sub-page and 2b is skipped, so seven presses reach
    // page 5 a second time.
    EXPECT_EQ(walk(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), "5 4 3 2a 1 0 5");

    FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(2);
    QTabBar* subTabs = FrmNmLirfo->PagCtlReajustes->tabBar();
    subTabs->setFocus();
    // Right stops at the second sub-page instead of wrapping round, and the wheel does not move it
    // either.
    EXPECT_EQ(walk(Qt::Key_Right, {}), "2b 2b 2b 2b 2b 2b 2b");
    QWheelEvent notch({}, {}, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(subTabs, &notch);
    EXPECT_EQ(subTabs->currentIndex(), 1);
}

TEST_F(Editing, TabWalksAPageInReadingOrder)
{
    FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(2);
    FrmNmLirfo->PagCtlReajustes->setCurrentIndex(1);
    FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(0);
    FrmNmLirfo->PagCtlPrincipal->setCurrentIndex(2); // Entering the page goes back to its first sub-page.

    FrmNmLirfo->cmbEmpresa->setFocus();
    QStringList stops;
    for (int press = 0; press < 10; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* stop = QApplication::focusWidget();
        stops << (qobject_cast<const QTabBar*>(stop) ? stop->parentWidget() : stop)->objectName();
    }
    // Ten presses make a full round and end on the company box, where the walk began.
    EXPECT_THAT(stops, ElementsAre("PagCtlPrincipal", "PagCtlReajustes", "DBEdtcod_pere", "ZPFCodPere",
                                   "DBEdtcod_sare", "ZPFCodSare", "DBEdtcod_fore", "ZPFCodFore", "DBGFrm",
                                   "cmbEmpresa"));
}

} // namespace
} // namespace orvalt::test
