/*
 * Checks that the screen takes its labels, hidden rows, grid titles, column menu and geometry from
 * the country of the picked company. Picking a company changes one window in place, so leftovers
 * of the previous country are the main thing to catch; the fixture gathers what can differ into a
 * list of lines that can be compared. Where a check should cover companies added later, it finds
 * them by query.
 */
#include "support/ScreenFixture.h"

#include "framework/Ugnnorma.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace orvalt::test {
namespace {

using testing::ElementsAre;

// The value is the company's code, not its country's number: Country5 is company 3 and Country11
// is company 5.
enum Company { Country1 = 1, Country2, Country5, Country6, Country11 };

class CountryLayout : public ScreenFixture {
protected:
    static QStringList menuTitles()
    {
        QStringList titles;
        // The first six actions are fixed, ending with Refrescar and a separator; column titles
        // start at index 6.
        for (const QAction* item : FrmNmLirfo->PpMGrilla->actions().sliced(6))
            titles << item->text();
        return titles;
    }

    static bool inGrid(QStringView name)
    {
        // A name without a column makes value() throw, so a misspelt name cannot pass for a hidden
        // column.
        return !FrmNmLirfo->DBGFrm->isColumnHidden(BuscarColumnaGrilla(*FrmNmLirfo->DBGFrm, name).value());
    }

    /// The sample companies that meet the condition, so that a new one is checked too.
    QList<int> companiesWhere(const QString& condition) const
    {
        QList<int> codes;
        for (const QString& code :
             session.query("select group_concat(cod_empr) from gn_empre where " + condition).split(','))
            codes << code.toInt();
        return codes;
    }

