/*
 * Runs the built module through its exported functions, mostly by way of the host wrapper, and
 * checks the outcome in the same process through the framework globals and the application's
 * object list. The fixture holds one module handle and one session of eight texts; a test
 * typically loads the form, acts on it and unloads. Globals and object list are shared state, so a
 * load has to be undone before the next test begins, which the teardown sees to. The closing test
 * goes through the host window instead, with a new module handle in each round.
 */
#include "host/HostWindow.h"

#include "framework/Ugnnorma.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "support/Expect.h"
#include "support/Modals.h"
#include "support/SampleSession.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

// Takes the signature from the declaration and the symbol name from the same token, so the two
// cannot drift apart.
#define EXPORTED(name) module.exported<decltype(name)>(#name)

namespace orvalt::test {
namespace {

using testing::ElementsAre;

class Exports : public testing::Test {
protected:
    SampleSession data;
    Modals modals;
    host::Module module{MODULE_FILE};
    // These eight texts fill ten globals. The seventh becomes the list uno|and x and also the lone
    // phrase "and x"; the eighth is split at its semicolon into version and date.
    host::Session session{"local", "DBOrvalt", "archivo",       "nomina",
                          "seña",  "2",        "uno \"and x\"", "26.0;26/12/2026"};

    // Runs while the fixture's members are still alive, so the form is gone before the sample data
    // is. Tests that have already unloaded are fine, since a repeated unload is accepted.
    void TearDown() override { module.unload(); }

