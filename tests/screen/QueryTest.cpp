#include "support/ScreenFixture.h"

namespace orvalt::test {
namespace {

class Query : public ScreenFixture {
protected:
    static void fillIn(QDialog& dialog, const QString& field, const QString& comparison, const QString& value)
    {
        auto& comparisons = child<QComboBox>(dialog, "comparison_" + field);
        ASSERT_GE(comparisons.findText(comparison), 0);
        comparisons.setCurrentText(comparison);
        child<QLineEdit>(dialog, "value_" + field).setText(value);
        dialog.accept();
    }

    void query(const QString& field, const QString& comparison, const QString& value)
    {
        modals.inNextDialog([=](QDialog& dialog) { fillIn(dialog, field, comparison, value); });
        FrmNmLirfo->DBQbe1->click();
    }
};

TEST_F(Query, CriteriaAreBoundAndNeverReachBeyondTheCompany)
{
    session.execute(
        "update nm_lirfo set act_usua = 'año_1', act_hora = '2026-03-05 23:59:59', cod_con3 = null");
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"cod_suel", "igual a", "10", true},
        {"cod_suel", "mayor que", "10", false}, // Other companies' codes are.
        {"cod_suel", "mayor o igual que", "10", true},
        {"cod_suel", "menor que", "10", false},
        {"cod_suel", "menor o igual que", "10", true},
        {"cod_empr", "distinto de", "1", false},
        {"cod_con3", "sin valor", "", true},
        {"cod_con3", "con valor", "", false},
        {"act_usua", "empieza por", "AÑO_", true},
        {"act_usua", "contiene", "%", false},
        {"act_usua", "contiene", "a_o", false},
        {"act_usua", "igual a", "x' OR 'a' = 'a", false},
        {"act_hora", "igual a", "05/03/2026", true},
        {"act_hora", "distinto de", "05/03/2026", false},
        {"act_hora", "menor o igual que", "05/03/2026", true},
        {"act_hora", "mayor que", "05/03/2026", false},
    };
    for (const auto& [field, comparison, value, found] : cases) {
        query(field, comparison, value);
        EXPECT_EQ(record().recordCount(), found ? 1 : 0) << field << ' ' << comparison << ' ' << value;
    }
}

TEST_F(Query, EveryCriterionAtOnceFitsInACommandText)
{
    pickCompany(3); // Its country excludes no field.
    modals.inNextDialog([](QDialog& dialog) {
        for (QComboBox* comparison : dialog.findChildren<QComboBox*>())
            comparison->setCurrentText("con valor");
        fillIn(dialog, "act_usua", "contiene", "o");
    });
    FrmNmLirfo->DBQbe1->click();
    EXPECT_EQ(DtmNmLirfo->QryNmLirfo->CommandText.count(" AND "), std::size(kRoles) + 4);
    EXPECT_EQ(record().recordCount(), 1);
}

TEST_F(Query, ARecordThatTheQueryHidesCannotBeInsertedAgain)
{
    query("cod_suel", "igual a", "11");
    EXPECT_THAT(find<QLabel>("notice").text(), Mentions("no cumple la consulta"));
    EXPECT_FALSE(find<QAction>("Insertar").isEnabled());
    type("DBEcod_suel", "10");
    EXPECT_FALSE(record().isEditing());

    command("Refrescar");
    EXPECT_EQ(type("DBEcod_suel", "20").text(), "20");

    modals.answer(QMessageBox::Cancel);
    FrmNmLirfo->DBQbe1->click();
    EXPECT_TRUE(record().isEditing());
}

TEST_F(Query, TheDialogOffersTheCountrysFieldsAndRefusesAValueOfTheWrongType)
{
    pickCompany(5);
    session.requests.clear();
    modals.inNextDialog([this](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget*>("value_cod_inte"));
        EXPECT_FALSE(dialog.findChild<QWidget*>("value_DtfSueldo"));
        fillIn(dialog, "act_hora", "igual a", "31/02/2026");
        fillIn(dialog, "cod_suel", "igual a", "1 or 1=1");
        EXPECT_THAT(modals.takeMessages(),
                    testing::ElementsAre(Mentions("dd/mm/aaaa"), Mentions("Haber Básico")));
        EXPECT_TRUE(dialog.isVisible());
    });
    FrmNmLirfo->DBQbe1->click();
    EXPECT_TRUE(session.requests.isEmpty());
}

} // namespace
} // namespace orvalt::test
