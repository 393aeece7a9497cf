#include "support/ScreenFixture.h"

#include "framework/Ugnnorma.h"

namespace orvalt::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class HelpKeys : public ScreenFixture {
protected:
    static QString takePopupText()
    {
        const std::unique_ptr<QLabel> popup(&find<QLabel>("helpPopup"));
        EXPECT_EQ(popup->textFormat(), Qt::PlainText);
        return popup->text();
    }

    static QString helpOf(const char* label)
    {
        QTest::mousePress(&find<QLabel>(label), Qt::LeftButton);
        return takePopupText();
    }

    void answerWith(const QVariant& answer)
    {
        session.onCall = [answer](QVariantList& arguments) { arguments[4] = answer; };
        pickCompany(FrmNmLirfo->cmbEmpresa->currentIndex() == 0 ? 2 : 1);
    }
};

TEST_F(HelpKeys, TheCallCarriesTheSessionAndWritesTheUserBack)
{
    gStPassUsua = "clave";
    gStTipoUsuario = "T";
    QVariantList received;
    session.onCall = [&received](QVariantList& arguments) {
        received = arguments;
        arguments = {{}, {}, "S", "suplente", QVariant(QVariantList{""})};
    };
    pickCompany(2);

    ASSERT_EQ(received.size(), 5);
    const QString keys = received[0].toList().value(0).toString();
    EXPECT_EQ(keys.count(R"("ZNmConce",)"), std::size(kRoles));
    EXPECT_TRUE(keys.endsWith(','));
    EXPECT_TRUE(
        keys.startsWith(R"("ZNmConce", "ZNmConce", "ZNmConce", "ZNmConce", "ZNmConce","ZNmConce", )"));
    EXPECT_THAT(received.sliced(1), ElementsAre("nomina clave 2T", "T", "nomina", QVariant()));

    EXPECT_EQ(gStTipoUsuario, "S");
    command("Editar");
    EXPECT_EQ(field(u"act_usua").text(), "suplente");
}

TEST_F(HelpKeys, ALabelShowsItsEntryAndItsOwnRolesCode)
{
    QStringList entries;
    for (int position = 1; position <= std::ssize(kRoles) + 8; ++position)
        entries << QStringLiteral(R"("<b>ayuda, %1.")").arg(position);
    answerWith(QVariantList{entries.join(',')});

    EXPECT_THAT(helpOf("Lblcod_hono"), Mentions("<b>ayuda, 8."));
    EXPECT_THAT(helpOf("LblComMixta"), Mentions("<b>ayuda, 52."));
    for (const RoleRow& row : kRoleRows) {
        if (QString(row.label) != "Label1") {
            EXPECT_THAT(helpOf(row.label),
                        Mentions("cod_conc = " + session.stored(row.role->column, 2) + ' '));
        }
    }
    QTest::keyClick(&find<QLineEdit>("DBEcod_suel"), Qt::Key_F1);
    EXPECT_THAT(takePopupText(), Mentions("<b>ayuda, 1."));

    answerWith(QVariantList{"única"});
    EXPECT_THAT(helpOf("Lblcod_suel"), Mentions("única"));
    EXPECT_THAT(helpOf("Lblcod_con1"), AllOf(Mentions("cod_conc = 20"), Not(Mentions("ayuda"))));
}

TEST_F(HelpKeys, TheHelpTakesNoKeyFromTheRoleThatWasPressed)
{
    QTest::mousePress(&find<QLabel>("Lblcod_con1"), Qt::LeftButton);
    const QPointer popup = &find<QLabel>("helpPopup");
    for (const char key : {'6', '2', '0'})
        QTest::keyClick(FrmNmLirfo->windowHandle(), key);
    EXPECT_TRUE(!popup || popup->isHidden());
    command("Guardar");
    EXPECT_EQ(session.stored("cod_suel || ' ' || cod_con1"), "10 620");
}

TEST_F(HelpKeys, AMalformedAnswerEndsTheChangeWithoutShowingThePassword)
{
    gStPassUsua = "clave";
    for (const QVariant& answer : {QVariant(), QVariant("texto"), QVariant(QVariantList())}) {
        answerWith(answer);
        EXPECT_THAT(modals.takeMessages(),
                    ElementsAre(AllOf(Mentions("no es válida"), Not(Mentions("clave")))));
        EXPECT_FALSE(record().isActive());
    }
}

} // namespace
} // namespace orvalt::test
