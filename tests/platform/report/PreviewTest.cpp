/*
 * Operates the preview window as a user would, by keys, mouse and dialogs, then checks what its
 * widgets show and what reaches the disk. The fixture opens the window over the three-page staff
 * report, and the tests find widgets by object name. A dialog blocks the call that opens it, so
 * its handler is always registered before the key or action. Exported and printed PDFs are read
 * back to tell which pages the window really held.
 */
#include "StaffReport.h"
#include "platform/report/preview/PageView.h"
#include "platform/report/preview/PreviewWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace orvalt::test {
namespace {

using namespace report;
using testing::Contains;
using testing::ElementsAre;

class Preview : public StaffReport {
protected:
    Preview()
    {
        window.show();
        // Key presses go to the focus widget, which exists only once the window is active. The
        // check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Control is the default modifier; a plain key needs an explicit {}.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void pressAndChoose(Qt::Key key, const QString& path)
    {
        // Captures the path by reference, which holds only because the dialog is finished before
        // the key press returns.
        modals.inNextDialog([&path](QDialog& dialog) { chooseFile(dialog, path); });
        press(key);
    }

    QAction& action(const QString& name) { return child<QAction>(window, name); }

    PreviewWindow window{report, filter};
    // Refers into the window, so it has to be declared after it.
    PageView& view = child<PageView>(window, "pages");
};

TEST_F(Preview, MovesThroughThePages)
{
    auto& number = child<QSpinBox>(window, "pageNumber");
    EXPECT_FALSE(action("priorPage").isEnabled());
    press(Qt::Key_PageDown);
    EXPECT_EQ(number.value(), 2);
    press(Qt::Key_End);
    EXPECT_EQ(number.value(), 3);
    EXPECT_FALSE(action("nextPage").isEnabled());

    // The page number must follow plain scrolling as well as the keys.
    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(number.value(), 1);

    auto& outline = child<QTreeWidget>(window, "outline");
    outline.setCurrentItem(outline.findItems("Ficha 2", Qt::MatchRecursive).value(0));
    EXPECT_EQ(number.value(), 2);
    // The outline leads to the heading's place, not just to the top of its page: 279.4 is one
    // whole page, and 40 lies well down the next.
    EXPECT_NEAR(view.mapToScene(0, 0).y(), 279.4 + 5 + 40, 1);
    press(Qt::Key_F9, {});
    EXPECT_FALSE(outline.isVisible());
}

TEST_F(Preview, ZoomsAndDrags)
{
    auto& zoom = child<QComboBox>(window, "zoom");
    EXPECT_EQ(zoom.currentText(), "100 %");
    press(Qt::Key_Plus);
    EXPECT_EQ(zoom.currentText(), "125 %");

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {100, 200});
    // Dragging up from 200 to 150 pulls the page along, so the scroll bar gains the same 50
    // pixels.
    const int before = view.verticalScrollBar()->value();
    QTest::mouseMove(view.viewport(), {100, 150});
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {100, 150});
    EXPECT_EQ(view.verticalScrollBar()->value(), before + 50);

    // After this key a left click zooms in one step, from 1.25 to 1.5, and a right click goes
    // back.
    press(Qt::Key_L);
    QTest::mouseClick(view.viewport(), Qt::LeftButton);
    EXPECT_EQ(view.zoom(), 1.5);
    QTest::mouseClick(view.viewport(), Qt::RightButton);
    EXPECT_EQ(view.zoom(), 1.25);

    press(Qt::Key_0);
    QCoreApplication::processEvents();
    // The visible area must hold the entire first page but stay under two page heights, so zooming
    // out too far fails as well.
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    EXPECT_TRUE(shown.contains(QRectF(5, 5, 215.9, 279.4)));
    EXPECT_LT(shown.height(), 2 * 279.4);
}

