/*
 * Exercises the lookup dialog Captura through the button that describes it. The fixture gives a
 * TZPField a query, variables, destinations and titles; EjecutarCaptura shows the dialog and, on
 * accepting, copies columns of the chosen row into the target data set and into Valores. run
 * queues the actions to perform inside the modal dialog, and acceptRow uses it to pick a row by
 * mouse. Afterwards the tests compare the target, Valores and the messages shown.
 */
#include "lookup/DLLUFORM.h"

#include "platform/ui/Application.h"
#include "support/Expect.h"
#include "support/MemoryDataSet.h"
#include "support/Modals.h"
#include "support/SampleSession.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orvalt::test {
namespace {

using testing::ElementsAre;

class Lookup : public testing::Test {
protected:
    SampleSession session;
    Modals modals;
    SDCOMConnection connection;
    // The record reads "5 antes", which tells a test that nothing was written.
    MemoryDataSet target{{{"code", FieldType::SmallInt}, {"name"}}, {5LL, "antes"}};
    TZPField button{nullptr};

    void SetUp() override
    {
        // The grid shows them in the order of their codes: rows 0 to 4 are 1, 12, 13, 120 and 121.
        // The names try a null, accents, markup, a percent sign and an apostrophe.
        session.execute(
            "insert into nm_conce values (900, 1, null), (900, 12, 'Ñame ácido'), (900, 13, '<b>50% d''oro'), "
            "(900, 120, 'Álamo'), (900, 121, 'álamo negro')");
        application().createForm(Captura);
        connection.ServerGUID = QString::fromUtf16(protocol::kServerGuid);
        target.open();
        // Needed for the copying: a target that is not being edited is left as it is.
        target.edit();

        button.setObjectName("Lupa");
        button.Connection = &connection;
        button.DataSet = &target;
        button.SQL = {"select cod_conc, nom_conc from nm_conce", "where cod_empr = 900"};
        // The stray blanks and capitals must not matter: cod_conc goes to code and nom_conc to
        // name.
        button.Variables = {" cod_conc ", "NOM_CONC"};
        button.Destino = {"code", " Name "};
        button.Titulos = {"Código", "Nombre"};
        button.Valores = {"anterior"};
    }

    // Captura is a global that SetUp fills through createForm, so each test gets a form of its
    // own.
    void TearDown() override { delete Captura; }

    template <typename T>
    static T& find(const char* name)
    {
        return child<T>(*Captura, name);
    }
    static TOrvaltDBgrid& grid() { return find<TOrvaltDBgrid>("DBGrid1"); }
    static QLineEdit& search() { return find<QLineEdit>("edtBusqueda"); }
    static QString currentCode() { return grid().currentIndex().siblingAtColumn(0).data().toString(); }
    static void press(const char* name) { QTest::mouseClick(&find<QAbstractButton>(name), Qt::LeftButton); }

    static void type(QLineEdit& edit, const QString& text)
    {
        edit.clear();
        // One key event for each character makes the search box react as to typing; without a key
        // code, accented letters pass too.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, character, {});
    }

    static void clickRow(int row, bool twice = false)
    {
        const QPoint at = grid().visualRect(grid().model()->index(row, 0)).center();
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
    }

    bool run(const std::function<void()>& inDialog)
    {
        // Queued first, because EjecutarCaptura does not return until the dialog is closed.
        modals.inNextDialog([inDialog](QDialog&) { inDialog(); });
        return EjecutarCaptura(button);
    }

    bool acceptRow(int row)
    {
        return run([row] {
            clickRow(row);
            press("BitBtnAceptar");
        });
    }

