#include "support/ScreenFixture.h"

namespace orvalt::test {
namespace {

class LookupButtons : public ScreenFixture {
protected:
    void pick(QAbstractButton& button, int code)
    {
        modals.inNextDialog([code](QDialog& dialog) {
            auto& search = child<QLineEdit>(dialog, "edtBusqueda");
            QTest::keyClicks(&search, QString::number(code));
            QTest::keyClick(&search, Qt::Key_Return);
        });
        if (button.isVisible())
            QTest::mouseClick(&button, Qt::LeftButton);
        else
            button.click();
    }

    static QStringList rolesHolding(int code)
    {
        QStringList columns;
        for (const Role& role : kRoles) {
            if (field(QString(role.column)).toInt() == code)
                columns << role.column;
        }
        return columns;
    }
};

TEST_F(LookupButtons, EachButtonFillsTheRoleBesideItAndNoOther)
{
    session.execute("insert into nm_conce values (1, 7777, 'Elegido')");
    for (const RoleRow& row : kRoleRows) {
        SCOPED_TRACE(row.button);
        auto& button = find<TZPField>(row.button);
        EXPECT_EQ(button.OnClick.handlerName(), button.objectName() + "Click");
        turnTo(button);
        command("Editar");
        pick(button, 7777);
        EXPECT_EQ(rolesHolding(7777), QStringList{row.role->column});
        EXPECT_EQ(find<QLineEdit>(row.codeEdit).text(), "7777");
        EXPECT_EQ(find<QLineEdit>(row.descriptionEdit).text(), "Elegido");
        command("Cancelar");
    }
}

TEST_F(LookupButtons, TheSpareButtonLiesBeneathThePanelAndBorrowsAnothersLookup)
{
    auto& spare = find<TZPField>("ZPField1");
    EXPECT_NE(FrmNmLirfo->childAt(spare.geometry().center()), &spare);
    command("Editar");
    pick(spare, 620);
    EXPECT_EQ(rolesHolding(620), QStringList{"cod_cesa"});
    EXPECT_TRUE(spare.SQL.isEmpty());
}

TEST_F(LookupButtons, TheQueryIsTheCurrentCompanysAndBrowsingWritesNothing)
{
    const std::pair<const char*, QString> cases[] = {
        {"ZPFCodSuel", "select cod_conc, nom_conc\r\nfrom nm_conce\r\nwhere cod_empr = 2\r\n"},
        {"ZPFCodRtfi", "select cod_conc, nom_conc\r\nfrom nm_conce \r\nwhere cod_empr = 2\r\n"},
        {"ZPFHRMI", "SELECT COD_CONC, NOM_CONC FROM\r\nNM_CONCE WHERE\r\nCOD_EMPR = 2\r\n"},
    };
    pick(find<TZPField>("ZPFCodSuel"), 20);
    pickCompany(2);
    for (const auto& [name, text] : cases) {
        session.requests.clear();
        pick(find<TZPField>(name), 1003);
        ASSERT_EQ(session.requests.size(), 2);
        EXPECT_EQ(session.requests[0].query.commandText, text + " AND 1=0");
        EXPECT_EQ(session.requests[1].query.commandText, text);
        EXPECT_EQ(find<TZPField>(name).Valores.value(0), "1003");
        EXPECT_EQ(rolesHolding(1003), QStringList{"cod_con2"});
    }
}

TEST_F(LookupButtons, APickReplacesWhatWasBeingTypedForThatRole)
{
    const QLineEdit& code = type("DBEcod_suel", "99");
    pick(find<TZPField>("ZPFCodSuel"), 620);
    EXPECT_EQ(code.text(), "620");
    command("Guardar");
    EXPECT_EQ(session.stored("cod_suel"), "620");
}

} // namespace
} // namespace orvalt::test
