#include "platform/report/PdfExport.h"

#include "platform/Exception.h"
#include "platform/report/AtomicFile.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QScopeGuard>
#include <qpdf/qpdf-c.h> // Its C++ headers do not compile as C++20 with Clang.

namespace orvalt::report {
namespace {

constexpr char kViewerPreferences[] = "<< /HideToolbar false /HideMenubar false /HideWindowUI false"
                                      " /FitWindow false /CenterWindow false /PrintScaling /None >>";

Exception notGenerated()
{
    return Exception(QStringLiteral("No se pudo generar el documento PDF."));
}

void require(QPDF_ERROR_CODE result)
{
    if (result & QPDF_ERRORS)
        throw notGenerated();
}

} // namespace

// In memory, because Qt's writer does not notice when a file cannot take its output.
QByteArray renderPdf(const PreparedPages& prepared, const QPageLayout& sheet, const Progress& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(prepared.title);
    writer.setPageLayout({sheet.pageSize(), sheet.orientation(), {}});
    if (!drawPages(writer, prepared, progress))
        throw notGenerated();
    return buffer.data();
}

PdfExport::PdfExport(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

void PdfExport::write(const PreparedPages& prepared, const QString& path, const Progress& progress) const
{
    writeAtomically(path, withProperties(renderPdf(prepared, sheetFor(prepared.paper), progress)));
}

// Qt can set neither the author, the subject nor the viewer's preferences.
QByteArray PdfExport::withProperties(const QByteArray& pdf) const
{
    qpdf_data document = qpdf_init();
    const auto release = qScopeGuard([&document] { qpdf_cleanup(&document); });
    qpdf_set_suppress_warnings(document, QPDF_TRUE);
    require(qpdf_read_memory(document, "report", pdf.constData(), pdf.size(), nullptr));

    const qpdf_oh info = qpdf_oh_get_key(document, qpdf_get_trailer(document), "/Info");
    for (const auto& [key, text] : {std::pair{"/Author", author}, {"/Subject", subject}})
        qpdf_oh_replace_key(document, info, key, qpdf_oh_new_unicode_string(document, qUtf8Printable(text)));
    qpdf_oh_replace_key(document, qpdf_get_root(document), "/ViewerPreferences",
                        qpdf_oh_parse(document, kViewerPreferences));

    require(qpdf_init_write_memory(document));
    qpdf_set_minimum_pdf_version(document, "1.6"); // The first to know /PrintScaling.
    require(qpdf_write(document));
    return QByteArrayView(qpdf_get_buffer(document), qpdf_get_buffer_length(document)).toByteArray();
}

} // namespace orvalt::report