    QString written() const { return target.fields()[0]->text() + ' ' + target.fields()[1]->text(); }
};

TEST_F(Lookup, EachWayOfEnding)
{
    const struct {
        const char* name;
        std::function<void()> end;
        bool accepted;
    } endings[] = {
        {"Escape", [] { QTest::keyClick(&search(), Qt::Key_Escape); }, false},
        {"Cancelar", [] { press("BitBtn2"); }, false},
        {"Aceptar", [] { press("BitBtnAceptar"); }, true},
        {"Enter in the search box", [] { QTest::keyClick(&search(), Qt::Key_Return); }, true},
        {"Enter in the grid", [] { QTest::keyClick(&grid(), Qt::Key_Return); }, true},
        {"double-click", [] { clickRow(2, true); }, true},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Puts "5 antes" back after an ending that wrote.
        target.cancel();
        target.edit();
        button.Valores = {"anterior"};
        EXPECT_EQ(run([&] {
                      press("BitBtn3");
                      clickRow(2);
                      ASSERT_TRUE(Captura->isVisible());
                      ending.end();
                      EXPECT_FALSE(Captura->isVisible());
                  }),
                  ending.accepted);
        EXPECT_EQ(written(), ending.accepted ? "13 <b>50% d'oro" : "5 antes");
        EXPECT_EQ(button.Valores.join(' '), ending.accepted ? "13 <b>50% d'oro" : "anterior");
    }
}

TEST_F(Lookup, TheCodeIsSearchedAsAWholeNumberAndOtherTextIsPutBack)
{
    run([] {
        EXPECT_EQ(find<QComboBox>("CmbCampos").currentText(), "Código");
        // Each case is the text typed, the text kept and the code selected. "12" must find 12 and
        // not 120 or 121. The x of "13x" is dropped. Of "120000" the last zero is dropped, and the
        // row stays at 120, the last code met while typing. "7" is kept but matches nothing, so
        // the row does not move.
        const std::tuple<const char*, const char*, const char*> cases[] = {
            {"12", "12", "12"},         {"121", "121", "121"}, {"13x", "13", "13"},
            {"120000", "12000", "120"}, {"7", "7", "120"},
        };
        for (const auto& [typed, kept, code] : cases) {
            type(search(), typed);
            EXPECT_EQ(search().text(), kept);
            EXPECT_EQ(currentCode(), code) << typed;
        }

        auto& value = find<QLineEdit>("edtValor");
        // "trece" is not a number, so the box goes back to 13 and the row stays.
        for (const char* text : {"13", "trece"}) {
            type(value, text);
            press("SpeedButton1");
            EXPECT_EQ(search().text(), "13");
            EXPECT_EQ(currentCode(), "13");
        }
        EXPECT_EQ(value.text(), "");

        type(search(), "120");
        QInputMethodEvent composed;
        // Text from an input method, and text inserted in one piece further down, must be refused
        // like typed letters.
        composed.setCommitString("á");
        QCoreApplication::sendEvent(&search(), &composed);
        EXPECT_EQ(search().text() + ' ' + currentCode(), "120 120");
        type(search(), "13");
        search().insert("pegado");
        EXPECT_EQ(search().text() + ' ' + currentCode(), "13 13");

        // The text to put back comes from this global. Words left there by another search are no
        // number either, so the box ends up empty.
        gStUltimaBusqueda = "de otra búsqueda";
        search().insert("pegado");
        EXPECT_EQ(search().text(), "");
        QTest::keyClick(&search(), Qt::Key_Down);
        EXPECT_EQ(currentCode(), "120");
    });
}

TEST_F(Lookup, TheNameIsSearchedByItsStartAsPlainTextInAnyCase)
{
    run([] {
        type(search(), "1"); // The row without a name.
        // Choosing the other field empties the box, so the search by name starts while the
        // nameless row is current.
        QTest::keyClick(&find<QComboBox>("CmbCampos"), Qt::Key_Down);
        EXPECT_EQ(search().text(), "");
        // "ála" fits both 120 and 121 and takes the first; "ÁLAMO N" tells them apart. "%" is no
        // wildcard: no name starts with it, so 121 stays current.
        for (const auto& [typed, code] : {std::pair{"ñAME Á", "12"},
                                          {"ála", "120"},
                                          {"ÁLAMO N", "121"},
                                          {"%", "121"},
                                          {"<b>50% d'", "13"}}) {
            type(search(), typed);
            EXPECT_EQ(currentCode(), code) << typed;
        }
    });
}

TEST_F(Lookup, AMatchInAFullCatalogueIsScrolledIntoView)
{
    // Fills company 901 with codes 1 to 32767, the largest that a 16-bit integer holds.
    session.execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 32767) "
                    "insert into nm_conce select 901, i, 'Concepto ' || i from n");
    button.SQL[1] = "where cod_empr = 901";
    run([] {
        type(search(), "31000");
        EXPECT_EQ(currentCode(), "31000");
        EXPECT_TRUE(grid().viewport()->rect().contains(grid().visualRect(grid().currentIndex())));
        find<QAction>("Último").trigger();
        EXPECT_EQ(currentCode(), "32767");
    });
}

