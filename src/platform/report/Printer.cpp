#include "platform/report/Printer.h"

#include "platform/Exception.h"
#include "platform/report/AtomicFile.h"
#include "platform/report/PdfExport.h"
#include "platform/ui/Messages.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <cups/cups.h>

#include <algorithm>

namespace orvalt::report {
namespace {

/// Stands for the system's default printer until one is chosen.
constexpr QStringView kDefaultPrinter = u"Por defecto";

/// The pages that the printer's settings ask for, in their order.
PreparedPages selection(const PreparedPages& prepared, const QPrinter& printer)
{
    PreparedPages selected{.title = prepared.title, .paper = prepared.paper};
    const QPageRanges ranges = printer.pageRanges();
    for (int number = 1; number <= prepared.pages.size(); ++number) {
        if (ranges.isEmpty() || ranges.contains(number))
            selected.pages << prepared.pages[number - 1];
    }
    if (selected.pages.isEmpty())
        throw Exception(QStringLiteral("El informe no tiene ninguna de las páginas indicadas."));
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(selected.pages);
    return selected;
}

void requireReady(const QPrinter& printer)
{
    // Without a printer Qt turns to PDF output, and would report success with nothing printed.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        throw Exception(
            QStringLiteral("No hay ninguna impresora «%1». Instale o elija una, o exporte el informe a PDF.")
                .arg(kDefaultPrinter));

    const QPrinterInfo current = QPrinterInfo::printerInfo(printer.printerName());
    if (current.isNull() || current.state() == QPrinter::Error)
        throw Exception(QStringLiteral("La impresora «%1» no está disponible.").arg(printer.printerName()));
}

bool mayWrite(const QString& file)
{
    return file.isEmpty() || !QFileInfo::exists(file) ||
           showMessage(QStringLiteral("El archivo «%1» ya existe. ¿Desea reemplazarlo?").arg(file),
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

/// Qt's constructor turns a printer that writes to a file into the default one, with that one's papers. The
/// dialog looks at the printer again when it shows.
std::unique_ptr<QPrintDialog> dialogFor(QPrinter& printer, QWidget* parent)
{
    const QString file = printer.outputFileName();
    const QPageLayout sheet = printer.pageLayout();
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    if (!file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageLayout(sheet);
    }
    return dialog;
}

void send(const PreparedPages& prepared, QPrinter& printer)
{
    const PreparedPages selected = selection(prepared, printer);
    if (!printer.outputFileName().isEmpty())
        return writeAtomically(printer.outputFileName(), renderPdf(selected, printer.pageLayout()));

    requireReady(printer);
    printer.setDocName(prepared.title);
    printer.setFullPage(true);
    if (!drawPages(printer, selected) || printer.printerState() == QPrinter::Error)
        throw Exception(QStringLiteral("No se pudo imprimir en «%1».").arg(printer.printerName()));

    // Qt hands the job to CUPS when the painting ends, and ignores the answer.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw Exception(QStringLiteral("La impresora «%1» rechazó el informe: %2")
                            .arg(printer.printerName(), QString::fromUtf8(cupsLastErrorString())));
}

} // namespace

Printer::Printer() = default;
Printer::~Printer() = default;

bool Printer::setUp(const QSizeF& paper, QWidget* parent)
{
    std::unique_ptr<QPrinter> printer = likeChosen(paper);
    {
        const auto dialog = dialogFor(*printer, parent);
        dialog->setWindowTitle(QStringLiteral("Configurar impresora"));
        dialog->setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize |
                           QPrintDialog::PrintCollateCopies);
        // Qt calls the button "Imprimir", but nothing is printed here.
        if (const auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
        if (dialog->exec() != QDialog::Accepted)
            return false;
    }
    m_chosen = std::move(printer);
    m_reportPaper = paper;
    return true;
}

bool Printer::print(const PreparedPages& prepared) const
{
    if (m_chosen && !mayWrite(m_chosen->outputFileName()))
        return false;
    send(prepared, m_chosen ? *m_chosen : *likeChosen(prepared.paper));
    return true;
}

bool Printer::askAndPrint(const PreparedPages& prepared, QWidget* parent) const
{
    const std::unique_ptr<QPrinter> printer = likeChosen(prepared.paper);
    const auto dialog = dialogFor(*printer, parent);
    dialog->setMinMax(1, prepared.pages.size());
    if (dialog->exec() != QDialog::Accepted)
        return false;
    send(prepared, *printer);
    return true;
}

// A dialog changes its printer even when it is cancelled, so each works on one of its own.
std::unique_ptr<QPrinter> Printer::likeChosen(const QSizeF& paper) const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (m_chosen) {
        printer->setPrinterName(m_chosen->printerName());
        printer->setOutputFileName(m_chosen->outputFileName());
        printer->setColorMode(m_chosen->colorMode());
        printer->setDuplex(m_chosen->duplex());
        printer->setCopyCount(m_chosen->copyCount());
    }
    // Pages that the preview has laid out for another paper ask for that one.
    const QPageLayout sheet = m_chosen && paper == m_reportPaper ? m_chosen->pageLayout() : sheetFor(paper);
    printer->setPageSize(sheet.pageSize());
    printer->setPageOrientation(sheet.orientation());
    return printer;
}

} // namespace orvalt::report
