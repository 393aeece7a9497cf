/*
 * Asks each question in a modal dialog that lives on the stack, waits in exec() and turns the
 * outcome into a value, or into nothing after a cancel. The two questions for a file to write
 * share askFileToWrite(), which makes up the offered name, and the file questions all end in
 * chosenFile(). Files are neither read nor written here: the caller acts on the answer.
 */
#include "platform/report/preview/Questions.h"

#include "platform/report/Renderer.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

namespace orvalt::report {
namespace {

struct FileKind {
    QStringView description;
    QStringView suffix;

    // For kPdf this gives «Documento PDF (*.pdf)».
    QString filter() const { return QStringLiteral("%1 (*.%2)").arg(description, suffix); }
};

constexpr FileKind kPdf{u"Documento PDF", u"pdf"};
constexpr FileKind kSavedPages{u"Informe guardado", u"informe"};

std::optional<QString> chosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog has at least one file, and the modes used here allow no more than one.
    return dialog.selectedFiles().constFirst();
}

// The title is taken as a copy because it is changed: «A/B» is offered as «A-B», followed by the
// time and the suffix.
std::optional<QString> askFileToWrite(QWidget* parent, const QString& caption, QString title,
                                      const FileKind& kind, QFileDialog::Options options)
{
    title.replace(u'/', u'-'); // It may come from a loaded file, and must not choose the folder.
    // With the time in it, accepting the name that is offered does not replace an earlier report.
    const QString offered =
        QStringLiteral("%1 %2.%3")
            .arg(title, QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"), kind.suffix);
    QFileDialog dialog(parent, caption, offered, kind.filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name that is typed without a suffix.
    dialog.setDefaultSuffix(kind.suffix.toString());
    dialog.setOptions(options);
    return chosenFile(dialog);
}

template <typename Widget, typename... Args>
Widget* named(const char* name, Args&&... args)
{
    // The widget has no parent yet. Adding it to the dialog's grid gives it one, which then
    // deletes it.
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

} // namespace

std::optional<PageRange> askPagesToExport(QWidget* parent, int pageCount, int currentPage)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Exportar a PDF"));

    auto* all = named<QRadioButton>("allPages", QStringLiteral("&Todas las páginas"));
    auto* current = named<QRadioButton>("currentPage", QStringLiteral("Solo la página a&ctual"));
    auto* some = named<QRadioButton>("somePages", QStringLiteral("&Desde la página"));
    auto* first = named<QSpinBox>("fromPage");
    auto* last = named<QSpinBox>("toPage");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    all->setChecked(true);
    for (QSpinBox* number : {first, last}) {
        // The range has to be set before the value below: a spin box ends at 99 by default, and a
        // last page of 150 would be cut to that.
        number->setRange(1, pageCount);
        number->setEnabled(false);
        QObject::connect(some, &QRadioButton::toggled, number, &QWidget::setEnabled);
    }
    last->setValue(pageCount);
    // Keeps the last page from lying before the first: if the last is 2 and the first becomes 4,
    // the raised minimum moves the last to 4 as well.
    QObject::connect(first, &QSpinBox::valueChanged, last, &QSpinBox::setMinimum);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* grid = new QGridLayout(&dialog);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(all, 0, 0, 1, -1);
    grid->addWidget(current, 1, 0, 1, -1);
    grid->addWidget(some, 2, 0);
    grid->addWidget(first, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("hasta la")), 2, 2);
    grid->addWidget(last, 2, 3);
    grid->addWidget(buttons, 3, 0, 1, -1);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (current->isChecked())
        return PageRange{currentPage, currentPage};
    // The two numbers count only when their own choice is picked. Otherwise the range is the whole
    // report, from 1 to pageCount.
    return some->isChecked() ? PageRange{first->value(), last->value()} : PageRange{1, pageCount};
}

std::optional<PageLayout> askPageLayout(QWidget* parent, const PageLayout& current)
{
    QPageLayout sheet = sheetFor(current.paper);
    sheet.setMargins(current.margins);

    // Qt's dialog needs a printer. One that writes PDF offers every paper, whatever is installed.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(sheet);
    if (QPageSetupDialog(&printer, parent).exec() != QDialog::Accepted)
        return std::nullopt;

    sheet = printer.pageLayout();
    // Asks for millimetres, whatever unit the dialog was left in. The size has the orientation in
    // it: A4 on its side gives 297 x 210.
    return PageLayout{sheet.fullRect(QPageLayout::Millimeter).size(), sheet.margins(QPageLayout::Millimeter)};
}

std::optional<QString> askPdfFile(QWidget* parent, const QString& title)
{
    return askFileToWrite(parent, QStringLiteral("Exportar a PDF"), title, kPdf,
                          QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> askPagesFileToSave(QWidget* parent, const QString& title)
{
    return askFileToWrite(parent, QStringLiteral("Guardar el informe"), title, kSavedPages, {});
}

std::optional<QString> askPagesFileToLoad(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Abrir un informe guardado"), {}, kSavedPages.filter());
    // A typed name must belong to a file that exists, or the dialog does not accept it.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

} // namespace orvalt::report