TEST_F(Lookup, ARefusalClosesTheDialogAfterTheButtonButNotAfterADoubleClick)
{
    Field& code = target.fieldByName(u"code");
    code.Tag = 5;
    // Refuses code 12 and reports the Tag seen during the write: 5 + 1000 = 1005. Afterwards the
    // Tag must be 5 again.
    code.onValidate.bind("refuse", [](Field& field) {
        if (field.toInt() == 12)
            throw Exception("Rechazado con " + QString::number(field.Tag));
    });

    // Accepting returns true even though the write is refused. The refused 12 is already in
    // Valores, but the name after it was not reached.
    EXPECT_TRUE(acceptRow(1));
    EXPECT_THAT(modals.takeMessages(), ElementsAre("Rechazado con 1005"));
    EXPECT_EQ(written(), "5 antes");
    EXPECT_EQ(code.Tag, 5);
    EXPECT_THAT(button.Valores, ElementsAre("12"));

    // A refused double-click leaves the dialog open for another choice, so row 3 can still be
    // taken.
    EXPECT_TRUE(run([] {
        clickRow(1, true);
        ASSERT_TRUE(Captura->isVisible());
        clickRow(3, true);
    }));
    EXPECT_THAT(modals.takeMessages(), ElementsAre("Rechazado con 1005"));
    EXPECT_THAT(button.Valores, ElementsAre("120", "Álamo"));
}

TEST_F(Lookup, AFaultyLineStopsTheCopyingThere)
{
    // The first column is sound and the second faulty in each case, so 12 is written and "antes"
    // remains. A list that is too short counts like one with an empty line.
    const std::tuple<QStringList, QStringList, const char*> cases[] = {
        {{"cod_conc", " "}, {"code", "name"}, "[Error en VARIABLES][Linea (2) vacia ]"},
        {{"cod_conc", " otra "},
         {"code", "name"},
         "[Error en VARIABLES][no existe variable <OTRA> en Query ]"},
        {{"cod_conc", "nom_conc"}, {"code", ""}, "[Error en DESTINO][Linea (2) vacia ]"},
        {{"cod_conc", "nom_conc"}, {"code"}, "[Error en DESTINO][Linea (2) vacia ]"},
        {{"cod_conc", "nom_conc"}, {"code", "otro"}, "Memory: no se encontró el campo «OTRO»."},
    };
    for (const auto& [variables, destinations, message] : cases) {
        target.cancel();
        target.edit();
        button.Variables = variables;
        button.Destino = destinations;
        EXPECT_TRUE(acceptRow(1));
        EXPECT_THAT(modals.takeMessages(), ElementsAre(message));
        EXPECT_EQ(written(), "12 antes");
    }
}