    /// Everything that a country can change.
    static QStringList looks()
    {
        QStringList lines = FrmNmLirfo->DBQbe1->ExcluirCampos + menuTitles();
        for (const QLabel* label : FrmNmLirfo->PagCtlPrincipal->findChildren<QLabel*>())
            lines << label->text();
        // isHidden, unlike isVisible, stays false for a control whose page is merely not in front.
        for (const QWidget* control : FrmNmLirfo->PagCtlPrincipal->findChildren<QWidget*>())
            lines << control->objectName() + (control->isHidden() ? " hidden" : "");
        for (const Field* field : record().fields())
            lines << field->displayLabel() + (field->isVisible() ? "" : " hidden");
        for (int column = 0; column < FrmNmLirfo->DBGFrm->columnCount(); ++column)
            lines << QString::number(FrmNmLirfo->DBGFrm->columnWidth(column));
        return lines << FrmNmLirfo->TabSheet3->caption() << FrmNmLirfo->TabSheet4->caption();
    }
};

TEST_F(CountryLayout, ACompanyAlwaysLooksAsItDoesWhenPickedFirst)
{
    QMap<int, QStringList> pickedFirst;
    for (const int company :
         companiesWhere("cod_empr in (select min(cod_empr) from gn_empre group by pai_empr)")) {
        // A new window per company gives the look with no earlier pick behind it.
        destroy();
        gStParEmp = QString::number(company);
        open();
        EXPECT_FALSE(pickedFirst.values().contains(looks())) << "Each country has a screen of its own";
        pickedFirst[company] = looks();
    }
    for (const int first : pickedFirst.keys()) {
        // Each pair runs in both orders, and a company is also picked twice in a row.
        for (const int second : pickedFirst.keys()) {
            pickCompany(first);
            pickCompany(second);
            EXPECT_EQ(looks(), pickedFirst[second]) << second << " after " << first;
        }
    }
}

TEST_F(CountryLayout, TextsReachTheLabelTheFieldAndTheGridAsEachCountryWants)
{
    // The texts can differ for one role: in Country5 cod_rete has the label Retención Ordinaria,
    // the title Retención and the description title Descripción RTF.
    const struct {
        Company company;
        const char* label;
        const char* caption;
        const char* title;
        const char* descriptionTitle;
    } cases[] = {
        {Country1, "Lblcod_epsa", "EPS Adicional", "EPS Adicional", "Descripción EPS Adicional"},
        {Country2, "Lblcod_cesd", "Fondo de Reserva empleado", "Fondo de reserva empleado",
         "Descrípción Fondo de reserva empleado"},
        {Country5, "Lblcod_alim", "Prima Dominical", "Prima Dominical", "Descripción Prima Dominical"},
        {Country5, "Lblcod_rete", "Retención Ordinaria", "Retención", "Descripción RTF"},
        {Country6, "Lblcod_cesa", "CTS", "CTS", "Descripción Cesantias"},
        {Country11, "Lblcod_suel", "Haber Básico", "Haber Básico", "Descripción Haber Básico"},
    };
    for (const auto& expected : cases) {
        pickCompany(expected.company);
        const auto& label = find<QLabel>(expected.label);
        // The label leads to its edit through buddy(), the edit to its field and the field to the
        // grid column; the description sits one column to the right.
        const auto column =
            BuscarColumnaGrilla(*FrmNmLirfo->DBGFrm, qobject_cast<DbEdit*>(label.buddy())->dataField());
        EXPECT_EQ(label.text(), expected.caption);
        EXPECT_EQ(FrmNmLirfo->DBGFrm->titleOf(column.value()), expected.title);
        EXPECT_EQ(FrmNmLirfo->DBGFrm->titleOf(column.value() + 1), expected.descriptionTitle);
    }
}

TEST_F(CountryLayout, OnlyRowsHiddenWithTheirFieldsLeaveTheGrid)
{
    const QStringList& excluded = FrmNmLirfo->DBQbe1->ExcluirCampos;
    EXPECT_THAT(excluded, ElementsAre("COD_EPSA", "COD_COMI", "DtfNmbComi"));

    pickCompany(Country6);
    EXPECT_TRUE(find<QWidget>("DBEcod_volu").isHidden());
    EXPECT_TRUE(inGrid(u"cod_volu"));
    EXPECT_TRUE(find<QWidget>("ZPFCodReMi").isHidden());
    // Blanks around the name must not keep the column from being found.
    EXPECT_FALSE(inGrid(u" cod_remi "));
    // Asserted because sliced(13, 3) needs at least 16 entries.
    ASSERT_EQ(excluded.size(), 22);
    EXPECT_THAT(excluded.first(2), ElementsAre("CAS_CONT", "COD_REOI"));
    EXPECT_THAT(excluded.sliced(13, 3), ElementsAre("cod_rtpl", "cod_remi", "DtfNmbRetencionM"));

    pickCompany(Country11);
    EXPECT_EQ(excluded.size(), 33);
}

TEST_F(CountryLayout, TheColumnMenuListsEachVisibleTitleOnceAndTogglesItsColumn)
{
    field(u"cod_con1").setDisplayLabel("ábaco");
    // The two titles differ only in case, so the menu must show one of them; Alimentación in
    // second place also shows that the accent does not push ábaco to the end.
    field(u"cod_con2").setDisplayLabel("Ábaco");
    FrmNmLirfo->GenerarListaCamposGrilla();

    const QList<QAction*> items = FrmNmLirfo->PpMGrilla->actions();
    EXPECT_EQ(items[4]->objectName(), "Refrescar");
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_THAT(menuTitles().first(2), ElementsAre("ábaco", "Alimentación"));
    EXPECT_FALSE(menuTitles().contains("Honorarios"));

    // Index 7 is the second title, Alimentación. A column switched off here stays off through
    // showAll until the item is triggered again.
    items[7]->trigger();
    FrmNmLirfo->DBQbe1->showAll();
    EXPECT_FALSE(inGrid(u"cod_alim"));
    items[7]->trigger();
    EXPECT_TRUE(inGrid(u"cod_alim"));
}

TEST_F(CountryLayout, EveryPageFitsTheInitialWindowWithoutHoles)
{
    ASSERT_EQ(FrmNmLirfo->size(), QSize(727, 567));
    for (const int company : companiesWhere("true")) {
        pickCompany(company);
        const QTabBar* tabs = FrmNmLirfo->PagCtlPrincipal->tabBar();
        EXPECT_LE(tabs->sizeHint().width(), FrmNmLirfo->ScBFrm->viewport()->width()) << company;

        // Bottom of the last shown row in each place, 0 before the first one; this relies on
        // kRoleRows listing a place's rows from top to bottom.
        QMap<Place, int> bottoms;
        for (const RoleRow& row : kRoleRows) {
            const auto& label = find<QLabel>(row.label);
            if (label.isHidden())
                continue;
            SCOPED_TRACE(testing::Message() << row.label << " in company " << company);
            turnTo(label);
            // The page must be in front and laid out before its geometry can be measured.
            QCoreApplication::processEvents();
            EXPECT_GE(label.width(), label.sizeHint().width());
            // With the previous edit ending at 100, this label may start from 100 to 111: no
            // overlap, and no gap where a hidden row was.
            EXPECT_THAT(label.y() - bottoms[row.place], testing::AllOf(testing::Ge(0), testing::Lt(12)));
            bottoms[row.place] = label.buddy()->geometry().bottom();
            EXPECT_EQ(FrmNmLirfo->ScBFrm->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(FrmNmLirfo->ScBFrm->horizontalScrollBar()->maximum(), 0);
        }
    }
}

} // namespace
} // namespace orvalt::test
