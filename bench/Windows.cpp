// What the clerk waits for in the real library, embedded as the host embeds it.

#include "Catalogues.h"
#include "Figures.h"
#include "PaintWatch.h"
#include "host/HostWindow.h"
#include "platform/ui/Components.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <SQLiteCpp/SQLiteCpp.h>

namespace orvalt::bench {
namespace {

/// Lets the layouts settle, those that wait for a timer too, and paints whatever that leaves dirty.
void paintPending()
{
    // A true result means that something was handled, which may have queued more work; the loop
    // ends at the first round that finds nothing.
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

// A host window over the full catalogue, already painted once when the constructor returns.
class Screen {
public:
    Screen()
    {
        // The watch is in place before the window is shown, so the first paint cannot be missed;
        // its action then ends this loop.
        QEventLoop untilPainted;
        const PaintWatch watch([](const QWidget&) { return true; }, [&] { untilPainted.quit(); });
        window.show();
        untilPainted.exec();
    }

    /// Presses a lookup button; when the rows have been painted, runs the action and cancels.
    void lookUp(const std::function<void(QDialog&)>& action) const
    {
        // The watch lives on this stack frame and the callers read their results right after the
        // call, so both depend on the click not returning until the dialog has closed.
        const PaintWatch watch(isLookupGrid, [&action] {
            auto& dialog = dynamic_cast<QDialog&>(*QApplication::activeModalWidget());
            action(dialog);
            dialog.reject();
        });
        component<QAbstractButton>(window, "ZPFCodSuel").click();
    }

    // The floor for the lookups: preparing the query and reading every row, with nothing drawn.
    // The count proves that both columns were read for all 32,767 concepts.
    Sample readingTheCatalogue() const
    {
        return timed([this] {
            SQLite::Statement rows(m_database, "select cod_conc, nom_conc from nm_conce where cod_empr = 1");
            int count = 0;
            while (rows.executeStep())
                count += rows.getColumn(0).getInt() > 0 && rows.getColumn(1).getText() != nullptr;
            if (count != kFullCatalogue)
                throw std::runtime_error("The catalogue is not full");
        });
    }

private:
    // The order of declaration matters. The database and the window need the file's path, and
    // destruction runs backwards: the window goes before its module, and the folder goes last.
    SampleFile m_file{kFullCatalogue};
    SQLite::Database m_database{m_file.path().toStdString()};
    host::Module m_module{MODULE_FILE};

public:
    host::HostWindow window{m_module, host::openSession({.database = m_file.path()})};
};

} // namespace

Comparison lookupOpen()
{
    const Screen screen;
    const Sample opening = [&screen] {
        // Handles what the previous round's cancelled dialog left queued, so that it isn't charged
        // to this opening.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        double milliseconds = 0;
        // The clock is read once the grid's rows are painted, before the dialog is rejected, so
        // closing it is not counted.
        screen.lookUp([&](QDialog&) { milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6; });
        return milliseconds;
    };
    return compare(31, opening, screen.readingTheCatalogue());
}

Comparison lookupKey()
{
    const Screen screen;
    Comparison result{};
    // The whole comparison runs inside the lookup's action, while the dialog is open; the result
    // is carried out by reference.
    screen.lookUp([&](QDialog& dialog) {
        component<QComboBox>(dialog, "CmbCampos").setCurrentIndex(1);
        auto& search = component<QLineEdit>(dialog, "edtBusqueda");
        const Sample key = timed([&search] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, {}, "x");
            QCoreApplication::sendEvent(&search, &press);
            paintPending();
        });
        // The hardest miss: nearly every name begins with what has been typed so far.
        const Sample miss = [&] {
            // Restores the text and settles its effects before the clock starts. The cursor is
            // left at the end, so the key makes "bonificación por x".
            search.setText("bonificación por ");
            paintPending();
            return key();
        };
        result = compare(101, miss, screen.readingTheCatalogue());
    });
    return result;
}

Comparison companyChange()
{
    Screen screen;
    auto& companies = component<QComboBox>(screen.window, "cmbEmpresa");
    auto& form = component<QWidget>(screen.window, "FrmNmLirfo");
    // Keeps the index within 0 to 4: from 3 it goes to 4, then back to 0, so each round really
    // changes the selection.
    constexpr int countries = 5;
    return compare(101, timed([&companies] {
                       companies.setCurrentIndex((companies.currentIndex() + 1) % countries);
                       // Only the form's own synchronous repaint is the floor; the measured side
                       // also includes the work that the change sets off.
                       paintPending();
                   }),
                   timed([&form] { form.repaint(); }));
}

} // namespace orvalt::bench