TEST_F(Lookup, TheLookUpValueComesBackOnlyWithAWrite)
{
    button.LookUpField = " nom_conc ";
    acceptRow(1);
    EXPECT_EQ(button.LookUpValue, "Ñame ácido");

    // An unknown LookUpField brings the same message twice but does not stop the copying.
    button.LookUpField = "otra";
    acceptRow(3);
    EXPECT_EQ(
        modals.takeMessages(),
        QStringList(
            2,
            " Error de parametrización de componente [Lupa] campo LookUpField [otra] no encontrado en query de consulta "));
    EXPECT_EQ(written(), "120 Álamo");

    button.LookUpField = "nom_conc";
    // Without an edit nothing is written, and LookUpValue keeps the name from row 1 instead of
    // taking that of row 4.
    target.cancel();
    acceptRow(4);
    EXPECT_EQ(written(), "5 antes");
    EXPECT_EQ(button.LookUpValue, "Ñame ácido");

    button.DataSet = nullptr;
    button.Destino.clear();
    acceptRow(2);
    EXPECT_THAT(button.Valores, ElementsAre("13", "<b>50% d'oro"));
}

TEST_F(Lookup, AColumnWithoutATitleIsListedByItsName)
{
    // One title for two columns: the list of fields falls back to the column's name for the
    // second, while the grid uses the name even for the first.
    button.Titulos = {"Código"};
    run([] {
        EXPECT_EQ(find<QComboBox>("CmbCampos").itemText(0), "Código");
        EXPECT_EQ(find<QComboBox>("CmbCampos").itemText(1), "nom_conc");
        EXPECT_EQ(grid().titleOf(0), "cod_conc");
    });
    EXPECT_EQ(modals.takeMessages(), QStringList(2, "[Error en TITULOS][Falta definicion de titulos]"));
}

TEST_F(Lookup, WithATagTheCriteriaComeFirstAndNoRowsMeansNoAccepting)
{
    button.Tag = 1;
    button.SQL = {"select cod_conc, nom_conc from nm_conce"};
    // Queued before the lookup's own handler, because with this Tag the criteria dialog opens
    // first. Rejecting it leaves the condition 1=0 and so an empty grid.
    modals.inNextDialog([](QDialog& criteria) { criteria.reject(); });
    EXPECT_FALSE(run([this] {
        EXPECT_EQ(grid().model()->rowCount(), 0);
        // Neither Enter nor a double-click may accept while there is no row to take.
        QTest::keyClick(&search(), Qt::Key_Return);
        clickRow(0, true);
        ASSERT_TRUE(Captura->isVisible());

        modals.inNextDialog([](QDialog& criteria) {
            child<QLineEdit>(criteria, "value_nom_conc").setText("ÑAME ÁCIDO");
            criteria.accept();
        });
        press("ZSDBQbe1");
        EXPECT_EQ(grid().model()->rowCount(), 1);
        EXPECT_EQ(grid().titleOf(1), "Nombre");
        EXPECT_TRUE(find<QPushButton>("BitBtnAceptar").isEnabled());
    }));
    EXPECT_TRUE(session.requests.first().query.commandText.endsWith("\r\n WHERE 1=0"));
    EXPECT_EQ(application().shortDateFormat, "dd/MM/yyyy");
}

TEST_F(Lookup, AfterAServerFailureNothingIsWrittenAndTheNextLookupWorks)
{
    button.OnClick.bind("click", [this](QObject*) { EjecutarCaptura(button); });
    // Fails the first request, then the second. Both come before the dialog is shown, so no
    // handler is queued for it.
    for (const int opening : {0, 1}) {
        session.failAt("DtsPTemporal", opening);
        button.click();
        EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    }

    // Now the third request fails, the one that the criteria cause inside the open dialog.
    // Searching and accepting after that must write nothing.
    session.failAt("DtsPTemporal", 2);
    EXPECT_FALSE(run([this] {
        modals.inNextDialog([](QDialog& criteria) { criteria.accept(); });
        press("ZSDBQbe1");
        type(search(), "12");
        press("BitBtnAceptar");
    }));
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    EXPECT_EQ(written(), "5 antes");

    EXPECT_TRUE(acceptRow(1));
    EXPECT_EQ(written(), "12 Ñame ácido");
}

} // namespace
} // namespace orvalt::test