    static QStringList globals()
    {
        return {gStProtocolo, gStAliasCnx, gStParSrv,           gStParUsu,         gStParPas,
                gStParEmp,    gStParHpv,   gSlParams.join('|'), gStVersionCliente, gStFechaCliente};
    }
};

TEST_F(Exports, TheLibraryExportsTwelveFunctionsAndNothingElse)
{
    QProcess nm;
    // With just-symbols nm prints one name per line, so counting newlines counts exports;
    // defined-only keeps imported symbols out of the sum.
    nm.start("nm", {"--dynamic", "--defined-only", "--extern-only", "--format=just-symbols", MODULE_FILE});
    ASSERT_TRUE(nm.waitForFinished());
    EXPECT_EQ(nm.readAllStandardOutput().count('\n'), 12);
}

TEST_F(Exports, BothLoadsTakeOverTheSessionAndReturnTheMainForm)
{
    const QStringList expected{"local", "DBOrvalt", "archivo",   "nomina", "seña",
                               "2",     "and x",    "uno|and x", "26.0",   "26/12/2026"};
    EXPECT_EQ(module.load(session)->objectName(), "FrmNmLirfo");
    EXPECT_EQ(globals(), expected);
    EXPECT_EQ(gStServerName, "ZNmLirfo.ZNmLirfoDmr");
    EXPECT_EQ(gStPublicKeyToken, "5c1d0f27a9e3b4d6");

    // Null texts are empty, and a blank parameter string leaves the list alone.
    EXPORTED(ZOpLoadDllW)(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u" \t", u"26.0");
    // The blank text reaches gStParHpv as it is while the list of the previous load survives.
    // Without a semicolon the whole text is the version and the date is empty.
    EXPECT_THAT(globals(), ElementsAre("", "", "", "", "", "", " \t", "uno|and x", "26.0", ""));
    EXPORTED(ZOpLoadDllW)(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"x", u"a;b;c");
    // Only the first semicolon separates; the date keeps the second one.
    EXPECT_EQ(gStFechaCliente, "b;c");

    std::vector<WideText> texts;
    for (const auto* text :
         {u"local", u"DBOrvalt", u"archivo", u"nomina", u"seña", u"2", u"uno \"and x\"", u"26.0;26/12/2026"})
        texts.push_back(allocWideText(text));
    const auto handle = EXPORTED(ZOpLoadDll)(-1, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                                             texts[6], texts[7]);
    // The caller still owns the texts after the call. Freeing them before the globals are compared
    // means a global that merely pointed into them would not pass for a copy.
    std::ranges::for_each(texts, freeWideText);
    // The handle is a window id, which Qt can turn back into a widget only because host and module
    // share a process.
    EXPECT_EQ(QWidget::find(handle)->objectName(), "FrmNmLirfo");
    EXPECT_EQ(globals(), expected);
    // Four loads have run by now, yet the objects of just one remain.
    EXPECT_EQ(application().objects().size(), 3) << "Each load unloads the one before";
}

TEST_F(Exports, TheFreeParameterStringIsSplitIntoWordsAndPhrases)
{
    const QString longWord(40'000, 'x');
    // Each case holds the text, the expected list and the expected gStParHpv. That last value is
    // the final item starting with "and" in either case, so "andén" wins over the earlier "AND x =
    // 1". Quotes keep inner spaces but lose outer ones, an unclosed quote leaves an empty item and
    // then plain words, and a tab inside the text does not separate.
    const std::tuple<QString, QStringList, QString> cases[] = {
        {"a   b a", {"a", "b", "a"}, ""},
        {R"(" dos  palabras " "" c)", {"dos  palabras", "", "c"}, ""},
        {R"(a "sin cierre)", {"a", "", "sin", "cierre"}, ""},
        {" a", {"", "a"}, ""},
        {"\ta\tb ", {"a\tb"}, ""},
        {R"(pre"una frase"post)", {"pre", "una frase", "post"}, ""},
        {R"("AND x = 1" andén b)", {"AND x = 1", "andén", "b"}, "andén"},
        {longWord + " AND", {longWord, "AND"}, "AND"},
    };
    for (const auto& [text, items, left] : cases) {
        session.parameters = text;
        module.load(session);
        EXPECT_EQ(gSlParams, items);
        EXPECT_EQ(gStParHpv, left);
    }
}

TEST_F(Exports, TheIdentityNeedsNoLoad)
{
    // The three queries share one signature, so the first pair's types serve for the whole table.
    const std::tuple<decltype(getServerGuidNet)*, decltype(getServerGuidNetW)*, QString> queries[] = {
        {EXPORTED(getServerGuidNet), EXPORTED(getServerGuidNetW), "{3BACD1D7-A14E-498C-A294-8F59800564C2}"},
        {EXPORTED(getServerNameNet), EXPORTED(getServerNameNetW), "ZNmLirfoBD.ZNmLirfo"},
        {EXPORTED(getServerPublicT), EXPORTED(getServerPublicTW), "5c1d0f27a9e3b4d6"},
    };
    WideText owned = nullptr; // Each query frees the text of the one before, or the leak check fails.
    for (const auto& [plain, wide, expected] : queries) {
        plain(&owned);
        EXPECT_EQ(QStringView(viewWideText(owned)).toString(), expected);

        const char16_t* first = nullptr;
        const char16_t* second = nullptr;
        wide(&first);
        wide(&second);
        EXPECT_EQ(QString::fromUtf16(first), expected);
        // Compares addresses, not contents: both calls must hand out the same storage, which is
        // why the test does not free it.
        EXPECT_TRUE(first == second);
    }
    // No later query follows to release the last text.
    freeWideText(owned);
}

TEST_F(Exports, ResizingWorksOnlyWhileLoaded)
{
    // Nothing is loaded yet, so the call has to pass without effect, as does the one after the
    // unloads below.
    EXPORTED(CambiarAltura)(100);
    const QWidget* form = module.load(session);
    EXPORTED(CambiarTamano)(800, 600);
    EXPORTED(CambiarAltura)(650);
    EXPECT_EQ(form->size(), QSize(800, 650));
    EXPORTED(CambiarTamanoW)(u"900", u"700");
    // The width 1000 is valid but must not be applied alone: the size stays 900 by 700 when the
    // height is refused.
    EXPECT_THAT(failureOf([&] { EXPORTED(CambiarTamanoW)(u"1000", u"7.5"); }), Mentions("«7.5»"));
    EXPECT_EQ(form->size(), QSize(900, 700));

    module.unload();
    module.unload();
    EXPORTED(CambiarTamano)(800, 600);
}

TEST_F(Exports, TheUnloadSavesOnRequestAndDestroysInReverseOrder)
{
    session.company = "1";
    QWidget* form = module.load(session);
    form->show();
    QCoreApplication::processEvents();
    auto& code = child<QLineEdit>(*form, "DBEcod_suel");
    // Selecting first makes the typed 20 replace the code instead of extending it.
    code.selectAll();
    QTest::keyClicks(&code, "20");

    QStringList destroyed;
    // The name is copied now because destroyed is emitted from the QObject destructor, when the
    // derived part of the object is already gone.
    for (const QObject* object : application().objects())
        QObject::connect(object, &QObject::destroyed,
                         [&destroyed, name = object->objectName()] { destroyed << name; });
    // Must be set before the unload, which itself raises the question and waits for the answer.
    modals.answer(QMessageBox::Save);
    module.unload();

    EXPECT_THAT(destroyed, ElementsAre("Captura", "FrmNmLirfo", "DtmNmLirfo"));
    EXPECT_EQ(data.stored("cod_suel"), "20");
}

TEST_F(Exports, AnUnloadFromWithinADialogFailsCleanly)
{
    QWidget* form = module.load(session);
    form->show();
    QCoreApplication::processEvents();
    for (const char* button : {"ZPFCodSuel", "DBQbe1"}) {
        // The handler runs inside the click, with the form's own code still on the call stack.
        // Destroying the form there would pull it from under that code, so the unload has to
        // throw.
        modals.inNextDialog(
            [this](QDialog&) { EXPECT_THAT(failureOf([this] { module.unload(); }), Mentions("diálogo")); });
        child<QAbstractButton>(*form, button).click();
    }

    // A message box belongs to whichever window is active, which may be the host's.
    QWidget hosts;
    hosts.show();
    hosts.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hosts));
    modals.inNextDialog(
        [this](QDialog&) { EXPECT_THAT(failureOf([this] { module.unload(); }), Mentions("diálogo")); });
    showMessage("¿Seguir?", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
}

TEST_F(Exports, AHostEmbedsResizesAndUnloadsTheModuleAgainAndAgain)
{
    session.parameters = "\"AND 1 = 0\"";
    for (int round = 0; round < 10; ++round) {
        // Declared ahead of the window and therefore destroyed after it.
        const host::Module library(MODULE_FILE);
        host::HostWindow window(library, session);
        window.show();
        window.resize(800 + round, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(child<QWidget>(window, "FrmNmLirfo").geometry(), window.rect());
        auto& code = child<QLineEdit>(window, "DBEcod_suel");
        EXPECT_EQ(code.text(), data.stored("cod_suel", 2));

        // Leaves an unsaved edit, so closing has to ask: Cancel keeps the window open, Discard
        // closes it and empties the object list.
        QTest::keyClicks(&code, "1");
        modals.answer(QMessageBox::Cancel);
        EXPECT_FALSE(window.close());
        modals.answer(QMessageBox::Discard);
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(application().objects().isEmpty());
    }
}

} // namespace
} // namespace orvalt::test