TEST_F(Preview, FindsWhateverTheCaseAndAccents)
{
    const auto& result = child<QLabel>(window, "findResult");
    press(Qt::Key_F);
    QTest::keyClicks(QApplication::focusWidget(), "INES");
    // The two matches are "Inés" on page 1 and "Ines" on page 3. Return goes to the second, and F3
    // wraps round to the first.
    EXPECT_EQ(result.text(), "1 de 2");
    press(Qt::Key_Return, {});
    EXPECT_EQ(result.text(), "2 de 2");
    EXPECT_EQ(view.currentPage(), 3);
    press(Qt::Key_F3, {});
    EXPECT_EQ(view.currentPage(), 1);
    // Adds to the text already typed, so the search is now for "INESx".
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(result.text(), "No se encontró el texto.");

    // The first Escape closes only the search; the second closes the window.
    press(Qt::Key_Escape, {});
    EXPECT_TRUE(window.isVisible() && !result.isVisible());
    press(Qt::Key_Escape, {});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Preview, ExportsAllPagesQuicklyOrThoseChosen)
{
    writeFile(pdf, "replaced without a question");
    // The name is given without an extension and must still end up as out.pdf, replacing the file
    // written above.
    pressAndChoose(Qt::Key_E, folder.filePath("out"));
    EXPECT_EQ(pdfPages(pdf).size(), 3);

    // Two handlers are queued because this route opens two dialogs in turn, the export options and
    // then the file choice.
    modals.inNextDialog([](QDialog& dialog) {
        child<QRadioButton>(dialog, "somePages").click();
        child<QSpinBox>(dialog, "fromPage").setValue(3);
        dialog.accept();
    });
    modals.inNextDialog([this](QDialog& dialog) { chooseFile(dialog, pdf); });
    action("export").trigger();
    // Only the first page of the range was set, so the export runs from page 3 to the end.
    EXPECT_THAT(pdfLines(pdf), ElementsAre("Acme / 3", "Ficha 3", "Ines Rojas Oficina", "Por ana"));

    pressAndChoose(Qt::Key_E, folder.filePath("missing/out.pdf"));
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("No se pudo escribir")));
    EXPECT_EQ(child<QLabel>(window, "status").text(), "");
}

TEST_F(Preview, PageSetUpLaysTheReportOutAgainOrRefuses)
{
    const auto setUpPage = [this](QPageSize::PageSizeId paper, const char* orientation) {
        modals.inNextDialog([&](QDialog& dialog) {
            child<QComboBox>(dialog, "pageSizeCombo").setCurrentText(QPageSize::name(paper));
            child<QRadioButton>(dialog, orientation).click();
            dialog.accept();
        });
        action("pageSetup").trigger();
    };

    setUpPage(QPageSize::A4, "landscape");
    // A5 upright is too narrow for the report. The refusal must keep the landscape A4 accepted
    // before, which the exported page size of 842 by 595 points confirms.
    setUpPage(QPageSize::A5, "portrait");
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("no cabe a lo ancho")));

    pressAndChoose(Qt::Key_E, pdf);
    EXPECT_THAT(outputOf("pdfinfo", {pdf}), Mentions("842 x 595 pts"));
    // Landscape A4 is 210 mm high, so the footer text is expected at 191 mm, measured up from the
    // new bottom edge.
    EXPECT_NEAR(pdfWordBox(pdf, "Por").top(), 210 - 10 - 10 + 1, 0.5);
}

TEST_F(Preview, LoadsSavedPagesInPlaceOfItsOwn)
{
    const QString saved = folder.filePath("lunes.informe");
    pressAndChoose(Qt::Key_S, saved);
    // Changing the firm and accepting the page setup lays the report out again. The window now
    // holds "Otra" and the saved file "Acme", so each later PDF tells which pages it came from.
    change(firm, u"name", "Otra");
    modals.inNextDialog([](QDialog& dialog) { dialog.accept(); });
    action("pageSetup").trigger();

    writeFile(pdf, "not saved pages");
    pressAndChoose(Qt::Key_O, pdf);
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("está dañado")));
    // The failed load must leave the window's own pages in place.
    pressAndChoose(Qt::Key_E, pdf);
    EXPECT_THAT(pdfLines(pdf), Contains("Otra / 1"));

    pressAndChoose(Qt::Key_O, saved);
    EXPECT_THAT(window.windowTitle(), Mentions("lunes.informe"));
    // Loaded pages are already laid out, so the page setup is not offered for them.
    EXPECT_FALSE(action("pageSetup").isEnabled());
    const QString printed = folder.filePath("printed.pdf");
    modals.inNextDialog([&printed](QDialog& dialog) { choosePrintToFile(dialog, printed); });
    press(Qt::Key_P);
    EXPECT_THAT(pdfLines(printed), Contains("Acme / 1"));
}

} // namespace
} // namespace orvalt::test
